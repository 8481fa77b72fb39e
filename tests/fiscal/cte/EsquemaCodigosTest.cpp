// The codes of the CT-e tables against the xs:enumeration values of the 4.00 schemas.
#include "fiscal/cte/ConversaoCTe.h"
#include "support/Paths.h"

#include <QDir>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <map>
#include <memory>

using namespace qelt::fiscal;
using namespace qelt::fiscal::cte;

namespace {

using TDocXsd = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// An absent attribute gives a null QString, not an error, so callers can pass the result on to a
// name lookup that then finds nothing.
QString Atributo(xmlNodePtr no, const char* nome) {
    xmlChar* v = xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome));
    const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
    // xmlGetProp hands back an allocated copy that the caller must release; the QString already
    // holds its own characters by this point.
    xmlFree(v);
    return s;
}

// Every schema file of the package, read once, and its named simple types.
class TEsquemasCTe {
public:
    // Parses the installed schemas one by one without following their xs:include elements. The
    // named types of all the files therefore go into one shared index, which lets an element in a
    // modal file refer to a type declared in the basic types file.
    TEsquemasCTe() {
        const QDir pasta(qelt::test::InstalledSchema(QStringLiteral("PL_CTe_400")));
        // entryList gives bare file names, so these are the keys of docs_ and what the cases must
        // write, such as cteTiposBasico_v4.00.xsd. The folder is put back only to open the file.
        for (const QString& nome : pasta.entryList({QStringLiteral("*.xsd")})) {
            // XML_PARSE_NONET keeps the parser from fetching anything over the network, so the
            // result depends on the installed package alone.
            TDocXsd doc(xmlReadFile(pasta.filePath(nome).toUtf8().constData(), nullptr, XML_PARSE_NONET),
                        xmlFreeDoc);
            // A file that does not parse is left out of both maps. Carregado then answers false
            // for it and Valores gives an empty set, which the test turns into a failure.
            if (!doc) continue;
            // Anonymous simple types have no name to index; Valores reaches them through the
            // element that contains them. When two files declare the same type name, emplace keeps
            // the one read first.
            for (xmlNodePtr no : Busca(doc.get(), "//xs:simpleType[@name]"))
                tipos_.emplace(Atributo(no, "name"), no);
            // Moving the unique_ptr transfers ownership but leaves the parsed tree at its address,
            // so the node pointers just stored in tipos_ stay valid.
            docs_.emplace(nome, std::move(doc));
        }
    }

    bool Carregado(const QString& arquivo) const { return docs_.count(arquivo) > 0; }

    // The enumeration values of every element the path finds in the file, together.
    QSet<QString> Valores(const QString& arquivo, const char* caminho) const {
        // The set merges the values when a path matches several elements, so a code accepted in
        // one place of the file counts as accepted. An unknown file and a path without matches
        // both give an empty set.
        QSet<QString> valores;
        const auto it = docs_.find(arquivo);
        if (it == docs_.end()) return valores;
        for (xmlNodePtr elemento : Busca(it->second.get(), caminho)) {
            // An element declares its type either inline, as a child simpleType, or by name in its
            // type attribute. The inline one is looked for first, and the attribute is read only
            // when there is none.
            xmlNodePtr tipo = nullptr;
            for (xmlNodePtr filho = elemento->children; filho; filho = filho->next)
                if (filho->type == XML_ELEMENT_NODE && xmlStrEqual(filho->name, BAD_CAST "simpleType"))
                    tipo = filho;
            if (!tipo) tipo = Tipo(Atributo(elemento, "type"));
            Enumeracoes(tipo, valores);
        }
        return valores;
    }

private:
    // Runs an XPath query and returns the matching nodes. They still belong to the document, so
    // they must not be freed and are valid only as long as it lives.
    static std::vector<xmlNodePtr> Busca(xmlDocPtr doc, const char* caminho) {
        std::vector<xmlNodePtr> nos;
        xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
        // XPath does not take prefixes from the document by itself. Without this registration the
        // xs: in the paths would be an unknown prefix and the query would fail.
        xmlXPathRegisterNs(ctx, BAD_CAST "xs", BAD_CAST "http://www.w3.org/2001/XMLSchema");
        xmlXPathObjectPtr r = xmlXPathEvalExpression(BAD_CAST caminho, ctx);
        // The result is null when the expression cannot be evaluated, and the node set may be null
        // when nothing matches; both end as an empty vector.
        if (r && r->nodesetval)
            for (int i = 0; i < r->nodesetval->nodeNr; ++i)
                nos.push_back(r->nodesetval->nodeTab[i]);
        // This frees the result object and its node array, not the nodes, which nos goes on
        // pointing to.
        xmlXPathFreeObject(r);
        xmlXPathFreeContext(ctx);
        return nos;
    }

    // Looks a type up by its exact name. A prefixed name such as xs:string is never a key, because
    // a declared name cannot contain a colon, so built-in types come back as null.
    xmlNodePtr Tipo(const QString& nome) const {
        const auto it = tipos_.find(nome);
        return it == tipos_.end() ? nullptr : it->second;
    }

    // A restriction without enumerations takes those of its base type.
    void Enumeracoes(xmlNodePtr tipo, QSet<QString>& valores) const {
        // Null is the normal end of the search: the type was not indexed, or the chain of bases
        // reached a built-in type.
        if (!tipo) return;
        for (xmlNodePtr r = tipo->children; r; r = r->next) {
            // The child list also holds the white space and comments between elements, hence the
            // check of the node type before the name.
            if (r->type != XML_ELEMENT_NODE || !xmlStrEqual(r->name, BAD_CAST "restriction")) continue;
            bool achou = false;
            for (xmlNodePtr e = r->children; e; e = e->next) {
                if (e->type == XML_ELEMENT_NODE && xmlStrEqual(e->name, BAD_CAST "enumeration")) {
                    valores.insert(Atributo(e, "value"));
                    achou = true;
                }
            }
            // The base is followed only when this restriction lists nothing itself. A restriction
            // that does list values narrows its base, so adding the base's values would bring back
            // codes the schema has dropped.
            if (!achou) Enumeracoes(Tipo(Atributo(r, "base")), valores);
        }
    }

    // Owns the parsed trees that the pointers in tipos_ lead into; removing a document from here
    // would leave its types dangling.
    std::map<QString, TDocXsd> docs_;
    // Type name to its simpleType node, without ownership, across all the files read.
    std::map<QString, xmlNodePtr> tipos_;
};

// The schemas are parsed on the first call and the same object serves all later ones, so the cases
// do not read the package again.
const TEsquemasCTe& Esquemas() {
    static const TEsquemasCTe esquemas;
    return esquemas;
}

// The non-empty codes a to-code conversion gives for the values 0 to ultimo.
template <typename T> QSet<QString> Codigos(QString (*ToStr)(T), int ultimo) {
    // The range includes ultimo and relies on the enumerators being numbered without gaps from 0.
    // Passing the last enumerator covers the whole type; one added after it stays unseen until the
    // call names the new last one.
    QSet<QString> codigos;
    for (int i = 0; i <= ultimo; ++i) {
        const QString c = ToStr(static_cast<T>(i));
        // An enumerator whose conversion is empty has no code to compare, so it is skipped instead
        // of showing up as a difference.
        if (!c.isEmpty()) codigos.insert(c);
    }
    return codigos;
}

QSet<QString> Lista(std::initializer_list<const char*> itens) {
    QSet<QString> s;
    for (const char* i : itens)
        s.insert(QString::fromLatin1(i));
    return s;
}

// QSet has no fixed order, so the codes are sorted before joining. Equal sets then give equal
// text, an empty set gives an empty string, and a failure prints the codes themselves, such as
// 0,3,4,5.
QString Texto(const QSet<QString>& s) {
    QStringList l(s.begin(), s.end());
    l.sort();
    return l.join(u',');
}

// One comparison: an element found by caminho in arquivo against the codes of one conversion. The
// name serves only to label a failure.
struct TCasoEsquema {
    const char* nome;
    const char* arquivo;
    const char* caminho;
    // Wrapping the call hides the enumeration type, so conversions of different enumerations fit
    // in one array.
    std::function<QSet<QString>()> codigos;
    // Codes of the table that layout 4.00 no longer accepts in this element (older layouts
    // or internal values); the schema's codes must all be in the table.
    std::initializer_list<const char*> foraDoLeiaute;
};

const char* const kBasico = "cteTiposBasico_v4.00.xsd";

} // namespace

TEST(EsquemaCodigos, TableCodesAreTheSchemaEnumerations) {
    // Stops at once with a clear cause when the main schema was not read, since most cases depend
    // on it.
    ASSERT_TRUE(Esquemas().Carregado(QString::fromLatin1(kBasico)));
    // Some element names occur with different meanings, so their paths go through an ancestor: mod
    // is looked up under ide for the document model and under infNF for the invoice model, and
    // tpDoc under infOutros or idDocAntPap. A bare name would merge both enumerations. A
    // conversion may serve several rows, as TrafegoMutuoToStr does for respFat and ferrEmi.
    const TCasoEsquema casos[] = {
        {"tpCTe",
         kBasico,
         "//xs:element[@name='tpCTe']",
         [] { return Codigos(TpCTeToStr, tcSubstCTeSimpl); },
         {"2"}},
        {"tpServ", kBasico, "//xs:element[@name='tpServ']", [] { return Codigos(TpServToStr, tsGTV); }, {}},
        {"retira", kBasico, "//xs:element[@name='retira']", [] { return Codigos(RetiraToStr, rtNao); }, {}},
        {"toma", kBasico, "//xs:element[@name='toma']", [] { return Codigos(TpTomadorToStr, tmOutros); }, {}},
        {"CRT",
         kBasico,
         "//xs:element[@name='CRT']",
         [] { return Codigos(CRTCTeToStr, crtSimplesNacionalMEI); },
         {}},
        {"tpPer",
         kBasico,
         "//xs:element[@name='tpPer']",
         [] { return Codigos(TpDataPeriodoToStr, tdNaoInformado); },
         {"-1"}},
        {"tpHor",
         kBasico,
         "//xs:element[@name='tpHor']",
         [] { return Codigos(TpHorarioIntervaloToStr, thNaoInformado); },
         {"-1"}},
        {"mod (CT-e)",
         kBasico,
         "//xs:element[@name='ide']/xs:complexType/xs:sequence/xs:element[@name='mod']",
         [] { return Codigos(ModeloCTeToStr, moCTeSimp); },
         {}},
        {"mod (infNF)",
         kBasico,
         "//xs:element[@name='infNF']//xs:element[@name='mod']",
         [] { return Codigos(ModeloNFToStr, moNFProdutor); },
         {}},
        {"tpDoc (infOutros)",
         kBasico,
         "//xs:element[@name='infOutros']//xs:element[@name='tpDoc']",
         [] { return Codigos(TpDocumentoToStr, tdOutros); },
         {}},
        {"tpDoc (idDocAntPap)",
         kBasico,
         "//xs:element[@name='idDocAntPap']//xs:element[@name='tpDoc']",
         [] { return Codigos(TpDocumentoAnteriorToStr, daOutros); },
         {"00", "01", "02", "03", "04", "05", "06", "99"}},
        {"tpPrest",
         kBasico,
         "//xs:element[@name='tpPrest']",
         [] { return Codigos(TpPrestToStr, tpParcial); },
         {}},
        {"respSeg",
         kBasico,
         "//xs:element[@name='respSeg']",
         [] { return Codigos(TpRspSegToStr, rsTomadorServico); },
         {"0", "1", "2", "3"}},
        {"tpEspecie",
         kBasico,
         "//xs:element[@name='tpEspecie']",
         [] { return Codigos(EspecieToStr, teOutros); },
         {}},
        {"tpNumerario",
         kBasico,
         "//xs:element[@name='tpNumerario']",
         [] { return Codigos(TpNumerarioToStr, tnEstrangeiro); },
         {}},
        {"tpComp",
         kBasico,
         "//xs:element[@name='tpComp']",
         [] { return Codigos(TpCompGTVeToStr, tcOutros); },
         {}},
        {"cUnid", kBasico, "//xs:element[@name='cUnid']", [] { return Codigos(UnidMedToStr, uMMBTU); }, {}},
        {"tpUnidTransp",
         kBasico,
         "//xs:element[@name='tpUnidTransp']",
         [] { return Codigos(UnidTranspToStr, utOutros); },
         {}},
        {"tpUnidCarga",
         kBasico,
         "//xs:element[@name='tpUnidCarga']",
         [] { return Codigos(UnidCargaToStr, ucOutros); },
         {}},
        {"tpImp",
         kBasico,
         "//xs:element[@name='tpImp']",
         [] { return Codigos(TpImpToStr, tiMsgEletronica); },
         {"0", "3", "4", "5"}},
        {"tpEmis",
         kBasico,
         "//xs:element[@name='tpEmis']",
         [] { return Codigos(TpEmisToStr, teOffLine); },
         {"6", "9"}},
        {"tpAmb",
         kBasico,
         "//xs:element[@name='tpAmb']",
         [] { return Codigos(TpAmbToStr, taHomologacao); },
         {}},
        {"procEmi",
         kBasico,
         "//xs:element[@name='procEmi']",
         [] { return Codigos(ProcEmiToStr, peContribuinteAplicativoFisco); },
         {"1", "2"}},
        {"modal",
         kBasico,
         "//xs:element[@name='modal']",
         [] { return Codigos(TpModalToStr, mdMultimodal); },
         {}},
        {"indIEToma",
         kBasico,
         "//xs:element[@name='indIEToma']",
         [] { return Codigos(IndIEDestToStr, inNaoContribuinte); },
         {}},
        {"indGlobalizado",
         kBasico,
         "//xs:element[@name='indGlobalizado']",
         [] { return Codigos(TIndicadorToStr, tiNao); },
         {"0"}},
        {"indAlteraToma",
         kBasico,
         "//xs:element[@name='indAlteraToma']",
         [] { return Codigos(TIndicadorToStr, tiNao); },
         {"0"}},
        {"tpProp (rodoOS)",
         "cteModalRodoviarioOS_v4.00.xsd",
         "//xs:element[@name='tpProp']",
         [] { return Codigos(TpPropToStr, tpOutros); },
         {}},
        {"tpFretamento",
         "cteModalRodoviarioOS_v4.00.xsd",
         "//xs:element[@name='tpFretamento']",
         [] { return Codigos(TpFretamentoToStr, tpContinuo); },
         {}},
        {"cInfManu",
         "cteModalAereo_v4.00.xsd",
         "//xs:element[@name='cInfManu']",
         [] { return Codigos(TpInfManuToStr, imOUTRO); },
         {}},
        {"uniAP",
         "cteModalAereo_v4.00.xsd",
         "//xs:element[@name='uniAP']",
         [] { return Codigos(UniMedToStr, umUnidades); },
         {}},
        {"direc",
         "cteModalAquaviario_v4.00.xsd",
         "//xs:element[@name='direc']",
         [] { return Codigos(DirecaoToStr, drOeste); },
         {}},
        {"tpNav",
         "cteModalAquaviario_v4.00.xsd",
         "//xs:element[@name='tpNav']",
         [] { return Codigos(TpNavegacaoToStr, tnCabotagem); },
         {}},
        {"tpTraf",
         "cteModalFerroviario_v4.00.xsd",
         "//xs:element[@name='tpTraf']",
         [] { return Codigos(TpTrafegoToStr, ttRodoviario); },
         {}},
        {"respFat",
         "cteModalFerroviario_v4.00.xsd",
         "//xs:element[@name='respFat']",
         [] { return Codigos(TrafegoMutuoToStr, tmDestino); },
         {}},
        {"ferrEmi",
         "cteModalFerroviario_v4.00.xsd",
         "//xs:element[@name='ferrEmi']",
         [] { return Codigos(TrafegoMutuoToStr, tmDestino); },
         {}},
        {"indNegociavel",
         "cteMultiModal_v4.00.xsd",
         "//xs:element[@name='indNegociavel']",
         [] { return Codigos(IndNegociavelToStr, inNegociavel); },
         {}},
        {"tpMotivo",
         "evIECTe_v4.00.xsd",
         "//xs:element[@name='tpMotivo']",
         [] { return Codigos(TpMotivoToStr, tmOutro); },
         {}},
        {"tpEspecie (evento GTV)",
         "evGTV_v4.00.xsd",
         "//xs:element[@name='tpEspecie']",
         [] { return Codigos(EspecieToStr, teOutros); },
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QSet<QString> esquema = Esquemas().Valores(QString::fromLatin1(c.arquivo), c.caminho);
        // A misspelt path or an unread file gives an empty set, and the first comparison below
        // would pass with nothing compared. As an ASSERT, it also ends the test without running
        // the remaining cases.
        ASSERT_FALSE(esquema.isEmpty());
        const QSet<QString> tabela = c.codigos();
        // subtract changes the set it is called on, so each difference is taken on a copy.
        EXPECT_EQ(Texto(QSet<QString>(esquema).subtract(tabela)), QString()) << "codes the table lacks";
        // The surplus must match the list exactly, not merely be contained in it. For tpImp the
        // table's extra codes have to read 0,3,4,5; a further code in the table fails, and so does
        // a listed code that the schema accepts.
        EXPECT_EQ(Texto(QSet<QString>(tabela).subtract(esquema)), Texto(Lista(c.foraDoLeiaute)));
    }
}
