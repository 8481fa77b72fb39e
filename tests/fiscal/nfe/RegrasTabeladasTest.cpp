// The local rules that share one check across fields: each note total against the sum of
// its items, and the three checks of the item's GTIN and of its taxable unit's GTIN.
#include "fiscal/nfe/RegrasNegocios.h"
#include "xml/NotaTeste.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// The tests here start from a note that fires no rule, damage one value, and look for the matching
// rule code in the lines returned by RegrasQueDisparam. NotaLimpa makes that note for model 55 or
// 65, Contexto fixes the state, environment and clock, and Dispara searches the answer. Damage is
// done after NotaLimpa, so the key has already been built and the changed value is the sole
// difference from the baseline. The first test proves the baseline silent for both models before
// it trusts any later result.
TContextoRegras Contexto() {
    TContextoRegras c;
    c.UFCodigo = 35;
    c.Ambiente = taProducao;
    c.Agora = QDateTime(QDate(2026, 3, 10), QTime(10, 16, 0));
    return c;
}

// A note no rule refuses, its key built by the writer.
void NotaLimpa(TNFe& n, int modelo) {
    qelt::test::PreencherNota(n, modelo);
    n.Emit.CNPJCPF = QStringLiteral("11222333000181");
    n.Emit.IE = QStringLiteral("110042490114");
    n.Ide.cNF = 48213906;
    if (modelo == 65) n.Dest.indIEDest = inNaoContribuinte;
    if (modelo == 65) n.pag.vTroco = 50 - 21;
    // Both GTIN fields of an item get the same text, because rules 885 and 886 fire when just one
    // of the two says SEM GTIN.
    for (int i = 0; i < n.Det.Count(); ++i)
        n.Det[i].Prod.cEAN = n.Det[i].Prod.cEANTrib = QStringLiteral("SEM GTIN");
    // The generated XML is not used; the writer runs for the key it leaves in the note. An NF-e
    // key contains the issuer's CNPJ and cNF, so both must be set above this point.
    TNFeW w(n);
    w.GerarXml();
}

// The hyphen is part of the match, so a code is compared whole: "53" would not match a line
// starting with "532-".
bool Dispara(const QStringList& linhas, const char* codigo) {
    for (const QString& l : linhas)
        if (l.startsWith(QLatin1String(codigo) + u'-')) return true;
    return false;
}

struct TCaso {
    const char* codigo;
    // Receives a finished note and changes one total, leaving the items alone.
    std::function<void(TNFe&)> quebrar;
    bool tambemNFCe; // fires for model 65 as well
};

TEST(RegrasTabeladas, CadaTotalEContraASomaDosItens) {
    for (int modelo : {55, 65}) {
        TNFe n;
        NotaLimpa(n, modelo);
        // A null QString equals an empty one, so this passes when no line came back. It is an
        // ASSERT because the table below means nothing if the baseline already fires.
        ASSERT_EQ(RegrasQueDisparam(n, Contexto()).join(u'\n'), QString()) << modelo;
    }
    // Adding 1 to a total while the items stay as they were puts the two sides exactly 1.00 apart,
    // far beyond any tolerance.
    const TCaso casos[] = {
        {"532", [](TNFe& n) { n.Total.ICMSTot.vICMS += 1; }, true},
        {"795", [](TNFe& n) { n.Total.ICMSTot.vICMSDeson += 1; }, true},
        {"533", [](TNFe& n) { n.Total.ICMSTot.vBCST += 1; }, true},
        {"534", [](TNFe& n) { n.Total.ICMSTot.vST += 1; }, true},
        {"535", [](TNFe& n) { n.Total.ICMSTot.vFrete += 1; }, true},
        {"536", [](TNFe& n) { n.Total.ICMSTot.vSeg += 1; }, true},
        {"537", [](TNFe& n) { n.Total.ICMSTot.vDesc += 1; }, true},
        {"601", [](TNFe& n) { n.Total.ICMSTot.vII += 1; }, true},
        {"538", [](TNFe& n) { n.Total.ICMSTot.vIPI += 1; }, true},
        {"602", [](TNFe& n) { n.Total.ICMSTot.vPIS += 1; }, true},
        {"603", [](TNFe& n) { n.Total.ICMSTot.vCOFINS += 1; }, true},
        {"604", [](TNFe& n) { n.Total.ICMSTot.vOutro += 1; }, true},
        {"608", [](TNFe& n) { n.Total.ISSQNtot.vPIS += 1; }, true},
        {"609", [](TNFe& n) { n.Total.ISSQNtot.vCOFINS += 1; }, true},
        {"861", [](TNFe& n) { n.Total.ICMSTot.vFCP += 1; }, true},
        {"685", [](TNFe& n) { n.Total.ICMSTot.vTotTrib += 1; }, true},
        // the NF-e's alone
        {"862", [](TNFe& n) { n.Total.ICMSTot.vFCPST += 1; }, false},
        {"859", [](TNFe& n) { n.Total.ICMSTot.vFCPSTRet += 1; }, false},
        {"863", [](TNFe& n) { n.Total.ICMSTot.vIPIDevol += 1; }, false},
        {"564", [](TNFe& n) { n.Total.ICMSTot.vProd += 1; }, true},
    };
    for (const TCaso& c : casos)
        for (int modelo : {55, 65}) {
            TNFe n;
            NotaLimpa(n, modelo);
            c.quebrar(n);
            const QStringList linhas = RegrasQueDisparam(n, Contexto());
            // Silence is checked as well as firing: 862 must appear for model 55 and must not for
            // model 65. Other rules may fire on the same change, since only the row's own code is
            // looked up.
            EXPECT_EQ(Dispara(linhas, c.codigo), modelo == 55 || c.tambemNFCe)
                << c.codigo << " modelo " << modelo << ": " << linhas.join(u'\n').toStdString();
        }
    // the products' total allows up to 0.009; every total is compared in ten-thousandths
    TNFe quase;
    NotaLimpa(quase, 55);
    quase.Total.ICMSTot.vProd += 0.009;
    // 0.00001 is a tenth of a ten-thousandth, so it vanishes at the precision of the comparison
    // and 531 stays quiet.
    quase.Total.ICMSTot.vBC += 0.00001;
    const QStringList linhas = RegrasQueDisparam(quase, Contexto());
    EXPECT_FALSE(Dispara(linhas, "564")) << linhas.join(u'\n').toStdString();
    EXPECT_FALSE(Dispara(linhas, "531")) << linhas.join(u'\n').toStdString();
    // the note's total against what composes it: one cent off either way is refused, 0,009 is
    // within the tolerance
    const struct {
        double diferenca;
        bool dispara;
    } totais[] = {{0.01, true}, {-0.01, true}, {0.009, false}, {0.10, true}};
    for (const auto& t : totais)
        for (int modelo : {55, 65}) {
            TNFe n;
            NotaLimpa(n, modelo);
            n.Total.ICMSTot.vNF += t.diferenca;
            const QStringList l = RegrasQueDisparam(n, Contexto());
            EXPECT_EQ(Dispara(l, "610"), t.dispara) << t.diferenca << " modelo " << modelo;
        }
}

TEST(RegrasTabeladas, GTINDoItemEDaUnidadeTributavel) {
    const QString valido = QStringLiteral("7891000315507");
    // The first twelve digits weighted 1, 3, 1, 3 and so on add up to 73, and 80 - 73 gives 7. The
    // valid code ends in 7, this one in 8.
    const QString digitoErrado = QStringLiteral("7891000315508");
    // In a GTIN-8 the first digit weighs 3: 2 x 3 = 6 and 10 - 6 = 4, so the final 4 is right and
    // only the prefix can be refused.
    const QString prefixoRestrito = QStringLiteral("20000004"); // right check digit, internal use
    struct Caso {
        QString cEAN, cEANTrib;
        std::vector<const char*> disparam, naoDisparam;
    };
    // The rules come in pairs, one for cEAN and its twin for cEANTrib: 611 and 612 for the check
    // digit, 882 and 884 for the prefix, 885 and 886 for a code present on one side only. Each row
    // names the twin under naoDisparam, so a check reading the wrong field is caught.
    const Caso casos[] = {
        {valido, valido, {}, {"611", "612", "882", "884", "885", "886"}},
        {digitoErrado, valido, {"611"}, {"612", "885", "886"}},
        {valido, digitoErrado, {"612"}, {"611", "885", "886"}},
        {prefixoRestrito, valido, {"882"}, {"611", "884"}},
        {valido, prefixoRestrito, {"884"}, {"612", "882"}},
        {valido, QStringLiteral("SEM GTIN"), {"885"}, {"886", "611"}},
        {QStringLiteral("SEM GTIN"), valido, {"886"}, {"885", "612"}},
    };
    for (const Caso& c : casos) {
        TNFe n;
        NotaLimpa(n, 55);
        n.Det[0].Prod.cEAN = c.cEAN;
        n.Det[0].Prod.cEANTrib = c.cEANTrib;
        const QStringList linhas = RegrasQueDisparam(n, Contexto());
        const std::string texto = (c.cEAN + u'/' + c.cEANTrib + u'\n' + linhas.join(u'\n')).toStdString();
        for (const char* codigo : c.disparam)
            EXPECT_TRUE(Dispara(linhas, codigo)) << codigo << " " << texto;
        for (const char* codigo : c.naoDisparam)
            EXPECT_FALSE(Dispara(linhas, codigo)) << codigo << " " << texto;
    }
}

} // namespace
