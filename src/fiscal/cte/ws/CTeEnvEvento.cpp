/*
 * Sends one event of the request's list per call and turns an accepted answer into a processed
 * event. DefinirURL reads the event at Indice and chooses the layout and address, DefinirDadosMsg
 * writes, signs and validates its XML, DefinirEnvelopeSoap wraps it, and TratarResposta reads the
 * answer back into the same event. Indice and idLote have to be set before the call, and Indice
 * must stay the same until the answer is handled. FPDadosMsg keeps the signed request between the
 * steps, because the processed event is assembled from it.
 */
#include "fiscal/cte/ws/CTeEnvEvento.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/eventos/EventoCTe.h"
#include "fiscal/cte/ws/CTeConsulta.h"
#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/cte/ws/VizeCTe.h"
#include "fiscal/cte/xml/CTeW.h"

namespace qelt::fiscal::cte {

namespace {

const QString kNsEvento = QLatin1String(kNameSpaceCTeW);
// Put in front only where a whole document is needed: for validation, for the envelope and for the
// stored XML. FPDadosMsg itself stays without it.
const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// A missing element gives an empty string, so the caller's concatenation goes on without raising.
QString PrimeiroElemento(const QString& texto, const QString& nome) {
    const QStringList r = ElementosBrutosCTe(texto, nome);
    return r.isEmpty() ? QString() : r.first();
}

// The names must match the tags written inside detEvento letter for letter, since DefinirDadosMsg
// cuts the detail out by them. An empty name makes it skip the detail check.
QString ElementoDoSchema(TSchemaCTe schema) {
    switch (schema) {
    case schevCCeCTe:
        return QStringLiteral("evCCeCTe");
    case schevCancCTe:
        return QStringLiteral("evCancCTe");
    case schevEPECCTe:
        return QStringLiteral("evEPECCTe");
    case schevRegMultimodal:
        return QStringLiteral("evRegMultimodal");
    case schevPrestDesacordo:
        return QStringLiteral("evPrestDesacordo");
    case schevGTV:
        return QStringLiteral("evGTV");
    case schevCECTe:
        return QStringLiteral("evCECTe");
    case schevCancCECTe:
        return QStringLiteral("evCancCECTe");
    case schevCancPrestDesacordo:
        return QStringLiteral("evCancPrestDesacordo");
    case schevIECTe:
        return QStringLiteral("evIECTe");
    case schevCancIECTe:
        return QStringLiteral("evCancIECTe");
    default:
        return {};
    }
}

// Applied twice in TratarResposta: to the status of the whole answer, then to that of the single
// event inside it.
bool Aceito(int cStat) {
    return cStat == 134 || cStat == 135 || cStat == 136;
}

} // namespace

// First half of a two-step lookup that ElementoDoSchema finishes: teCCe gives schevCCeCTe, which
// gives "evCCeCTe". A new kind needs a case in both switches; with schErro its detail is not
// validated separately.
TSchemaCTe SchemaDoEventoCTe(TpcnTpEvento tipo) {
    switch (tipo) {
    case teCCe:
        return schevCCeCTe;
    case teCancelamento:
        return schevCancCTe;
    case teEPEC:
        return schevEPECCTe;
    case teMultiModal:
        return schevRegMultimodal;
    case tePrestDesacordo:
        return schevPrestDesacordo;
    case teGTV:
        return schevGTV;
    case teComprEntrega:
        return schevCECTe;
    case teCancComprEntrega:
        return schevCancCECTe;
    case teCancPrestDesacordo:
        return schevCancPrestDesacordo;
    case teInsucessoEntregaCTe:
        return schevIECTe;
    case teCancInsucessoEntregaCTe:
        return schevCancIECTe;
    default:
        return schErro;
    }
}

TCTeEnvEvento::TCTeEnvEvento(TVizeCTe* AOwner, TEventoCTe& AEvento)
    : TCTeWebService(AOwner), evento_(AEvento) {
    // Creates retorno_, which EventoRetorno dereferences without a test.
    TCTeEnvEvento::Clear();
}

// Leaves Indice and idLote as the caller set them. The answer object is replaced, so a reference
// taken earlier from EventoRetorno no longer holds.
void TCTeEnvEvento::Clear() {
    TCTeWebService::Clear();
    FPStatus = stCTeEvento;
    FPLayout = LayCTeEvento;
    FPArqEnv = QStringLiteral("ped-eve");
    FPArqResp = QStringLiteral("eve");
    LimparEvento(FPConfiguracoes);
    retorno_ = std::make_unique<TRetEventoCTe>();
}

void TCTeEnvEvento::DefinirURL() {
    const TInfEvento& ev = evento_.Evento[Indice].InfEvento;
    cnpj_ = ev.CNPJ;
    ie_ = ev.detEvento.IE;
    tpAmb_ = ev.tpAmb;
    // The state and the model come from the key, not from the settings: characters 0-1 are the
    // state and 20-21 the model. A key that starts with 35 and has 57 at position 20 goes to state
    // 35, model 57.
    const QString chave = SomenteDigitos(ev.chCTe);
    bool ok = false;
    const TModeloCTe modelo = StrToModeloCTe(ok, chave.mid(20, 2));
    bool numerico = false;
    const int uf = chave.left(2).toInt(&numerico);
    // The kinds listed go to the ordinary event layout; the rest, teEPEC among them, go to
    // LayCTeEventoAN. The choice also decides which general schema DefinirDadosMsg validates
    // against.
    switch (ev.tpEvento) {
    case teCCe:
    case teCancelamento:
    case teMultiModal:
    case tePrestDesacordo:
    case teGTV:
    case teComprEntrega:
    case teCancComprEntrega:
    case teCancPrestDesacordo:
    case teInsucessoEntregaCTe:
    case teCancInsucessoEntregaCTe:
        FPLayout = LayCTeEvento;
        break;
    default:
        FPLayout = LayCTeEventoAN;
        break;
    }
    // A key whose first two characters are not a number is looked up as state 0.
    LerServico(ModeloCTeToPrefixo(modelo), UFServico(numerico ? uf : 0), tpAmb_, FPLayout,
               VersaoCTeToDbl(Conf().Geral().VersaoDF()));
}

void TCTeEnvEvento::DefinirServicoEAction() {
    // The two service names differ in the case of "CTe" as well as in the suffix. The action is
    // the same for both.
    DefinirServico(Layout400() ? QStringLiteral("CTeRecepcaoEventoV4") : QStringLiteral("CteRecepcaoEvento"),
                   QStringLiteral("cteRecepcaoEvento"));
}

void TCTeEnvEvento::DefinirDadosMsg() {
    TInfEventoCollectionItem& item = evento_.Evento[Indice];
    // tpAmb_ is the environment the address was looked up with in DefinirURL, so the XML and the
    // address agree.
    item.InfEvento.tpAmb = tpAmb_;
    evento_.idLote = idLote;
    evento_.Versao = FPVersaoServico;
    AjustarOpcoes(evento_.Opcoes());
    evento_.GerarXml(Indice);

    // Signing comes after the last change to the event's fields: a later change inside infEvento
    // would break the signature. The steps below read the signed text from FPDadosMsg.
    AssinarXML(evento_.XmlEnvio, QStringLiteral("eventoCTe"), QStringLiteral("infEvento"),
               QStringLiteral("Falha ao assinar o Envio de Evento "));
    // The event travels inside the SOAP body, where no declaration may stand.
    FPDadosMsg = XmlCTeSemDeclaracao(FPDadosMsg).trimmed();

    const TSchemaCTe schemaDetalhe = SchemaDoEventoCTe(item.InfEvento.tpEvento);
    const QString elemento = ElementoDoSchema(schemaDetalhe);
    const double versao = FPVersaoServico.toDouble();
    FPMsg.clear();
    QString erros;
    // The first check takes the whole signed event against the schema of the layout. The detail is
    // looked at only when this passes, so the errors reported come from one check at a time.
    bool valido = FPDFeOwner->SSL().Validar((kDeclaracao + FPDadosMsg).toUtf8(),
                                            CTe().GerarNomeArqSchema(FPLayout, versao), erros);
    if (valido && !elemento.isEmpty()) {
        // The search is for the bare tag, such as <evCCeCTe>, without attributes. The text between
        // the tags is wrapped again with an explicit xmlns, because once cut out of the event it
        // no longer inherits the namespace and would not match its schema.
        const QString texto = TextoEntre(ConteudoElementoDFe(FPDadosMsg, QStringLiteral("detEvento")),
                                         u'<' + elemento + u'>', QStringLiteral("</") + elemento + u'>')
                                  .trimmed();
        const QString detalhe = kDeclaracao + u'<' + elemento + QStringLiteral(" xmlns=\"") + kNsEvento +
                                QStringLiteral("\">") + texto + QStringLiteral("</") + elemento + u'>';
        valido = FPDFeOwner->SSL().Validar(detalhe.toUtf8(),
                                           CTe().GerarNomeArqSchemaEvento(schemaDetalhe, versao), erros);
    }
    // Set before the throw, so the schema errors can be read from the service as well as from the
    // exception. Nothing has been sent at this point.
    FPMsg = erros;
    if (!valido) throw EVizeCTeException(QStringLiteral("Falha na validação dos dados do Evento: ") + FPMsg);
}

void TCTeEnvEvento::DefinirEnvelopeSoap() {
    // Only the prefix changes for state code 51; both prefixes are bound to the same SOAP 1.2
    // namespace. The code is that of the configured state, not of the event's key.
    const QString p =
        Conf().WebServices().UFCodigo() == 51 ? QStringLiteral("soap") : QStringLiteral("soap12");
    FPEnvelopeSoap = kDeclaracao + u'<' + p +
                     QStringLiteral(":Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:") +
                     p + QStringLiteral("=\"http://www.w3.org/2003/05/soap-envelope\"><") + p +
                     QStringLiteral(":Body><cteDadosMsg xmlns=\"") + FPServico + QStringLiteral("\">") +
                     FPDadosMsg + QStringLiteral("</cteDadosMsg></") + p + QStringLiteral(":Body></") + p +
                     QStringLiteral(":Envelope>");
}

bool TCTeEnvEvento::TratarResposta() {
    evento_.idLote = idLote;
    FPRetWS = ExtrairRetorno({QStringLiteral("cteRecepcaoEventoResult")});
    VerificarSemResposta();
    // Fills cStat_ and xMotivo_ from the whole answer; the result of the single event stays in
    // retorno_.
    LerEvento(*retorno_, FPRetWS);
    FPMsg = xMotivo_;
    if (!Aceito(cStat_)) return false;

    // Only the event this call sent takes the answer: another event of the list on the same
    // key keeps its own result and file.
    TInfEventoCollectionItem& ev = evento_.Evento[Indice];
    // Takes the first answer block with the key of the event sent.
    int j = 0;
    for (; j < retorno_->retEvento.Count(); ++j)
        if (retorno_->retEvento[j].RetInfEvento.chCTe == ev.InfEvento.chCTe) break;
    // The answer was accepted but has no block for this key: the call succeeds and the event keeps
    // its previous result.
    if (j >= retorno_->retEvento.Count()) return true;
    // Held by non-const reference because the file name and the processed XML are written into it
    // further down.
    TRetInfEvento& bloco = retorno_->retEvento[j].RetInfEvento;
    ev.RetInfEvento.tpAmb = bloco.tpAmb;
    ev.RetInfEvento.nProt = bloco.nProt;
    ev.RetInfEvento.dhRegEvento = bloco.dhRegEvento;
    ev.RetInfEvento.cStat = bloco.cStat;
    ev.RetInfEvento.xMotivo = bloco.xMotivo;
    ev.RetInfEvento.chCTe = bloco.chCTe;
    // The answer can be accepted while the event in it is refused. The call still returns true, so
    // the fate of the event has to be read from RetInfEvento.cStat; no processed XML is built for
    // it.
    if (!Aceito(bloco.cStat)) return true;

    const QString v = CTe().LerVersaoDeParams(LayCTeEvento);
    // infEvento is copied from the signed request as it stands, since text generated anew could
    // differ from what the signature covers. The Signature tag is written again around its content
    // with its own namespace.
    const QString texto = QStringLiteral("<procEventoCTe versao=\"") + v + QStringLiteral("\" xmlns=\"") +
                          kNsEvento + QStringLiteral("\"><eventoCTe versao=\"") + v + QStringLiteral("\">") +
                          PrimeiroElemento(FPDadosMsg, QStringLiteral("infEvento")) +
                          QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">") +
                          ConteudoElementoDFe(FPDadosMsg, QStringLiteral("Signature")) +
                          QStringLiteral("</Signature></eventoCTe><retEventoCTe versao=\"") + v +
                          QStringLiteral("\">") + PrimeiroElemento(FPRetWS, QStringLiteral("infEvento")) +
                          QStringLiteral("</retEventoCTe></procEventoCTe>");
    TArquivosConfCTe& a = Conf().Arquivos();
    if (a.Salvar) {
        // The folder of the kind of the event this call carried.
        QString pasta = a.GetPathEvento(ev.InfEvento.tpEvento, ev.InfEvento.CNPJ, ev.InfEvento.detEvento.IE);
        if (!pasta.endsWith(u'/')) pasta += u'/';
        const QString nome = pasta + SomenteDigitos(ev.InfEvento.Id) + QStringLiteral("-procEventoCTe.xml");
        CTe().GravarCopia(nome, texto, QString(), true);
        bloco.NomeArquivo = nome;
        ev.RetInfEvento.NomeArquivo = nome;
    }
    // Kept in memory whether or not a file was saved, and with the declaration, which the text
    // handed to GravarCopia does not have.
    bloco.XML = kDeclaracao + texto;
    ev.RetInfEvento.XML = bloco.XML;
    return true;
}

QString TCTeEnvEvento::GerarMsgLog() {
    return MsgLogEvento(*retorno_);
}

// With idLote 7, the event at Indice 0 uses "7" and the one at Indice 2 uses "7-3".
QString TCTeEnvEvento::GerarPrefixoArquivo() {
    // Each event of a list keeps its own request and answer files.
    return Indice == 0 ? QString::number(idLote)
                       : QString::number(idLote) + u'-' + QString::number(Indice + 1);
}

} // namespace qelt::fiscal::cte
