#pragma once
#include "printouts/danfe/VizeDANFeBase.h"

namespace qelt::printouts::danfe {

// The A4 DANFE of NF-e (model 55) as a printout component of the note list.
class TVizeNFeDANFeA4 : public TVizeDANFeBase {
public:
    TVizeNFeDANFeA4() { TipoDANFE = fiscal::tiRetrato; }

protected:
    void ImprimirNota(const TConteudoDANFE& conteudo, TDestino destino, QIODevice* stream) override;
};

} // namespace qelt::printouts::danfe
