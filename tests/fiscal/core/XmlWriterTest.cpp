/*
 * Checks the XML writer base through TEventoW, a small event writer defined here: the text of a
 * whole document, the rules for one field node, and the signature block. GerarXml builds a node
 * tree, hands it to the document and reports success by whether ListaDeAlertas stayed empty. That
 * list grows across calls on the same writer, so the tests clear it before they compare it again.
 * The complete document also goes through xmllint, so the first test needs that program installed.
 */
#include "fiscal/core/xml/XmlWriter.h"
#include "XmlLint.h"
#include "fiscal/core/certificados/Signature.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;

namespace {

// GerarXml reaches this switch by a static_cast from Opcoes(), which holds only as long as
// CreateOptions returns this type.
struct TOpcoesEvento : TVizeXmlWriterOptions {
    bool GerarAssinatura = true;
};

// A small event request written the way the concrete writers build theirs.
class TEventoW : public TVizeXmlWriter {
public:
    TSignature Signature;
    QString Justificativa;

    // Clearing the document and the alerts first lets one writer run again, as the first test
    // does: alerts left from an earlier run would make the result false.
    bool GerarXml() override {
        Document().Clear();
        ListaDeAlertas.clear();
        auto raiz = CreateElement("envEvento", "http://www.portalfiscal.inf.br/nfe");
        raiz->SetAttribute("versao", "1.00");
        raiz->AppendChild(AddNode(tcInt, "HP04", "idLote", 1, 15, 1, 1));
        // AppendChild takes the node over and returns a plain pointer into the tree, so children
        // can still be added while raiz owns everything.
        TVizeXmlNode* evento = raiz->AppendChild(CreateElement("evento"));
        TVizeXmlNode* inf = evento->AppendChild(CreateElement("infEvento"));
        inf->SetAttribute("Id", "ID1101113524021122233300018155001000000001100000001901");
        inf->AppendChild(AddNode(tcInt, "HP08", "cOrgao", 1, 2, 1, 35));
        inf->AppendChild(AddNodeCNPJCPF("HP10", "HP11", "11.222.333/0001-81"));
        inf->AppendChild(
            AddNode(tcDatHor, "HP13", "dhEvento", 19, 19, 1, QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9))));
        inf->AppendChild(AddNode(tcStr, "HP15", "xJust", 15, 255, 1, Justificativa));
        // Empty with a minimum occurrence of 0, so the expected text has no xObs.
        inf->AppendChild(AddNode(tcStr, "HP16", "xObs", 0, 60, 0, QString()));
        if (static_cast<TOpcoesEvento&>(Opcoes()).GerarAssinatura)
            evento->AppendChild(GerarSignature(Signature));
        // The tree is handed over even when alerts were raised: a false result still leaves a
        // document to read.
        Document().SetRoot(std::move(raiz));
        return ListaDeAlertas.isEmpty();
    }

protected:
    std::unique_ptr<TVizeXmlWriterOptions> CreateOptions() const override {
        return std::make_unique<TOpcoesEvento>();
    }
};

// Makes the node the root of w's document, replacing what was there. The text ends in a newline,
// hence the "\n" in the expectations.
QString Xml(TVizeXmlWriter& w, std::unique_ptr<TVizeXmlNode> node) {
    w.Document().SetRoot(std::move(node));
    return w.Document().Xml();
}

} // namespace

TEST(TVizeXmlWriter, BuildsADocumentWithoutDeclaration) {
    TEventoW w;
    // One text covers four changes: accents are dropped, markup characters are escaped, the CR LF
    // pair becomes a single ";" and the run of three spaces becomes one.
    w.Justificativa = "Erro de digita\u00e7\u00e3o & <valor>\r\ncorrigido   depois";
    w.Signature.URI = "#ID1101113524021122233300018155001000000001100000001901";
    EXPECT_TRUE(w.GerarXml());
    const QString esperado = QStringLiteral(
        "<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote><evento>"
        "<infEvento Id=\"ID1101113524021122233300018155001000000001100000001901\"><cOrgao>35</cOrgao>"
        "<CNPJ>11222333000181</CNPJ><dhEvento>2024-02-29T13:05:09</dhEvento>"
        "<xJust>Erro de digitacao &amp; &lt;valor&gt;;corrigido depois</xJust></infEvento>"
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
        "<CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></CanonicalizationMethod>"
        "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"></SignatureMethod>"
        "<Reference URI=\"#ID1101113524021122233300018155001000000001100000001901\"><Transforms>"
        "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"></Transform>"
        "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></Transform></Transforms>"
        "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"></DigestMethod>"
        "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
        "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>"
        "</evento></envEvento>\n");
    EXPECT_EQ(w.Document().Xml().toStdString(), esperado.toStdString());
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(w.Document().XmlBytes()));

    static_cast<TOpcoesEvento&>(w.Opcoes()).GerarAssinatura = false;
    // Five characters against the minimum of 15 give exactly one alert. The same writer is reused,
    // so this also shows that the earlier document is gone.
    w.Justificativa = "curta";
    EXPECT_FALSE(w.GerarXml());
    EXPECT_EQ(w.ListaDeAlertas,
              QStringList{"TAG:%TAGNIVEL% ID:HP15/xJust() - Tamanho menor que o mínimo permitido [curta]."});
    EXPECT_FALSE(w.Document().Xml().contains("Signature"));
}

TEST(TVizeXmlWriter, FieldNodeRules) {
    TEventoW w;
    // A required but empty field still gives a node, plus an alert. The blanks around id and tag
    // are trimmed, and the attribute text is not written on the empty element.
    auto vazio = w.AddNode(tcStr, " X01 ", " x ", 1, 10, 1, QString(), "Campo", true, "a=\"1\"");
    ASSERT_NE(vazio, nullptr);
    EXPECT_EQ(Xml(w, std::move(vazio)), "<x></x>\n");
    EXPECT_EQ(w.ListaDeAlertas, QStringList{"TAG:%TAGNIVEL% ID:X01/x(Campo) - Nenhum valor informado."});

    w.ListaDeAlertas.clear();
    EXPECT_NE(w.AddNode(tcStr, "X", "x", 2, 10, 1, "a"), nullptr);
    EXPECT_TRUE(w.ListaDeAlertas.isEmpty()); // one character never counts as too short here
    w.AddNode(tcStr, "X", "x", 3, 10, 1, "ab");
    EXPECT_EQ(w.ListaDeAlertas,
              QStringList{"TAG:%TAGNIVEL% ID:X/x() - Tamanho menor que o mínimo permitido [ab]."});

    w.ListaDeAlertas.clear();
    EXPECT_EQ(w.AddNode(tcStr, "X", "x", 1, 10, 0, "  "), nullptr);
    // Eleven characters exceed the maximum of 2, yet an occurrence of -1 gives neither node nor
    // alert.
    EXPECT_EQ(w.AddNode(tcStr, "X", "x", 1, 2, -1, "muito longo"), nullptr);
    // For an optional number, zero counts as empty.
    EXPECT_EQ(w.AddNode(tcDe2, "X", "x", 1, 15, 0, 0.0), nullptr);
    EXPECT_TRUE(w.ListaDeAlertas.isEmpty());

    // Too many decimals raise an alert but do not block the node: 3.456 is rounded to 3.46.
    EXPECT_EQ(Xml(w, w.AddNode(tcDe2, "X", "x", 1, 15, 1, 3.456)), "<x>3.46</x>\n");
    EXPECT_EQ(w.ListaDeAlertas,
              QStringList{"TAG:%TAGNIVEL% ID:X/x() - Numero máximo de casas decimais permitidas 2."});
    EXPECT_EQ(Xml(w, w.AddNode(tcDe7, "X", "x", 1, 15, 1, 1.5)), "<x>1.5000000</x>\n");
    // The minimum size pads an integer with zeros on the left: 7 with size 3 becomes 007.
    EXPECT_EQ(Xml(w, w.AddNode(tcInt, "X", "x", 3, 3, 1, 7)), "<x>007</x>\n");
    EXPECT_EQ(Xml(w, w.AddNode(tcStr, "X", "x", 1, 10, 1, "1.00", "", true, "versao = \"1.00\"")),
              "<x versao=\"1.00\">1.00</x>\n");
    // The closing false turns escaping off, so the CDATA section passes through as given.
    EXPECT_EQ(Xml(w, w.AddNode(tcStr, "X", "x", 1, 99, 1, "<![CDATA[a<b]]>", "", false)),
              "<x><![CDATA[a<b]]></x>\n");

    w.Opcoes().QuebraLinha = "|";
    w.Opcoes().RetirarAcentos = false;
    EXPECT_EQ(Xml(w, w.AddNode(tcStr, "X", "x", 1, 99, 1, "a\u00e7\r\nb")), "<x>a\u00e7|b</x>\n");

    w.PrefixoPadrao = "P";
    EXPECT_EQ(w.AddNode(tcStr, "X", "x", 1, 10, 1, "v")->Name(), "P:x");
}

TEST(TVizeXmlWriter, ValidateOnlyAndCnpjCpf) {
    TEventoW w;
    // In this mode the checks still run but no node comes back: "abc" exceeds the maximum of 2 and
    // leaves its alert.
    w.Opcoes().SomenteValidar = true;
    EXPECT_EQ(w.AddNode(tcStr, "X", "x", 1, 2, 1, "abc"), nullptr);
    EXPECT_EQ(w.ListaDeAlertas.size(), 1);
    w.Opcoes().SomenteValidar = false;
    w.ListaDeAlertas.clear();

    auto cpf = w.AddNodeCNPJCPF("A1", "A2", "111.444.777-35");
    EXPECT_EQ(cpf->OuterXml(), "<CPF>11144477735</CPF>");
    EXPECT_TRUE(w.ListaDeAlertas.isEmpty());
    // Thirteen digits fit neither kind. The node is still written as CNPJ, unpadded, and two
    // alerts follow: one for the field and one for the pair of ids.
    auto curto = w.AddNodeCNPJCPF("A1", "A2", "0000000000191", true, false);
    EXPECT_EQ(curto->OuterXml(), "<CNPJ>0000000000191</CNPJ>");
    EXPECT_EQ(w.ListaDeAlertas,
              QStringList({"TAG:%TAGNIVEL% ID:A1/CNPJ(CNPJ) - Conteúdo inválido.",
                           "TAG:%TAGNIVEL% ID:A1-A2/CNPJ-CPF(CNPJ/CPF) - Conteúdo inválido."}));
    EXPECT_EQ(w.AddNodeCNPJCPF("A1", "A2", "", false), nullptr);
}

TEST(TVizeXmlWriter, SignatureFromValues) {
    TEventoW w;
    TSignature s;
    s.URI = "#x";
    s.DigestValue = "ZGln";
    s.SignatureValue = "c2ln";
    s.X509Certificate = "Y2VydA==";
    auto sig = w.GerarSignature(s);
    // Reading the node back with LerSignature checks writer and reader against each other without
    // placing the signature in a document.
    TSignature lida;
    LerSignature(sig.get(), lida);
    EXPECT_EQ(lida.URI, "#x");
    EXPECT_EQ(lida.DigestValue, "ZGln");
    EXPECT_EQ(lida.SignatureValue, "c2ln");
    EXPECT_EQ(lida.X509Certificate, "Y2VydA==");
    EXPECT_EQ(w.ObterNomeArquivo(), "");
}
