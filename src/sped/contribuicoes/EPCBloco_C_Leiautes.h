#pragma once
#include "sped/contribuicoes/EPCBloco.h"
#include "sped/contribuicoes/EPCBloco_C.h"

namespace qelt::sped::contribuicoes {

// The line layouts of block C, one row per field in written order.
struct TLeiautesEPCC {
    TLayoutEFD<TRegistroC010> C010;
    TLayoutEFD<TRegistroC100> C100;
    TLayoutEFD<TRegistroC110> C110;
    TLayoutEFD<TRegistroProcesso> C111, C188, C198, C489, C499, C509, C609, C830, C890;
    TLayoutEFD<TRegistroC120> C120;
    TLayoutEFD<TRegistroC170> C170;
    TLayoutEFD<TRegistroC175> C175;
    TLayoutEFD<TRegistroC180> C180;
    TLayoutEFD<TRegistroC181> C181;
    TLayoutEFD<TRegistroC185> C185;
    TLayoutEFD<TRegistroC190> C190;
    TLayoutEFD<TRegistroC191> C191;
    TLayoutEFD<TRegistroC195> C195;
    TLayoutEFD<TRegistroC199> C199;
    TLayoutEFD<TRegistroC380> C380;
    TLayoutEFD<TRegistroC381> C381;
    TLayoutEFD<TRegistroC385> C385;
    TLayoutEFD<TRegistroC395> C395;
    TLayoutEFD<TRegistroC396> C396;
    TLayoutEFD<TRegistroC400> C400;
    TLayoutEFD<TRegistroC405> C405;
    // Without a write event, and with one (its amounts already made numbers or empty).
    TLayoutEFD<TRegistroC481> C481, C481Evento;
    TLayoutEFD<TRegistroC485> C485, C485Evento;
    TLayoutEFD<TRegistroC490> C490;
    TLayoutEFD<TRegistroC491> C491, C491Evento;
    TLayoutEFD<TRegistroC495> C495, C495Evento;
    // Up to layout 3.1.0, and from 3.2.0 on with the access key.
    TLayoutEFD<TRegistroC500> C500, C500Chave;
    TLayoutEFD<TRegistroC501> C501;
    TLayoutEFD<TRegistroC505> C505;
    TLayoutEFD<TRegistroC600> C600;
    TLayoutEFD<TRegistroC601> C601;
    TLayoutEFD<TRegistroC605> C605;
    TLayoutEFD<TRegistroC800> C800;
    TLayoutEFD<TRegistroC810> C810;
    TLayoutEFD<TRegistroC820> C820;
    TLayoutEFD<TRegistroC860> C860;
    TLayoutEFD<TRegistroC870> C870;
    TLayoutEFD<TRegistroC880> C880;
};

const TLeiautesEPCC& LeiautesEPCC();

// A cancelled, denied or voided document: its line keeps only what identifies it.
bool DocumentoAnuladoC(const TRegistroC100& r);

// The period from which block C carries the CF-e SAT registers.
inline const QDate kInicioCFeSAT{2015, 5, 1};

} // namespace qelt::sped::contribuicoes
