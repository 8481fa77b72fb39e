/*
 * Queries a state's taxpayer register, fetches documents and events from the national distribution
 * service, and posts ready-made XML. The register query finds its address through the CT-e
 * settings but speaks the NF-e message, so it swaps the envelope's body element at the start and
 * puts it back at the end. Its DefinirURL settles the state and empties service and action, which
 * the later steps build on. The distribution turns the answer's entries into file names and
 * folders, and records the refused ones as alerts.
 */
#include "fiscal/cte/ws/CTeServicosDiversos.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/webservices/DFeComponente.h"
#include "fiscal/cte/ws/VizeCTe.h"
#include "fiscal/cte/xml/CTeW.h"

#include <QRegularExpression>

namespace qelt::fiscal::cte {

namespace {

// The register service is the NF-e's, shared by the CT-e.
const QString kNameSpaceCadastro = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
// The register message has this one layout, whatever version the CT-e table gives the
// service (its "3.00" key would be refused by the message's schema).
const QString kVersaoConsCad = QStringLiteral("2.00");

} // namespace

TCTeConsultaCadastro::TCTeConsultaCadastro(TVizeCTe* AOwner) : TCTeWebService(AOwner) {
    // Taken from the base constructor, so FinalizarServico has a valid name to restore even before
    // the first InicializarServico.
    oldBodyElement_ = FPBodyElement;
    TCTeConsultaCadastro::Clear();
}

void TCTeConsultaCadastro::Clear() {
    TCTeWebService::Clear();
    FPStatus = stCTeCadastro;
    FPLayout = LayCTeCadastro;
    FPArqEnv = QStringLiteral("ped-cad");
    FPArqResp = QStringLiteral("cad");
    LimparCadastro(FPConfiguracoes ? FPConfiguracoes->WebServices().UFCodigo() : cUF());
}

void TCTeConsultaCadastro::InicializarServico() {
    // Must come first: for layouts other than 4.00 it sets the header element that is cleared
    // below, and clearing it earlier would be undone.
    TCTeWebService::InicializarServico();
    oldBodyElement_ = FPBodyElement;
    FPBodyElement = QStringLiteral("nfeDadosMsg");
    FPHeaderElement.clear();
}

void TCTeConsultaCadastro::DefinirURL() {
    const TConfiguracoesCTe& c = Conf();
    // The state travels in the request, where the layout accepts only capitals.
    UF = UF.trimmed().toUpper();
    // The resolved state is written back to the public field: " mt " becomes "MT", and an empty
    // value stays replaced by the configured state in later runs.
    if (UF.isEmpty()) UF = c.WebServices().UF();
    FPURL.clear();
    // Emptied before the lookup because DefinirServicoEAction fills only what is still empty; a
    // name kept from an earlier query would otherwise be taken for this state's.
    FPServico.clear();
    FPSoapAction.clear();
    double versao = VersaoCTeToDbl(c.Geral().VersaoDF());
    FPDFeOwner->LerServicoDeParams(ModeloCTeToPrefixo(c.Geral().ModeloDF()), UF, c.WebServices().Ambiente,
                                   LayOutCTeToServico(LayCTeCadastro), versao, FPURL, FPServico,
                                   FPSoapAction);
    // versao enters the lookup as the configured version and is read back from it, so 4 gives
    // "4.00". The message does not use this value: it carries kVersaoConsCad.
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TCTeConsultaCadastro::DefinirServicoEAction() {
    const QString wsdl = kNameSpaceCadastro + QStringLiteral("/wsdl/");
    // ve200 replaces whatever the lookup found and uses one text as both service and action. The
    // other versions keep the lookup's names and fill only the gaps.
    if (Conf().Geral().VersaoDF() == ve200) {
        FPServico = wsdl + QStringLiteral("CadConsultaCadastro2");
        FPSoapAction = FPServico;
        return;
    }
    if (FPServico.isEmpty()) FPServico = wsdl + QStringLiteral("CadConsultaCadastro4");
    // Built on FPServico, so it must follow the line that completes it. With both empty, the
    // action ends in "CadConsultaCadastro4/consultaCadastro".
    if (FPSoapAction.isEmpty()) FPSoapAction = FPServico + QStringLiteral("/consultaCadastro");
}

void TCTeConsultaCadastro::DefinirDadosMsg() {
    FPDadosMsg = PedidoCadastro(UF, kVersaoConsCad).GerarXML();
    // The exact comparison with "MT" relies on DefinirURL having trimmed and capitalised UF first.
    // The extra element becomes part of the message itself, besides the body element chosen in
    // InicializarServico.
    if (Conf().Geral().VersaoDF() != ve200 && UF == QLatin1String("MT"))
        FPDadosMsg = QStringLiteral("<nfeDadosMsg>") + FPDadosMsg + QStringLiteral("</nfeDadosMsg>");
}

void TCTeConsultaCadastro::DefinirParamsIntegrador() {
    TCTeWebService::DefinirParamsIntegrador();
    TDFeIntegrador* integrador = FPDFeOwner->Integrador();
    if (!integrador) return;
    const QString versao = QStringLiteral("versaoDados=") + VersaoCTeToStr(Conf().Geral().VersaoDF());
    // Iterates by reference, so the entry is rewritten inside the integrator's own list. If no
    // entry starts with "versaoDados=", none is added.
    for (QString& p : integrador->Parametros())
        if (p.startsWith(QLatin1String("versaoDados="))) p = versao;
    integrador->SetNomeMetodo(QStringLiteral("CadConsultaCadastro2Soap12"),
                              Conf().WebServices().Ambiente == taHomologacao);
}

void TCTeConsultaCadastro::DefinirEnvelopeSoap() {
    TCTeWebService::DefinirEnvelopeSoap();
    // An XML declaration is valid only at the very start of a document, so it goes in front of the
    // envelope the base has finished.
    FPEnvelopeSoap = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + FPEnvelopeSoap;
}

bool TCTeConsultaCadastro::TratarResposta() {
    FPRetWS = ExtrairRetorno({QStringLiteral("consultaCadastro2Result"), QStringLiteral("nfeResultMsg"),
                              QStringLiteral("consultaCadastro4Result")});
    // Checked on the extracted text before it is converted and parsed; the reason in xMotivo is
    // read only after LerCadastro has run.
    VerificarSemResposta();
    FPRetWS = TextoRespostaDFe(FPRetWS);
    const bool achado = LerCadastro(FPRetWS);
    FPMsg = xMotivo();
    return achado;
}

void TCTeConsultaCadastro::FinalizarServico() {
    TCTeWebService::FinalizarServico();
    // Undoes the swap made in InicializarServico, so that the element name does not stay
    // "nfeDadosMsg" on this object.
    FPBodyElement = oldBodyElement_;
}

QString TCTeConsultaCadastro::GerarMsgLog() {
    return MsgLogCadastro();
}

// ---------------------------------------------------------------------------------------

TDistribuicaoDFe::TDistribuicaoDFe(TVizeCTe* AOwner) : TDFeDistribuicaoDe(AOwner, QStringLiteral("CTe")) {
    TDistribuicaoDFe::Clear();
}

void TDistribuicaoDFe::Clear() {
    TDFeDistribuicaoDe::Clear();
    FPStatus = stCTeDistDFeInt;
    FPLayout = LayCTeDistDFeInt;
    LimparPedidoDistribuicao(QStringLiteral("cteDistDFeInteresse"));
}

void TDistribuicaoDFe::DefinirURL() {
    const TConfiguracoesCTe& c = Conf();
    // The address is looked up under "AN" whatever the configured state; only the model,
    // environment and version come from the settings.
    LerServico(ModeloCTeToPrefixo(c.Geral().ModeloDF()), QStringLiteral("AN"), c.WebServices().Ambiente,
               LayCTeDistDFeInt, VersaoCTeToDbl(c.Geral().VersaoDF()));
}

void TDistribuicaoDFe::DefinirServicoEAction() {
    DefinirServico(QStringLiteral("CTeDistribuicaoDFe"), QStringLiteral("cteDistDFeInteresse"));
}

void TDistribuicaoDFe::DefinirDadosMsg() {
    DefinirPedidoDistribuicao(kNameSpaceCTeW, QStringLiteral("cteDadosMsg"), QStringLiteral("consChCTe"),
                              QStringLiteral("chCTe"), Conf().WebServices().Ambiente, ultNSU, NSU,
                              chCTe.trimmed());
}

void TDistribuicaoDFe::Recusar(const TdocZipCollectionItem& doc, const QString& motivo) {
    // Both marks are replaced in a single pass, so a "%1" inside the refused text, which comes
    // from the answer, is not expanded again.
    const QString alerta = QStringLiteral("NSU %1: %2; documento não gravado.").arg(doc.NSU, motivo);
    ret_->Alertas << alerta;
    FazerLog(alerta, false);
}

// An empty result makes TratarResposta skip the entry: refused entries also leave an alert,
// schemas without a file name pass silently.
QString TDistribuicaoDFe::NomeDoDocumento(const TdocZipCollectionItem& doc) {
    static const QRegularExpression chave(QStringLiteral("^\\d{44}$"));
    static const QRegularExpression id(QStringLiteral("^ID(\\d+)$"));
    switch (doc.schema) {
    case schprocCTe:
    case schprocCTeOS:
    case schprocGTVe:
    case schprocCTeSimp:
        // The key becomes part of a path, so its form is checked first: 43 digits, a letter or a
        // slash in it lead to refusal.
        if (!chave.match(doc.resDFe.chDFe).hasMatch()) {
            Recusar(doc, QStringLiteral("chave de acesso inválida \"%1\"").arg(doc.resDFe.chDFe));
            return {};
        }
        return doc.resDFe.chDFe + QStringLiteral("-cte.xml");
    case schprocEventoCTe: {
        const QRegularExpressionMatch m = id.match(doc.procEvento.Id);
        if (!m.hasMatch()) {
            Recusar(doc, QStringLiteral("identificador de evento inválido \"%1\"").arg(doc.procEvento.Id));
            return {};
        }
        // Only the captured digits are used: "ID1101" gives "1101-procEventoCTe.xml".
        return m.captured(1) + QStringLiteral("-procEventoCTe.xml");
    }
    default:
        return {};
    }
}

QString TDistribuicaoDFe::PastaDoDocumento(const TdocZipCollectionItem& doc) {
    TArquivosConfCTe& a = Conf().Arquivos();
    QDateTime data = CTe().Relogio();
    // Folders follow the current clock unless EmissaoPathCTe asks for the issue date; then the
    // event's date stands in for an invalid one, and the clock for both.
    if (a.EmissaoPathCTe) {
        data = doc.resDFe.dhEmi;
        if (!data.isValid()) data = doc.procEvento.dhEvento;
        if (!data.isValid()) data = CTe().Relogio();
    }
    // The settings' folders keep only the digits of CNPJ and IE and the letters and digits
    // of the name: no separator or dot of the answer reaches the path.
    if (doc.schema == schprocEventoCTe)
        return a.GetPathDownloadEvento(doc.procEvento.tpEvento, doc.resDFe.xNome, doc.procEvento.CNPJ,
                                       doc.resDFe.IE, data);
    return a.GetPathDownload(doc.resDFe.xNome, doc.resDFe.CNPJCPF, doc.resDFe.IE, data);
}

bool TDistribuicaoDFe::TratarResposta() {
    LerDistribuicao({QStringLiteral("cteDistDFeInteresseResult")});
    const TArquivosConfCTe& a = Conf().Arquivos();
    for (int i = 0; i < ret_->docZip.Count(); ++i) {
        TdocZipCollectionItem& doc = ret_->docZip.Items(i);
        // Reset for each entry, so one that is skipped does not keep the name of the entry before
        // it.
        nomeArq_.clear();
        if (doc.XML.isEmpty()) continue;
        nomeArq_ = NomeDoDocumento(doc);
        if (nomeArq_.isEmpty()) continue;
        const QString pasta = PastaDoDocumento(doc);
        // doc refers to the item inside the answer, so callers find the path there as well as in
        // the list. Both are filled even when Salvar is off; that setting decides only whether the
        // file is written.
        doc.NomeArq = pasta + u'/' + nomeArq_;
        *listaArqs_ << doc.NomeArq;
        if (a.Salvar) CTe().GravarCopia(nomeArq_, doc.XML, pasta, true);
    }
    return DistribuicaoAtendida();
}

// ---------------------------------------------------------------------------------------

TCTeEnvioWebService::TCTeEnvioWebService(TVizeCTe* AOwner) : TDFeEnvioWebServiceDe(AOwner) {
    TCTeEnvioWebService::Clear();
}

void TCTeEnvioWebService::Clear() {
    TDFeEnvioWebServiceDe::Clear();
    FPStatus = stCTeEnvioWebService;
}

void TCTeEnvioWebService::InicializarServico() {
    // Under layout 4.00 this call empties the header element, so the name has to be set after it.
    TCTeWebService::InicializarServico();
    // The header carries the message's own version with every layout.
    FPHeaderElement = QStringLiteral("cteCabecMsg");
}

} // namespace qelt::fiscal::cte
