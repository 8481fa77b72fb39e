#pragma once
#include "platform/posprinter/VizePosPrinter.h"
#include "printouts/danfe/DANFCeEscPos.h"
#include "printouts/danfe/VizeDANFeBase.h"

namespace qelt::printouts::danfe {

// The DANFCe on a receipt printer, through the printer component's tag language. Its
// PDFs are the 80 mm (or, for 32 columns or fewer, 58 mm) DANFCe of the report layer.
class TVizeNFeDANFeESCPOS : public TVizeDANFeBase {
public:
    TVizeNFeDANFeESCPOS() { TipoDANFE = fiscal::tiNFCe; }
    posprinter::TVizePosPrinter* PosPrinter = nullptr;
    TOpcoesEscPos Opcoes;

    // The tag text of the receipt of a note (what printing sends to the printer).
    QString GerarTexto(const TConteudoDANFE& conteudo) const;
    // The tag text of an event receipt.
    QString GerarTextoEvento(int indice) const;

protected:
    void ImprimirNota(const TConteudoDANFE& conteudo, TDestino destino, QIODevice* stream) override;
    void ImprimirEventos(fiscal::nfe::TNFe* NFe, bool pdf) override;

private:
    posprinter::TVizePosPrinter& Impressora_() const;
};

} // namespace qelt::printouts::danfe
