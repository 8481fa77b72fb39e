#pragma once
#include "sped/contribuicoes/EPCBlocosSemRegistros.h"

namespace qelt::sped::contribuicoes {

class TRegistroI001 : public TOpenBlocos {};
class TRegistroI990 {
public:
    int QTD_LIN_I = 0;
};

// Writer of block I, the operations of financial and similar companies, written in portions.
class TBloco_I : public TBlocoSemRegistros<TRegistroI001, TRegistroI990, &TRegistroI990::QTD_LIN_I, 'I', true> {
public:
    TRegistroI001* RegistroI001() const { return FAbertura.get(); }
    TRegistroI990* RegistroI990() const { return FFechamento.get(); }
    TRegistroI001* RegistroI001New() { return FAbertura.get(); }
    void WriteRegistroI001() { WriteAbertura(); }
    void WriteRegistroI990() { WriteFechamento(); }
};

} // namespace qelt::sped::contribuicoes
