/*
 * Signs XML documents with TDFeSSL, verifies them, and validates them against schemas. Signatures
 * are checked twice, by the class's own VerificarAssinatura and by the xmlsec1 program, so an
 * error shared by signing and verifying does not go unnoticed. Assinar reports failure by
 * throwing. VerificarAssinatura and Validar return false and leave the reason in msg, though
 * Validar throws when the schema file is not given or not found. The fixture configures a new
 * TDFeSSL for each test, so a digest or hook set in one does not reach the next.
 */
#include "CertificadosTeste.h"
#include "fiscal/core/documentos/DFeException.h"
#include "support/Mensagem.h"
#include "support/Paths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::teste;

namespace {

// Returns an empty array when the file cannot be opened, so a test should assert on the content
// before relying on it.
QByteArray LerFixture(const char* nome) {
    QFile f(qelt::test::TestFile(QStringLiteral("fiscal/core/fixtures/") + QLatin1String(nome)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString Esquema(const char* nome) {
    return qelt::test::InstalledSchema(QStringLiteral("PL_010b_V1.30/") + QLatin1String(nome));
}

using qelt::test::MensagemDe;

// The outside check: xmlsec1 verifies the enveloped signature against the test CA.
::testing::AssertionResult Xmlsec1Verifica(const QByteArray& xml, const QString& idAttr) {
    QTemporaryFile f;
    if (!f.open()) return ::testing::AssertionFailure() << "no temporary file";
    f.write(xml);
    // The bytes must be on disk before the other process opens the file by name.
    f.flush();
    QProcess p;
    // Without a DTD, xmlsec1 cannot know that Id is an identifier. The --id-attr option names the
    // element that carries it, so that the signature's "#..." reference can be resolved.
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"), idAttr,
                                        QStringLiteral("--trusted-pem"), ArquivoCA(), f.fileName()});
    // This is false when the program could not be started as well as when it takes over 30
    // seconds.
    if (!p.waitForFinished(30000)) return ::testing::AssertionFailure() << "xmlsec1 did not run";
    if (p.exitCode() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p.readAllStandardError().constData();
}

// The form xmlsec1 expects for an element name: the namespace, a colon and the local name.
const QString kInfNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe");

class AssinaturaXml : public ::testing::Test {
protected:
    void SetUp() override { ConfigurarOpenSSL(ssl_); }
    TDFeSSL ssl_;
};

TEST_F(AssinaturaXml, SignedNoteVerifiesAndValidates) {
    const QByteArray nota = LerFixture("nfe-assinada.xml");
    ASSERT_FALSE(nota.isEmpty());
    // The last two arguments name the document element and the element inside it whose Id the
    // signature refers to.
    const QByteArray assinada = ssl_.Assinar(nota, QStringLiteral("NFe"), QStringLiteral("infNFe"));

    // The old signature made way for the new one, placed after infNFe.
    EXPECT_EQ(assinada.count("<Signature "), 1);
    // The signature must be the next sibling of infNFe, with nothing between the two.
    EXPECT_TRUE(assinada.contains("</infNFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"));
    EXPECT_TRUE(assinada.contains("<Reference URI=\"#NFe35240211222333000181550010000000011000000011\">"));
    EXPECT_TRUE(assinada.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe "));
    EXPECT_FALSE(assinada.contains('\n'));
    // The signing certificate travels inside the document as Base64 of its DER form.
    EXPECT_TRUE(assinada.contains(Pki().cliente.CertDer().toBase64()));

    EXPECT_TRUE(Xmlsec1Verifica(assinada, kInfNFe));
    // Starts with some text so that the empty message checked below proves that a successful
    // verification clears it.
    QString msg = QStringLiteral("antes");
    EXPECT_TRUE(ssl_.VerificarAssinatura(assinada, msg, QStringLiteral("infNFe"))) << msg.toStdString();
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_FALSE(ssl_.CertificadoLido()); // verification leaves the certificate unloaded
    EXPECT_TRUE(ssl_.Validar(assinada, Esquema("nfe_v4.00.xsd"), msg)) << msg.toStdString();

    // Signing the signed note again still gives one signature.
    const QByteArray deNovo = ssl_.Assinar(assinada, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    // The space after the name keeps SignatureValue and SignatureMethod out of the count.
    EXPECT_EQ(deNovo.count("<Signature "), 1);
    EXPECT_TRUE(Xmlsec1Verifica(deNovo, kInfNFe));
}

TEST_F(AssinaturaXml, ChangesAfterSigningAreCaught) {
    const QByteArray assinada =
        ssl_.Assinar(LerFixture("nfe-assinada.xml"), QStringLiteral("NFe"), QStringLiteral("infNFe"));
    QByteArray alterada = assinada;
    alterada.replace("<vNF>31.00</vNF>", "<vNF>32.00</vNF>");
    // If the fixture no longer held this total, the replacement would do nothing and the checks
    // below would run on an unchanged note.
    ASSERT_NE(alterada, assinada);
    QString msg;
    EXPECT_FALSE(ssl_.VerificarAssinatura(alterada, msg, QStringLiteral("infNFe")));
    EXPECT_EQ(msg, QStringLiteral("DigestValue não confere. Conteúdo de \"infNFe\" foi alterado"));
    EXPECT_FALSE(Xmlsec1Verifica(alterada, kInfNFe));

    // A forged signature value: the digest holds, the RSA check fails without a message.
    QByteArray forjada = assinada;
    // 16 is the length of the opening tag, so p is the first Base64 character of the value;
    // changing it alters the signature and leaves infNFe intact.
    const qsizetype p = forjada.indexOf("<SignatureValue>") + 16;
    forjada[p] = forjada.at(p) == 'A' ? 'B' : 'A';
    EXPECT_FALSE(ssl_.VerificarAssinatura(forjada, msg, QStringLiteral("infNFe")));
    // msg still held the digest text from the check above, so this also shows that it is cleared
    // on each call.
    EXPECT_TRUE(msg.isEmpty());

    // A document without a signature and one that does not parse give different messages, so a
    // caller can tell them apart from an altered one.
    EXPECT_FALSE(ssl_.VerificarAssinatura("<NFe><infNFe Id=\"x\"/></NFe>", msg, QStringLiteral("infNFe")));
    EXPECT_EQ(msg, QStringLiteral("Erro: Falha ao localizar o nó de Assinatura"));
    EXPECT_FALSE(ssl_.VerificarAssinatura("<NFe>", msg, QStringLiteral("infNFe")));
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> ")));
}

TEST_F(AssinaturaXml, DigestChoiceAndIdentifiers) {
    const QByteArray nota = LerFixture("nfe-assinada.xml");
    ssl_.SSLDgst = dgstSHA256;
    const QByteArray sha256 = ssl_.Assinar(nota, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    // The signature and digest algorithms are both switched by SSLDgst, but their identifiers
    // belong to different namespaces.
    EXPECT_TRUE(sha256.contains("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"));
    EXPECT_TRUE(sha256.contains("http://www.w3.org/2001/04/xmlenc#sha256"));
    EXPECT_TRUE(Xmlsec1Verifica(sha256, kInfNFe));
    QString msg;
    EXPECT_TRUE(ssl_.VerificarAssinatura(sha256, msg, QStringLiteral("infNFe"))) << msg.toStdString();

    // MD5 keeps the SHA-1 identifiers while the digest is an MD5 (16 bytes).
    ssl_.SSLDgst = dgstMD5;
    const QByteArray md5 = ssl_.Assinar(nota, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    EXPECT_TRUE(md5.contains("xmldsig#rsa-sha1"));
    // 13 is the length of the opening tag, and mid takes the text up to the closing one. Decoded,
    // a SHA-1 digest would have 20 bytes, so 16 tells that MD5 was really used.
    const qsizetype a = md5.indexOf("<DigestValue>") + 13;
    EXPECT_EQ(QByteArray::fromBase64(md5.mid(a, md5.indexOf("</DigestValue>") - a)).size(), 16);
}

TEST_F(AssinaturaXml, DeclarationsEmptyElementsAndLineBreaks) {
    // Has no declaration, but has indentation and an empty element: the parts whose form could
    // change between what is signed and what is written out.
    const QByteArray evento =
        "<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">\n"
        "  <infEvento Id=\"ID1101101\">\n    <vazio/>\n    <b>1</b>\n  </infEvento>\n</evento>";
    const QByteArray semDeclaracao =
        ssl_.Assinar(evento, QStringLiteral("evento"), QStringLiteral("infEvento"));
    EXPECT_TRUE(semDeclaracao.startsWith("<evento "));
    // Canonical XML writes an empty element as a start and end tag, and the output uses that same
    // form.
    EXPECT_TRUE(semDeclaracao.contains("<vazio></vazio>"));
    EXPECT_FALSE(semDeclaracao.contains('\n'));
    EXPECT_TRUE(
        Xmlsec1Verifica(semDeclaracao, QStringLiteral("http://www.portalfiscal.inf.br/nfe:infEvento")));

    const QByteArray minusculo = "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + evento;
    const QByteArray comDeclaracao =
        ssl_.Assinar(minusculo, QStringLiteral("evento"), QStringLiteral("infEvento"));
    // The declaration is kept as it came, with utf-8 in lower case, and is not written a second
    // time.
    EXPECT_TRUE(comDeclaracao.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><evento "));
    QString msg;
    EXPECT_TRUE(ssl_.VerificarAssinatura(comDeclaracao, msg, QStringLiteral("infEvento")))
        << msg.toStdString();
}

TEST_F(AssinaturaXml, MissingElementsAndTheHook) {
    // Here b exists but the element to be signed, c, does not; in the next case the document
    // element z is the one missing. Each gives its own message.
    EXPECT_EQ(
        MensagemDe([&] { ssl_.Assinar("<a><b Id=\"X\"/></a>", QStringLiteral("b"), QStringLiteral("c")); }),
        QStringLiteral("Erro: Falha ao localizar o nó de Assinatura"));
    EXPECT_EQ(
        MensagemDe([&] { ssl_.Assinar("<a><b Id=\"X\"/></a>", QStringLiteral("z"), QStringLiteral("b")); }),
        QStringLiteral("Nenhum elemento encontrado"));
    EXPECT_TRUE(MensagemDe([&] {
                    ssl_.Assinar("<a><b>", QStringLiteral("a"), QStringLiteral("b"));
                }).startsWith(QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> ")));

    int chamadas = 0;
    // This hook counts and leaves the XML alone, so signing goes on as usual after it.
    ssl_.AntesDeAssinar = [&](QByteArray&, const QString& doc, const QString& inf, const QString&,
                              const QString&, const QString&) {
        ++chamadas;
        EXPECT_EQ(doc, QStringLiteral("a"));
        EXPECT_EQ(inf, QStringLiteral("b"));
    };
    EXPECT_TRUE(ssl_.Assinar("<a><b Id=\"X\"/></a>", QStringLiteral("a"), QStringLiteral("b"))
                    .contains("<Signature"));
    // When the hook changes the XML, its result is returned as it stands and no signature is
    // added.
    ssl_.AntesDeAssinar = [&](QByteArray& xml, const QString&, const QString&, const QString&, const QString&,
                              const QString&) { xml = "<assinado-por-outro/>"; };
    EXPECT_EQ(ssl_.Assinar("<a><b Id=\"X\"/></a>", QStringLiteral("a"), QStringLiteral("b")),
              QByteArray("<assinado-por-outro/>"));
    // Still 1: the counting hook ran once for one signature, and the second hook replaced it
    // instead of being added to it.
    EXPECT_EQ(chamadas, 1);
}

TEST_F(AssinaturaXml, SchemaValidation) {
    QString msg;
    EXPECT_EQ(MensagemDe([&] { ssl_.Validar("<a/>", QString(), msg); }),
              QStringLiteral("Arquivo de Schema não especificado"));
    EXPECT_EQ(MensagemDe([&] { ssl_.Validar("<a/>", QStringLiteral("/nao/existe.xsd"), msg); }),
              QStringLiteral("Arquivo \r\n/nao/existe.xsd\r\nNão encontrado"));

    QByteArray invalida = LerFixture("nfe-assinada.xml");
    invalida.replace("<mod>55</mod>", "<mod>99</mod>");
    EXPECT_FALSE(ssl_.Validar(invalida, Esquema("nfe_v4.00.xsd"), msg));
    // A document that breaks the schema gives a message starting with the arrow, while one that
    // does not parse gets an error prefix, as checked next.
    EXPECT_TRUE(msg.startsWith(QStringLiteral(" --> "))) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QStringLiteral("mod"))) << msg.toStdString();

    EXPECT_FALSE(ssl_.Validar("<NFe", Esquema("nfe_v4.00.xsd"), msg));
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\"")));

    QTemporaryFile ruim;
    ASSERT_TRUE(ruim.open());
    // An element declaration at the top level needs a name, so the file is well-formed XML but no
    // valid schema.
    ruim.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/></xs:schema>");
    ruim.flush();
    EXPECT_FALSE(ssl_.Validar("<a/>", ruim.fileName(), msg));
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro: Schema inválido --> "))) << msg.toStdString();

    // Parsed schemas are reused, but a changed file is read again.
    QTemporaryFile muda;
    ASSERT_TRUE(muda.open());
    muda.write(
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"a\"/></xs:schema>");
    muda.flush();
    EXPECT_TRUE(ssl_.Validar("<a/>", muda.fileName(), msg)) << msg.toStdString();
    EXPECT_TRUE(ssl_.Validar("<a/>", muda.fileName(), msg));
    // The same path now gets a schema that declares outro instead of a. A cache that went by file
    // name alone would still accept the document.
    muda.resize(0);
    muda.seek(0);
    muda.write(
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"outro\"/></xs:schema>");
    muda.flush();
    EXPECT_FALSE(ssl_.Validar("<a/>", muda.fileName(), msg));
    EXPECT_TRUE(msg.startsWith(QStringLiteral(" --> ")));
}

} // namespace
