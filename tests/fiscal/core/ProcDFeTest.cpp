/*
 * Checks how TProcDFe joins a signed note and its protocol into one nfeProc element. The note
 * comes as text or as a file path, and the protocol as text, from a receipt answer, from a
 * situation answer or from the object's own properties. GerarXML does all the work and leaves the
 * protocol, and the key and number it found, in the object, where the tests read them. Input that
 * cannot be used gives an empty string in some cases and an exception in others, and the tests fix
 * which one applies.
 */
#include "fiscal/core/documentos/ProcDFe.h"
#include "XmlLint.h"
#include "support/Golden.h"
#include "support/Mensagem.h"
#include "support/Paths.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using qelt::test::TestFile;

namespace {

// Holds the whole attribute, name and quotes included, because it is pasted into the start tag as
// it stands.
const QString kNsNFe = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
// The 44-digit key expected from nfe-assinada.xml. It starts with the state code 35, which the
// time-zone lookup can fall back on.
const QString kChave = QStringLiteral("35240211222333000181550010000000011000000011");

// Each case takes a fresh object, because GerarXML stores texts in it that a later call would
// reuse.
TProcDFe NovoProc() {
    return TProcDFe("4.00", kNsNFe, "nfeProc", "NFe");
}

QString Fixture(const QString& nome) {
    return TestFile("fiscal/core/fixtures/" + nome);
}
// Only the receipt test validates against this schema; the other tests call BemFormadoXmllint
// without one.
QString EsquemaProcNFe() {
    return qelt::test::InstalledSchema("PL_010b_V1.30/procNFe_v4.00.xsd");
}

using qelt::test::MensagemDe;

// The time-zone routine of the tests: records the state it was asked about.
struct FusoDeTeste {
    QString uf;
    // The routine is set for the whole class, not for one TProcDFe, and it captures this. The
    // object must therefore stay in place, uncopied, for as long as GerarXML may ask for a zone.
    FusoDeTeste() {
        TProcDFe::DefinirFusoHorario([this](const QString& UF, const QDateTime&) {
            uf = UF;
            // Two different offsets let a test see from the written time which state was asked
            // for.
            return UF == QLatin1String("AM") ? QStringLiteral("-04:00") : QStringLiteral("-03:00");
        });
    }
    // Removes the routine before its captured pointer dangles. Later tests also rely on this,
    // since they expect the system's own offset.
    ~FusoDeTeste() { TProcDFe::DefinirFusoHorario(nullptr); }
};

} // namespace

TEST(TProcDFe, WrapsGivenTextsWithoutFiles) {
    TProcDFe proc = NovoProc();
    // Only the NFe element itself may reach the wrapper: the XML declaration before it and the
    // stray text after it are both dropped.
    proc.XML_DFe = "<?xml version=\"1.0\"?><NFe xmlns=\"urn:x\"><infNFe Id=\"NFe1\"/></NFe>lixo";
    proc.XML_prot = "<protNFe versao=\"4.00\"/>";
    // A text already given wins over the path. If the path were tried, this missing file would
    // raise an exception, as in MissingFilesAndKey.
    proc.PathDFe = "/nao/existe.xml";
    EXPECT_EQ(proc.GerarXML(), "<nfeProc " + kNsNFe +
                                   " versao=\"4.00\"><NFe xmlns=\"urn:x\"><infNFe Id=\"NFe1\"/></NFe>"
                                   "<protNFe versao=\"4.00\"/></nfeProc>");

    // With only one of the two halves the result is empty, never a wrapper around a single part.
    TProcDFe soDocumento = NovoProc();
    soDocumento.XML_DFe = proc.XML_DFe;
    EXPECT_EQ(soDocumento.GerarXML(), "");
    TProcDFe soProtocolo = NovoProc();
    soProtocolo.XML_prot = proc.XML_prot;
    EXPECT_EQ(soProtocolo.GerarXML(), "");

    TProcDFe semXmlns = NovoProc();
    semXmlns.XML_DFe = "<NFe><infNFe/></NFe>";
    semXmlns.XML_prot = proc.XML_prot;
    EXPECT_EQ(semXmlns.GerarXML(), ""); // the element must start with its xmlns attribute
}

TEST(TProcDFe, AuthorisedNoteFromAReceiptAnswer) {
    TProcDFe proc = NovoProc();
    proc.PathDFe = Fixture("nfe-assinada.xml");
    proc.PathRetConsReciDFe = Fixture("retConsReciNFe-tres.xml");
    const QString xml = proc.GerarXML();
    // Neither value was set beforehand: the key is read from the note, and the number from the
    // protocol that carries this key.
    EXPECT_EQ(proc.chDFe, kChave);
    EXPECT_EQ(proc.nProt, "135240000000123");
    EXPECT_TRUE(proc.XML_prot.contains("<chNFe>" + kChave + "</chNFe>"));
    EXPECT_GOLDEN(xml.toUtf8(), "fiscal/core/golden/nfeProc-recibo.xml");
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(xml.toUtf8(), EsquemaProcNFe()));
    EXPECT_EQ(proc.GerarXML(), xml); // again from the stored texts

    // The copy is given nothing of its own, so whatever GerarXML needs has to come across in
    // Assign.
    TProcDFe copia = NovoProc();
    copia.Assign(proc);
    EXPECT_EQ(copia.GerarXML(), xml);
}

TEST(TProcDFe, ReceiptAnswerWithoutAProtocolForTheKey) {
    TProcDFe rejeitada = NovoProc();
    rejeitada.PathDFe = Fixture("nfe-assinada.xml");
    rejeitada.PathRetConsReciDFe = Fixture("retConsReciNFe-rejeitada.xml");
    EXPECT_EQ(rejeitada.GerarXML(), "");

    // A protocol number given beforehand never pairs the note with another note's protocol.
    TProcDFe outra = NovoProc();
    outra.PathDFe = Fixture("nfe-assinada.xml");
    outra.PathRetConsReciDFe = Fixture("retConsReciNFe-rejeitada.xml");
    outra.nProt = "135240000000122";
    EXPECT_EQ(outra.GerarXML(), "");

    QTemporaryDir dir;
    QFile ruim(dir.filePath("ruim.xml"));
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
    // Both elements are left open, so the answer cannot be parsed. A bad receipt answer gives an
    // empty result, while a bad situation answer raises an exception.
    ruim.write("<retConsReciNFe><protNFe>");
    // Closing writes out the buffered text before GerarXML opens the file by name.
    ruim.close();
    TProcDFe ilegivel = NovoProc();
    ilegivel.PathDFe = Fixture("nfe-assinada.xml");
    ilegivel.PathRetConsReciDFe = ruim.fileName();
    EXPECT_EQ(ilegivel.GerarXML(), "");
}

TEST(TProcDFe, ProtocolFromASituationAnswer) {
    TProcDFe autorizada = NovoProc();
    autorizada.PathDFe = Fixture("nfe-assinada.xml");
    autorizada.PathRetConsSitDFe = Fixture("retConsSitNFe-autorizada.xml");
    const QString xml = autorizada.GerarXML();
    // The protocol is written anew from the fields of the answer. cMsg stays empty here, whereas
    // the protocol built from properties says 0.
    EXPECT_EQ(
        autorizada.XML_prot,
        "<protNFe versao=\"4.00\"><infProt Id=\"ID135240000000123\"><tpAmb>2</tpAmb>"
        "<verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" +
            kChave +
            "</chNFe><dhRecbto>2024-02-29T13:05:40-03:00</dhRecbto><nProt>135240000000123</nProt>"
            "<digVal>Q2hhdmUgZGUgdGVzdGUgUWVsdA==</digVal><cStat>100</cStat>"
            "<xMotivo>Autorizado o uso da NF-e</xMotivo><cMsg></cMsg><xMsg></xMsg></infProt></protNFe>");
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(xml.toUtf8()));

    TProcDFe cancelada = NovoProc();
    cancelada.PathDFe = Fixture("nfe-assinada.xml");
    cancelada.PathRetConsSitDFe = Fixture("retConsSitNFe-cancelada.xml");
    cancelada.GerarXML();
    EXPECT_TRUE(cancelada.XML_prot.startsWith("<protNFe versao=\"4.00\"><infProt Id=\"ID135240000000999\">"));
    // The time has no offset here, while the authorised case above ends in -03:00.
    EXPECT_TRUE(cancelada.XML_prot.contains(
        "<dhRecbto>2024-03-02T09:30:00</dhRecbto><nProt>135240000000999</nProt>"));
    EXPECT_TRUE(cancelada.XML_prot.contains("<cStat>101</cStat>"));
}

TEST(TProcDFe, ProtocolFromProperties) {
    FusoDeTeste fuso;
    TProcDFe proc = NovoProc();
    proc.PathDFe = Fixture("nfe-assinada.xml");
    proc.tpAmb = taHomologacao;
    proc.verAplic = "SP_NFE_PL009_V4";
    // A local time without an offset of its own, so the zone comes from the routine. The clock
    // time is not shifted: 13:05:40 becomes 13:05:40-03:00.
    proc.dhRecbto = QDateTime(QDate(2024, 2, 29), QTime(13, 5, 40));
    // Non-digits are dropped: 1352400-00000123 becomes 135240000000123, both in nProt and after
    // "ID" in the Id.
    proc.nProt = "1352400-00000123";
    proc.digVal = "Q2hhdmUgZGUgdGVzdGUgUWVsdA==";
    proc.cStat = 100;
    proc.xMotivo = "Autorizado o uso da NF-e";
    const QString xml = proc.GerarXML();
    EXPECT_EQ(fuso.uf, "SP");
    EXPECT_EQ(
        proc.XML_prot,
        "<protNFe versao=\"4.00\"><infProt Id=\"ID135240000000123\"><tpAmb>2</tpAmb>"
        "<verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" +
            kChave +
            "</chNFe><dhRecbto>2024-02-29T13:05:40-03:00</dhRecbto><nProt>135240000000123</nProt>"
            "<digVal>Q2hhdmUgZGUgdGVzdGUgUWVsdA==</digVal><cStat>100</cStat>"
            "<xMotivo>Autorizado o uso da NF-e</xMotivo><cMsg>0</cMsg><xMsg></xMsg></infProt></protNFe>");
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(xml.toUtf8()));

    TProcDFe virtual_ = NovoProc();
    virtual_.PathDFe = Fixture("nfe-assinada.xml");
    // This version text does not start with a state, so the state has to come from the first two
    // digits of the key.
    virtual_.verAplic = "SVRS202401011200";
    // Markup characters in free text must be escaped, or the wrapper would no longer be well
    // formed.
    virtual_.xMotivo = "Texto com & e <marcas> \"aspas\"";
    virtual_.dhRecbto = proc.dhRecbto;
    virtual_.nProt = proc.nProt;
    virtual_.cStat = 100;
    const QString xmlVirtual = virtual_.GerarXML();
    EXPECT_EQ(fuso.uf, "SP"); // the state of the key, 35
    EXPECT_TRUE(
        virtual_.XML_prot.contains("<xMotivo>Texto com &amp; e &lt;marcas&gt; &quot;aspas&quot;</xMotivo>"));
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(xmlVirtual.toUtf8()));

    TProcDFe amazonas = NovoProc();
    amazonas.PathDFe = Fixture("nfe-assinada.xml");
    // The state at the start of verAplic goes before the key: the key says 35 (SP), yet AM is
    // asked for and -04:00 is written.
    amazonas.verAplic = "AM4.00";
    amazonas.dhRecbto = proc.dhRecbto;
    amazonas.nProt = proc.nProt;
    amazonas.cStat = 100;
    amazonas.GerarXML();
    EXPECT_EQ(fuso.uf, "AM");
    EXPECT_TRUE(amazonas.XML_prot.contains("<dhRecbto>2024-02-29T13:05:40-04:00</dhRecbto>"));
}

TEST(TProcDFe, NoProtocolWithoutAStatusAndNumber) {
    // properties without status or number: no protocol, no wrapper
    for (const auto& [cStat, nProt] : {std::pair{0, "135240000000123"}, std::pair{100, ""}}) {
        TProcDFe proc = NovoProc();
        proc.PathDFe = Fixture("nfe-assinada.xml");
        proc.cStat = cStat;
        proc.nProt = nProt;
        EXPECT_EQ(proc.GerarXML(), "") << cStat;
        EXPECT_EQ(proc.XML_prot, "");
    }
    // a time read with its offset keeps it; one made here takes the system's, as +hh:mm or -hh:mm
    TProcDFe lida = NovoProc();
    lida.PathDFe = Fixture("nfe-assinada.xml");
    lida.cStat = 100;
    lida.nProt = "135240000000123";
    // The offset is given in seconds: -2 * 3600 must come out as -02:00.
    lida.dhRecbto = QDateTime(QDate(2024, 2, 29), QTime(13, 5, 40), Qt::OffsetFromUTC, -2 * 3600);
    lida.GerarXML();
    EXPECT_TRUE(lida.XML_prot.contains("<dhRecbto>2024-02-29T13:05:40-02:00</dhRecbto>"))
        << lida.XML_prot.toStdString();
    TProcDFe local = NovoProc();
    local.PathDFe = Fixture("nfe-assinada.xml");
    local.cStat = 100;
    local.nProt = "135240000000123";
    local.dhRecbto = QDateTime(QDate(2024, 2, 29), QTime(13, 5, 40));
    local.GerarXML();
    // The offset depends on the machine that runs the test, so only its form is checked.
    EXPECT_TRUE(QRegularExpression("<dhRecbto>2024-02-29T13:05:40[+-]\\d\\d:\\d\\d</dhRecbto>")
                    .match(local.XML_prot)
                    .hasMatch())
        << local.XML_prot.toStdString();

    // a situation answer that is no XML, or carries no status or number, is refused
    QTemporaryDir dir;
    // In turn: an empty file, a gateway's HTML page with its root left open, an answer with an
    // empty status and one with an empty number.
    const QByteArray respostas[] = {
        "",
        "<html><head><title>502 Bad Gateway</title></head><body><h1>Bad Gateway</h1></body>",
        "<retConsSitNFe><cStat></cStat><protNFe><infProt><nProt>1</nProt></infProt></protNFe></"
        "retConsSitNFe>",
        "<retConsSitNFe><cStat>100</cStat><protNFe><infProt><nProt></nProt></infProt></protNFe></"
        "retConsSitNFe>",
    };
    for (const QByteArray& resposta : respostas) {
        QFile f(dir.filePath("sit.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(resposta);
        f.close();
        TProcDFe proc = NovoProc();
        proc.PathDFe = Fixture("nfe-assinada.xml");
        proc.PathRetConsSitDFe = f.fileName();
        EXPECT_EQ(MensagemDe([&] { proc.GerarXML(); }),
                  "Resposta sem protocolo (cStat e nProt): \"" + f.fileName() + "\"")
            << resposta.constData();
        // The failed call must not leave a half-built protocol that a second GerarXML would take
        // as given.
        EXPECT_EQ(proc.XML_prot, "");
    }
}

TEST(TProcDFe, MissingFilesAndKey) {
    TProcDFe semArquivo = NovoProc();
    semArquivo.PathDFe = Fixture("nao-existe.xml");
    EXPECT_EQ(MensagemDe([&] { semArquivo.GerarXML(); }), "Arquivo não encontrado");

    TProcDFe semResposta = NovoProc();
    semResposta.PathDFe = Fixture("nfe-assinada.xml");
    semResposta.PathRetConsReciDFe = Fixture("nao-existe.xml");
    EXPECT_EQ(MensagemDe([&] { semResposta.GerarXML(); }), "Arquivo não encontrado");
    // The receipt path has to be cleared first: with both paths set the result is an empty string,
    // as the last case shows, and not this exception.
    semResposta.PathRetConsReciDFe.clear();
    semResposta.PathRetConsSitDFe = Fixture("nao-existe.xml");
    EXPECT_EQ(MensagemDe([&] { semResposta.GerarXML(); }), "Arquivo não encontrado");

    QTemporaryDir dir;
    QFile semId(dir.filePath("sem-id.xml"));
    ASSERT_TRUE(semId.open(QIODevice::WriteOnly));
    // Without an Id on infNFe there is no key to pair the note with, which raises an exception and
    // does not give an empty result.
    semId.write("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\"/></NFe>");
    semId.close();
    TProcDFe semChave = NovoProc();
    semChave.PathDFe = semId.fileName();
    EXPECT_EQ(MensagemDe([&] { semChave.GerarXML(); }), "Numero da chave da DFe: Nenhum valor informado");

    // Each of these answers works alone in the tests above, so the empty result comes from naming
    // two sources at once.
    TProcDFe ambas = NovoProc();
    ambas.PathDFe = Fixture("nfe-assinada.xml");
    ambas.PathRetConsReciDFe = Fixture("retConsReciNFe-tres.xml");
    ambas.PathRetConsSitDFe = Fixture("retConsSitNFe-autorizada.xml");
    EXPECT_EQ(ambas.GerarXML(), "");
}
