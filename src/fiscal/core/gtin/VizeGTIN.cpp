/*
 * Looks up one GTIN through the web-service base and keeps the answer in the component. Consultar
 * makes a short-lived query object, whose overrides supply the address, action, message and answer
 * handling, runs it and copies its result into ret_. Status changes go through SetStatus, which
 * tells the listener.
 */
#include "fiscal/core/gtin/VizeGTIN.h"

#include "fiscal/core/documentos/DFeException.h"

#include <QRegularExpression>

namespace qelt::fiscal {

namespace {
constexpr int kConsultaRealizada = 9490;
const QString kServicoGTIN = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin");
} // namespace

TGTINConsulta::TGTINConsulta(TVizeGTIN* owner) : TDFeWebService(owner) {
    FPHeaderElement.clear(); // the query sends no SOAP header
    FPBodyElement = QStringLiteral("nfeDadosMsg");
    TGTINConsulta::Clear();
}

void TGTINConsulta::Clear() {
    TDFeWebService::Clear();
    FPArqEnv = QStringLiteral("con-gtin");
    FPArqResp = QStringLiteral("gtin");
    RetConsGTIN = TRetConsGTIN();
}

void TGTINConsulta::DefinirURL() {
    double versao = 1.00;
    FPDFeOwner->LerServicoDeParams(QStringLiteral("GTIN"), QStringLiteral("AN"),
                                   FPConfiguracoes->WebServices().Ambiente, QStringLiteral("ccgConsGTIN"),
                                   versao, FPURL);
    // DefinirDadosMsg copies this into the versao attribute, so it must be set before the message
    // is built.
    FPVersaoServico = QStringLiteral("1.00");
}

void TGTINConsulta::DefinirServicoEAction() {
    FPServico = kServicoGTIN;
    FPSoapAction = kServicoGTIN + QStringLiteral("/ccgConsGTIN");
}

void TGTINConsulta::DefinirDadosMsg() {
    TConsGTIN cons;
    cons.GTIN = GTIN;
    cons.Versao = FPVersaoServico;
    FPDadosMsg = cons.GerarXML();
}

bool TGTINConsulta::TratarResposta() {
    FPRetWS = ExtrairRetorno({QStringLiteral("nfeResultMsg"), QStringLiteral("ccgConsGTINResult")});
    if (FPRetWS.isEmpty()) {
        // Fallback on the raw reply: the prefix is optional, the dot spans line breaks, and no
        // match leaves FPRetWS empty for the check below.
        static const QRegularExpression ret(
            QStringLiteral("<(?:[\\w.-]+:)?retConsGTIN[\\s>].*</(?:[\\w.-]+:)?retConsGTIN>"),
            QRegularExpression::DotMatchesEverythingOption);
        FPRetWS = ret.match(FPRetornoWS).captured(0);
    }
    VerificarSemResposta();
    RetConsGTIN.XmlRetorno = FPRetWS;
    // The result is not needed: without a retConsGTIN, cStat is 0 after the reset and the
    // comparison below gives false.
    RetConsGTIN.LerXML();
    FPMsg = RetConsGTIN.xMotivo;
    return RetConsGTIN.cStat == kConsultaRealizada;
}

QString TGTINConsulta::GerarMsgLog() {
    // The last arg call fills %3 and %4 together, so a percent sequence inside xMotivo is not
    // taken for a placeholder.
    return QStringLiteral("Versão Layout: %1\r\nStatus Código: %2\r\nStatus Descrição: %3\r\nGTIN: %4")
        .arg(RetConsGTIN.versao)
        .arg(RetConsGTIN.cStat)
        .arg(RetConsGTIN.xMotivo, RetConsGTIN.GTIN);
}

QString TGTINConsulta::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService Consulta GTIN:\r\n- Inativo ou Inoperante tente novamente.");
}

QString TGTINConsulta::GerarPrefixoArquivo() {
    return GTIN.trimmed();
}

TVizeGTIN::TVizeGTIN() {
    Configuracoes().WebServices().ResourceName = QStringLiteral("VIZeGTINServicos");
    Configuracoes().WebServices().SetUF(QStringLiteral("SP"));
}

QString TVizeGTIN::GetNomeSchema(const QString&) const {
    // one layout (1.00): the version comes from the table, no schema folder is searched
    return {};
}

QString TVizeGTIN::GetPathGTIN() {
    // the levels follow the settings as they are now, not as they were first read
    Configuracoes().Arquivos().OrdenacaoPath.clear();
    return Configuracoes().Arquivos().GetPath(PathGTIN, QStringLiteral("GTIN"));
}

void TVizeGTIN::SetStatus(TStatusGTIN s) {
    if (status_ == s) return;
    // Stored before the callback, so a listener that reads Status() sees the new value.
    status_ = s;
    if (OnStatusChange) OnStatusChange(*this);
}

bool TVizeGTIN::Consultar(const QString& GTIN) {
    TGTINConsulta consulta(this);
    consulta.GTIN = GTIN;
    SetStatus(stGTINConsultando);
    try {
        const bool ok = consulta.Executar();
        // Copied before the idle status is announced, so a listener can already read the answer.
        ret_ = consulta.RetConsGTIN;
        SetStatus(stGTINIdle);
        return ok;
    } catch (...) {
        // A failure also replaces the earlier answer, with whatever this query had read by then.
        ret_ = consulta.RetConsGTIN;
        SetStatus(stGTINIdle);
        throw;
    }
}

} // namespace qelt::fiscal
