/*
 * Makes three calls on the shared web-service frame: administering the NFC-e security code,
 * fetching documents of interest from the national environment, and sending a ready-made XML. The
 * classes fill in steps of that frame, which pass data on through inherited fields, so order
 * matters: the action is built from FPServico, and the security-code message takes the version
 * left by the address step. Clear puts a call back to its starting state and also runs from each
 * constructor.
 */
#include "fiscal/nfe/ws/NFeServicosDiversos.h"

#include "fiscal/core/documentos/EventosDFe.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ws/NFeRecepcao.h"
#include "fiscal/nfe/xml/NFeW.h"

namespace qelt::fiscal::nfe {

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TVizeNFe* AOwner)
    : TNFeWebService(AOwner, &ServicoNFe(stAdmCSCNFCe)) {
    TAdministrarCSCNFCe::Clear();
}

void TAdministrarCSCNFCe::Clear() {
    TNFeWebService::Clear();
    // A new answer object replaces the old one, so references taken earlier from retAdmCSCNFCe()
    // end here. The request fields, such as RaizCNPJ and idCsc, keep their values.
    ret_ = std::make_unique<TRetAdmCSCNFCe>();
}

void TAdministrarCSCNFCe::InicializarServico() {
    // The base goes first because it saves the header name and empties it for layout 4.00; set
    // earlier, the name below would be lost for that layout.
    TNFeWebService::InicializarServico();
    // This service keeps its header (state and version) with every layout.
    FPHeaderElement = QStringLiteral("nfeCabecMsg");
}

void TAdministrarCSCNFCe::DefinirServicoEAction() {
    FPServico = GetUrlWsdl() + QStringLiteral("CscNFCe");
    FPSoapAction = FPServico + QStringLiteral("/admCscNFCe");
}

void TAdministrarCSCNFCe::DefinirDadosMsg() {
    TAdmCSCNFCe c;
    c.tpAmb = Conf().WebServices().Ambiente;
    c.raizCNPJ = RaizCNPJ;
    c.indOP = indOP;
    c.idCsc = idCsc;
    c.codigoCsc = codigoCsc;
    c.Versao = FPVersaoServico;
    FPDadosMsg = c.GerarXML();
}

bool TAdministrarCSCNFCe::TratarResposta() {
    ReceberRetorno();
    ret_->XmlRetorno = TextoRespostaDFe(FPRetWS);
    ret_->LerXml();
    FPMsg = ret_->xMotivo;
    // Only 150 to 153, both ends included, count as success: 149 or 154 gives false, with the
    // reason already in FPMsg.
    return ret_->cStat >= 150 && ret_->cStat <= 153;
}

QString TAdministrarCSCNFCe::GerarMsgLog() {
    return FormatarLogDFe(
        QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nStatus Código: %s \r\nStatus "
                       "Descrição: %s \r\n"),
        {ret_->versao, AmbienteLogDFe(ret_->tpAmb), QString::number(ret_->cStat), ret_->xMotivo});
}

QString TAdministrarCSCNFCe::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService Administrar CSC da NFC-e:\r\n- Inativo ou Inoperante tente novamente.");
}

// ---------------------------------------------------------------------------------------

TDistribuicaoDFe::TDistribuicaoDFe(TVizeNFe* AOwner) : TDFeDistribuicaoDe(AOwner, QStringLiteral("NFe")) {
    TDistribuicaoDFe::Clear();
}

void TDistribuicaoDFe::Clear() {
    TDFeDistribuicaoDe::Clear();
    // Must follow the base Clear: TNFeWebService::Clear writes stIdle for a call without a kind.
    FPStatus = stDistDFeInt;
    FPLayout = LayDistDFeInt;
    LimparPedidoDistribuicao(QStringLiteral("nfeDistDFeInteresse"));
}

void TDistribuicaoDFe::DefinirURL() {
    const TConfiguracoesNFe& c = Conf();
    // The authority is fixed as "AN" whatever the taxpayer's state. The model comes from the key
    // when it has one, so an NFC-e key picks the NFC-e addresses even when NF-e is configured.
    LerServico(ModeloDaChave(chNFe), QStringLiteral("AN"), c.WebServices().Ambiente, LayDistDFeInt,
               VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TDistribuicaoDFe::DefinirServicoEAction() {
    FPServico = GetUrlWsdl() + QStringLiteral("NFeDistribuicaoDFe");
    FPSoapAction = FPServico + QStringLiteral("/nfeDistDFeInteresse");
}

void TDistribuicaoDFe::DefinirDadosMsg() {
    DefinirPedidoDistribuicao(kNameSpaceNFe, QStringLiteral("nfeDadosMsg"), QStringLiteral("consChNFe"),
                              QStringLiteral("chNFe"), Conf().WebServices().Ambiente, ultNSU.trimmed(),
                              NSU.trimmed(), chNFe.trimmed());
}

QString TDistribuicaoDFe::GerarPathDistribuicao(const TdocZipCollectionItem& doc) {
    TArquivosConfNFe& a = Conf().Arquivos();
    QDateTime data;
    if (a.EmissaoPathNFe) {
        // The first valid date wins: the note's emission, then the event summary, then the
        // processed event. With none, the component's clock decides; with EmissaoPathNFe off, the
        // path calls below get an invalid date.
        for (const QDateTime& d : {doc.resDFe.dhEmi, doc.resEvento.dhEvento, doc.procEvento.dhEvento})
            if (d.isValid() && !d.isNull()) {
                data = d;
                break;
            }
        if (!data.isValid()) data = NFe().Relogio();
    }
    switch (doc.schema) {
    case schresEvento:
        return a.GetPathDownloadEvento(doc.resEvento.tpEvento, doc.resDFe.xNome, doc.resEvento.CNPJCPF,
                                       doc.resDFe.IE, data);
    case schprocEventoNFe:
        return a.GetPathDownloadEvento(doc.procEvento.tpEvento, doc.resDFe.xNome, doc.procEvento.CNPJ,
                                       doc.resDFe.IE, data);
    case schresNFe:
    case schprocNFe:
        return a.GetPathDownload(doc.resDFe.xNome, doc.resDFe.CNPJCPF, doc.resDFe.IE, data);
    default:
        return {};
    }
}

bool TDistribuicaoDFe::TratarResposta() {
    LerDistribuicao({QStringLiteral("nfeDistDFeInteresseResult"), QStringLiteral("nfeResultMsg")});
    TArquivosConfNFe& a = Conf().Arquivos();
    // File names come from the answer: only the digits of keys and identifiers name files.
    for (int i = 0; i < ret_->docZip.Count(); ++i) {
        TdocZipCollectionItem& doc = ret_->docZip.Items(i);
        // The name is a member, so it is emptied each round; otherwise a document of an unknown
        // schema would take the name of the previous one.
        nomeArq_.clear();
        if (doc.XML.isEmpty()) continue;
        bool evento = false;
        switch (doc.schema) {
        case schresNFe:
            nomeArq_ = SomenteDigitos(doc.resDFe.chDFe) + QStringLiteral("-resNFe.xml");
            break;
        case schresEvento:
            // Type, key and a sequence padded to two digits: type 110111 and sequence 1 give
            // 110111, the 44 key digits and 01, 52 digits in all.
            nomeArq_ = SomenteDigitos(TpEventoToStr(doc.resEvento.tpEvento) + doc.resEvento.chDFe +
                                      QString::number(doc.resEvento.nSeqEvento).rightJustified(2, u'0')) +
                       QStringLiteral("-resEventoNFe.xml");
            evento = true;
            break;
        case schprocNFe:
            nomeArq_ = SomenteDigitos(doc.resDFe.chDFe) + QStringLiteral("-nfe.xml");
            break;
        case schprocEventoNFe:
            nomeArq_ = SomenteDigitos(doc.procEvento.Id) + QStringLiteral("-procEventoNFe.xml");
            evento = true;
            break;
        default:
            break;
        }
        const QString pasta = GerarPathDistribuicao(doc);
        if (!nomeArq_.isEmpty()) *listaArqs_ << pasta + u'/' + nomeArq_;
        doc.NomeArq = pasta + u'/' + nomeArq_;
        // Notes need only Salvar, events need SalvarEvento as well; the list above gets the path
        // even when nothing is saved.
        if (a.Salvar && !nomeArq_.isEmpty() && (!evento || a.SalvarEvento))
            NFe().GravarCopia(nomeArq_, doc.XML, pasta, true);
    }
    return DistribuicaoAtendida();
}

// ---------------------------------------------------------------------------------------

TNFeEnvioWebService::TNFeEnvioWebService(TVizeNFe* AOwner) : TDFeEnvioWebServiceDe(AOwner) {
    FPStatus = stEnvioWebService;
    TNFeEnvioWebService::Clear();
}

void TNFeEnvioWebService::Clear() {
    TDFeEnvioWebServiceDe::Clear();
    // Set after the base Clear for the same reason as in TDistribuicaoDFe::Clear.
    FPStatus = stEnvioWebService;
}

} // namespace qelt::fiscal::nfe
