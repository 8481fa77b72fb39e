// Every row of every field table the writer takes is written: each row's member is given a
// value of its own in turn, in a note where its group is written, and the XML must hold the
// row's tag with that value. A row the writer does not walk says so in its table (no
// ucEscrita, or the code's own row); any other row left out fails, naming its table and tag,
// and so does a table of CamposNFe.h with no case here.
#include "NotaTeste.h"
#include "fiscal/nfe/campos/CamposICMS.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "support/Paths.h"

#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// The texts a code is tried with: the digits and pairs of digits most layouts' codes are.
const QStringList& Codigos() {
    // Built once, on the first call, and handed out by reference afterwards, so the loops in
    // DarValor don't rebuild it for each code row. It comes to 9 + 100 + 4 = 113 texts. Their
    // order matters, as DarValor stops at the first one that changes the member.
    static const QStringList c = [] {
        QStringList r;
        for (int i = 1; i <= 9; ++i)
            r << QString::number(i);
        // Field width 2 with a zero as fill turns 7 into "07". The bare "7" is already in the list
        // from the loop above, so a conversion that knows one of the two spellings but not the
        // other is still reached.
        for (int i = 0; i <= 99; ++i)
            r << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // The bare zero stands here and not with the digits above, so it is tried after 1 to 9 and
        // the pairs. The letters come last, for codes written as a letter.
        r << QStringLiteral("0") << QStringLiteral("A") << QStringLiteral("S") << QStringLiteral("N");
        return r;
    }();
    return c;
}

// The value a row is given and the pattern of its element in the XML. Numbers are written
// with the places of their kind (73.91 as 73.91, 73.9100 or 73.9100000000), whole numbers
// (and texts of a numeric kind) padded to their size, texts as given, dates in their form; a
// code takes the first text of a few that its conversion knows, else the element alone is
// looked for.
template <class G> QString DarValor(const TCampoNFe<G>& c, G& g) {
    // The tag goes into a regular expression, so it is escaped before it is used in the patterns
    // below. Encontrados does the same with the tag it gets.
    const QString tag = QRegularExpression::escape(c.Tag());
    // The number of sevens a whole number is given: the row's minimum size, held between 1 and the
    // smaller of its maximum and 9. A row of 1 to 3 places gets one, a row of exactly 7 gets
    // seven. Nine is the ceiling because 777777777 fits a 32-bit int and ten sevens would not.
    const int digitos = std::clamp(c.min, 1, std::min(c.max, 9));
    // The row's member is a variant, and the type it holds picks the branch. The tests are `if
    // constexpr`, so a branch is compiled just for the type it suits. The last one takes what is
    // neither double, int, text nor date: an object that reads and sets the member through texto
    // and atribuir. Whichever branch runs changes `g` and returns the pattern to look for, so the
    // call has to come before the XML is made.
    return std::visit(
        [&](const auto& m) -> QString {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, double G::*>) {
                // The trailing \d* lets one value serve rows of different precision: 73.91 and
                // 73.9100 both match, while 73.9 or 173.91 do not, since the tags close the
                // pattern on both sides.
                g.*m = 73.91;
                return QStringLiteral("<%1>73\\.91\\d*</%1>").arg(tag);
            } else if constexpr (std::is_same_v<M, int G::*>) {
                // With two digits the member becomes 77 and the pattern accepts 77 or 0077. It
                // refuses 777, because after the leading zeros exactly two sevens must be followed
                // by the closing tag.
                g.*m = QString(digitos, u'7').toInt();
                return QStringLiteral("<%1>0*7{%2}</%1>").arg(tag).arg(digitos);
            } else if constexpr (std::is_same_v<M, QString G::*>) {
                // The member is text but its kind is numeric, so it gets digits in place of the
                // mixed letters below. The pattern is the one used for an int, which allows for
                // zeros put in front.
                if (c.tipo == tcInt) {
                    g.*m = QString(digitos, u'7');
                    return QStringLiteral("<%1>0*7{%2}</%1>").arg(tag).arg(digitos);
                }
                // Six characters where the row allows it, otherwise the nearest size it accepts. A
                // row of 2 to 60 gets "Q7Z8K9"; a row of at most 2 gets "Q7"; a row of at least 15
                // gets all ten characters and five K after them. Raising both bounds to 1 keeps
                // the text from being empty when a row's sizes are 0.
                const int tamanho = std::clamp(6, std::max(c.min, 1), std::max(c.max, 1));
                const QString v = QStringLiteral("Q7Z8K9W6X5").left(tamanho).leftJustified(tamanho, u'K');
                g.*m = v;
                // The text goes into the pattern unescaped because it is made of capitals and
                // digits alone, which mean nothing special to a regular expression and are not
                // changed by XML escaping either.
                return QStringLiteral("<%1>%2</%1>").arg(tag, v);
            } else if constexpr (std::is_same_v<M, QDateTime G::*>) {
                // A row may write the date, the time or both, so either half is enough for a
                // match, with whatever stands around it, such as a separator or an offset from
                // UTC. The [^<]* on each side keeps the match inside this one element.
                g.*m = QDateTime(QDate(2031, 5, 17), QTime(13, 14, 15));
                return QStringLiteral("<%1>[^<]*(2031-05-17|13:14:15)[^<]*</%1>").arg(tag);
            } else {
                // The text the member holds before it is touched. The loop wants a code that reads
                // back differently, so that a match comes from the value given here and not from
                // what the note already had. If the member reads "1", setting "1" changes nothing
                // and the loop goes on to "2".
                const QString antes = m.texto(g);
                for (const QString& v : Codigos()) {
                    try {
                        // What is looked for is the text read back from the member, not the one
                        // passed in, as the conversion may spell the code its own way. Returning
                        // from here leaves the member with the new code, which is what the writer
                        // then sees.
                        if (m.atribuir(g, v) && m.texto(g) != antes)
                            return QStringLiteral("<%1>%2</%1>")
                                .arg(tag, QRegularExpression::escape(m.texto(g)));
                    } catch (const std::exception&) {
                        continue; // a code the conversion refuses: the next one
                    }
                }
                m.atribuir(g, antes); // none other: the member as it was
                // Reached when no text in the list changed the member. A member that still has a
                // text is looked for with it; one whose text is empty can only be checked by its
                // element being there, whatever it holds.
                if (!antes.isEmpty())
                    return QStringLiteral("<%1>%2</%1>").arg(tag, QRegularExpression::escape(antes));
                return QStringLiteral("<%1>[^<]*</%1>").arg(tag);
            }
        },
        c.membro);
}

// Whether the writer's walk is meant to take the row in that layout.
template <class G> bool Escrita(const TCampoNFe<G>& c, double versao) {
    // Caso and CasoICMS both ask this before making a note, so a row that is not for the writer in
    // that layout costs nothing and is not reported as left out.
    return c.Em(versao, ucEscrita);
}

// What the XML holds under that tag, to tell a row left out from one written otherwise.
QString Encontrados(const QString& xml, const QString& tag) {
    // The whole XML is searched, not just the group, so a tag used by several groups lists the
    // value of each. The result is added to the tag in the failure text: an empty one leaves the
    // tag alone, meaning it was found nowhere, while "vBC (escrito: 1.00, 5.00)" means it was
    // written with other values.
    QStringList v;
    const QRegularExpression e(QStringLiteral("<%1>([^<]*)</%1>").arg(QRegularExpression::escape(tag)));
    for (const auto& m : e.globalMatch(xml))
        v << m.captured(1);
    return v.isEmpty() ? QString() : QStringLiteral(" (escrito: ") + v.join(QStringLiteral(", ")) + u')';
}

// Tables of different record types share one list through this type: the record type stays inside
// the function object, and what is left outside is a name and a list of texts. The name is also
// compared with the functions declared in CamposNFe.h, so it must be spelled exactly as the
// table's function. It is a bare pointer, which holds good for the string literals passed here.
struct TCaso {
    const char* tabela;
    // the rows of the table the written note lacks
    std::function<QStringList()> faltando;
};

// A table, where its group stands in the note, and what the note needs besides for the
// writer to open the group. The note is model 55 of the current layout unless `modelo` and
// `versao` say otherwise.
template <class G>
TCaso Caso(const char* nome, const TTabelaNFe<G>& (*tabela)(), std::function<G&(TNFe&)> grupo,
           std::function<void(TNFe&)> preparar = {}, int modelo = 55, double versao = 4.00) {
    // The closure takes copies of the table function, the two callbacks, the model and the layout,
    // since it is called after Caso has returned. Building a case runs none of it; the notes are
    // made when the test calls `faltando`.
    return {nome, [=] {
                QStringList faltando;
                for (const auto& c : tabela()) {
                    if (!Escrita(c, versao)) continue;
                    // A new note for each row, so a value given to one row can't be found while
                    // checking the next. The steps keep an order: fill the note, set the layout,
                    // prepare the group, then give the row its value. As the value comes last, it
                    // replaces one set in preparation: the cana cases put "2031" in safra, and a
                    // row for safra itself would write over it.
                    TNFe nota;
                    qelt::test::PreencherNota(nota, modelo);
                    // The same layout is used to choose the rows and to write the note. If the two
                    // differed, rows of one layout would be looked for in the XML of another.
                    nota.infNFe.Versao = versao;
                    // Most cases pass nothing here, and calling an empty std::function throws,
                    // hence the test.
                    if (preparar) preparar(nota);
                    // `grupo` runs first, as the argument, and may itself add the list entry or
                    // open the group the row lives in. DarValor then changes the member through
                    // the reference, so `nota` is complete before the writer is made.
                    const QRegularExpression padrao(DarValor(c, grupo(nota)));
                    TNFeW w(nota);
                    try {
                        w.GerarXml();
                    } catch (const std::exception& e) {
                        // An exception while writing counts as a row not written, with its message
                        // beside the tag. The loop goes on, so one failing row doesn't hide the
                        // others of its table.
                        faltando << c.Tag() + QStringLiteral(" (") + QString::fromUtf8(e.what()) + u')';
                        continue;
                    }
                    const QString& xml = w.Gerador.ArquivoFormatoXML;
                    // The pattern isn't tied to a place in the XML, which is why the values given
                    // are unusual ones: a plain 1 or 0 could be matched by the same tag in another
                    // group.
                    if (!padrao.match(xml).hasMatch()) faltando << c.Tag() + Encontrados(xml, c.Tag());
                }
                return faltando;
            }};
}

// The first entry of a list, made when the list has none.
template <class L> auto& Primeiro(L& lista) {
    // An entry is added just when the list is empty, so repeated calls give the same one. Cases
    // such as CamposRefNF depend on it: the preparation sets nNF on the first reference and the
    // accessor then returns that same reference. With a new entry on each call, the prepared value
    // and the tested value would land in different entries.
    if (lista.Count() == 0) lista.New();
    return lista[0];
}

// Unlike Primeiro, this and the helpers below index the first item directly, so PreencherNota has
// to leave at least one item in the note. They are plain functions so that they can be passed to a
// case as its accessor and also called from the preparation lambdas.
TDetCollectionItem& Item(TNFe& n) {
    return n.Det[0];
}
TProd& Prod(TNFe& n) {
    return n.Det[0].Prod;
}
TImposto& Imposto(TNFe& n) {
    return n.Det[0].Imposto;
}
// Returns the group as the note has it, without setting anything. The cases for the selective tax,
// the single-phase group and the CST's own level use this one; those below gIBSCBS go through
// IBSCBS, which also sets values.
TIBSCBSSel& Reforma(TNFe& n) {
    return n.Det[0].Imposto.IBSCBSSel;
}
// More than an accessor: each call sets the CST and a base of 1 before returning the group.
// Calling it in the preparation and again as the accessor does no harm, as CamposCredPresOper
// does, because just those two fields are rewritten and pCredPres stays. A call after DarValor
// would put vBC back to 1 and lose the value under test.
TgIBSCBS& IBSCBS(TNFe& n) {
    Reforma(n).CST = 200;
    n.Det[0].Imposto.IBSCBSSel.gIBSCBS.vBC = 1;
    return n.Det[0].Imposto.IBSCBSSel.gIBSCBS;
}

// The accessors are wrapped in std::function by hand because Caso deduces the record type from
// that parameter, and a bare lambda gives it nothing to deduce from. The preparation has a fixed
// type, so a lambda converts by itself. Each accessor lambda also spells out its reference return
// type; without it the lambda would return a copy, and the value would never reach the note.
std::vector<TCaso> Casos() {
    // Shared by the cases of the fuel group and the groups inside it. The cases that need more
    // than the product code capture it by copy, so it remains usable in their closures after this
    // function has returned.
    auto comb = [](TNFe& n) { Prod(n).comb.cProdANP = 320102001; };
    return {
        // the head
        // in contingency, which writes its moment and reason
        Caso("CamposIde", CamposIde, std::function<TIde&(TNFe&)>([](TNFe& n) -> TIde& { return n.Ide; }),
             [](TNFe& n) {
                 // These three are a starting point for the other rows of the table. When the row
                 // under test is one of them, DarValor changes it afterwards; for tpEmis that
                 // means a code whose text differs from that of teContingencia.
                 n.Ide.tpEmis = teContingencia;
                 n.Ide.dhCont = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
                 n.Ide.xJust = QStringLiteral("Falha de comunicação com a autorizadora");
             }),
        Caso("CamposNFref", CamposNFref,
             std::function<TNFrefCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TNFrefCollectionItem& { return Primeiro(n.Ide.NFref); })),
        Caso("CamposRefNF", CamposRefNF,
             std::function<TRefNF&(TNFe&)>([](TNFe& n) -> TRefNF& { return Primeiro(n.Ide.NFref).RefNF; }),
             [](TNFe& n) { Primeiro(n.Ide.NFref).RefNF.nNF = 1; }),
        Caso("CamposRefNFP", CamposRefNFP,
             std::function<TRefNFP&(TNFe&)>([](TNFe& n) -> TRefNFP& { return Primeiro(n.Ide.NFref).RefNFP; }),
             [](TNFe& n) { Primeiro(n.Ide.NFref).RefNFP.nNF = 1; }),
        Caso("CamposRefECF", CamposRefECF,
             std::function<TRefECF&(TNFe&)>([](TNFe& n) -> TRefECF& { return Primeiro(n.Ide.NFref).RefECF; }),
             [](TNFe& n) { Primeiro(n.Ide.NFref).RefECF.nCOO = QStringLiteral("1"); }),
        // the activity code goes with the municipal registration
        Caso("CamposEmit", CamposEmit, std::function<TEmit&(TNFe&)>([](TNFe& n) -> TEmit& { return n.Emit; }),
             [](TNFe& n) { n.Emit.IM = QStringLiteral("12345"); }),
        Caso("CamposEnderEmit", CamposEnderEmit,
             std::function<TenderEmit&(TNFe&)>([](TNFe& n) -> TenderEmit& { return n.Emit.EnderEmit; })),
        Caso("CamposAvulsa", CamposAvulsa,
             std::function<TAvulsa&(TNFe&)>([](TNFe& n) -> TAvulsa& { return n.Avulsa; }),
             [](TNFe& n) { n.Avulsa.CNPJ = QStringLiteral("11444777000161"); }),
        Caso("CamposDest", CamposDest, std::function<TDest&(TNFe&)>([](TNFe& n) -> TDest& { return n.Dest; })),
        Caso("CamposEnderDest", CamposEnderDest,
             std::function<TEnderDest&(TNFe&)>([](TNFe& n) -> TEnderDest& { return n.Dest.EnderDest; })),
        Caso("CamposRetirada", CamposRetirada,
             std::function<TLocal<TRetirada>&(TNFe&)>([](TNFe& n) -> TLocal<TRetirada>& { return n.Retirada; }),
             [](TNFe& n) { n.Retirada.xLgr = QStringLiteral("RUA A"); }),
        Caso("CamposEntrega", CamposEntrega,
             std::function<TLocal<TEntrega>&(TNFe&)>([](TNFe& n) -> TLocal<TEntrega>& { return n.Entrega; }),
             [](TNFe& n) { n.Entrega.xLgr = QStringLiteral("RUA A"); }),

        // the item and its product
        Caso("CamposDet", CamposDet, std::function<TDetCollectionItem&(TNFe&)>(Item)),
        Caso("CamposImpostoDet", CamposImpostoDet, std::function<TImposto&(TNFe&)>(Imposto)),
        // the scale and the maker go with the CEST
        Caso("CamposProd", CamposProd, std::function<TProd&(TNFe&)>(Prod),
             [](TNFe& n) { Prod(n).CEST = QStringLiteral("0100100"); }),
        Caso("CamposNVE", CamposNVE,
             std::function<TNVECollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TNVECollectionItem& { return Primeiro(Prod(n).NVE); })),
        Caso("CamposGCred", CamposGCred,
             std::function<TCredPresumidoCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TCredPresumidoCollectionItem& { return Primeiro(Prod(n).CredPresumido); })),
        Caso("CamposDI", CamposDI,
             std::function<TDICollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TDICollectionItem& { return Primeiro(Prod(n).DI); })),
        Caso("CamposAdi", CamposAdi,
             std::function<TAdiCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TAdiCollectionItem& { return Primeiro(Primeiro(Prod(n).DI).adi); })),
        Caso("CamposDetExport", CamposDetExport,
             std::function<TdetExportCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TdetExportCollectionItem& { return Primeiro(Prod(n).detExport); })),
        Caso("CamposExportInd", CamposExportInd,
             std::function<TdetExportCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TdetExportCollectionItem& { return Primeiro(Prod(n).detExport); }),
             [](TNFe& n) { Primeiro(Prod(n).detExport).nRE = QStringLiteral("1"); }),
        Caso("CamposRastro", CamposRastro,
             std::function<TRastroCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TRastroCollectionItem& { return Primeiro(Prod(n).rastro); })),
        Caso("CamposVeicProd", CamposVeicProd,
             std::function<TveicProd&(TNFe&)>([](TNFe& n) -> TveicProd& { return Prod(n).veicProd; }),
             [](TNFe& n) { Prod(n).veicProd.chassi = QStringLiteral("9BWZZZ377VT004251"); }),
        Caso("CamposMed", CamposMed,
             std::function<TMedCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TMedCollectionItem& { return Primeiro(Prod(n).med); })),
        Caso("CamposArma", CamposArma,
             std::function<TArmaCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TArmaCollectionItem& { return Primeiro(Prod(n).arma); })),

        // fuel
        Caso("CamposComb", CamposComb, std::function<TComb&(TNFe&)>([](TNFe& n) -> TComb& { return Prod(n).comb; }),
             comb),
        Caso("CamposCIDE", CamposCIDE,
             std::function<TCIDE&(TNFe&)>([](TNFe& n) -> TCIDE& { return Prod(n).comb.CIDE; }), comb),
        Caso("CamposEncerrante", CamposEncerrante,
             std::function<Tencerrante&(TNFe&)>([](TNFe& n) -> Tencerrante& { return Prod(n).comb.encerrante; }),
             [comb](TNFe& n) {
                 // Two levels have to be open for these rows: the fuel group, through its product
                 // code, and the pump reading inside it, through the nozzle number.
                 comb(n);
                 Prod(n).comb.encerrante.nBico = 1;
             }),
        Caso("CamposOrigComb", CamposOrigComb,
             std::function<TorigCombCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TorigCombCollectionItem& { return Primeiro(Prod(n).comb.origComb); }),
             comb),
        // the fuel's own tax groups of the layouts before 2.00
        Caso("CamposICMSComb", CamposICMSComb,
             std::function<TICMSComb&(TNFe&)>([](TNFe& n) -> TICMSComb& { return Prod(n).comb.ICMS; }), comb, 55, 1.10),
        Caso("CamposICMSInter", CamposICMSInter,
             std::function<TICMSInter&(TNFe&)>([](TNFe& n) -> TICMSInter& { return Prod(n).comb.ICMSInter; }),
             comb, 55, 1.10),
        Caso("CamposICMSCons", CamposICMSCons,
             std::function<TICMSCons&(TNFe&)>([](TNFe& n) -> TICMSCons& { return Prod(n).comb.ICMSCons; }),
             [comb](TNFe& n) {
                 // The fuel group is opened first, then a base of 1 is set in the group under
                 // test. Model 55 is written out in this case and the two above it only because
                 // the layout is the argument after it.
                 comb(n);
                 Prod(n).comb.ICMSCons.vBCICMSSTCons = 1;
             },
             55, 1.10),

        // the item's other taxes
        Caso("CamposICMSUFDest", CamposICMSUFDest,
             std::function<TICMSUFDest&(TNFe&)>([](TNFe& n) -> TICMSUFDest& { return Imposto(n).ICMSUFDest; }),
             [](TNFe& n) { Imposto(n).ICMSUFDest.pICMSInterPart = 100; }),
        Caso("CamposIPI", CamposIPI, std::function<TIPI&(TNFe&)>([](TNFe& n) -> TIPI& { return Imposto(n).IPI; }),
             [](TNFe& n) { Imposto(n).IPI.CST = ipi50; }),
        Caso("CamposII", CamposII, std::function<TII&(TNFe&)>([](TNFe& n) -> TII& { return Imposto(n).II; })),
        // "other operations": by rate or by quantity, as the values say
        Caso("CamposPIS", CamposPIS, std::function<TPIS&(TNFe&)>([](TNFe& n) -> TPIS& { return Imposto(n).PIS; }),
             [](TNFe& n) {
                 // Clearing comes before the CST, as the other order would wipe it. The amounts
                 // PreencherNota may have left must go too: the writer picks rate or quantity by
                 // the values it finds, so the one value DarValor gives has to be the one that
                 // decides.
                 Imposto(n).PIS = {};
                 Imposto(n).PIS.CST = pis99;
             }),
        Caso("CamposCOFINS", CamposCOFINS,
             std::function<TCOFINS&(TNFe&)>([](TNFe& n) -> TCOFINS& { return Imposto(n).COFINS; }),
             [](TNFe& n) {
                 // Cleared and then coded in the same order as PIS above, for the same reason.
                 Imposto(n).COFINS = {};
                 Imposto(n).COFINS.CST = cof99;
             }),
        Caso("CamposPISST", CamposPISST,
             std::function<TPISST&(TNFe&)>([](TNFe& n) -> TPISST& { return Imposto(n).PISST; }),
             [](TNFe& n) {
                 // DarValor changes a single field per note, so while another row of the group is
                 // being checked, the base and the flag that makes the tax part of the total have
                 // to be there already.
                 Imposto(n).PISST.vBc = 1;
                 Imposto(n).PISST.indSomaPISST = ispPISSTCompoe;
             }),
        Caso("CamposCOFINSST", CamposCOFINSST,
             std::function<TCOFINSST&(TNFe&)>([](TNFe& n) -> TCOFINSST& { return Imposto(n).COFINSST; }),
             [](TNFe& n) {
                 // The base is spelled vBC in this type and vBc in the PIS one; they are members
                 // of two separate types, and copying a line from one case to the other won't
                 // compile as it stands.
                 Imposto(n).COFINSST.vBC = 1;
                 Imposto(n).COFINSST.indSomaCOFINSST = iscCOFINSSTCompoe;
             }),
        Caso("CamposISSQN", CamposISSQN,
             std::function<TISSQN&(TNFe&)>([](TNFe& n) -> TISSQN& { return Imposto(n).ISSQN; }),
             [](TNFe& n) { Imposto(n).ISSQN.cListServ = QStringLiteral("01.01"); }),
        Caso("CamposImpostoDevol", CamposImpostoDevol, std::function<TDetCollectionItem&(TNFe&)>(Item),
             [](TNFe& n) { Item(n).pDevol = 50; }),
        Caso("CamposObsContItem", CamposObsContItem,
             std::function<TobsItem&(TNFe&)>([](TNFe& n) -> TobsItem& { return Item(n).obsCont; }),
             [](TNFe& n) { Item(n).obsCont.xCampo = QStringLiteral("campo"); }),
        Caso("CamposObsFiscoItem", CamposObsFiscoItem,
             std::function<TobsItem&(TNFe&)>([](TNFe& n) -> TobsItem& { return Item(n).obsFisco; }),
             [](TNFe& n) { Item(n).obsFisco.xCampo = QStringLiteral("campo"); }),

        // the consumption-tax reform: the item
        Caso("CamposSeletivo", CamposSeletivo,
             std::function<Tseletivo&(TNFe&)>([](TNFe& n) -> Tseletivo& { return Reforma(n).seletivo; })),
        Caso("CamposImpSel", CamposImpSel,
             std::function<TgImpSel&(TNFe&)>([](TNFe& n) -> TgImpSel& { return Reforma(n).seletivo.gImpSel; }),
             [](TNFe& n) { Reforma(n).seletivo.gImpSel.vBCImpSel = 1; }),
        Caso("CamposIBSCBSSel", CamposIBSCBSSel, std::function<TIBSCBSSel&(TNFe&)>(Reforma)),
        Caso("CamposIBSCBS", CamposIBSCBS, std::function<TgIBSCBS&(TNFe&)>(IBSCBS)),
        Caso("CamposIBSUF", CamposIBSUF,
             std::function<TgIBSUF&(TNFe&)>([](TNFe& n) -> TgIBSUF& { return IBSCBS(n).gIBSUF; })),
        Caso("CamposIBSMun", CamposIBSMun,
             std::function<TgIBSMun&(TNFe&)>([](TNFe& n) -> TgIBSMun& { return IBSCBS(n).gIBSMun; })),
        Caso("CamposCBS", CamposCBS, std::function<TgCBS&(TNFe&)>([](TNFe& n) -> TgCBS& { return IBSCBS(n).gCBS; })),
        Caso("CamposDif", CamposDif,
             std::function<TgDif&(TNFe&)>([](TNFe& n) -> TgDif& { return IBSCBS(n).gCBS.gDif; })),
        Caso("CamposDevTrib", CamposDevTrib,
             std::function<TgDevTrib&(TNFe&)>([](TNFe& n) -> TgDevTrib& { return IBSCBS(n).gCBS.gDevTrib; })),
        Caso("CamposRed", CamposRed,
             std::function<TgRed&(TNFe&)>([](TNFe& n) -> TgRed& { return IBSCBS(n).gCBS.gRed; })),
        Caso("CamposDeson", CamposDeson,
             std::function<TgDeson&(TNFe&)>([](TNFe& n) -> TgDeson& { return IBSCBS(n).gCBS.gDeson; })),
        Caso("CamposCredPresOper", CamposCredPresOper, std::function<TgIBSCBS&(TNFe&)>(IBSCBS),
             [](TNFe& n) { IBSCBS(n).gIBSCredPres.pCredPres = 1; }),
        Caso("CamposCredPres", CamposCredPres,
             std::function<TgIBSCBSCredPres&(TNFe&)>(
                 [](TNFe& n) -> TgIBSCBSCredPres& { return IBSCBS(n).gIBSCredPres; })),
        Caso("CamposTribRegular", CamposTribRegular,
             std::function<TgTribRegular&(TNFe&)>([](TNFe& n) -> TgTribRegular& { return IBSCBS(n).gTribRegular; })),
        Caso("CamposTribCompraGov", CamposTribCompraGov,
             std::function<TgTribCompraGov&(TNFe&)>(
                 [](TNFe& n) -> TgTribCompraGov& { return IBSCBS(n).gTribCompraGov; })),
        Caso("CamposMono", CamposMono,
             std::function<TgIBSCBSMono&(TNFe&)>([](TNFe& n) -> TgIBSCBSMono& { return Reforma(n).gIBSCBSMono; })),

        // the consumption-tax reform: the totals
        Caso("CamposIBSCBSSelTot", CamposIBSCBSSelTot,
             std::function<TIBSCBSSelTot&(TNFe&)>([](TNFe& n) -> TIBSCBSSelTot& { return n.IBSCBSSelTot; })),
        Caso("CamposSelTot", CamposSelTot,
             std::function<TgSel&(TNFe&)>([](TNFe& n) -> TgSel& { return n.IBSCBSSelTot.gSel; })),
        Caso("CamposIBSTot", CamposIBSTot,
             std::function<TgIBS&(TNFe&)>([](TNFe& n) -> TgIBS& { return n.IBSCBSSelTot.gIBS; })),
        Caso("CamposIBSUFTot", CamposIBSUFTot,
             std::function<TgIBSUFTot&(TNFe&)>([](TNFe& n) -> TgIBSUFTot& { return n.IBSCBSSelTot.gIBS.gIBSUFTot; })),
        Caso("CamposIBSMunTot", CamposIBSMunTot,
             std::function<TgIBSMunTot&(TNFe&)>(
                 [](TNFe& n) -> TgIBSMunTot& { return n.IBSCBSSelTot.gIBS.gIBSMunTot; })),
        Caso("CamposCBSTot", CamposCBSTot,
             std::function<TgCBSTot&(TNFe&)>([](TNFe& n) -> TgCBSTot& { return n.IBSCBSSelTot.gCBS; })),
        Caso("CamposMonoTot", CamposMonoTot,
             std::function<TgMono&(TNFe&)>([](TNFe& n) -> TgMono& { return n.IBSCBSSelTot.gMono; })),

        // totals, transport, billing, payment
        Caso("CamposICMSTot", CamposICMSTot,
             std::function<TICMSTot&(TNFe&)>([](TNFe& n) -> TICMSTot& { return n.Total.ICMSTot; })),
        Caso("CamposISSQNtot", CamposISSQNtot,
             std::function<TISSQNtot&(TNFe&)>([](TNFe& n) -> TISSQNtot& { return n.Total.ISSQNtot; }),
             [](TNFe& n) { n.Total.ISSQNtot.vServ = 1; }),
        Caso("CamposRetTrib", CamposRetTrib,
             std::function<TretTrib&(TNFe&)>([](TNFe& n) -> TretTrib& { return n.Total.retTrib; })),
        Caso("CamposTransp", CamposTransp, std::function<TTransp&(TNFe&)>([](TNFe& n) -> TTransp& { return n.Transp; })),
        Caso("CamposTransporta", CamposTransporta,
             std::function<TTransporta&(TNFe&)>([](TNFe& n) -> TTransporta& { return n.Transp.Transporta; }),
             [](TNFe& n) { n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES"); }),
        Caso("CamposRetTransp", CamposRetTransp,
             std::function<TretTransp&(TNFe&)>([](TNFe& n) -> TretTransp& { return n.Transp.retTransp; }),
             [](TNFe& n) { n.Transp.retTransp.vServ = 1; }),
        Caso("CamposVeicTransp", CamposVeicTransp,
             std::function<TveicTransp&(TNFe&)>([](TNFe& n) -> TveicTransp& { return n.Transp.veicTransp; }),
             [](TNFe& n) { n.Transp.veicTransp.placa = QStringLiteral("ABC1234"); }),
        Caso("CamposReboque", CamposReboque,
             std::function<TReboqueCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TReboqueCollectionItem& { return Primeiro(n.Transp.Reboque); })),
        Caso("CamposVol", CamposVol,
             std::function<TVolCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TVolCollectionItem& { return Primeiro(n.Transp.Vol); })),
        Caso("CamposLacres", CamposLacres,
             std::function<TLacresCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TLacresCollectionItem& { return Primeiro(Primeiro(n.Transp.Vol).Lacres); })),
        Caso("CamposFat", CamposFat, std::function<TFat&(TNFe&)>([](TNFe& n) -> TFat& { return n.Cobr.Fat; })),
        Caso("CamposDup", CamposDup,
             std::function<TDupCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TDupCollectionItem& { return Primeiro(n.Cobr.Dup); })),
        Caso("CamposDetPag", CamposDetPag,
             std::function<TpagCollectionItem&(TNFe&)>([](TNFe& n) -> TpagCollectionItem& { return n.pag[0]; }),
             [](TNFe& n) {
                 // The payment is taken by index, so this case relies on PreencherNota leaving one
                 // in the note. Both fields are set for each row of the table, and the row under
                 // test replaces its own. The CamposPag case that follows returns the collection
                 // itself, because its rows are members of the collection and not of an entry.
                 n.pag[0].tpIntegra = tiPagIntegrado;
                 n.pag[0].UFPag = QStringLiteral("SP");
             }),
        Caso("CamposPag", CamposPag,
             std::function<TpagCollection&(TNFe&)>([](TNFe& n) -> TpagCollection& { return n.pag; })),

        // the groups that close infNFe
        Caso("CamposInfIntermed", CamposInfIntermed,
             std::function<TinfIntermed&(TNFe&)>([](TNFe& n) -> TinfIntermed& { return n.infIntermed; })),
        Caso("CamposInfAdic", CamposInfAdic,
             std::function<TInfAdic&(TNFe&)>([](TNFe& n) -> TInfAdic& { return n.InfAdic; })),
        Caso("CamposObsCont", CamposObsCont,
             std::function<TobsContCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TobsContCollectionItem& { return Primeiro(n.InfAdic.obsCont); })),
        Caso("CamposObsFisco", CamposObsFisco,
             std::function<TobsFiscoCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TobsFiscoCollectionItem& { return Primeiro(n.InfAdic.obsFisco); })),
        Caso("CamposProcRef", CamposProcRef,
             std::function<TprocRefCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TprocRefCollectionItem& { return Primeiro(n.InfAdic.procRef); })),
        Caso("CamposExporta", CamposExporta,
             std::function<TExporta&(TNFe&)>([](TNFe& n) -> TExporta& { return n.exporta; }),
             [](TNFe& n) { n.exporta.UFSaidaPais = QStringLiteral("SP"); }),
        Caso("CamposCompra", CamposCompra, std::function<TCompra&(TNFe&)>([](TNFe& n) -> TCompra& { return n.compra; })),
        Caso("CamposCana", CamposCana, std::function<Tcana&(TNFe&)>([](TNFe& n) -> Tcana& { return n.cana; }),
             [](TNFe& n) { n.cana.safra = QStringLiteral("2031"); }),
        Caso("CamposForDia", CamposForDia,
             std::function<TForDiaCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TForDiaCollectionItem& { return Primeiro(n.cana.fordia); }),
             [](TNFe& n) { n.cana.safra = QStringLiteral("2031"); }),
        Caso("CamposDeduc", CamposDeduc,
             std::function<TDeducCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TDeducCollectionItem& { return Primeiro(n.cana.deduc); }),
             [](TNFe& n) { n.cana.safra = QStringLiteral("2031"); }),
        Caso("CamposInfRespTec", CamposInfRespTec,
             std::function<TinfRespTec&(TNFe&)>([](TNFe& n) -> TinfRespTec& { return n.infRespTec; }),
             [](TNFe& n) { n.infRespTec.CNPJ = QStringLiteral("11444777000161"); }),
        Caso("CamposInfNFeSupl", CamposInfNFeSupl,
             std::function<TinfNFeSupl&(TNFe&)>([](TNFe& n) -> TinfNFeSupl& { return n.infNFeSupl; }),
             [](TNFe& n) { n.infNFeSupl.qrCode = QStringLiteral("https://qr"); }, 65),
        Caso("CamposDefensivo", CamposDefensivo,
             std::function<TdefensivoCollectionItem&(TNFe&)>(
                 [](TNFe& n) -> TdefensivoCollectionItem& { return Primeiro(n.agropecuario.defensivo); })),
        Caso("CamposGuiaTransito", CamposGuiaTransito,
             std::function<TguiaTransito&(TNFe&)>(
                 [](TNFe& n) -> TguiaTransito& { return n.agropecuario.guiaTransito; }),
             [](TNFe& n) { n.agropecuario.guiaTransito.tpGuia = tpgGTA; }),
    };
}

// A number row set to one: what opens an optional block or a row written only with another.
void Um(const TCampoNFe<TICMS>& c, TICMS& icms) {
    // get_if gives null when the variant holds another type, so at most one of these two lines
    // acts, and a text, date or code row is left as it was. `*d` is the pointer to member and
    // `icms.*` applies it, which is why two stars stand together.
    if (const auto* d = std::get_if<double TICMS::*>(&c.membro)) icms.** d = 1;
    if (const auto* i = std::get_if<int TICMS::*>(&c.membro)) icms.** i = 1;
}

// Each form of the ICMS group, under its first situation: every row the writer takes, its
// block (and the substitution an FCP belongs to) opened where optional and the row it goes
// with given a value; the situation's own code is the form's and is looked for as it stands.
TCaso CasoICMS() {
    // This can't go through Caso, since whether a row is written depends on the form it belongs to
    // as well as on the layout. The same tag is checked again under each form that lists it. The
    // name given here is a label for the failure text; it doesn't begin with Campos, so it stands
    // for none of the tables the test looks up in the header.
    return {"FormasICMS", [] {
                QStringList faltando;
                for (const TFormaICMS& forma : FormasICMS())
                    for (const TCampoICMS& linha : forma.campos) {
                        if (!Escrita(linha.campo, 4.00)) continue;
                        TNFe nota;
                        qelt::test::PreencherNota(nota, 55);
                        TICMS& icms = nota.Det[0].Imposto.ICMS;
                        // Drops the ICMS that PreencherNota filled in, so the optional blocks of
                        // the form are opened by the values set below and not by leftovers.
                        icms = {};
                        QString situacao;
                        // A form is known by its CST list or, when that is empty, by its CSOSN
                        // list, so each form needs at least one entry in one of the two. The code
                        // chosen also goes into the failure text, because a tag alone wouldn't say
                        // which form lacks it.
                        if (!forma.CST.empty()) {
                            icms.CST = forma.CST.front();
                            situacao = QStringLiteral("CST ") + CSTICMSToStr(icms.CST);
                        } else {
                            // CSOSN codes belong to issuers under Simples Nacional, so the
                            // issuer's tax regime is changed along with the code. It is a field of
                            // the issuer and not of the ICMS group, so the reset above doesn't
                            // touch it.
                            nota.Emit.CRT = crtSimplesNacional;
                            icms.CSOSN = forma.CSOSN.front();
                            situacao = QStringLiteral("CSOSN ") + CSOSNIcmsToStr(icms.CSOSN);
                        }
                        // an FCP goes with the substitution it belongs to
                        const TBlocoICMS dono = linha.bloco == biFcpSt      ? biSt
                                                : linha.bloco == biFcpStRet ? biRetido
                                                                            : linha.bloco;
                        // Sets to 1 the rows marked as opening the line's own block or the block
                        // it depends on. For a line in biFcpSt that means the opening rows of both
                        // biFcpSt and biSt; for one in biSt the two are the same block. The line
                        // itself may be among them, which does no harm, as DarValor gives it its
                        // final value further down.
                        for (const TCampoICMS& outra : forma.campos)
                            if ((outra.bloco == linha.bloco || outra.bloco == dono) && outra.abre)
                                Um(outra.campo, icms);
                        // `quando` is the name of the row this one is written with, or null. It is
                        // looked up in the full ICMS table, not in the form's rows, and goes
                        // through Um, so it has an effect only if it names a number row.
                        if (linha.quando) Um(CampoNFe(CamposICMS(), QString::fromLatin1(linha.quando)), icms);
                        const QString tag = QRegularExpression::escape(linha.campo.Tag());
                        // For the situation row DarValor must not run at all: it would change the
                        // code, and with it the form being checked. The conditional evaluates just
                        // one side, so the group stays as set and the element alone is looked for.
                        // For the other rows this is the last change made to the group, after the
                        // opening values.
                        const QRegularExpression padrao(linha.bloco == biSituacao
                                                            ? QStringLiteral("<%1>[^<]*</%1>").arg(tag)
                                                            : DarValor(linha.campo, icms));
                        TNFeW w(nota);
                        try {
                            w.GerarXml();
                        } catch (const std::exception& e) {
                            // Handled as in Caso, with the situation put before the tag so that
                            // the same tag failing under two forms gives two distinct entries.
                            faltando << situacao + u' ' + linha.campo.Tag() + QStringLiteral(" (") +
                                            QString::fromUtf8(e.what()) + u')';
                            continue;
                        }
                        const QString& xml = w.Gerador.ArquivoFormatoXML;
                        if (!padrao.match(xml).hasMatch())
                            faltando << situacao + u' ' + linha.campo.Tag() +
                                            Encontrados(xml, linha.campo.Tag());
                    }
                return faltando;
            }};
}

// The tables the note's writer does not write: the authorisation's protocol is the
// authority's, kept as it came.
const QSet<QString> kForaDoEscritor{QStringLiteral("CamposProtNFe")};

} // namespace

// Two checks in one test. The first runs the cases and reports the rows missing from the XML; the
// second reads the header's text and reports tables that no case names. The second is what makes a
// newly declared table fail here until it gets a case or a place in kForaDoEscritor.
TEST(LinhasEscritas, EveryRowOfEveryTableIsWrittenOrMarkedAsNotWritten) {
    std::vector<TCaso> casos = Casos();
    casos.push_back(CasoICMS());
    for (const TCaso& caso : casos) {
        // The notes are filled and written during this call, one for each row checked. EXPECT is
        // used and not ASSERT, so a table with missing rows doesn't stop the ones after it, and a
        // single run lists them all.
        const QStringList faltando = caso.faltando();
        EXPECT_TRUE(faltando.isEmpty())
            << caso.tabela << ": linhas nem escritas nem marcadas como não escritas: "
            << faltando.join(QStringLiteral(", ")).toStdString();
    }
    // a table the header declares and no case takes would go unchecked
    const QString cabecalho = QString::fromUtf8(
        qelt::test::ReadFile(qelt::test::SourceDir() + QStringLiteral("/src/fiscal/nfe/campos/CamposNFe.h")));
    // Starts from the tables the writer leaves out, so they count as accounted for, and then gains
    // the name of each case.
    QSet<QString> comCaso = kForaDoEscritor;
    for (const TCaso& caso : casos)
        comCaso.insert(QLatin1String(caso.tabela));
    // `[^>]+>+` copes with a nested template argument: in TTabelaNFe<TLocal<TRetirada>>& the first
    // part takes "TLocal<TRetirada" and the second both closing brackets. The name after "& " is
    // captured. A table has to be declared in this form, with one space after the ampersand and
    // empty parentheses, for the check to see it.
    static const QRegularExpression declarada(QStringLiteral("TTabelaNFe<[^>]+>+& (Campos\\w+)\\(\\);"));
    for (const auto& m : declarada.globalMatch(cabecalho))
        EXPECT_TRUE(comCaso.contains(m.captured(1))) << m.captured(1).toStdString() << " não tem caso";
}
