/*
 * Checks the helpers that build and cut fiscal XML as plain text. Signature templates are compared
 * with golden files and also parsed by libxml2, since a text can match its golden and still not be
 * well formed. The element helpers get small hand-written fragments, where the exact output
 * string, or the exact error message, is the contract. No test depends on another.
 */
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "support/Golden.h"
#include <gtest/gtest.h>
#include <libxml/parser.h>

using namespace qelt::fiscal;

namespace {
bool BemFormado(const QString& xml) {
    // The bytes stay in a named variable because the parser reads them through a raw pointer and a
    // length.
    const QByteArray bytes = xml.toUtf8();
    // Without a recovery option libxml2 returns null for a text that is not well formed, and that
    // null is the whole answer. The flags keep the parser off the network and silent.
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), "x.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc) xmlFreeDoc(doc);
    return doc != nullptr;
}
} // namespace

TEST(DFeUtilXml, SignatureTemplate) {
    const QString sha256 =
        MontarModeloAssinatura("NFe35240311222333000181550010000001231123456788", true, "", "", dgstSHA256);
    EXPECT_GOLDEN(sha256.toUtf8(), "fiscal/core/golden/modelo-assinatura-sha256.xml");
    EXPECT_TRUE(BemFormado(sha256));
    // The two Id texts are inserted as ready-made attributes, so each brings its own leading
    // space.
    const QString sha1 = MontarModeloAssinatura("", false, " Id=\"Assinatura1\"", " Id=\"Valor1\"", dgstMD5);
    EXPECT_GOLDEN(sha1.toUtf8(), "fiscal/core/golden/modelo-assinatura-sha1-sem-uri.xml");
    EXPECT_TRUE(BemFormado(sha1));
    const QString sha512 = MontarModeloAssinatura("x", false, "", "", dgstSHA512);
    // The two algorithm names live in different W3C namespaces: the RSA signature under
    // xmldsig-more, the digest under xmlenc. Building one from the other would give an unknown
    // identifier.
    EXPECT_TRUE(sha512.contains("Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha512\""));
    EXPECT_TRUE(sha512.contains("Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha512\""));
    EXPECT_TRUE(XmlEstaAssinado("<NFe>" + sha512 + "</NFe>"));
    EXPECT_FALSE(XmlEstaAssinado("<NFe><infNFe/></NFe>"));
    EXPECT_FALSE(XmlEstaAssinado("<NFe><ds:Signature/></NFe>")); // only the unprefixed tag counts
    EXPECT_TRUE(XmlEstaAssinado("<NFe><SIGNATURE/></NFe>"));
}

TEST(DFeUtilXml, TheSignedTestIsTheLowerCasedTextsTest) {
    // The expected value is computed by lower-casing the whole text, so any faster search must
    // agree with it. The hard cases are not ASCII: U+017F folds to s in a case-insensitive
    // comparison, but toLower leaves it alone, so such a search could report a signature that this
    // definition denies.
    for (const QString& xml :
         {QString("<signature"), QString("x<Signature/>"), QString("<signatur"), QString("<<SIGNATURE>"),
          QString("< signature"), QString(), QString("<"), QString::fromUtf8("<\u017Fignature"),
          QString::fromUtf8("<S\u0130GNATURE"), QString::fromUtf8("<s\u0130gnature>")})
        EXPECT_EQ(XmlEstaAssinado(xml), xml.toLower().contains(QLatin1String("<signature")))
            << qPrintable(xml);
}

TEST(DFeUtilXml, ElementUri) {
    const QString nfe = "<NFe><infNFe versao=\"4.00\" Id=\"NFe3524\"><ide/></infNFe></NFe>";
    EXPECT_EQ(ObterURIDoElemento(nfe, "infNFe", ""), "NFe3524");
    // An empty element name still finds the attribute, and an empty attribute name, as in the line
    // above, stands for Id.
    EXPECT_EQ(ObterURIDoElemento(nfe, "", "Id"), "NFe3524");
    EXPECT_EQ(ObterURIDoElemento(nfe, "infNFe", "versao"), "4.00");
    EXPECT_EQ(ObterURIDoElemento(nfe, "infEvento", ""), "");
    EXPECT_EQ(ObterURIDoElemento("<NFe><infNFe versao=\"4.00\"/></NFe>", "infNFe", ""), "");
    // An absent element or attribute gives an empty text, but an attribute that is present with
    // broken quotes throws. The second text has no quote after the opening one, so the search for
    // the end runs out.
    const std::pair<QString, QString> erros[] = {
        {"<infNFe Id=NFe3524></infNFe>", "Não encontrei inicio do URI: aspas inicial"},
        {"<infNFe Id=\"NFe3524></infNFe>", "Não encontrei inicio do URI: aspas final"}};
    for (const auto& [xml, mensagem] : erros) {
        try {
            ObterURIDoElemento(xml, "infNFe", "");
            // Reached only if nothing was thrown; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << xml.toStdString();
        } catch (const EVizeDFeException& e) {
            EXPECT_EQ(e.Message(), mensagem);
        }
    }
}

TEST(DFeUtilXml, NamespaceOnTheElement) {
    const QString ns = "http://www.portalfiscal.inf.br/nfe";
    const QString declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The XML declaration stays in front, and the namespace goes into the element's own opening
    // tag.
    EXPECT_EQ(IncluirNameSpace(declaracao + "<NFe><infNFe Id=\"1\"/></NFe>", "NFe", ns),
              declaracao + "<NFe xmlns=\"" + ns + "\"><infNFe Id=\"1\"/></NFe>");
    EXPECT_EQ(IncluirNameSpace("<NFe versao=\"4.00\"><infNFe/></NFe>", "NFe", ns),
              "<NFe xmlns=\"" + ns + "\"><infNFe/></NFe>"); // other attributes are dropped
    const QString comNS = "<NFe xmlns=\"urn:outro\"><infNFe/></NFe>";
    // An element that already declares a default namespace keeps it, even a different one, and the
    // wrapper around it is cut away.
    EXPECT_EQ(IncluirNameSpace("<x>" + comNS + "</x>", "NFe", ns), comNS);
    // The prefix and its declaration disappear from both the opening and the closing tag.
    EXPECT_EQ(IncluirNameSpace("<nfe:NFe xmlns:nfe=\"u\"><infNFe/></nfe:NFe>", "NFe", ns),
              "<NFe xmlns=\"" + ns + "\"><infNFe/></NFe>");
    // NFeX only begins like NFe, so the name must match up to its end.
    EXPECT_EQ(IncluirNameSpace("<nfeProc><NFeX/></nfeProc>", "NFe", ns), "");
    EXPECT_EQ(IncluirNameSpace(declaracao + "<NFe></NFe>", "NFe", ns), ""); // no content
}

TEST(DFeUtilXml, HashCsrtOfThePublishedExample) {
    // The result has 28 Base64 characters with one padding sign, which makes 20 bytes, the size of
    // a SHA-1 digest.
    EXPECT_EQ(CalcularHashCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO",
                               "41180678393592000146558900000006041028190697"),
              "aWv6LeEM4X6u4+qBI2OYZ8grigw=");
}
