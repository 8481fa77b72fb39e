/*
 * Gathers the line layouts of block D in a single struct, so that code handling a block D line can
 * take its field list from one table. The struct pairs a layout with the class of the register it
 * describes, and LeiautesD() hands out the table read-only. DocumentoDEmBranco adds the one rule
 * that depends on a document's situation rather than on version or period.
 */
#pragma once
#include "sped/EFDBloco_D.h"
#include "sped/LayoutEFD.h"

namespace qelt::sped {

// The line layouts of block D: one row per field, with the version and period that write it.
struct TLeiautesD {
    // The class in the template argument ties a layout to the fields of its own register, so a
    // layout assigned to the wrong member does not compile.
    TLayoutEFD<TRegistroD100> D100;
    TLayoutEFD<TRegistroD101> D101;
    TLayoutEFD<TRegistroD110> D110;
    TLayoutEFD<TRegistroD120> D120;
    TLayoutEFD<TRegistroD130> D130;
    TLayoutEFD<TRegistroD140> D140;
    TLayoutEFD<TRegistroD150> D150;
    TLayoutEFD<TRegistroD160> D160;
    TLayoutEFD<TRegistroD161> D161;
    TLayoutEFD<TRegistroD162> D162;
    TLayoutEFD<TRegistroD170> D170;
    TLayoutEFD<TRegistroD180> D180;
    TLayoutEFD<TRegistroD190> D190;
    TLayoutEFD<TRegistroD195> D195;
    TLayoutEFD<TRegistroD197> D197;
    TLayoutEFD<TRegistroD300> D300;
    TLayoutEFD<TRegistroD301> D301;
    TLayoutEFD<TRegistroD310> D310;
    TLayoutEFD<TRegistroD350> D350;
    TLayoutEFD<TRegistroD355> D355;
    TLayoutEFD<TRegistroD360> D360;
    TLayoutEFD<TRegistroD365> D365;
    TLayoutEFD<TRegistroD370> D370;
    TLayoutEFD<TRegistroD390> D390;
    TLayoutEFD<TRegistroD400> D400;
    TLayoutEFD<TRegistroD410> D410;
    TLayoutEFD<TRegistroD411> D411;
    TLayoutEFD<TRegistroD420> D420;
    TLayoutEFD<TRegistroD500> D500;
    TLayoutEFD<TRegistroD510> D510;
    TLayoutEFD<TRegistroD530> D530;
    TLayoutEFD<TRegistroD590> D590;
    TLayoutEFD<TRegistroD600> D600;
    TLayoutEFD<TRegistroD610> D610;
    TLayoutEFD<TRegistroD690> D690;
    TLayoutEFD<TRegistroD695> D695;
    TLayoutEFD<TRegistroD696> D696;
    TLayoutEFD<TRegistroD697> D697;
    TLayoutEFD<TRegistroD700> D700;
    TLayoutEFD<TRegistroD730> D730;
    TLayoutEFD<TRegistroD731> D731;
    TLayoutEFD<TRegistroD735> D735;
    TLayoutEFD<TRegistroD737> D737;
    TLayoutEFD<TRegistroD750> D750;
    TLayoutEFD<TRegistroD760> D760;
    TLayoutEFD<TRegistroD761> D761;
};

// Returns a const reference, so callers share the table and cannot change it.
const TLeiautesD& LeiautesD();

// A document cancelled, denied or whose number was voided: its zero amounts go empty.
bool DocumentoDEmBranco(TVizeCodSit sit);

} // namespace qelt::sped
