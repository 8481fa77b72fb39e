/*
 * Asks the tax authority's web service for the state of one CT-e by its access key and brings the
 * answer into the loaded document and the saved files. The key is set first; DefinirURL derives
 * state, model and environment from it, and the request text is built from those. TratarResposta
 * parses the answer through TRetConsSitCTe, then settles which protocol, date and message count as
 * the result. When the status is processed or cancelled, AtualizarConhecimento joins the protocol
 * to the matching document and saves it, together with the events if asked.
 */
#include "fiscal/cte/ws/CTeConsulta.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/MensagensLeitura.h"
#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/cte/ws/VizeCTe.h"
#include "fiscal/cte/xml/CTeW.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qelt::fiscal::cte {

namespace {

const QString kNsCTe = QLatin1String(kNameSpaceCTeW);

} // namespace

// Cuts the elements called nome out of the text as they stand, without parsing. An element ends at
// the first closing tag after its start, so the name must be one that does not nest in itself. An
// opening tag with no closing tag ends the search, and what was found before it is kept.
QStringList ElementosBrutosCTe(const QString& texto, const QString& nome) {
    QStringList r;
    const QString abre = u'<' + nome;
    const QString fecha = QStringLiteral("</") + nome + u'>';
    qsizetype de = 0;
    for (qsizetype ini = texto.indexOf(abre, de); ini >= 0; ini = texto.indexOf(abre, de)) {
        const QChar depois = ini + abre.size() < texto.size() ? texto.at(ini + abre.size()) : QChar();
        // Keeps a longer name from matching. For nome "a" in "<aB><a>1</a>", the hit at 0 is
        // followed by B and skipped, and the one at 4 gives "<a>1</a>". A tag with a namespace
        // prefix is not found at all.
        if (depois != u' ' && depois != u'>') {
            de = ini + abre.size();
            continue;
        }
        const qsizetype fim = texto.indexOf(fecha, ini);
        if (fim < 0) break;
        r << texto.mid(ini, fim + fecha.size() - ini);
        de = fim + fecha.size();
    }
    return r;
}

QString TConsSitCTe::SomenteDigitosChave() const {
    return SomenteDigitos(chCTe);
}

// The values are joined in without XML escaping, so chCTe and Versao must hold no markup
// characters.
QString TConsSitCTe::GerarXML() const {
    return QStringLiteral("<consSitCTe xmlns=\"") + kNsCTe + QStringLiteral("\" versao=\"") + Versao +
           QStringLiteral("\"><tpAmb>") + TpAmbToStr(tpAmb) +
           QStringLiteral("</tpAmb><xServ>CONSULTAR</xServ><chCTe>") + chCTe +
           QStringLiteral("</chCTe></consSitCTe>");
}

// The event collection exists from the start, so callers may ask for its Count() even when LerXml
// read nothing.
TRetConsSitCTe::TRetConsSitCTe(const QString& AVersao)
    : protCTe(AVersao, QStringLiteral("xmlns=\"") + kNsCTe + u'"', QStringLiteral("cteProc"),
              QStringLiteral("CTe")),
      procEventoCTe(std::make_unique<TRetEventoCTeCollection>()) {}

// True needs both a successful parse and a root element; the callback may be given a null root,
// which leaves the fields alone.
bool TRetConsSitCTe::LerXml() {
    bool raizPresente = false;
    const bool lido = LerRaizXml(XmlRetorno, [&](const TVizeXmlNode* raiz) {
        if (!raiz) return;
        raizPresente = true;
        versao = AtributoAparado(raiz, QStringLiteral("versao"));
        const TVizeXMLNodeList& f = raiz->Childrens();
        verAplic = TextoTag(f, "verAplic");
        tpAmb = AmbienteXml(TextoTag(f, "tpAmb"));
        cUF = InteiroTag(f, "cUF");
        nRec = TextoTag(f, "nRec");
        cStat = CStatTag(f);
        xMotivo = TextoTag(f, "xMotivo");
        dhRecbto = DataHoraRespostaTag(f, "dhRecbto");
        chCTe = TextoTag(f, "chCTe");

        // With other statuses the protocol is ignored even if the answer has one, and protCTe and
        // XMLprotCTe keep the values they had.
        const bool comProtocolo =
            TVizeCTe::cStatProcessado(cStat) || TVizeCTe::cStatCancelado(cStat) || cStat == 104;
        if (const TVizeXmlNode* prot = f.FindAnyNs(QStringLiteral("protCTe")); prot && comProtocolo) {
            const QStringList brutos = ElementosBrutosCTe(XmlRetorno, QStringLiteral("protCTe"));
            // The protocol's own text is preferred because it is later placed in the processed
            // document. OuterXml serves when the text search finds nothing, as with a prefixed
            // tag.
            XMLprotCTe = brutos.isEmpty() ? prot->OuterXml() : brutos.first();
            if (const TVizeXmlNode* inf = prot->Childrens().FindAnyNs(QStringLiteral("infProt"))) {
                const TVizeXMLNodeList& p = inf->Childrens();
                protCTe.tpAmb = AmbienteXml(TextoTag(p, "tpAmb"));
                protCTe.verAplic = TextoTag(p, "verAplic");
                protCTe.chDFe = TextoTag(p, "chCTe");
                protCTe.dhRecbto = DataHoraRespostaTag(p, "dhRecbto");
                protCTe.nProt = TextoTag(p, "nProt");
                protCTe.digVal = TextoTag(p, "digVal");
                protCTe.cStat = CStatTag(p);
                protCTe.xMotivo = TextoTag(p, "xMotivo");
                if (const TVizeXmlNode* fisco = p.FindAnyNs(QStringLiteral("infFisco"))) {
                    protCTe.cMsg = InteiroTag(fisco->Childrens(), "cMsg");
                    protCTe.xMsg = TextoTag(fisco->Childrens(), "xMsg");
                }
            }
        }

        // Zero marks the absence of a cancellation block, and TratarResposta tests for a value
        // above it.
        retCancCTe.cStat = 0;
        if (const TVizeXmlNode* canc = f.FindAnyNs(QStringLiteral("infCanc"));
            canc && TVizeCTe::cStatCancelado(cStat)) {
            const TVizeXMLNodeList& c = canc->Childrens();
            retCancCTe.tpAmb = AmbienteXml(TextoTag(c, "tpAmb"));
            retCancCTe.verAplic = TextoTag(c, "verAplic");
            retCancCTe.cStat = CStatTag(c);
            retCancCTe.xMotivo = TextoTag(c, "xMotivo");
            retCancCTe.cUF = InteiroTag(c, "cUF");
            retCancCTe.chCTe = TextoTag(c, "chCTe");
            retCancCTe.dhRecbto = DataHoraRespostaTag(c, "dhRecbto");
            retCancCTe.nProt = TextoTag(c, "nProt");
        }

        procEventoCTe = std::make_unique<TRetEventoCTeCollection>();
        const QList<TVizeXmlNode*> eventos = f.FindAllAnyNs(QStringLiteral("procEventoCTe"));
        const QStringList brutos = ElementosBrutosCTe(XmlRetorno, QStringLiteral("procEventoCTe"));
        for (int i = 0; i < eventos.size(); ++i) {
            // Raw texts and parsed nodes are paired by position, so both searches must list the
            // events in the same order. OuterXml fills in when there are fewer raw texts than
            // nodes.
            const QString xml = i < brutos.size() ? brutos.at(i) : eventos.at(i)->OuterXml();
            TRetEventoCTe& ev = procEventoCTe->New()->RetEventoCTe;
            ev.XmlRetorno = xml;
            ev.XML = xml.toUtf8();
            ev.LerXml();
        }
    });
    return lido && raizPresente;
}

// ---------------------------------------------------------------------------------------

TCTeConsulta::TCTeConsulta(TVizeCTe* AOwner, TConhecimentos& AConhecimentos)
    : TCTeWebService(AOwner), conhecimentos_(AConhecimentos) {
    TCTeConsulta::Clear();
}

// The base class is cleared first, so that the status, layout and file names set below are not
// overwritten by it. The three result objects are created anew, since TratarResposta and
// GerarMsgLog use them without a null test.
void TCTeConsulta::Clear() {
    TCTeWebService::Clear();
    FPStatus = stCTeConsulta;
    FPLayout = LayCTeConsulta;
    FPArqEnv = QStringLiteral("ped-sit");
    FPArqResp = QStringLiteral("sit");
    protocolo_.clear();
    retDFe_.clear();
    LimparResposta(FPConfiguracoes);
    prot_ = std::make_unique<TProcCTe>();
    retCanc_ = std::make_unique<TRetCancCTe>();
    procEvento_ = std::make_unique<TRetEventoCTeCollection>();
}

// Accepts a key with separators and keeps its digits only. The check comes before the assignment,
// so a rejected key leaves the former one in place. An empty text given while the key is still
// empty returns at once, without an exception.
void TCTeConsulta::SetCTeChave(const QString& valor) {
    if (valor == chave_) return;
    const QString digitos = SomenteDigitos(valor);
    if (!ValidarChave(digitos))
        throw EVizeCTeException(QStringLiteral("Chave \"") + valor + QStringLiteral("\" inválida."));
    chave_ = digitos;
}

void TCTeConsulta::DefinirURL() {
    bool ok = false;
    // A key starts with two digits of state, four of year and month and fourteen of CNPJ, so the
    // model is at offset 2 + 4 + 14 = 20.
    const TModeloCTe modelo = StrToModeloCTe(ok, chave_.mid(20, 2));
    bool numerico = false;
    const int uf = chave_.left(2).toInt(&numerico);
    // A key that does not start with a number, an empty one included, gives state 0.
    cUF_ = numerico ? uf : 0;
    // The first loaded document decides the environment for the whole query; the configuration
    // counts only when the list is empty.
    tpAmb_ = conhecimentos_.Count() == 0 ? Conf().WebServices().Ambiente : conhecimentos_[0].CTe().ide.tpAmb;
    FPLayout = LayCTeConsulta;
    LerServico(ModeloCTeToPrefixo(modelo), UFServico(cUF_), tpAmb_, FPLayout,
               VersaoCTeToDbl(Conf().Geral().VersaoDF()));
}

void TCTeConsulta::DefinirServicoEAction() {
    DefinirServico(Layout400() ? QStringLiteral("CTeConsultaV4") : QStringLiteral("CteConsulta"),
                   QStringLiteral("cteConsultaCT"));
}

// Uses the environment that DefinirURL put in tpAmb_, so it has to run after it.
void TCTeConsulta::DefinirDadosMsg() {
    TConsSitCTe c;
    c.tpAmb = tpAmb_;
    c.chCTe = chave_;
    c.Versao = FPVersaoServico;
    FPDadosMsg = c.GerarXML();
}

QString TCTeConsulta::GerarUFSoap() {
    return QStringLiteral("<cUF>") + QString::number(cUF_) + QStringLiteral("</cUF>");
}

QString TCTeConsulta::GerarPrefixoArquivo() {
    return chave_.trimmed();
}

// The result of r.LerXml() is not tested here: success is judged at the end from cStat_. In
// between, the order of the blocks is a ranking: a cancellation event overrides the cancellation
// block, and the authorisation protocol is used only when neither was found.
bool TCTeConsulta::TratarResposta() {
    FPRetWS = ExtrairRetorno({QStringLiteral("cteConsultaCTResult")});
    VerificarSemResposta();
    TRetConsSitCTe r(FPVersaoServico);
    r.XmlRetorno = FPRetWS;
    r.LerXml();

    LerResposta(r);
    dhRecbto_ = r.dhRecbto;
    FPMsg = xMotivo_;

    bool achou = false;
    if (r.retCancCTe.cStat > 0) {
        *retCanc_ = r.retCancCTe;
        protocolo_ = r.retCancCTe.nProt;
        dhRecbto_ = r.retCancCTe.dhRecbto;
        achou = true;
    }

    // Copied field by field because the two types differ, the key being chDFe in one and chCTe in
    // the other. prot_ keeps the authorisation's data even when protocolo_ below becomes that of a
    // cancellation.
    TProcCTe& p = *prot_;
    p.PathCTe = r.protCTe.PathDFe;
    p.PathRetConsReciCTe = r.protCTe.PathRetConsReciDFe;
    p.PathRetConsSitCTe = r.protCTe.PathRetConsSitDFe;
    p.tpAmb = r.protCTe.tpAmb;
    p.verAplic = r.protCTe.verAplic;
    p.chCTe = r.protCTe.chDFe;
    p.dhRecbto = r.protCTe.dhRecbto;
    p.nProt = r.protCTe.nProt;
    p.digVal = r.protCTe.digVal;
    p.cStat = r.protCTe.cStat;
    p.xMotivo = r.protCTe.xMotivo;

    // A query made without a key takes it from the protocol, before the document is looked up by
    // chave_.
    if (chave_.isEmpty()) {
        chave_ = r.protCTe.chDFe;
        dhRecbto_ = r.protCTe.dhRecbto;
    }

    if (r.procEventoCTe->Count() > 0) {
        procEvento_ = std::make_unique<TRetEventoCTeCollection>();
        for (int i = 0; i < r.procEventoCTe->Count(); ++i) {
            const TRetEventoCTe& origem = r.procEventoCTe->Items(i).RetEventoCTe;
            // The copy is the same answer read again: every field, the results included.
            TRetEventoCTe& destino = procEvento_->New()->RetEventoCTe;
            destino.XmlRetorno = origem.XmlRetorno;
            destino.XML = origem.XML;
            destino.LerXml();
            for (int j = 0; j < origem.retEvento.Count(); ++j) {
                const TRetInfEvento& ret = origem.retEvento[j].RetInfEvento;
                // Other events are kept in procEvento_ but do not touch the result. With several
                // cancellation results the last one wins.
                if (ret.tpEvento != teCancelamento) continue;
                protocolo_ = ret.nProt;
                dhRecbto_ = ret.dhRegEvento;
                FPMsg = ret.xMotivo;
                achou = true;
            }
        }
    }

    if (!achou && !r.protCTe.nProt.isEmpty()) {
        protocolo_ = r.protCTe.nProt;
        dhRecbto_ = r.protCTe.dhRecbto;
        FPMsg = r.protCTe.xMotivo;
    }

    const bool resultado = TVizeCTe::cStatProcessado(cStat_) || TVizeCTe::cStatCancelado(cStat_);
    // Any other status ends here, before a document or a file is changed.
    if (!resultado) return false;

    // With documents loaded, only the one with this key is updated, and its update also saves the
    // events. If none has the key, nothing is saved but the query still returns true.
    if (conhecimentos_.Count() > 0) {
        if (Conhecimento* doc = conhecimentos_.DaChave(chave_)) AtualizarConhecimento(*doc, r);
    } else if (ExtrairEventos && Conf().Arquivos().SalvarEvento &&
               FPRetWS.contains(QLatin1String("<procEventoCTe"))) {
        SalvarEventos();
    }
    return true;
}

// Gives the stretch from the first event up to the closing tag of the answer, or to the end of the
// text if that tag is not there. Several events thus come out as one piece.
QString TCTeConsulta::TextoEventos() const {
    const qsizetype a = FPRetWS.indexOf(QLatin1String("<procEventoCTe"));
    if (a < 0) return {};
    const qsizetype b = FPRetWS.indexOf(QLatin1String("</retConsSitCTe"), a);
    return b < 0 ? FPRetWS.mid(a) : FPRetWS.mid(a, b - a);
}

// Relies on protocolo_, dhRecbto_ and cStat_, so TratarResposta must have settled them before the
// call.
void TCTeConsulta::AtualizarConhecimento(Conhecimento& doc, const TRetConsSitCTe& r) {
    TConfiguracoesCTe& c = Conf();
    const TProcDFe& prot = r.protCTe;
    const bool atualizar =
        (!r.XMLprotCTe.isEmpty() && !TVizeCTe::cStatCancelado(prot.cStat)) || (r.cUF == 51 && r.cStat == 101);

    // The digests are compared only when both are present. The exception comes before the first
    // change, so a mismatch leaves the document as it was.
    const QString digest = doc.CTe().signature.DigestValue;
    if (c.Geral().ValidarDigest && !prot.digVal.isEmpty() && !digest.isEmpty() &&
        prot.digVal.toUpper() != digest.toUpper())
        throw EVizeCTeException(QStringLiteral("DigestValue do documento ") + doc.NumID() +
                                QStringLiteral(" não confere."));

    TProcCTe& p = doc.CTe().procCTe;
    // The status is recorded even when the rest is not updated; the return then skips the
    // processed XML, the files and the events.
    p.cStat = prot.cStat;
    if (!atualizar) return;

    p.Id.clear();
    p.tpAmb = r.tpAmb;
    p.verAplic = r.verAplic;
    // Layout 4.00 answers carry the key only inside the protocol.
    p.chCTe = r.chCTe.isEmpty() ? prot.chDFe : r.chCTe;
    // Date and protocol number are the ones chosen by TratarResposta: after a cancellation event
    // they are the event's, while digest and reason still come from the authorisation protocol.
    p.dhRecbto = dhRecbto_;
    p.nProt = protocolo_;
    p.digVal = prot.digVal;
    p.cStat = prot.cStat;
    p.xMotivo = prot.xMotivo;

    TProcCTe proc;
    // An XML declaration may stand only at the very start of a document, so it has to go before
    // the CT-e is wrapped. If GerarXML fails, the document keeps its former text.
    proc.XML_CTe = XmlCTeSemDeclaracao(doc.XMLOriginal());
    proc.XML_prot = r.XMLprotCTe;
    proc.Versao = FPVersaoServico;
    if (proc.GerarXML()) doc.SetXMLOriginal(proc.Gerador.ArquivoFormatoXML);
    // A cancelled document never reads as authorised: the processed form is the
    // authorisation's, the status the answer's.
    if (TVizeCTe::cStatCancelado(cStat_)) p.cStat = cStat_;

    retDFe_.clear();
    const QString eventos = TextoEventos();
    if (!eventos.isEmpty()) {
        // Must follow SetXMLOriginal, as it looks for the cteProc wrapper made there. In <cteProc
        // a="1">X</cteProc> the opening tag ends at 14 and the closing one starts at 16, so
        // mid(15, 1) gives X. Without a wrapper the procCTe part stays empty.
        const QString& xml = doc.XMLOriginal();
        const qsizetype abre = xml.indexOf(QLatin1String("<cteProc"));
        const qsizetype inicio = abre < 0 ? -1 : xml.indexOf(u'>', abre);
        const qsizetype fim = xml.indexOf(QLatin1String("</cteProc>"));
        const QString proc = inicio >= 0 && fim > inicio ? xml.mid(inicio + 1, fim - inicio - 1) : QString();
        retDFe_ = QStringLiteral("<CTeDFe><procCTe versao=\"") + versao_ + QStringLiteral("\">") + proc +
                  QStringLiteral("</procCTe><procEventoCTe versao=\"") + versao_ + QStringLiteral("\">") +
                  eventos + QStringLiteral("</procEventoCTe></CTeDFe>");
    }

    TArquivosConfCTe& a = c.Arquivos();
    if (a.Salvar && (!a.SalvarApenasCTeProcessados || doc.Processado())) {
        // The folder goes by issue date or by the component's clock, as configured.
        const QDateTime data = a.EmissaoPathCTe ? doc.CTe().ide.dhEmi : CTe().Relogio();
        QString pasta = a.GetPathCTe(data, doc.CTe().Emit.CNPJ, doc.CTe().Emit.IE);
        if (!pasta.endsWith(u'/')) pasta += u'/';
        if (!retDFe_.isEmpty())
            CTe().GravarCopia(pasta + chave_ + QStringLiteral("-CTeDFe.xml"), retDFe_, QString(), true);
        GravarConhecimentoProcessado(CTe(), doc);
    }
    // Outside the test of Salvar, so events can be saved while saving of the documents is off.
    if (ExtrairEventos) SalvarEventos();
}

// Event type and CNPJ are taken from the event's text and choose its folder.
void TCTeConsulta::SalvarEventos() {
    TArquivosConfCTe& a = Conf().Arquivos();
    static const QRegularExpression id(QStringLiteral("Id=\"([^\"]*)\""));
    for (int i = 0; i < procEvento_->Count(); ++i) {
        QString xml = procEvento_->Items(i).RetEventoCTe.XmlRetorno;
        // The name comes from the answer: its digits only, so it cannot lead elsewhere.
        const QRegularExpressionMatch m = id.match(xml);
        // The first Id attribute in the text names the file; an event without one is named by the
        // clock, to the second.
        const QString identificador = m.hasMatch()
                                          ? SomenteDigitos(m.captured(1))
                                          : CTe().Relogio().toString(QStringLiteral("yyyyMMddhhmmss"));
        bool ok = false;
        const TpcnTpEvento tipo = StrToTpEventoCTe(
            ok, TextoEntre(xml, QStringLiteral("<tpEvento>"), QStringLiteral("</tpEvento>")).trimmed());
        const QString cnpj = TextoEntre(xml, QStringLiteral("<CNPJ>"), QStringLiteral("</CNPJ>")).trimmed();
        QString pasta = a.GetPathEvento(tipo, cnpj);
        if (!pasta.endsWith(u'/')) pasta += u'/';
        // xml is a copy, so the prefix is removed from the saved text only and procEvento_ keeps
        // the answer's.
        xml.remove(QStringLiteral("ds:"));
        // AtualizarConhecimento calls this method without looking at SalvarEvento, so the setting
        // has to be tested here.
        if (a.SalvarEvento && !xml.isEmpty())
            CTe().GravarCopia(pasta + identificador + QStringLiteral("-procEventoCTe.xml"), xml, QString(),
                              true);
    }
}

QString TCTeConsulta::GerarMsgLog() {
    // Values fill the %s places by position, eleven of each, so a new line needs its value at the
    // same place in the list. The key appears twice, as identifier and as access key.
    return FormatarLogDFe(
        QStringLiteral(
            "Versão Layout: %s \r\nIdentificador: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
            "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\nChave Acesso: %s \r\n"
            "Recebimento: %s \r\nProtocolo: %s \r\nDigest Value: %s \r\n"),
        {versao_, chave_, TpAmbToStr(tpAmb_), verAplic_, QString::number(cStat_), xMotivo_,
         CodigoUFToUF(cUF_), chave_, DataHoraLogDFe(dhRecbto_), protocolo_, prot_->digVal});
}

// Writes the document's current XML to up to two places: the file it is tied to, if that still
// exists, and its calculated path. XMLOriginal must be up to date before the call.
void GravarConhecimentoProcessado(TVizeCTe& comp, Conhecimento& doc) {
    const TArquivosConfCTe& a = comp.Configuracoes().Arquivos();
    if (!a.Salvar) return;
    if (a.SalvarApenasCTeProcessados && !doc.Processado()) return;
    QString escrito;
    if (!doc.NomeArq.isEmpty() && QFileInfo::exists(doc.NomeArq)) {
        comp.GravarCopia(doc.NomeArq, doc.XMLOriginal(), QString(), true);
        escrito = QFileInfo(doc.NomeArq).absoluteFilePath();
    }
    // Both paths are made absolute, so a relative NomeArq that names the calculated file is
    // recognised and not written twice. If the first write was skipped, escrito is empty and the
    // calculated path is used.
    const QString padrao = QFileInfo(doc.CalcularNomeArquivoCompleto()).absoluteFilePath();
    if (padrao != escrito) comp.GravarCopia([&doc] { doc.GravarXML(); });
}

} // namespace qelt::fiscal::cte
