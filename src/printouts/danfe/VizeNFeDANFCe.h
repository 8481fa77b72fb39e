#pragma once
#include "printouts/danfe/DANFCeRelatorio.h"
#include "printouts/danfe/VizeDANFeBase.h"

namespace qelt::printouts::danfe {

// The DANFCe (model 65) on the report layer: A4, or an 80 or 58 mm roll.
class TVizeNFeDANFCe : public TVizeDANFeBase {
public:
    TVizeNFeDANFCe() { TipoDANFE = fiscal::tiNFCe; }
    TLayoutDANFCe Layout;

protected:
    void ImprimirNota(const TConteudoDANFE& conteudo, TDestino destino, QIODevice* stream) override;
};

} // namespace qelt::printouts::danfe
