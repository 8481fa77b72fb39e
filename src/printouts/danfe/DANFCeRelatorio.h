#pragma once
#include "platform/data/DataSet.h"
#include "platform/report/Relatorio.h"
#include "printouts/danfe/ConteudoDANFE.h"
#include "printouts/danfe/SaidaImpressao.h"

#include <memory>

namespace qelt::printouts::danfe {

enum class TFormatoDANFCe { fdA4, fdBobina80, fdBobina58 };

struct TLayoutDANFCe {
    TFormatoDANFCe Formato = TFormatoDANFCe::fdBobina80;
    bool QRCodeLateral = false; // QR beside the identification and protocol texts
    bool ItemUmaLinha = false;  // items in one line (always so on A4)
    bool ImprimeNomeFantasia = true;
    bool ImprimeTributos = true; // the Law 12.741 burden line
};

// The DANFCe of the manual's divisions laid out as a band report of the platform's
// engine: header, items (none in the summary form), totals and payments, key query,
// consumer, identification and protocol, fiscal messages, QR code, taxpayer's messages.
class TDANFCeRelatorio {
public:
    TDANFCeRelatorio(const TConteudoDANFE& conteudo, const TLayoutDANFCe& layout);
    report::TRelatorio& Relatorio() { return r_; }
    std::unique_ptr<TImpressao> Impressao() { return std::make_unique<TImpressaoRelatorio>(r_); }

    // The side of the printed QR code in mm (at least 25 mm, the manual's minimum).
    double LadoQRCode() const;

private:
    void montarCabecalho();
    void montarItens();
    void montarRodape();

    TConteudoDANFE c_;
    TLayoutDANFCe l_;
    data::TMemDataSet itens_;
    report::TRelatorio r_;
    int variaveis_ = 0;
    friend class TBandaDANFCe;
};

} // namespace qelt::printouts::danfe
