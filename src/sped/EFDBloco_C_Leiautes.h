#pragma once
#include "sped/EFDBloco_C.h"
#include "sped/LayoutEFD.h"

namespace qelt::sped {

// The line layouts of block C: one row per field, with the version and period that write it.
struct TLeiautesC {
    TLayoutEFD<TRegistroC100> C100;
    TLayoutEFD<TRegistroC101> C101;
    TLayoutEFD<TRegistroC105> C105;
    TLayoutEFD<TRegistroC110> C110;
    TLayoutEFD<TRegistroC111> C111;
    TLayoutEFD<TRegistroC112> C112;
    TLayoutEFD<TRegistroC113> C113;
    TLayoutEFD<TRegistroC114> C114;
    TLayoutEFD<TRegistroC115> C115;
    TLayoutEFD<TRegistroC116> C116;
    TLayoutEFD<TRegistroC120> C120;
    TLayoutEFD<TRegistroC130> C130;
    TLayoutEFD<TRegistroC140> C140;
    TLayoutEFD<TRegistroC141> C141;
    TLayoutEFD<TRegistroC160> C160;
    TLayoutEFD<TRegistroC165> C165;
    TLayoutEFD<TRegistroC170> C170;
    TLayoutEFD<TRegistroC171> C171;
    TLayoutEFD<TRegistroC172> C172;
    TLayoutEFD<TRegistroC173> C173;
    TLayoutEFD<TRegistroC174> C174;
    TLayoutEFD<TRegistroC175> C175;
    TLayoutEFD<TRegistroC176> C176;
    TLayoutEFD<TRegistroC177> C177;
    TLayoutEFD<TRegistroC178> C178;
    TLayoutEFD<TRegistroC179> C179;
    TLayoutEFD<TRegistroC180> C180;
    TLayoutEFD<TRegistroC181> C181;
    TLayoutEFD<TRegistroC185> C185;
    TLayoutEFD<TRegistroC186> C186;
    TLayoutEFD<TRegistroC190> C190;
    TLayoutEFD<TRegistroC191> C191;
    TLayoutEFD<TRegistroC195> C195;
    TLayoutEFD<TRegistroC197> C197;
};

const TLeiautesC& LeiautesC();

// A document cancelled, denied or whose number was voided: dates, indicators and
// zero amounts go empty.
bool DocumentoEmBranco(const TRegistroC100& r);

} // namespace qelt::sped
