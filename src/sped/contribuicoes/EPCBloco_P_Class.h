#pragma once
#include "sped/contribuicoes/EPCBlocosSemRegistros.h"

namespace qelt::sped::contribuicoes {

class TRegistroP001 : public TOpenBlocos {};
class TRegistroP990 {
public:
    int QTD_LIN_P = 0;
};

// Writer of block P, the contribution on gross revenue. Periods from 2025 on have no block P.
class TBloco_P : public TBlocoSemRegistros<TRegistroP001, TRegistroP990, &TRegistroP990::QTD_LIN_P, 'P', false> {
public:
    TRegistroP001* RegistroP001() const { return FAbertura.get(); }
    TRegistroP990* RegistroP990() const { return FFechamento.get(); }
    TRegistroP001* RegistroP001New() { return FAbertura.get(); }
    void WriteRegistroP001() {
        if (NoPeriodo()) WriteAbertura();
    }
    void WriteRegistroP990() {
        if (NoPeriodo()) WriteFechamento();
    }
    // Written at all: only for periods that start before 2025.
    bool NoPeriodo() const { return DT_INI < kFimBlocoP; }
};

} // namespace qelt::sped::contribuicoes
