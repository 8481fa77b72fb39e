/*
 * Holds the steps the CT-e services share, and the service status query built on them. A run
 * announces its status to the component, looks up address and version by layout, names service and
 * action, and returns the component to idle at the end. Derived classes choose FPStatus and
 * FPLayout in Clear, and the shared steps read them from there.
 */
#include "fiscal/cte/ws/CTeWebService.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/webservices/ConsStatServ.h"
#include "fiscal/cte/ws/VizeCTe.h"
#include "fiscal/cte/xml/CTeW.h"

#include <algorithm>

namespace qelt::fiscal::cte {

TCTeWebService::TCTeWebService(TVizeCTe* AOwner) : TDFeWebServiceDocumento(AOwner) {
    FPLayout = LayCTeStatusServico;
    FPHeaderElement = QStringLiteral("cteCabecMsg");
    FPBodyElement = QStringLiteral("cteDadosMsg");
}

TVizeCTe& TCTeWebService::CTe() const {
    // The cast is unchecked; it holds because the constructor accepts only a TVizeCTe as owner.
    return *static_cast<TVizeCTe*>(FPDFeOwner);
}

TConfiguracoesCTe& TCTeWebService::Conf() const {
    return CTe().Configuracoes();
}

void TCTeWebService::Clear() {
    TDFeWebServiceDocumento::Clear();
    // Derived classes set their own status after calling this, otherwise idle would overwrite it.
    FPStatus = stCTeIdle;
}

void TCTeWebService::InicializarServico() {
    TDFeWebServiceDocumento::InicializarServico();
    // Layout 4.00 has no SOAP header.
    FPHeaderElement = Layout400() ? QString() : QStringLiteral("cteCabecMsg");
    // The pauses between transport tries follow the component's clock.
    Relogio = CTe().RelogioEspera;
    // Publishes the status chosen in Clear; FinalizarServico takes it back to idle.
    CTe().SetStatus(FPStatus);
}

void TCTeWebService::DefinirURL() {
    FPVersaoServico.clear();
    // Emptied first, so an address from an earlier run cannot remain if the lookup finds none. The
    // version leaves the lookup as a number and is kept with two decimals: 4 becomes "4.00".
    FPURL.clear();
    double versao = 0;
    CTe().LerServicoDeParams(FPLayout, versao, FPURL);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TCTeWebService::FinalizarServico() {
    CTe().SetStatus(stCTeIdle);
}

QString TCTeWebService::GerarVersaoDadosSoap() {
    // Looked up only when DefinirURL has not already supplied it, then kept for later calls.
    if (FPVersaoServico.isEmpty()) FPVersaoServico = CTe().LerVersaoDeParams(FPLayout);
    return QStringLiteral("<versaoDados>") + FPVersaoServico + QStringLiteral("</versaoDados>");
}

QString TCTeWebService::GerarPrefixoArquivo() {
    return CTe().Relogio().toString(QStringLiteral("yyyyMMddhhmmss"));
}

// In SVC contingency the virtual environment replaces the state, whatever cUF holds; otherwise the
// code is translated, 35 giving "SP".
QString TCTeWebService::UFServico(int cUF) const {
    switch (Conf().Geral().FormaEmissao) {
    case teSVCRS:
        return QStringLiteral("SVC-RS");
    case teSVCSP:
        return QStringLiteral("SVC-SP");
    default:
        return CodigoUFToUF(cUF);
    }
}

// Unlike DefinirURL, the caller names prefix, state and environment, as the distribution does for
// "AN". AVersao is copied because the lookup may change the variable it receives.
void TCTeWebService::LerServico(const QString& APrefixo, const QString& AUF, TpcnTipoAmbiente AAmbiente,
                                TLayOutCTe ALayout, double AVersao) {
    FPURL.clear();
    FPVersaoServico.clear();
    double versao = AVersao;
    FPDFeOwner->LerServicoDeParams(APrefixo, AUF, AAmbiente, LayOutCTeToServico(ALayout), versao, FPURL);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TCTeWebService::DefinirServico(const QString& AWsdl, const QString& AOperacao) {
    FPServico = GetUrlWsdl() + AWsdl;
    // The action extends the service name, for example "CTeStatusServicoV4/cteStatusServicoCT"
    // after the WSDL base.
    FPSoapAction = FPServico + u'/' + AOperacao;
}

// ---------------------------------------------------------------------------------------

TCTeStatusServico::TCTeStatusServico(TVizeCTe* AOwner) : TCTeWebService(AOwner) {
    TCTeStatusServico::Clear();
}

void TCTeStatusServico::Clear() {
    TCTeWebService::Clear();
    FPStatus = stCTeStatusServico;
    FPLayout = LayCTeStatusServico;
    FPArqEnv = QStringLiteral("ped-sta");
    FPArqResp = QStringLiteral("sta");
    LimparStatus(FPConfiguracoes);
}

void TCTeStatusServico::DefinirServicoEAction() {
    if (Layout400())
        DefinirServico(QStringLiteral("CTeStatusServicoV4"), QStringLiteral("cteStatusServicoCT"));
    else
        DefinirServico(QStringLiteral("CteStatusServico"), QStringLiteral("cteStatusServicoCT"));
}

void TCTeStatusServico::DefinirDadosMsg() {
    const bool v4 = Layout400();
    // Needs DefinirURL to have run, since the request carries the version found there. The
    // spelling "CTe" or "Cte" follows the layout, as in the service name.
    FPDadosMsg = PedidoStatus(FPVersaoServico, kNameSpaceCTeW,
                              v4 ? QStringLiteral("CTe") : QStringLiteral("Cte"), v4, Conf().WebServices());
}

bool TCTeStatusServico::TratarResposta() {
    FPRetWS = ExtrairRetorno({QStringLiteral("cteStatusServicoCTResult")});
    // Brings the older spelling of the root to the one the "CTe" reader is created for, so it must
    // precede LerXml.
    FPRetWS.replace(QStringLiteral("retConsStatServCte"), QStringLiteral("retConsStatServCTe"));
    TRetConsStatServ r(QStringLiteral("CTe"));
    r.XmlRetorno = FPRetWS;
    r.LerXml();
    FPMsg = LerStatus(r);
    AjustarAguarda(Conf().WebServices());
    // Any other code, such as 108, gives false although the answer was read and its message kept.
    return cStat_ == 107 || cStat_ == 113;
}

QString TCTeStatusServico::GerarMsgLog() {
    return MsgLogStatus(TpAmbToStr(tpAmb_));
}

// The exception's own text is ignored; the message comes from MsgErroStatus alone.
QString TCTeStatusServico::GerarMsgErro(const std::exception&) {
    return MsgErroStatus();
}

} // namespace qelt::fiscal::cte
