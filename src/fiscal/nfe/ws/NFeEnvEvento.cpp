/*
 * Sends a batch of note events and files the results. DefinirURL picks the service from the first
 * event, DefinirDadosMsg generates the batch, signs each event separately and validates both the
 * whole and each event's details, and TratarResposta pairs the returned results with the events by
 * note key. Accepted events are assembled into procEventoNFe documents from the sent and received
 * texts. The caller's evento_ is shared throughout: it supplies the events and gets back ids,
 * results and XML.
 */
#include "fiscal/nfe/ws/NFeEnvEvento.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ws/NotaProcessada.h"
#include "fiscal/nfe/xml/NFeW.h"

namespace qelt::fiscal::nfe {

namespace {

const QString kFimEvento = QStringLiteral("</evento>");
// The trailing space keeps longer element names that start with evento from matching.
const QString kInicioEvento = QStringLiteral("<evento ");

// The n-th (from 0) whole element of that name in the text, tags included.
QString ElementoNumeroEvento(const QString& texto, const QString& nome, int n) {
    // Steps over whole elements until the n-th: in <a>x</a><a>y</a> with n = 1, the first pass
    // ends at position 8 and the second returns <a>y</a>. An element ends at the first closing tag
    // of its name, so nested elements of the same name are not supported.
    const QString abre = u'<' + nome;
    const QString fecha = QStringLiteral("</") + nome + u'>';
    qsizetype de = 0;
    for (int i = 0;; ++i) {
        qsizetype a = texto.indexOf(abre, de);
        // The name must be followed by a space or >, otherwise asking for Signature would also
        // stop at SignatureValue. The length test keeps at() within the text.
        while (a >= 0 && a + abre.size() < texto.size() && texto.at(a + abre.size()) != u' ' &&
               texto.at(a + abre.size()) != u'>')
            a = texto.indexOf(abre, a + 1);
        if (a < 0) return {};
        const qsizetype b = texto.indexOf(fecha, a);
        if (b < 0) return {};
        if (i == n) return texto.mid(a, b + fecha.size() - a);
        de = b + fecha.size();
    }
}

// The events of an envEvento text, each up to and including its closing tag.
QStringList PecasDoEnvio(const QString& xml) {
    // Drops what precedes the first event and the closing tag of the batch, then cuts after each
    // closing event tag. Text left without such a tag is ignored, and a batch with no event gives
    // an empty list.
    QStringList pecas;
    const qsizetype ini = xml.indexOf(kInicioEvento);
    if (ini < 0) return pecas;
    QString resto = xml.mid(ini);
    const qsizetype fimLote = resto.lastIndexOf(QLatin1String("</envEvento>"));
    if (fimLote >= 0) resto.truncate(fimLote);
    while (!resto.isEmpty() && resto.contains(kFimEvento)) {
        const qsizetype f = resto.indexOf(kFimEvento) + kFimEvento.size();
        pecas << resto.left(f);
        resto = resto.mid(f);
    }
    return pecas;
}

} // namespace

// Maps an event kind to the schema of its details. An unlisted kind gives schErro, which
// DefinirDadosMsg turns into an exception, so a new kind needs an entry here before it can be
// sent, and one in DefinirURL unless it goes to AN.
TSchemaNFe SchemaDoEventoNFe(TpcnTpEvento tipo) {
    switch (tipo) {
    case teCCe:
        return schEnvCCe;
    case teCancelamento:
        return schcancNFe;
    case teManifDestConfirmacao:
        return schManifDestConfirmacao;
    case teManifDestCiencia:
        return schManifDestCiencia;
    case teManifDestDesconhecimento:
        return schManifDestDesconhecimento;
    case teManifDestOperNaoRealizada:
        return schManifDestOperNaoRealizada;
    case teEPECNFe:
        return schEnvEPEC;
    case tePedProrrog1:
        return schPedProrrog1;
    case tePedProrrog2:
        return schPedProrrog2;
    case teCanPedProrrog1:
        return schCanPedProrrog1;
    case teCanPedProrrog2:
        return schCanPedProrrog2;
    case teCancSubst:
        return schCancSubst;
    case teComprEntregaNFe:
        return schCompEntrega;
    case teCancComprEntregaNFe:
        return schCancCompEntrega;
    case teAtorInteressadoNFe:
        return schAtorInteressadoNFe;
    case teInsucessoEntregaNFe:
        return schInsucessoEntregaNFe;
    case teCancInsucessoEntregaNFe:
        return schCancInsucessoEntregaNFe;
    case teConcFinanceira:
        return schConcFinanceira;
    case teCancConcFinanceira:
        return schCancConcFinanceira;
    default:
        return schErro;
    }
}

// The event batch is held by reference: it must outlive this object, and the results are written
// straight into it.
TNFeEnvEvento::TNFeEnvEvento(TVizeNFe* AOwner, TEventoNFe& AEvento)
    : TNFeWebService(AOwner, &ServicoNFe(stNFeEvento)), evento_(AEvento) {
    TNFeEnvEvento::Clear();
}

void TNFeEnvEvento::Clear() {
    TNFeWebService::Clear();
    LimparEvento(FPConfiguracoes);
    // A new object each time, so no result of an earlier batch remains; references to the old one
    // dangle.
    retorno_ = std::make_unique<TRetEventoNFe>();
}

// The first event alone decides address, environment, CNPJ and state registration, so the events
// of one batch should share the same destination.
void TNFeEnvEvento::DefinirURL() {
    FPLayout = LayNFeEvento;
    if (evento_.Evento.Count() == 0) {
        TNFeWebService::DefinirURL();
        return;
    }
    const TInfEvento& ev = evento_.Evento[0].InfEvento;
    cnpj_ = ev.CNPJ;
    tpAmb_ = ev.tpAmb;
    ie_ = ev.detEvento.IE;
    const TpcnModeloDF modelo = ModeloDaChave(ev.chNFe);
    const TConfiguracoesNFe& c = Conf();
    // The first two digits of the key are the state code; a key starting with 35 is asked for at
    // the service of state 35.
    QString uf = UFServico(SomenteDigitos(ev.chNFe).left(2).toInt());
    // This combination has its own layout and keeps the state taken from the key; any other EPEC
    // falls to the default below and goes to AN.
    if (ev.tpEvento == teEPECNFe && c.WebServices().UFCodigo() == 35 && c.Geral().ModeloDF() == moNFCe) {
        FPLayout = LayNFCeEPEC;
    } else {
        // The first group stays with the state service and the second goes to SVRS. Whatever is
        // not listed goes to AN with a layout of its own, so a new kind handled by the states must
        // be added to the first group.
        switch (ev.tpEvento) {
        case teCCe:
        case teCancelamento:
        case tePedProrrog1:
        case tePedProrrog2:
        case teCanPedProrrog1:
        case teCanPedProrrog2:
        case teCancSubst:
            break;
        case teInsucessoEntregaNFe:
        case teCancInsucessoEntregaNFe:
        case teConcFinanceira:
        case teCancConcFinanceira:
            uf = QStringLiteral("SVRS");
            break;
        default:
            FPLayout = LayNFeEventoAN;
            uf = QStringLiteral("AN");
        }
    }
    LerServico(modelo, uf, tpAmb_, FPLayout, VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TNFeEnvEvento::DefinirParamsIntegrador() {
    TNFeWebService::DefinirParamsIntegrador();
    // A cancellation through the integrator carries the NFC-e it cancels.
    if (UsaIntegrador() && evento_.Evento.Count() > 0 &&
        evento_.Evento[0].InfEvento.tpEvento == teCancelamento && NFe().NotasFiscais().Count() > 0)
        ParametrosNFCeIntegrador(NFe().NotasFiscais()[0].NFe());
}

// Works on a copy of the batch, so the caller's events stay unchanged until their ids are copied
// back at the end. An exception on the way means those ids were not written.
void TNFeEnvEvento::DefinirDadosMsg() {
    TEventoNFe lote;
    lote.idLote = idLote;
    lote.TimeZoneConf = Conf().WebServices().TimeZoneConf;
    QList<TSchemaNFe> esquemas;
    for (int i = 0; i < evento_.Evento.Count(); ++i) {
        TInfEventoCollectionItem& novo = *lote.Evento.New();
        novo.InfEvento = evento_.Evento[i].InfEvento;
        // The environment of the first event, set in DefinirURL, replaces the one each event
        // brought, but only in the copy.
        novo.InfEvento.tpAmb = tpAmb_;
        // One schema per event in the same order; ValidarDetalhes pairs them by position.
        esquemas << SchemaDoEventoNFe(novo.InfEvento.tpEvento);
    }
    lote.Versao = FPVersaoServico;
    AjustarOpcoes(lote.Opcoes());
    lote.GerarXml();
    const QString gerado = lote.XmlEnvio;

    const qsizetype inicio = gerado.indexOf(kInicioEvento);
    const QString cabeca = inicio < 0 ? gerado : gerado.left(inicio);
    QString assinados;
    for (const QString& peca : PecasDoEnvio(gerado)) {
        // The signed text is read from FPDadosMsg, which serves as a work area here and receives
        // the complete batch only after the loop.
        AssinarXML(peca, QStringLiteral("evento"), QStringLiteral("infEvento"),
                   QStringLiteral("Falha ao assinar o Envio de Evento "));
        // Every signed event may come with its own declaration; inside the batch none stays.
        assinados += SemDeclaracaoXml(FPDadosMsg);
    }
    // The closing tag is added back because PecasDoEnvio cut it off.
    FPDadosMsg = SemDeclaracaoXml(cabeca) + assinados + QStringLiteral("</envEvento>");

    FPMsg.clear();
    QString erros;
    const QString esquemaLote = NFe().GerarNomeArqSchema(FPLayout, FPVersaoServico.toDouble());
    const bool valido = FPDFeOwner->SSL().Validar(FPDadosMsg.toUtf8(), esquemaLote, erros);
    FPMsg = erros;
    // An event kind without a schema refuses the whole batch, even if the batch itself passed
    // validation.
    const bool semEsquema = esquemas.contains(schErro);
    if (!valido || semEsquema) {
        // The validator's own message is kept when there is one.
        if (semEsquema && FPMsg.isEmpty()) FPMsg = QStringLiteral("Schema do Evento não foi definido");
        throw EVizeNFeException(QStringLiteral("Falha na validação da Mensagem do Evento: ") + FPMsg);
    }
    // The unsigned text is enough here, as only the detEvento content is read from it.
    ValidarDetalhes(gerado, esquemas);

    // TratarResposta names the saved files after these ids.
    for (int i = 0; i < evento_.Evento.Count() && i < lote.Evento.Count(); ++i)
        evento_.Evento[i].InfEvento.id = lote.Evento[i].InfEvento.id;
}

// The batch schema was already applied; this pass takes the content of each detEvento and wraps it
// again with version and namespace, so that it can be validated as a document of its own. The
// first failure raises and the remaining events are not examined.
void TNFeEnvEvento::ValidarDetalhes(const QString& xmlGerado, const QList<TSchemaNFe>& esquemas) {
    const QStringList pecas = PecasDoEnvio(xmlGerado);
    for (int i = 0; i < pecas.size() && i < esquemas.size(); ++i) {
        // Each event answers to the schema of its own kind.
        const QString detalhe =
            QStringLiteral("<detEvento versao=\"") + FPVersaoServico + QStringLiteral("\" xmlns=\"") +
            QLatin1String(kNameSpaceNFe) + QStringLiteral("\">") +
            ConteudoElementoDFe(pecas.at(i), QStringLiteral("detEvento")) + QStringLiteral("</detEvento>");
        const QString esquema = NFe().GerarNomeArqSchemaEvento(esquemas.at(i), FPVersaoServico.toDouble());
        QString erros;
        if (!FPDFeOwner->SSL().Validar(detalhe.toUtf8(), esquema, erros)) {
            FPMsg = erros;
            throw EVizeNFeException(QStringLiteral("Falha na validação dos dados do Evento: ") + FPMsg);
        }
    }
}

// Returns true once the batch as a whole was processed, even if single events were refused, so the
// caller has to look at the cStat of each RetInfEvento.
bool TNFeEnvEvento::TratarResposta() {
    evento_.idLote = idLote;
    ReceberRetorno();
    LerEvento(*retorno_, FPRetWS);
    FPMsg = xMotivo_;
    // With another batch status the reply is already in retorno_ and its reason in FPMsg, but the
    // events receive no result.
    if (cStat_ != 128) return false;

    TArquivosConfNFe& a = Conf().Arquivos();
    for (int i = 0; i < evento_.Evento.Count(); ++i) {
        TInfEventoCollectionItem& ev = evento_.Evento[i];
        // Results are looked up by note key, so they may come in another order than the one sent.
        // An event with no result is skipped and keeps the RetInfEvento it had.
        int j = 0;
        for (; j < retorno_->retEvento.Count(); ++j)
            if (retorno_->retEvento[j].RetInfEvento.chNFe == ev.InfEvento.chNFe) break;
        if (j >= retorno_->retEvento.Count()) continue;
        TRetInfEvento& entrada = retorno_->retEvento[j].RetInfEvento;
        ev.RetInfEvento.tpAmb = entrada.tpAmb;
        ev.RetInfEvento.nProt = entrada.nProt;
        ev.RetInfEvento.dhRegEvento = entrada.dhRegEvento;
        ev.RetInfEvento.cStat = entrada.cStat;
        ev.RetInfEvento.xMotivo = entrada.xMotivo;
        // The result was already copied; with other statuses only the procEventoNFe document and
        // its file are left out.
        if (entrada.cStat != 135 && entrada.cStat != 136 && entrada.cStat != 155) continue;

        const QString versao = NFe().LerVersaoDeParams(LayNFeEvento);
        // Position i counts in the sent text and j in the received one; mixing them would join an
        // event with another's result. The i-th Signature belongs to the i-th event because each
        // event was signed once, in order.
        const QString assinatura = ConteudoElementoDFe(
            ElementoNumeroEvento(FPDadosMsg, QStringLiteral("Signature"), i), QStringLiteral("Signature"));
        const QString texto =
            QStringLiteral("<procEventoNFe versao=\"") + versao + QStringLiteral("\" xmlns=\"") +
            QLatin1String(kNameSpaceNFe) + QStringLiteral("\"><evento versao=\"") + versao +
            QStringLiteral("\">") + ElementoNumeroEvento(FPDadosMsg, QStringLiteral("infEvento"), i) +
            QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">") + assinatura +
            QStringLiteral("</Signature></evento><retEvento versao=\"") + versao + QStringLiteral("\">") +
            ElementoNumeroEvento(FPRetWS, QStringLiteral("infEvento"), j) +
            QStringLiteral("</retEvento></procEventoNFe>");
        if (a.SalvarEvento) {
            QString pasta = a.GetPathEvento(evento_.Evento[0].InfEvento.tpEvento, ev.InfEvento.CNPJ,
                                            ev.InfEvento.detEvento.IE);
            if (!pasta.endsWith(u'/')) pasta += u'/';
            const QString nome =
                pasta + SomenteDigitos(ev.InfEvento.id) + QStringLiteral("-procEventoNFe.xml");
            NFe().GravarCopia(nome, texto, QString(), true);
            // The path is recorded only when a file is written, both in the service's result and
            // in the caller's event.
            entrada.NomeArquivo = nome;
            ev.RetInfEvento.NomeArquivo = nome;
        }
        // Kept in memory with an XML declaration whether or not a file is saved, while the text
        // handed to GravarCopia has none.
        const QByteArray xml =
            (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + texto).toUtf8();
        entrada.XML = xml;
        ev.RetInfEvento.XML = xml;
    }
    return true;
}

QString TNFeEnvEvento::GerarMsgLog() {
    return MsgLogEvento(*retorno_);
}

QString TNFeEnvEvento::GerarPrefixoArquivo() {
    return QString::number(idLote);
}

} // namespace qelt::fiscal::nfe
