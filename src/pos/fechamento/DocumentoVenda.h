#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QString>

namespace qelt::pos {

// A closing that cannot issue the sale's fiscal document as the settings stand.
class EDocumentoVenda : public Exception {
public:
    using Exception::Exception;
};

// What the finishing commands read of the settings, the terminal and the company.
struct TConfiguracaoEmissao {
    QString TipoAplicativo; // "N" NFC-e, "S" and "M" CF-e SAT
    int VersaoDF = 0;       // below 3 blocks every issue
    QString TipoImpressora; // "1" A4, "2" receipt printer
    bool UsaGaveta = false;
    bool Visualiza = false;
    bool Imprime = false; // the operator is asked before printing or finishing
    int NVias = 0;
    QString Porta;
    bool ExibeEstoqueFiscal = false;
    bool ImprimeViaLoja = false;
    bool SegundaViaNFCe = false;
};

// The fiscal document a sale issues.
enum class TDocumentoVenda { NFCe, CFe };
// The layout version every issue needs first: below 3, "Informe a Versão do NFCE ".
void ConfereVersaoEmissao(const TConfiguracaoEmissao& c);
// The version checked, the document of the settings' kind: "N" an NFC-e, "S" and "M" a CF-e
// through the SAT device; any other kind issues nothing and is refused.
TDocumentoVenda DocumentoDaVenda(const TConfiguracaoEmissao& c);

// The closing's reads and writes around the fiscal document; the NFC-e itself is issued by
// dfe::TServicoEmissaoNFCe.
class TServicoDocumentoVenda {
public:
    explicit TServicoDocumentoVenda(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    TConfiguracaoEmissao Configuracao() const;
    // Store-credit lines of the sale above zero: by kind "F" (issue and order commands) or by
    // form 9 (the offline issue); the debt-confession printouts follow them.
    int LinhasConfissaoDivida(int venda, bool porForma) const;
    // The order's payment summary on the sale row, for the A4 order printout.
    void GravaResumoPagamentos(int venda, const QString& resumo);

private:
    core::TSessao sessao_;
};

} // namespace qelt::pos
