/*
 * Checks the text that TSignature writes for a signature element and the alerts it raises. Each
 * test fills the public fields, calls GerarXML and reads the result from Gerador(). No digest or
 * signature is computed, so the values are arbitrary text.
 */
#include "fiscal/core/certificados/Signature.h"
#include "XmlLint.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;

namespace {

// All four values are put in by one arg call, so a %1 inside a value would not be replaced again.
// They are not escaped, which is why the test of odd values compares fragments.
QString Elemento(const QString& uri, const QString& digest, const QString& assinatura,
                 const QString& certificado) {
    return QStringLiteral(
               "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
               "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
               "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
               "<Reference URI=\"%1\"><Transforms>"
               "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
               "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
               "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" />"
               "<DigestValue>%2</DigestValue></Reference></SignedInfo>"
               "<SignatureValue>%3</SignatureValue>"
               "<KeyInfo><X509Data><X509Certificate>%4</X509Certificate></X509Data></KeyInfo></Signature>")
        .arg(uri, digest, assinatura, certificado);
}

} // namespace

TEST(TSignature, ClearedSignatureWritesTheWholeEmptyElement) {
    TSignature s;
    // Set first to show that Clear empties it. Empty values still give their elements, and no
    // alert.
    s.URI = "#x";
    s.Clear();
    EXPECT_TRUE(s.GerarXML());
    EXPECT_EQ(s.Gerador().ArquivoFormatoXML, Elemento("", "", "", ""));
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(s.Gerador().ArquivoFormatoXML.toUtf8()));
}

TEST(TSignature, FilledSignatureAndLongCertificate) {
    TSignature s;
    s.URI = "#NFe35240211222333000181550010000000011000000019";
    s.DigestValue = "q1w2e3r4t5y6u7i8o9p0a1s2d3f=";
    s.SignatureValue = "c2lnbmF0dXJl+/==";
    // One character over the limit: 1000 raises the alert and 999 passes. The element is still
    // written in full, so false means a warning, not missing text.
    s.X509Certificate = QString(1000, u'A');
    EXPECT_FALSE(s.GerarXML());
    EXPECT_EQ(s.Gerador().ArquivoFormatoXML,
              Elemento(s.URI, s.DigestValue, s.SignatureValue, s.X509Certificate));
    ASSERT_EQ(s.Gerador().ListaDeAlertas.size(), 1);
    EXPECT_TRUE(s.Gerador().ListaDeAlertas[0].contains(
        "ID:XS21/X509Certificate(X509 Certificate) - Tamanho maior que o máximo permitido [AAAA"));

    s.X509Certificate = QString(999, u'A');
    EXPECT_TRUE(s.GerarXML()); // a fixed certificate is not held back by the earlier alert
    EXPECT_EQ(s.Gerador().ArquivoFormatoXML,
              Elemento(s.URI, s.DigestValue, s.SignatureValue, s.X509Certificate));
}

TEST(TSignature, IndentedElementReturnsToItsLevel) {
    TSignature s;
    s.Gerador().Opcoes.IdentarXML = true;
    s.DigestValue = "d";
    EXPECT_TRUE(s.GerarXML());
    const QString xml = s.Gerador().ArquivoFormatoXML;
    EXPECT_TRUE(
        xml.startsWith("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">\r\n   <SignedInfo>\r\n"));
    // Each level adds three spaces: Reference is at level two with six, Transforms at level three
    // with nine.
    EXPECT_TRUE(xml.contains("\r\n      <Reference URI=\"\">\r\n         <Transforms>\r\n"));
    EXPECT_TRUE(xml.endsWith("\r\n</Signature>\r\n"));
    // A second call replaces the text and does not append to it.
    EXPECT_TRUE(s.GerarXML());
    EXPECT_EQ(s.Gerador().ArquivoFormatoXML, xml); // the level came back where it started
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(xml.toUtf8()));
}

TEST(TSignature, OddValuesStayWellFormed) {
    TSignature s;
    // The quote would end the attribute early if it were not escaped.
    s.URI = "#a\"b";
    s.DigestValue = "<x>&";
    s.GerarXML();
    EXPECT_TRUE(s.Gerador().ArquivoFormatoXML.contains("<Reference URI=\"#a&quot;b\">"));
    EXPECT_TRUE(s.Gerador().ArquivoFormatoXML.contains("<DigestValue>&lt;x&gt;&amp;</DigestValue>"));
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(s.Gerador().ArquivoFormatoXML.toUtf8()));
}

TEST(TSignature, AssignCopiesTheTextsOnly) {
    TSignature a, b;
    a.URI = "#1";
    a.DigestValue = "d";
    a.SignatureValue = "s";
    a.X509Certificate = "c";
    // Text already in the target's generator must survive, because Assign takes over the four
    // values and not the output.
    b.Gerador().wTexto("antes");
    b.Assign(a);
    EXPECT_EQ(b.URI, "#1");
    EXPECT_EQ(b.DigestValue, "d");
    EXPECT_EQ(b.SignatureValue, "s");
    EXPECT_EQ(b.X509Certificate, "c");
    EXPECT_EQ(b.Gerador().ArquivoFormatoXML, "antes");
}
