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
    // Free lines of the tag language printed as a report: the logo first when asked, the final
    // spacing, then the paper cut when asked; `copias` times.
    void ImprimirRelatorio(const QStringList& linhas, int copias = 1, bool cortaPapel = true,
                           bool imprimeLogo = true);

protected:
    void ImprimirNota(const TConteudoDANFE& conteudo, TDestino destino, QIODevice* stream) override;
    void ImprimirEventos(fiscal::nfe::TNFe* NFe, bool pdf) override;

private:
    posprinter::TVizePosPrinter& Impressora_() const;
};

} // namespace qelt::printouts::danfe
