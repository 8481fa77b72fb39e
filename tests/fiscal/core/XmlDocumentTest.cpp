/*
 * Pins the behaviour of the XML wrapper over libxml2: building and saving a tree, loading it from
 * text, bytes, files and streams, searching and editing nodes, and reading typed values from them.
 * Nodes, attributes and namespaces are reached through their document by pointer, and a lookup
 * that finds nothing gives a null pointer, which the typed readers accept. Loading is also where
 * outside input is held back, by refusing document type declarations and content over a size
 * limit. The expected strings are exact, so a change in indentation, escaping or message text
 * shows up here.
 */
#include "fiscal/core/xml/XmlDocument.h"
#include "XmlLint.h"
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "support/Mensagem.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qelt::fiscal;

namespace {

const QString kNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

using qelt::test::MensagemDe;

} // namespace

TEST(TVizeXmlDocument, NewDocumentWithRootAndNamespace) {
    TVizeXmlDocument doc("consStatServ", kNFe);
    doc.Root()->SetAttribute("versao", "4.00");
    doc.Root()->AddChild("tpAmb")->SetContent("2");
    // By default the output has the declaration, two spaces of indentation per level and a final
    // newline. The namespace comes before the attributes although both sit in the same tag.
    EXPECT_EQ(doc.Xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<consStatServ xmlns=\"" + kNFe +
                             "\" versao=\"4.00\">\n  <tpAmb>2</tpAmb>\n</consStatServ>\n");

    // A namespace given with a prefix is declared on the root, but the root's own name stays "a"
    // and not "p:a". Namespaces().Add() on an existing node does rename it, as the removal test
    // shows.
    TVizeXmlDocument prefixado("a", "urn:x", "p");
    EXPECT_EQ(prefixado.Root()->OuterXml(), "<a xmlns:p=\"urn:x\"/>");
    EXPECT_EQ(prefixado.Root()->Namespaces().Count(), 1);
    EXPECT_EQ(prefixado.Root()->Namespaces().Items(0)->Prefixo(), "p");

    // A document without a root is a valid state: Root() is null, so it must be checked before
    // use, and Xml() still gives the declaration.
    TVizeXmlDocument vazio;
    EXPECT_EQ(vazio.Root(), nullptr);
    EXPECT_EQ(vazio.Xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
}

TEST(TVizeXmlDocument, TreeRoundTripEscapesText) {
    TVizeXmlDocument doc("retConsSitNFe", kNFe);
    TVizeXmlNode* raiz = doc.Root();
    raiz->SetAttribute("versao", "4.00");
    // In text, only the ampersand and the angle brackets need escaping; the quotes stay as they
    // are. In the attribute value below the double quotes matter too, since they delimit it, and
    // the value must come back unchanged.
    raiz->AddChild("xMotivo")->SetContent("A & B <c> \"d\" 'e' João");
    TVizeXmlNode* prot = raiz->AddChild("protNFe");
    prot->SetAttribute("obs", "x<y & \"z\"");
    prot->AddChild("nProt")->SetContent("135240000000001");
    raiz->AddChild("vazio");

    const QByteArray bytes = doc.XmlBytes();
    // The bytes c3 a3 are the UTF-8 form of the a with tilde, so the letter is written directly
    // and not as a numeric reference.
    EXPECT_TRUE(bytes.contains("<xMotivo>A &amp; B &lt;c&gt; \"d\" 'e' Jo\xc3\xa3o</xMotivo>"));
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(bytes));

    TVizeXmlDocument lido;
    lido.LoadFromXmlBytes(bytes);
    ASSERT_NE(lido.Root(), nullptr);
    EXPECT_EQ(lido.Root()->Name(), "retConsSitNFe");
    EXPECT_EQ(lido.Root()->Childrens().Find("xMotivo")->Content(), "A & B <c> \"d\" 'e' João");
    EXPECT_EQ(lido.Root()->Childrens().Find("protNFe")->Attributes().Items("obs")->Content(), "x<y & \"z\"");
    EXPECT_EQ(lido.Root()->Childrens().Find("protNFe")->Childrens().Find("nProt")->AsString(),
              "135240000000001");
    // Saving the loaded tree must give the very same bytes. The indentation of the first output
    // therefore neither piles up nor disappears on the way through a load.
    EXPECT_EQ(lido.XmlBytes().toStdString(), bytes.toStdString());
    EXPECT_EQ(lido.Root()->Namespaces().Items(0)->Content(), kNFe);
}

TEST(TVizeXmlDocument, SaveFlagsAndFiles) {
    TVizeXmlDocument doc("a");
    doc.Root()->AddChild("b");
    // With these two bits the declaration is gone, the empty element gets an opening and a closing
    // tag, and nothing is indented. OuterXml() and InnerXml() follow the same options, but only
    // Xml() ends with a newline.
    doc.SaveOptions = 2 | 4;
    EXPECT_EQ(doc.Xml(), "<a><b></b></a>\n");
    EXPECT_EQ(doc.Root()->OuterXml(), "<a><b></b></a>");
    EXPECT_EQ(doc.Root()->InnerXml(), "<b></b>");

    QTemporaryDir dir;
    doc.SaveToFile(dir.filePath("a.xml"));
    TVizeXmlDocument lido;
    lido.LoadFromFile(dir.filePath("a.xml"));
    EXPECT_EQ(lido.Root()->Childrens().Count(), 1);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    doc.SaveToStream(buffer);
    // Saving leaves the buffer's position at its end. Without going back to the start the load
    // would find nothing to read.
    buffer.seek(0);
    TVizeXmlDocument doStream;
    doStream.LoadFromStream(buffer);
    EXPECT_EQ(doStream.Root()->Name(), "a");
    EXPECT_THROW(lido.LoadFromFile(dir.filePath("ausente.xml")), EVizeXmlException);
}

TEST(TVizeXmlDocument, FindByQualifiedOrLocalName) {
    TVizeXmlDocument doc;
    doc.LoadFromXml("<r xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:Signature Id=\"1\"/>"
                    "<Signature Id=\"2\"/><x/></r>");
    const auto& filhos = doc.Root()->Childrens();
    EXPECT_EQ(filhos.Count(), 3);
    // Find() compares the full name with its prefix, so it passes over ds:Signature and returns
    // the second element. FindAnyNs() compares the local name only and returns the first in
    // document order, here the one with the prefix.
    EXPECT_EQ(filhos.Find("Signature")->Attributes().Items("Id")->Content(), "2");
    EXPECT_EQ(filhos.FindAnyNs("Signature")->Attributes().Items("Id")->Content(), "1");
    EXPECT_EQ(filhos.FindAnyNs("Signature")->Name(), "ds:Signature");
    EXPECT_EQ(filhos.FindAnyNs("Signature")->LocalName(), "Signature");
    EXPECT_EQ(filhos.FindAll("Signature").size(), 1);
    EXPECT_EQ(filhos.FindAllAnyNs("Signature").size(), 2);
    // A missing name is not an error: the single search gives null and the list search gives an
    // empty list.
    EXPECT_EQ(filhos.Find("ausente"), nullptr);
    EXPECT_TRUE(filhos.FindAll("ausente").isEmpty());
}

TEST(TVizeXmlDocument, ContentReadAndWrite) {
    TVizeXmlDocument doc;
    doc.LoadFromXml("<a>um<b>dois<c>tres</c></b><!--nota--><d/></a>");
    // Content() joins the text of all levels in document order, um + dois + tres, and leaves the
    // comment out. The child list, on the other hand, counts text and comment nodes too, which
    // makes four children and not two.
    EXPECT_EQ(doc.Root()->Content(), "umdoistres");
    EXPECT_EQ(doc.Root()->Childrens().Count(), 4);
    EXPECT_EQ(doc.Root()->Childrens()[0]->NodeType(), ntText);
    EXPECT_EQ(doc.Root()->Childrens()[1]->NodeType(), ntElement);
    EXPECT_EQ(doc.Root()->Childrens()[2]->NodeType(), ntComment);

    TVizeXmlNode* d = doc.Root()->Childrens().Find("d");
    // Text wrapped in the CDATA markers becomes a real CDATA node. The markers are not part of
    // Content(), yet they are written again on output; as plain text they would have been escaped.
    d->SetContent("<![CDATA[abc]]>");
    ASSERT_EQ(d->Childrens().Count(), 1);
    EXPECT_EQ(d->Childrens()[0]->NodeType(), ntCData);
    EXPECT_EQ(d->Content(), "abc");
    EXPECT_EQ(d->OuterXml(), "<d><![CDATA[abc]]></d>");

    TVizeXmlNode* e = doc.Root()->AddChild("e");
    // SetContent() adds to what the node already holds and doesn't replace it: "ab" followed by
    // "cd" gives "abcd". Code that wants to change a value can't simply call it a second time.
    e->SetContent("ab");
    e->SetContent("cd");
    EXPECT_EQ(e->Content(), "abcd");
    EXPECT_EQ(e->Childrens().Count(), 1); // libxml2 merged the two texts into one node
    EXPECT_EQ(e->Childrens()[0]->Content(), "abcd");

    e->SetName("f");
    EXPECT_EQ(e->Name(), "f");
    EXPECT_EQ(MensagemDe([&] { e->SetName(""); }), "O nome do nó não pode ser vazio.");
}

TEST(TVizeXmlDocument, ImportXmlKeepsElementsOnly) {
    TVizeXmlDocument doc("a");
    // The fragment may have several top elements. The loose text between them is dropped, while
    // text inside an imported element, such as the t in c, is kept.
    doc.Root()->ImportXml("<b x=\"1\"><c>t</c></b> texto solto <d/>");
    ASSERT_EQ(doc.Root()->Childrens().Count(), 2);
    EXPECT_EQ(doc.Root()->Childrens()[0]->OuterXml(), "<b x=\"1\"><c>t</c></b>");
    EXPECT_EQ(doc.Root()->Childrens()[1]->Name(), "d");
    // An empty fragment changes nothing and raises no error, whereas one that isn't well formed
    // throws.
    doc.Root()->ImportXml("");
    EXPECT_EQ(doc.Root()->Childrens().Count(), 2);
    EXPECT_THROW(doc.Root()->ImportXml("<b>"), EVizeXmlException);
}

TEST(TVizeXmlDocument, IterationRestartsAfterTheLastItem) {
    TVizeXmlDocument doc;
    doc.LoadFromXml("<a p=\"1\" q=\"2\"><b/><c/></a>");
    TVizeXmlNode* n = nullptr;
    EXPECT_TRUE(doc.Root()->GetNextChild(n));
    EXPECT_EQ(n->Name(), "b");
    EXPECT_TRUE(doc.Root()->GetNextChild(n));
    EXPECT_EQ(n->Name(), "c");
    // At the end the call returns false and sets the pointer to null, so n can't be used after a
    // loop. The next call starts over at the first child, which lets the same while loop run again
    // without any reset.
    EXPECT_FALSE(doc.Root()->GetNextChild(n));
    EXPECT_EQ(n, nullptr);
    EXPECT_TRUE(doc.Root()->GetNextChild(n));
    EXPECT_EQ(n->Name(), "b");

    TVizeXmlAttribute* a = nullptr;
    QStringList nomes;
    while (doc.Root()->GetNextAttribute(a))
        nomes << a->Name();
    EXPECT_EQ(nomes, QStringList({"p", "q"}));
    TVizeXmlNamespace* ns = nullptr;
    // With nothing to go through, the first call already returns false.
    EXPECT_FALSE(doc.Root()->GetNextNamespace(ns));
}

TEST(TVizeXmlDocument, RemovingAndRenaming) {
    TVizeXmlDocument doc;
    doc.LoadFromXml("<a xmlns:p=\"urn:p\" x=\"1\"><b/><c/></a>");
    TVizeXmlNode* raiz = doc.Root();
    raiz->Childrens().Remove(raiz->Childrens().Find("b"));
    // After the rename, setting "y" finds the existing attribute and changes its value. The count
    // of 1 shows that no second attribute was created and that "x" is gone.
    raiz->Attributes().Items("x")->SetName("y");
    raiz->SetAttribute("y", "2");
    EXPECT_EQ(raiz->Attributes().Count(), 1);
    raiz->SetAttribute("z", "3");
    raiz->Attributes().Remove(raiz->Attributes().Items("z"));
    // Changing the content of a namespace replaces its URI and keeps the prefix p.
    raiz->Namespaces().Items(0)->SetContent("urn:q");
    EXPECT_EQ(raiz->OuterXml(), "<a xmlns:p=\"urn:q\" y=\"2\"><c/></a>");

    // Adding a namespace also puts the node itself into it, so its name becomes n:a. Removing that
    // entry, at index 1 because p holds index 0, must take the prefix off the name again, or the
    // node would refer to a namespace that is no longer declared.
    raiz->Namespaces().Add("urn:n", "n");
    EXPECT_EQ(raiz->Name(), "n:a");
    raiz->Namespaces().Remove(raiz->Namespaces().Items(1));
    EXPECT_EQ(raiz->Name(), "a");
    EXPECT_EQ(raiz->OuterXml(), "<a xmlns:p=\"urn:q\" y=\"2\"><c/></a>");

    // A node of another document is not in this list, so Remove() refuses it with a message.
    TVizeXmlDocument outro("o");
    EXPECT_EQ(MensagemDe([&] { raiz->Childrens().Remove(outro.Root()); }), "Item não se encontra na lista.");
    EXPECT_EQ(MensagemDe([&] { raiz->Attributes().Items("y")->SetName(""); }),
              "O nome do atributo não pode ser vazio.");
    // A namespace of blanks counts as empty. In the next check the prefix p is already declared on
    // this node with another URI, and a prefix can have only one declaration per element.
    EXPECT_EQ(MensagemDe([&] { raiz->SetNamespace(" "); }), "Erro Namespace não pode ser vazio ou nulo");
    EXPECT_EQ(MensagemDe([&] { raiz->SetNamespace("urn:r", "p"); }), "Erro ao adicionar namespace");
    // A wrapper needs both its document and its libxml2 node, and the constructor throws when
    // either is null.
    EXPECT_EQ(MensagemDe([&] { TVizeXmlNode n(nullptr, raiz->XmlNode()); }),
              "XmlDocument não pode ser nulo.");
    EXPECT_EQ(MensagemDe([&] { TVizeXmlNode n(&doc, nullptr); }), "XmlNode não pode ser nulo.");

    auto solto = doc.CreateElement("solto"); // freed with its wrapper, never attached
    solto->AddChild("filho")->SetContent("x");
    // The new element takes the place of the root that raiz points to, and raiz isn't used again
    // from here on.
    doc.SetRoot(doc.CreateElement("novo"));
    EXPECT_EQ(doc.Root()->Name(), "novo");
    doc.Clear();
    EXPECT_EQ(doc.Root(), nullptr);
}

TEST(TVizeXmlDocument, FailedLoadsKeepOrDropTheContent) {
    TVizeXmlDocument doc;
    doc.LoadFromXml("<ok/>");
    // The document already holds <ok/> before this broken text is loaded. The checks after the
    // message show that a failed parse leaves the earlier tree in place.
    const QString mensagem = MensagemDe([&] { doc.LoadFromXml("<a><b></a>"); });
    // libxml2's reason said in Portuguese, with the tag and its line
    EXPECT_TRUE(mensagem.startsWith(
        QString::fromUtf8("o arquivo termina antes de fechar a tag <a> aberta na linha 1")))
        << mensagem.toStdString();
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_EQ(doc.Root()->Name(), "ok");
    // A comment alone is no document, since there is no root element, so the load is refused.
    EXPECT_THROW(doc.LoadFromXml("<!-- nada -->"), EVizeXmlException);

    // Text is handed over as UTF-8 whatever its declaration says; bytes follow their declaration.
    doc.LoadFromXml(
        QString::fromUtf8("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>a\u00e7\u00e3o</a>"));
    EXPECT_EQ(doc.Root()->Content(), QString::fromUtf8("a\u00e7\u00e3o"));
    // The same word is given as ISO-8859-1 bytes, one byte for each accented letter: e7 and e3.
    // Read as UTF-8 they would be invalid, so this passes only if the declared encoding is
    // honoured.
    doc.LoadFromXmlBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>a\xe7\xe3o</a>");
    EXPECT_EQ(doc.Root()->Content(), QString::fromUtf8("a\u00e7\u00e3o"));
}

// Any document type declaration is refused before its entities could be read or expanded:
// an outside file, an outside DTD, and a small answer whose one entity is referenced so often
// that it would read back as a gigabyte.
TEST(TVizeXmlDocument, RefusesEveryDocumentTypeDeclaration) {
    // The files named by the declarations really exist and hold recognisable text. If they were
    // missing, a loader that does go and fetch them would fail as well, and for the wrong reason.
    QTemporaryDir dir;
    QFile segredo(dir.filePath("segredo.txt"));
    ASSERT_TRUE(segredo.open(QIODevice::WriteOnly));
    segredo.write("SEGREDO-DO-SERVIDOR");
    segredo.close();
    QFile dtd(dir.filePath("padrao.dtd"));
    ASSERT_TRUE(dtd.open(QIODevice::WriteOnly));
    dtd.write("<!ATTLIST r vazou CDATA \"SIM\"><!ENTITY e \"SEGREDO-DA-DTD\">");
    dtd.close();
    const QString url = QUrl::fromLocalFile(dir.path()).toString();
    // The text itself is small, 50000 letters plus 20000 references of three characters. Expanded,
    // it would be 50000 * 20000 = 1,000,000,000 letters.
    QString expansao = "<?xml version=\"1.0\"?><!DOCTYPE retConsSitNFe [<!ENTITY a \"" +
                       QString(50000, QLatin1Char('A')) + "\">]><retConsSitNFe><xMotivo>";
    for (int i = 0; i < 20000; ++i)
        expansao += "&a;";
    expansao += "</xMotivo></retConsSitNFe>";

    // The cases are an outside entity, an outside DTD with and without use of its entity, a bare
    // declaration that defines nothing, and the expansion. The bare one shows that the declaration
    // itself is refused, not just what it contains.
    for (const QString& xml :
         QStringList{"<!DOCTYPE r [<!ENTITY x SYSTEM \"" + url + "/segredo.txt\">]><r>a&x;b</r>",
                     "<!DOCTYPE r SYSTEM \"" + url + "/padrao.dtd\"><r>&e;</r>",
                     "<!DOCTYPE r SYSTEM \"" + url + "/padrao.dtd\"><r/>", QStringLiteral("<!DOCTYPE r><r/>"),
                     expansao}) {
        // Only the first 60 characters go into the trace, enough to tell which case failed without
        // printing the long text.
        SCOPED_TRACE(xml.left(60).toStdString());
        TVizeXmlDocument doc;
        QElapsedTimer relogio;
        relogio.start();
        try {
            doc.LoadFromXml(xml);
            // ADD_FAILURE() records the failure and lets the loop go on, so the remaining cases
            // are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const EVizeXmlException& e) {
            EXPECT_TRUE(e.Message().contains("declaração de tipo de documento")) << e.what();
        }
        // the refusal stops at the declaration: nothing near the expansion's cost
        EXPECT_LT(relogio.elapsed(), 100);
    }
}

TEST(TVizeXmlDocument, NodeReadersByFieldType) {
    TVizeXmlDocument doc;
    doc.LoadFromXml("<a><n> -5 </n><big>12345678901</big><d>2.305,75</d><i>230575</i><b>TRUE</b><u>1</u>"
                    "<dh>2024-03-01T10:20:30-03:00</dh><dc>20240301</dc><dv>01/03/2024</dv><h>10:20</h>"
                    "<hc>102030</hc><s> texto </s><f>15</f><fd>2024/03/01 10:20:30.5Z</fd></a>");
    const auto& f = doc.Root()->Childrens();
    // Surrounding blanks are removed before the number is read: " -5 " gives -5.
    EXPECT_EQ(ObterConteudoTag(f.Find("n"), tcInt), -5);
    EXPECT_EQ(ObterConteudoTag(f.Find("big"), tcInt64), Q_INT64_C(12345678901));
    EXPECT_THROW(ObterConteudoTag(f.Find("big"), tcInt), qelt::Exception); // past an int: no wrap, no 0
    // A null node stands for an absent tag and gives the type's neutral value: 0, an empty text or
    // false. That is why the result of Find() can be passed on without a check.
    EXPECT_EQ(ObterConteudoTag(nullptr, tcInt), 0);
    EXPECT_EQ(ObterConteudoTag(nullptr, tcStr), "");
    EXPECT_EQ(ObterConteudoTag(f.Find("s"), tcStr), "texto");
    // The dot separates thousands and the comma the decimals, so 2.305,75 reads as 2305.75.
    EXPECT_DOUBLE_EQ(ObterConteudoTag(f.Find("d"), tcDe2).toDouble(), 2305.75);
    // With this flag on the node, digits without a separator are taken as a scaled integer. For
    // tcDe2 the last two are decimals: 230575 / 100 = 2305.75.
    f.Find("i")->FloatIsIntString = true;
    EXPECT_DOUBLE_EQ(ObterConteudoTag(f.Find("i"), tcDe2).toDouble(), 2305.75);
    EXPECT_EQ(ObterConteudoTag(f.Find("b"), tcBoolStr), true);
    // tcBoolStr takes the word TRUE; a "1" reads as false and raises no error.
    EXPECT_EQ(ObterConteudoTag(f.Find("u"), tcBoolStr), false);
    EXPECT_EQ(ObterConteudoTag(nullptr, tcBoolStr), false);
    const QDateTime dh(QDate(2024, 3, 1), QTime(10, 20, 30));
    // The expected value has no offset. The -03:00 here and the fraction and Z in the next check
    // are dropped, not converted: the result is the clock time as written, 10:20:30.
    EXPECT_EQ(ObterConteudoTag(f.Find("dh"), tcDatHor).toDateTime(), dh);
    EXPECT_EQ(ObterConteudoTag(f.Find("fd"), tcDatHor).toDateTime(), dh);
    // Eight digits hold a date only, so the time part becomes midnight.
    EXPECT_EQ(ObterConteudoTag(f.Find("dc"), tcDatCFe).toDateTime(),
              QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_EQ(ObterConteudoTag(f.Find("dv"), tcDatVcto).toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(ObterConteudoTag(f.Find("h"), tcHor).toTime(), QTime(10, 20));
    EXPECT_EQ(ObterConteudoTag(f.Find("hc"), tcHorCFe).toTime(), QTime(10, 20, 30));
    // An absent date gives a value that prints as empty text, not some default day.
    EXPECT_EQ(ObterConteudoTag(nullptr, tcDat).toString(), "");
    // The message names the tag and quotes its content, so the faulty field can be found in a long
    // document. The text 15 is refused for this decimal type, though AsInteger() and AsDouble()
    // below do read it.
    EXPECT_EQ(MensagemDe([&] { ObterConteudoTag(f.Find("f"), tcDe1); }),
              "Node <f> com conteúdo inválido. 15");
    EXPECT_THROW(ObterConteudoTag(f.Find("s"), tcDat), qelt::Exception);

    EXPECT_EQ(f.Find("f")->AsInteger(), 15);
    EXPECT_DOUBLE_EQ(f.Find("f")->AsDouble(), 15.0);
    EXPECT_EQ(f.Find("dv")->AsDate("DD/MM/YYYY"), QDate(2024, 3, 1));
    EXPECT_EQ(f.Find("dh")->AsTime(), QTime(10, 20, 30));
    EXPECT_THROW(f.Find("s")->AsInteger(), qelt::Exception);
    EXPECT_THROW(f.Find("s")->AsDouble(), qelt::Exception);
}

TEST(TVizeXmlDocument, PartySignatureAndEnvironmentReaders) {
    TVizeXmlDocument doc;
    doc.LoadFromXml(
        "<r><dest><CPF>11144477735</CPF></dest><emit><CNPJ>11222333000181</CNPJ><CPF>1</CPF></emit>"
        "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo>"
        "<ds:Reference URI=\" #NFe1 \"><ds:DigestValue>dv=</ds:DigestValue></ds:Reference></ds:SignedInfo>"
        "<ds:SignatureValue>sv=</ds:SignatureValue></ds:Signature></r>");
    const auto& f = doc.Root()->Childrens();
    // The reader takes CPF when there is no CNPJ. The second element has both, and there the CNPJ
    // wins.
    EXPECT_EQ(ObterCNPJCPF(f.Find("dest")), "11144477735");
    EXPECT_EQ(ObterCNPJCPF(f.Find("emit")), "11222333000181");

    TSignature s;
    // An old value is put in first because the XML below has no certificate. It must end up empty,
    // so that an object used again doesn't keep the certificate of an earlier signature.
    s.X509Certificate = "antigo";
    LerSignature(f.FindAnyNs("Signature"), s);
    // The blanks around the reference are removed, and the leading # is kept as part of the URI.
    EXPECT_EQ(s.URI, "#NFe1");
    EXPECT_EQ(s.DigestValue, "dv=");
    EXPECT_EQ(s.SignatureValue, "sv=");
    EXPECT_EQ(s.X509Certificate, "");

    bool ok = true;
    // An unknown code gives taProducao, the same value as a valid "1". Only ok tells them apart,
    // so a caller must check it before using the result.
    EXPECT_EQ(StrToTipoAmbienteXml(ok, "3"), taProducao);
    EXPECT_FALSE(ok);
    // ok is still false from the call above and must turn true again, so it is written on success
    // as well as on failure.
    EXPECT_EQ(StrToTipoAmbienteXml(ok, "2"), taHomologacao);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToTipoAmbienteXml(ok, "1"), taProducao);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TipoAmbienteXmlToStr(taProducao), "1");
    EXPECT_EQ(TipoAmbienteXmlToStr(taHomologacao), "2");
}

namespace {

// A stream of no known size that gives `total` bytes of spaces, none of them kept.
class TFluxoDeEspacos : public QIODevice {
public:
    explicit TFluxoDeEspacos(qint64 total) : total_(total) { open(QIODevice::ReadOnly); }
    // Being sequential, the stream offers no usable size. A reader can't refuse it in advance and
    // has to count while it reads.
    bool isSequential() const override { return true; }
    bool atEnd() const override { return dados_ >= total_; }
    // Number of bytes handed out so far. QIODevice may ask for more than its caller wanted and
    // buffer the rest, so this can run ahead of what the reader has taken.
    qint64 dados() const { return dados_; }

protected:
    qint64 readData(char* d, qint64 n) override {
        // The last piece is cut to what is left of the total. After that k is 0, and nothing more
        // is written to d.
        const qint64 k = std::min(n, total_ - dados_);
        std::fill(d, d + k, ' ');
        dados_ += k;
        return k;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 total_, dados_ = 0;
};

} // namespace

// Outside XML larger than the limit is refused naming it, before it is parsed: a file by its
// size, a stream when it passes the limit, having read no more than the limit and a piece.
TEST(TVizeXmlDocument, OutsideXmlOverTheLimitIsRefused) {
    QTemporaryDir pasta;
    const QString grande = pasta.filePath(QStringLiteral("grande.xml"));
    {
        // The inner block closes the file before it is loaded by name further down.
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content is deliberately broken XML. A parser reaching it would complain about the
        // markup, so a message that names the limit shows the size was checked first.
        f.write("<a>");
        ASSERT_TRUE(f.resize(kLimiteArquivoXml + 1)); // sparse: nothing of it is written
    }
    // Runs a load and returns the text of its exception. When nothing is thrown it returns a
    // marker instead, which contains none of the expected pieces, so the check fails visibly.
    const auto mensagem = [](auto&& carregar) {
        try {
            carregar();
        } catch (const qelt::Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<sem erro>");
    };
    TVizeXmlDocument doc;
    const QString doArquivo = mensagem([&] { doc.LoadFromFile(grande); });
    // The refusal of a file must give its path, its actual size in bytes and the limit, so the
    // user can see which file is too large and by how much.
    EXPECT_TRUE(doArquivo.contains(grande) && doArquivo.contains(QString::number(kLimiteArquivoXml + 1)) &&
                doArquivo.contains(QStringLiteral("64 MB")))
        << doArquivo.toStdString();
    QFile f(grande);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(mensagem([&] { doc.LoadFromStream(f); }).contains(QStringLiteral("64 MB")));

    // The stream could give 5 MiB past the limit, and at most 2 MiB past it may be taken. At least
    // 3 MiB must stay unread, which proves the reading stops early and isn't judged only at the
    // end.
    TFluxoDeEspacos fluxo(kLimiteArquivoXml + 5 * 1024 * 1024);
    EXPECT_TRUE(mensagem([&] { doc.LoadFromStream(fluxo); }).contains(QStringLiteral("64 MB")));
    EXPECT_LE(fluxo.dados(), kLimiteArquivoXml + 2 * 1024 * 1024);
    // at the limit a stream is read whole
    TFluxoDeEspacos cabe(1000);
    // A thousand blanks are no XML, yet they come back in full: this function only reads and
    // limits, and parsing is left to its callers.
    EXPECT_EQ(LerDispositivoXml(cabe, QStringLiteral("x")).size(), 1000);
}
