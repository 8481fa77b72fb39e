// Boletos of invoice instalments: the data module's routines over the boleto data module's
// component. The rules are the boleto service's; here the failures become the boxes (or
// the error text) the NF-e screens expect.
#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "dados/SessaoDados.h"
#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/ServicoBoleto.h"
#include "platform/ui/Dialogs.h"

namespace qelt::core {

namespace {

// An Exception carries its text as a QString in Message(), so it is used as it is; other standard
// exceptions only offer the bytes of what(), read here as UTF-8. The cast is on a pointer, so a
// different type gives null and falls through instead of throwing.
QString TextoErroBoleto(const std::exception& e) {
    if (const auto* q = dynamic_cast<const Exception*>(&e)) return q->Message();
    return QString::fromUtf8(e.what());
}

// Builds one text from the failed step and its cause: "Falha ao registrar Boleto" becomes a first
// line ending in a full stop, then "Falha: ", then the exception's own message.
void MostraFalhaBoleto(const QString& inicio, const std::exception& e) {
    ui::MessageBox(inicio + QStringLiteral(".\r\nFalha: \r\n") + TextoErroBoleto(e), QStringLiteral("Boleto"),
                   ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
}

} // namespace

// A new service is built over the current session for each call. Its key callback holds dados by
// reference, so the service must not outlive that object; the routines below use it as a temporary
// within one statement.
static finance::cobranca::TServicoBoleto ServicoBoletoDados(TDados& dados) {
    finance::cobranca::TServicoBoleto s(SessaoAtual());
    s.NovoCodigoGerenciador = [&dados] {
        return dados.Numerador("BOLETO_GERENCIADOR", "CODIGO", "N", "", "");
    };
    s.LeSegredo = [](const QString& armazenado) { return LeSegredoConfiguracao(armazenado); };
    return s;
}

// The company's boleto settings row, reopened for the screens that read it after these routines.
static void ReabreBoletoParam(TDados& dados) {
    // The query is closed before its connection and text change, and EMPRESA is bound after SetSQL
    // because the parameter comes from that text. With no company open, EmpresaAtual() gives 0 and
    // the search is for company 0.
    data::TQuery& q = dados.qryBoletoParam;
    q.Close();
    q.SetConnection(&dados.Conexao);
    q.SetSQL(QStringLiteral("SELECT * FROM BOLETO_PARAMETROS WHERE FK_EMPRESA = :EMPRESA"));
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(dados.EmpresaAtual());
    q.Open();
}

// There is no try here, so a failure reaches the caller as an exception, with no box shown.
void TDados::ZerarListaBoleto(finance::cobranca::TdmForte& dm) {
    ServicoBoletoDados(*this).ZerarListaBoleto(dm.VIZeBoleto);
}

void TDados::CarregarParametrosBoleto(finance::cobranca::TdmForte& dm) {
    try {
        // Reopened inside the try, so a failure of this query is reported in the same box as a
        // failure of the service.
        ReabreBoletoParam(*this);
        ServicoBoletoDados(*this).CarregarParametrosBoleto(dm.VIZeBoleto);
    } catch (const std::exception& e) {
        MostraFalhaBoleto(QStringLiteral("Falha ao Carregar Parametros Boleto"), e);
    }
}

// False can be the service's own answer or a failure already shown in a box. CodBarras goes to the
// service by reference, so it is meaningful only after true.
bool TDados::IncluiBoleto(finance::cobranca::TdmForte& dm, int iCodCliente, const QDate& dtVencimento,
                          const QString& NumDocumento, double rValor, double rVlrJuros, double rVlrDesconto,
                          double rVlrAbatimento, double rPercMulta, const QString& dtJuros,
                          const QString& dtDesconto, const QString& dtAbatimento, const QString& dtProtesto,
                          const QString& sInstrucao01, const QString& sInstrucao02, const QDate& dtEmissao,
                          QString& CodBarras) {
    try {
        ReabreBoletoParam(*this);
        return ServicoBoletoDados(*this).IncluiBoleto(
            dm.VIZeBoleto, iCodCliente, dtVencimento, NumDocumento, rValor, rVlrJuros, rVlrDesconto,
            rVlrAbatimento, rPercMulta, dtJuros, dtDesconto, dtAbatimento, dtProtesto, sInstrucao01,
            sInstrucao02, dtEmissao, CodBarras);
    } catch (const std::exception& e) {
        MostraFalhaBoleto(QStringLiteral("Falha ao incluir Boleto"), e);
        return false;
    }
}

// Works without reopening qryBoletoParam. As with inclusion, false covers both the service's
// refusal and an exception already shown to the user.
bool TDados::RegistraBoleto(finance::cobranca::TdmForte& dm) {
    try {
        return ServicoBoletoDados(*this).RegistraBoleto(dm.VIZeBoleto);
    } catch (const std::exception& e) {
        MostraFalhaBoleto(QStringLiteral("Falha ao registrar Boleto"), e);
        return false;
    }
}

// Reports through sErro instead of a box. Success leaves sErro untouched, so the caller must clear
// it beforehand; on failure the assignment to sPath never happens and it keeps its former value.
void TDados::GerarBoleto(finance::cobranca::TdmForte& dm, QString& sPath, QString& sErro, bool bImprimir) {
    try {
        sPath = ServicoBoletoDados(*this).GerarBoleto(dm.VIZeBoleto, bImprimir);
    } catch (const std::exception& e) {
        sErro = QStringLiteral("Falha ao Gerar Boleto.\r\nFalha: \r\n") + TextoErroBoleto(e);
    }
}

// Nothing is returned, so after a failure the box is the only sign and the caller carries on.
void TDados::GravarNoGerenciadorBoleto(finance::cobranca::TdmForte& dm, const QString& sOrigem,
                                       const QString& sPath, int iCodCReceber, int iCodNFeFatura,
                                       const QString& CodigoBarras) {
    Q_UNUSED(sOrigem); // the kind of origin is not stored
    try {
        ServicoBoletoDados(*this).GravarNoGerenciadorBoleto(dm.VIZeBoleto, sPath, iCodCReceber, iCodNFeFatura,
                                                            CodigoBarras);
    } catch (const std::exception& e) {
        MostraFalhaBoleto(QStringLiteral("Falha ao Gravar no Gerenciador de Boleto"), e);
    }
}

} // namespace qelt::core
