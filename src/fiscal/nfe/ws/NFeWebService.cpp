/*
 * Adapts the shared call frame to the NF-e and NFC-e services and adds the service-status query.
 * The row given at construction supplies state, layout, file suffixes and names, while addresses
 * and versions come from the component's table. InicializarServico and FinalizarServico bracket a
 * call: the first saves the TLS choice and the header name, the second restores them and sets the
 * component idle. An answer lost while sending or found missing on reading surfaces as the
 * time-out exception.
 */
#include "fiscal/nfe/ws/NFeWebService.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/tabelas/FusoHorario.h"
#include "fiscal/core/webservices/ConsStatServ.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/xml/NFeW.h"

#include <QRegularExpression>

namespace qelt::fiscal::nfe {

namespace {

constexpr int kErroCurlNadaRecebido = 52;
constexpr int kErroCurlRecepcao = 56;

} // namespace

// Only the pointer to the row is kept, so the row must outlive the call. The state and file
// suffixes are not set here but by Clear, which a derived constructor has to run.
TNFeWebService::TNFeWebService(TVizeNFe* AOwner, const TServicoNFe* ATipo)
    : TDFeWebServiceDocumento(AOwner), tipo_(ATipo) {
    FPLayout = tipo_ ? tipo_->layout : LayNfeStatusServico;
}

TVizeNFe& TNFeWebService::NFe() const {
    return *static_cast<TVizeNFe*>(FPDFeOwner);
}

TConfiguracoesNFe& TNFeWebService::Conf() const {
    return NFe().Configuracoes();
}

void TNFeWebService::Clear() {
    TDFeWebServiceDocumento::Clear();
    FPStatus = stIdle;
    // Without a row only the state is reset here; layout and file suffixes are left to the derived
    // class.
    if (!tipo_) return;
    FPStatus = tipo_->status;
    FPLayout = tipo_->layout;
    FPArqEnv = QLatin1String(tipo_->arqEnv);
    FPArqResp = QLatin1String(tipo_->arqResp);
}

void TNFeWebService::GerarExceptionSempre(const QString& Msg) {
    // The handler may set this flag, but it is not looked at afterwards, so the throw happens
    // either way.
    bool tratado = false;
    FPDFeOwner->FazerLog(QStringLiteral("ERRO: ") + Msg, tratado);
    throw EVizeDFeException(Msg);
}

void TNFeWebService::InicializarServico() {
    TDFeWebService::InicializarServico();
    FPOldSSLType = FPDFeOwner->SSL().SSLType;
    // Saved before the next line empties it; the other way round, FinalizarServico would restore
    // an empty name and a later 3.10 call would go without its header.
    FPOldHeaderElement = FPHeaderElement;
    if (Conf().Geral().VersaoDF() == ve400) FPHeaderElement.clear();
    // The clock of the pauses is the component's, so a test clock reaches every kind.
    Relogio = NFe().RelogioEspera;
    NFe().SetStatus(FPStatus);
}

void TNFeWebService::DefinirURL() {
    // Emptied so that DefinirServico4 can tell whether the table supplied a service or action. The
    // version is formatted with two decimals: 4 becomes "4.00" and 3.1 becomes "3.10".
    FPVersaoServico.clear();
    FPURL.clear();
    FPServico.clear();
    FPSoapAction.clear();
    double versao = 0;
    NFe().LerServicoDeParams(FPLayout, versao, FPURL, FPServico, FPSoapAction);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

QString TNFeWebService::UFServico(int cUF) const {
    switch (Conf().Geral().FormaEmissao) {
    case teSVCAN:
        return QStringLiteral("SVC-AN");
    case teSVCRS:
        return QStringLiteral("SVC-RS");
    default:
        return CodigoUFToUF(cUF);
    }
}

void TNFeWebService::LerServico(TpcnModeloDF AModelo, const QString& AUF, TpcnTipoAmbiente AAmbiente,
                                TLayOut ALayout, double AVersao) {
    FPURL.clear();
    FPServico.clear();
    FPSoapAction.clear();
    // Goes in as the wanted version and is read back after the lookup, so FPVersaoServico follows
    // what the table answered.
    double versao = AVersao;
    FPDFeOwner->LerServicoDeParams(ModeloDFToPrefixo(AModelo), AUF, AAmbiente, LayOutToServico(ALayout),
                                   versao, FPURL, FPServico, FPSoapAction);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TNFeWebService::DefinirServico4(const QString& ANome, const QString& AOperacao) {
    // Service before action, since a missing action is the service plus the operation:
    // NFeStatusServico4 ends up as NFeStatusServico4/nfeStatusServicoNF after the WSDL base. Names
    // from the table are kept.
    if (FPServico.isEmpty()) FPServico = GetUrlWsdl() + ANome;
    if (FPSoapAction.isEmpty()) FPSoapAction = FPServico + u'/' + AOperacao;
}

TpcnVersaoDF TNFeWebService::VersaoDoLayout() const {
    return Conf().Geral().VersaoDF();
}

void TNFeWebService::DefinirServicoEAction() {
    if (!tipo_) {
        TDFeWebServiceDocumento::DefinirServicoEAction();
        return;
    }
    if (VersaoDoLayout() == ve400 && tipo_->servico4) {
        DefinirServico4(QLatin1String(tipo_->servico4), QLatin1String(tipo_->operacao4));
        return;
    }
    DefinirServicoAnterior();
}

void TNFeWebService::DefinirServicoAnterior() {
    // A null name adds nothing, which leaves the WSDL base alone as service and action.
    FPServico = GetUrlWsdl() + QLatin1String(tipo_ ? tipo_->servicoAnterior : nullptr);
    FPSoapAction = FPServico;
}

bool TNFeWebService::BahiaAnterior(bool AModeloNFe) const {
    const TConfiguracoesNFe& c = Conf();
    // All four conditions must hold; in a contingency mode another authority answers, so the
    // ordinary names apply.
    return c.WebServices().UFCodigo() == 29 && AModeloNFe && c.Geral().VersaoDF() == ve310 &&
           c.Geral().FormaEmissao == teNormal;
}

void TNFeWebService::DefinirParamsIntegrador() {
    if (!tipo_ || !tipo_->metodoIntegrador) {
        TDFeWebService::DefinirParamsIntegrador();
        return;
    }
    if (!UsaIntegrador()) return;
    // The shared step runs first because the loop below only rewrites an existing versaoDados
    // entry and adds none.
    TDFeWebService::DefinirParamsIntegrador();
    TDFeIntegrador& integrador = *FPDFeOwner->Integrador();
    const QString versaoDados = VersaoDFToStr(Conf().Geral().VersaoDF());
    for (QString& p : integrador.Parametros())
        if (p.startsWith(QLatin1String("versaoDados="))) p = QStringLiteral("versaoDados=") + versaoDados;
    integrador.SetNomeMetodo(QLatin1String(tipo_->metodoIntegrador),
                             Conf().WebServices().Ambiente == taHomologacao);
}

void TNFeWebService::ReceberRetorno() {
    FPRetWS = ExtrairRetorno(tipo_ ? tipo_->Retornos() : QStringList());
    VerificarSemResposta();
}

void TNFeWebService::ParametrosNFCeIntegrador(const TNFe& ANFe) {
    QStringList& params = FPDFeOwner->Integrador()->Parametros();
    // Replaces the configured version with the note's own, so this has to run after
    // DefinirParamsIntegrador. The integrator must be present, as it is dereferenced unchecked. A
    // value of 10.5 is sent as "10.50", and the number is the ID without its letters.
    for (QString& p : params)
        if (p.startsWith(QLatin1String("versaoDados=")))
            p = QStringLiteral("versaoDados=") + QString::number(ANFe.infNFe.Versao, 'f', 2);
    params << QStringLiteral("NumeroNFCe=") + SomenteDigitos(ANFe.infNFe.ID)
           << QStringLiteral("DataHoraNFCeGerado=") + ANFe.Ide.dEmi.toString(QStringLiteral("yyyyMMddhhmmss"))
           << QStringLiteral("ValorNFCe=") + QString::number(ANFe.Total.ICMSTot.vNF, 'f', 2);
}

void TNFeWebService::EnviarDados() {
    TDFeIntegrador* integrador = FPDFeOwner->Integrador();
    // For NF-e the integrator is detached while sending. Each way out, normal or by exception,
    // must attach it again, or later NFC-e calls would bypass it.
    const bool desligar = integrador && Conf().Geral().ModeloDF() == moNFe;
    if (desligar) FPDFeOwner->SetIntegrador(nullptr);
    try {
        TDFeWebServiceDocumento::EnviarDados();
    } catch (const EVizeDFeExceptionTimeOut&) {
        if (desligar) FPDFeOwner->SetIntegrador(integrador);
        throw;
    } catch (const std::exception& e) {
        if (desligar) FPDFeOwner->SetIntegrador(integrador);
        // The request went out but the connection brought nothing back (libcurl's "got
        // nothing" and "receive error"): the answer is lost, as after a time-out.
        const bool porHttp = !FPDFeOwner->OnTransmit && !FPDFeOwner->Integrador();
        const int interno = porHttp ? FPDFeOwner->SSL().InternalErrorCode() : 0;
        // Other codes are rethrown unchanged. With libcurl's 7, for instance, no connection was
        // made, so no answer can have been lost.
        if (interno == kErroCurlNadaRecebido || interno == kErroCurlRecepcao) {
            const auto* q = dynamic_cast<const qelt::Exception*>(&e);
            const QString texto = q ? q->Message() : QString::fromUtf8(e.what());
            MarcarTimeOut(texto);
            throw EVizeDFeExceptionTimeOut(texto);
        }
        throw;
    } catch (...) {
        if (desligar) FPDFeOwner->SetIntegrador(integrador);
        throw;
    }
    if (desligar) FPDFeOwner->SetIntegrador(integrador);
}

void TNFeWebService::VerificarSemResposta() {
    try {
        TDFeWebService::VerificarSemResposta();
    } catch (const EVizeDFeException& e) {
        MarcarTimeOut(e.Message());
        std::throw_with_nested(EVizeDFeExceptionTimeOut({}, {}, e));
    }
}

void TNFeWebService::FinalizarServico() {
    // Relies on InicializarServico having run; without it the defaults of the saved fields would
    // overwrite the current settings.
    FPDFeOwner->SSL().SSLType = FPOldSSLType;
    FPHeaderElement = FPOldHeaderElement;
    NFe().SetStatus(stIdle);
}

QString TNFeWebService::GerarVersaoDadosSoap() {
    if (FPVersaoServico.isEmpty()) FPVersaoServico = NFe().LerVersaoDeParams(FPLayout);
    return QStringLiteral("<versaoDados>") + FPVersaoServico + QStringLiteral("</versaoDados>");
}

QString TNFeWebService::GerarPrefixoArquivo() {
    return NFe().Relogio().toString(QStringLiteral("yyyyMMddhhmmss"));
}

TpcnModeloDF TNFeWebService::ModeloDaChave(const QString& AChave) const {
    const QString chave = AChave.trimmed();
    if (!chave.isEmpty()) {
        bool ok = false;
        // A key whose model is not recognised does not raise; the configured model is used, as for
        // an empty key.
        const TpcnModeloDF m = StrToModeloDF(ok, ExtrairModeloChaveAcesso(SomenteDigitos(chave)));
        if (ok) return m;
    }
    return Conf().Geral().ModeloDF();
}

// ---------------------------------------------------------------------------------------

TNFeStatusServico::TNFeStatusServico(TVizeNFe* AOwner)
    : TNFeWebService(AOwner, &ServicoNFe(stNFeStatusServico)) {
    TNFeStatusServico::Clear();
}

void TNFeStatusServico::Clear() {
    TNFeWebService::Clear();
    LimparStatus(FPConfiguracoes);
}

void TNFeStatusServico::DefinirServicoAnterior() {
    if (!BahiaAnterior(Conf().Geral().ModeloDF() == moNFe)) {
        TNFeWebService::DefinirServicoAnterior();
        return;
    }
    FPServico = GetUrlWsdl() + QStringLiteral("NfeStatusServico");
    FPSoapAction = FPServico + QStringLiteral("/NfeStatusServicoNF");
}

void TNFeStatusServico::DefinirDadosMsg() {
    FPDadosMsg = PedidoStatus(FPVersaoServico, kNameSpaceNFe, {}, true, Conf().WebServices());
}

bool TNFeStatusServico::UrlDoSVRS() const {
    // The shared authority is known by the address the table gives its status service.
    try {
        const TConfiguracoesNFe& c = Conf();
        const QString svrs = FPDFeOwner->LerURLDeParams(
            ModeloDFToPrefixo(c.Geral().ModeloDF()), QStringLiteral("SVRS"), c.WebServices().Ambiente,
            LayOutToServico(LayNfeStatusServico), VersaoDFToDbl(c.Geral().VersaoDF()));
        const qsizetype barra = svrs.lastIndexOf(u'/');
        // Without a slash the prefix would be empty, and every address starts with an empty text,
        // so the test would wrongly match.
        if (barra < 0) return false;
        return FPURL.startsWith(svrs.left(barra + 1), Qt::CaseInsensitive);
    } catch (const std::exception&) {
        return false;
    }
}

bool TNFeStatusServico::TratarResposta() {
    ReceberRetorno();
    TRetConsStatServ r;
    r.XmlRetorno = FPRetWS;
    r.LerXml();
    FPMsg = LerStatus(r);
    if (dhRecbto_.isValid() && UrlDoSVRS()) {
        const QDateTime agora = NFe().Relogio();
        const qint64 minutos = agora.secsTo(dhRecbto_) / 60;
        // Rebuilt without the offset, so the daylight-saving check sees the state's own wall-clock
        // time.
        const QDateTime local(dhRecbto_.date(), dhRecbto_.time());
        // Division drops the seconds, so the correction starts at 51 whole minutes. With the clock
        // at 10:00 and an answer of 11:00 outside daylight saving, the difference is 60 and the
        // time becomes 10:00.
        if (std::abs(minutos) > 50 && !HorarioVeraoUF(CodigoUFToUF(r.cUF), local))
            dhRecbto_ = dhRecbto_.addSecs(-3600);
    }

    AjustarAguarda(Conf().WebServices());
    return cStat_ == 107;
}

QString TNFeStatusServico::GerarMsgLog() {
    return MsgLogStatus(AmbienteLogDFe(tpAmb_));
}

QString TNFeStatusServico::GerarMsgErro(const std::exception&) {
    return MsgErroStatus();
}

} // namespace qelt::fiscal::nfe
