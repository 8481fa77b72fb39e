// The frame of the CT-e reader: identification, sequences by kind, field rules and the
// closing groups.
#include "fiscal/cte/xml/CTeR.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "platform/brasil/NumeroEstrito.h"

#include <QHash>
#include <QRegularExpression>

namespace qelt::fiscal::cte {

namespace {

// Also false for an empty text, so one test covers both a missing Id and one without a number.
bool TemDigitoCTe(const QString& s) {
    for (QChar c : s)
        if (c.isDigit()) return true;
    return false;
}

QString T(const char* s) {
    return QString::fromLatin1(s);
}

} // namespace

// Tells whether occurrence number item of the tag exists, counting from 1. List readers call it
// with 1, 2, 3 and so on until it answers false, and read the fields of an occurrence right after
// a true answer.
bool TCTeR::Abrir(int nivel, const char* tag, int item) {
    const bool achou = !Leitor.rExtrai(nivel, T(tag), QString(), item).isEmpty();
    if (!achou || item == 1) return achou;
    // the layouts' most occurrences of the bounded lists (the others are unbounded)
    static const QHash<QString, int> maximo{{QStringLiteral("autXML"), 10},
                                            {QStringLiteral("det"), 999},
                                            {QStringLiteral("idDocAnt"), 2},
                                            {QStringLiteral("infCteComp"), 10},
                                            {QStringLiteral("infPercurso"), 25}};
    // A list that is not in the table gives 0, meaning no limit. Since absence was tested above,
    // ten autXML groups end their loop normally at item 11, while an eleventh one that is really
    // there raises instead of being dropped.
    const int m = maximo.value(T(tag), 0);
    if (m > 0 && item > m)
        throw EVizeException(
            QStringLiteral("Grupo <%1> com mais de %2 ocorrências no CT-e (o máximo do leiaute)")
                .arg(T(tag))
                .arg(m));
    return true;
}

// Checks the reader's current group, so it must run while that group is still open. It does
// nothing unless ExigirGrupos is set, and it tests that the tag is present, not that it has
// content.
void TCTeR::ExigirCampos(const char* grupo, std::initializer_list<const char*> tags) const {
    if (!ExigirGrupos) return;
    for (const char* tag : tags) {
        const QString abre = u'<' + T(tag);
        bool achou = false;
        // The character after the name keeps a longer tag from counting: a search for CST is not
        // met by CSTX. The three endings cover a plain tag, an empty self-closed one and one with
        // attributes.
        for (const char* fim : {">", "/>", " "})
            achou = achou || Leitor.Grupo.contains(abre + QLatin1String(fim), Qt::CaseInsensitive);
        if (!achou)
            throw EVizeException(QStringLiteral("Grupo <%1> sem o campo obrigatório <%2> no CT-e")
                                     .arg(QLatin1String(grupo), T(tag)));
    }
}

QString TCTeR::Str(const char* tag) const {
    return Leitor.rCampo(tcStr, T(tag)).toString();
}

QString TCTeR::Esp(const char* tag) const {
    return Leitor.rCampo(tcEsp, T(tag)).toString();
}

// Numbers are read strictly: a text that is not one, or is too long for its field, stops the
// read instead of becoming another value. An absent or empty field reads as 0.
int TCTeR::Int(const char* tag) const {
    const QString c = Esp(tag);
    if (c.isEmpty()) return 0;
    const auto v = br::LerInteiroEstrito(c);
    if (!v) NumeroInvalido(tag, c);
    return int(*v);
}

// Unlike Int, it has no shortcut to 0 for an empty field: the text goes to the strict parser as it
// is, and the message carries the text but not the tag.
int TCTeR::IntEstrito(const char* tag) const {
    const QString texto = Esp(tag);
    const auto v = br::LerInteiroEstrito(texto);
    if (!v) throw EVizeException(QStringLiteral("\"%1\" não é um número inteiro válido").arg(texto));
    return int(*v);
}

double TCTeR::Dec(const char* tag) const {
    const QString c = Esp(tag);
    if (c.isEmpty()) return 0.0;
    const auto v = br::LerDecimalEstrito(c, {u'.', false, kInteirosXml, kCasasXml});
    if (!v) NumeroInvalido(tag, c);
    return *v;
}

// Must never return: Int and Dec dereference the parsed value right after calling it.
void TCTeR::NumeroInvalido(const char* tag, const QString& conteudo) {
    throw EVizeException(
        QStringLiteral("CT-e: tag <%1> com valor numérico inválido: \"%2\"").arg(T(tag), conteudo));
}

// An absent or unreadable date gives a null QDateTime instead of raising, unlike Hor; a valid one
// is set to midnight.
QDateTime TCTeR::Dat(const char* tag) const {
    const QDate d = Leitor.rCampo(tcDat, T(tag)).toDate();
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// Date-times keep the offset written with them, so the document is written back as it came.
QDateTime TCTeR::DatHor(const char* tag) const {
    return LerDataHoraEstrita(Esp(tag), T(tag));
}

// An empty field raises too, because it does not match the format. The day is a fixed carrier for
// the time, so two results compare by their time alone.
QDateTime TCTeR::Hor(const char* tag) const {
    const QString texto = Esp(tag);
    const QTime t = QTime::fromString(texto, QStringLiteral("HH:mm:ss"));
    if (!t.isValid()) throw EVizeException(QStringLiteral("\"%1\" não é uma hora válida").arg(texto));
    return QDateTime(QDate(1899, 12, 30), t);
}

QString TCTeR::CNPJCPF(const char* parada) const {
    return Leitor.rCampoCNPJCPF(parada ? T(parada) : QString());
}

// The identification and ide come first because the choice of sequence depends on them. The
// document type is tested before the model, so a GTVe or a simplified CT-e takes its own sequence
// whatever its model says; only the remaining types are split by model 57.
bool TCTeR::LerXml() {
    Leitor.Grupo = Leitor.Arquivo;
    LerIdentificacao();
    LerIde();
    const TpcteTipoCTe tp = CTe.ide.tpCTe;
    if (tp == tcGTVe)
        SequenciaGTVe();
    else if (tp == tcCTeSimp || tp == tcSubstCTeSimpl)
        SequenciaSimp();
    else if (CTe.ide.modelo == 57)
        SequenciaCTe();
    else
        SequenciaCTeOS();
    return true;
}

void TCTeR::LerIdentificacao() {
    CTe.infCTe.Id = Leitor.rAtributo(T("Id="), T("infCte")).toString();
    if (!TemDigitoCTe(CTe.infCTe.Id)) throw EVizeException(QStringLiteral("Não encontrei o atributo: Id"));
    QString versao = Leitor.rAtributo(T("versao="), T("infCte")).toString().trimmed();
    versao.replace(u',', u'.');
    bool ok = false;
    double v = versao.toDouble(&ok);
    // The value -1 marks an unreadable version and is stored before the exception, so a caller
    // that catches it finds -1 in the document.
    if (!ok) v = -1;
    CTe.infCTe.versao = v;
    if (v == -1) throw EVizeException(QStringLiteral("Não encontrei o atributo: versao"));
    VersaoDF = DblToVersaoCTe(ok, v);
}

// Reads four separate parties (LerRem, LerExped, LerReceb, LerDest) where the OS and simplified
// sequences call LerToma.
void TCTeR::SequenciaCTe() {
    LerCompl();
    LerEmit();
    LerRem();
    LerExped();
    LerReceb();
    LerDest();
    LerVPrest();
    LerImp();
    LerInfCTeNorm();
    LerInfCteComp();
    LerInfCteAnu();
    LerAutXML();
    LerInfRespTec();
    LerInfSolicNFF();
    LerInfPAA();
    LerInfCTeSupl();
    LerAssinatura();
    LerProtCTe();
}

// The writer writes infCteAnu for an annulment CT-e OS of layouts 2.00 and 3.00: read it
// back like the CT-e's, so that a round trip keeps it.
void TCTeR::SequenciaCTeOS() {
    LerCompl();
    LerEmit();
    LerToma();
    LerVPrest();
    LerImp();
    LerInfCTeNorm();
    LerInfCteComp();
    LerInfCteAnu();
    LerAutXML();
    LerInfRespTec();
    LerInfCTeSupl();
    LerAssinatura();
    LerProtCTe();
}

// The cargo, billing and substitution readers take a level and a target, so their groups are
// opened here at level 1 and read into fields of the document itself.
void TCTeR::SequenciaSimp() {
    LerCompl();
    LerEmit();
    LerToma();
    if (Abrir(1, "infCarga")) LerInfCarga(1, CTe.infCarga);
    LerDet();
    LerInfModalSimp();
    if (Abrir(1, "cobr")) LerCobr(1, CTe.cobr);
    if (Abrir(1, "infCteSub")) LerInfCteSub(1, CTe.infCteSub);
    LerImp();
    LerTotal();
    LerAutXML();
    LerInfRespTec();
    LerInfSolicNFF();
    LerInfPAA();
    LerInfCTeSupl();
    LerProtCTe();
    LerAssinatura();
}

// Origin and destination share one address reader, told apart by the tag and the target passed in.
// This sequence has no price or tax step.
void TCTeR::SequenciaGTVe() {
    LerCompl();
    LerEmit();
    LerRem();
    LerDest();
    LerEnderecoGTVe("origem", CTe.origem);
    LerEnderecoGTVe("destino", CTe.destino);
    LerDetGTV();
    LerAutXML();
    LerInfRespTec();
    LerInfCTeSupl();
    LerAssinatura();
    LerProtCTe();
}

void TCTeR::LerAutXML() {
    // Emptied first, so that a second read into the same document does not append to the earlier
    // entries.
    CTe.autXML.Clear();
    for (int n = 1; Abrir(1, "autXML", n); ++n)
        CTe.autXML.New()->CNPJCPF = CNPJCPF();
}

void TCTeR::LerInfRespTec() {
    if (!Abrir(1, "infRespTec")) return;
    TinfRespTec& r = CTe.infRespTec;
    r.CNPJ = Str("CNPJ");
    r.xContato = Str("xContato");
    r.email = Str("email");
    r.fone = Str("fone");
    r.idCSRT = Int("idCSRT");
    r.hashCSRT = Str("hashCSRT");
}

void TCTeR::LerInfCTeSupl() {
    if (!Abrir(1, "infCTeSupl")) return;
    QString qr = Str("qrCodCTe");
    // The QR code address may come wrapped in CDATA. The 9-character opening and the 3-character
    // closing are removed separately, so a text without them passes unchanged.
    const qsizetype a = qr.indexOf(QLatin1String("<![CDATA["));
    if (a >= 0) qr.remove(a, 9);
    const qsizetype f = qr.indexOf(QLatin1String("]]>"));
    if (f >= 0) qr.remove(f, 3);
    CTe.infCTeSupl.qrCodCTe = qr;
}

// The document's own Signature follows infCte (and infCTeSupl) inside the root; infPAA keeps
// another SignatureValue and the protocol may carry the authority's, so neither is taken.
void TCTeR::LerAssinatura() {
    TSignature& s = CTe.signature;
    s.Clear();
    const QString& a = Leitor.Arquivo;
    Leitor.Grupo = a;
    // Searching from the end of infCte skips anything signed inside it. A document without that
    // closing tag is left with the cleared signature.
    const qsizetype fimInf = a.indexOf(QLatin1String("</infCte>"));
    if (fimInf < 0) return;
    // Accepts a namespace prefix such as ds:, and needs a space or > after the name so that
    // SignatureValue does not match.
    static const QRegularExpression abre(QStringLiteral("<(?:\\w+:)?Signature[\\s>]"));
    const QRegularExpressionMatch m = abre.match(a, fimInf);
    if (!m.hasMatch()) return;
    const qsizetype prot = a.indexOf(QLatin1String("<protCTe"), fimInf);
    // A signature that starts after the protocol belongs to the protocol, so the document is
    // treated as unsigned.
    if (prot >= 0 && m.capturedStart() > prot) return;
    const qsizetype fim = a.indexOf(QLatin1String("Signature>"), m.capturedEnd());
    const QString assinatura = a.mid(m.capturedStart(), fim < 0 ? -1 : fim - m.capturedStart());
    const qsizetype ref = assinatura.indexOf(QLatin1String("Reference"));
    if (ref >= 0) {
        // Narrowed to start at Reference, so that the URI is taken from there and not from an
        // earlier part of the signature.
        Leitor.Grupo = assinatura.mid(ref);
        s.URI = Leitor.rAtributo(T("URI=")).toString();
    }
    Leitor.Grupo = assinatura;
    s.DigestValue = Str("DigestValue");
    s.SignatureValue = Str("SignatureValue");
    s.X509Certificate = Str("X509Certificate");
    // Gives the whole file back as the current group; otherwise later reads would start from the
    // signature fragment.
    Leitor.Grupo = a;
}

void TCTeR::LerInfSolicNFF() {
    // Reset even when the group is absent, so no text from an earlier read remains.
    CTe.infSolicNFF = TinfSolicNFF();
    if (Abrir(1, "infSolicNFF")) CTe.infSolicNFF.xSolic = Str("xSolic");
}

void TCTeR::LerInfPAA() {
    TinfPAA& p = CTe.infPAA;
    p = TinfPAA();
    // The group is opened before its fields are read, which ties SignatureValue to infPAA and not
    // to the document's own signature.
    if (!Abrir(1, "infPAA")) return;
    p.CNPJPAA = Str("CNPJPAA");
    p.PAASignature.SignatureValue = Str("SignatureValue");
    p.PAASignature.Modulus = Str("Modulus");
    p.PAASignature.Exponent = Str("Exponent");
}

void TCTeR::LerProtCTe() {
    // A processed document stands for its protocol: one cut short would pass for an
    // authorised CT-e.
    bool processado = false;
    // The tags are matched without their closing bracket, so a wrapper with attributes such as
    // versao counts as well.
    for (const char* w : {"<cteProc", "<procCTe", "<cteOSProc", "<GTVeProc", "<procGTVe", "<cteSimpProc"})
        processado = processado || Leitor.Arquivo.contains(QLatin1String(w));
    const QString semProtocolo = QStringLiteral("CT-e processado sem protocolo completo (protCTe com cStat)");
    // A bare CT-e may lack the protocol and returns quietly; only a processed wrapper makes it
    // mandatory.
    if (!Abrir(1, "protCTe")) {
        if (processado) throw EVizeException(semProtocolo);
        return;
    }
    TProcCTe& p = CTe.procCTe;
    bool ok = false;
    p.tpAmb = StrToTpAmb(ok, Str("tpAmb"));
    p.verAplic = Str("verAplic");
    p.chCTe = Str("chCTe");
    p.dhRecbto = DatHor("dhRecbto");
    p.nProt = Str("nProt");
    p.digVal = Str("digVal");
    p.cStat = Int("cStat");
    p.xMotivo = Str("xMotivo");
    p.cMsg = Int("cMsg");
    p.xMsg = Str("xMsg");
    // Int reads an absent or empty cStat as 0, so this catches a protocol group that is present
    // but has no status.
    if (processado && p.cStat == 0) throw EVizeException(semProtocolo);
}

} // namespace qelt::fiscal::cte
