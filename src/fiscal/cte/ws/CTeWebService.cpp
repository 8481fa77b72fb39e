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
    return *static_cast<TVizeCTe*>(FPDFeOwner);
}

TConfiguracoesCTe& TCTeWebService::Conf() const {
    return CTe().Configuracoes();
}

void TCTeWebService::Clear() {
    TDFeWebServiceDocumento::Clear();
    FPStatus = stCTeIdle;
}

void TCTeWebService::InicializarServico() {
    TDFeWebServiceDocumento::InicializarServico();
    // Layout 4.00 has no SOAP header.
    FPHeaderElement = Layout400() ? QString() : QStringLiteral("cteCabecMsg");
    // The pauses between transport tries follow the component's clock.
    Relogio = CTe().RelogioEspera;
    CTe().SetStatus(FPStatus);
}

void TCTeWebService::DefinirURL() {
    FPVersaoServico.clear();
    FPURL.clear();
    double versao = 0;
    CTe().LerServicoDeParams(FPLayout, versao, FPURL);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TCTeWebService::FinalizarServico() {
    CTe().SetStatus(stCTeIdle);
}

QString TCTeWebService::GerarVersaoDadosSoap() {
    if (FPVersaoServico.isEmpty()) FPVersaoServico = CTe().LerVersaoDeParams(FPLayout);
    return QStringLiteral("<versaoDados>") + FPVersaoServico + QStringLiteral("</versaoDados>");
}

QString TCTeWebService::GerarPrefixoArquivo() {
    return CTe().Relogio().toString(QStringLiteral("yyyyMMddhhmmss"));
}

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
    LimparResposta(FPConfiguracoes);
    xObs_.clear();
    TMed_ = 0;
    dhRetorno_ = QDateTime();
}

void TCTeStatusServico::DefinirServicoEAction() {
    if (Layout400())
        DefinirServico(QStringLiteral("CTeStatusServicoV4"), QStringLiteral("cteStatusServicoCT"));
    else
        DefinirServico(QStringLiteral("CteStatusServico"), QStringLiteral("cteStatusServicoCT"));
}

void TCTeStatusServico::DefinirDadosMsg() {
    const bool v4 = Layout400();
    TConsStatServ c(FPVersaoServico, QStringLiteral("xmlns=\"") + QLatin1String(kNameSpaceCTeW) + u'"',
                    v4 ? QStringLiteral("CTe") : QStringLiteral("Cte"), v4);
    c.tpAmb = Conf().WebServices().Ambiente;
    c.cUF = Conf().WebServices().UFCodigo();
    FPDadosMsg = c.GerarXML();
}

bool TCTeStatusServico::TratarResposta() {
    FPRetWS = ExtrairRetorno({QStringLiteral("cteStatusServicoCTResult")});
    FPRetWS.replace(QStringLiteral("retConsStatServCte"), QStringLiteral("retConsStatServCTe"));
    TRetConsStatServ r(QStringLiteral("CTe"));
    r.XmlRetorno = FPRetWS;
    r.LerXml();
    LerResposta(r);
    dhRecbto_ = r.dhRecbto;
    TMed_ = r.tMed;
    dhRetorno_ = r.dhRetorno;
    xObs_ = r.xObs;
    FPMsg = xMotivo_ + QStringLiteral("\r\n") + xObs_;
    TWebServicesConf& ws = Conf().WebServices();
    if (ws.AjustaAguardaConsultaRet) ws.AguardarConsultaRet = quint32(std::max(TMed_, 0)) * 1000;
    return cStat_ == 107 || cStat_ == 113;
}

QString TCTeStatusServico::GerarMsgLog() {
    return FormatarLogDFe(
        QStringLiteral(
            "Versão Layout: %s \r\nAmbiente: %s\r\nVersão Aplicativo: %s \r\nStatus Código: %s\r\n"
            "Status Descrição: %s\r\nUF: %s\r\nRecebimento: %s\r\nTempo Médio: %s\r\nRetorno: %s\r\n"
            "Observação: %s\r\n"),
        {versao_, TpAmbToStr(tpAmb_), verAplic_, QString::number(cStat_), xMotivo_, CodigoUFToUF(cUF_),
         DataHoraLogDFe(dhRecbto_), QString::number(TMed_), DataHoraLogDFe(dhRetorno_), xObs_});
}

QString TCTeStatusServico::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.");
}

} // namespace qelt::fiscal::cte
