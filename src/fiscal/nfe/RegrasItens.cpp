// Table E of the local rules: the rules of each item, and the sums the total rules read.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/RegrasNegocios.h"

#include <cmath>

namespace qelt::fiscal::nfe {

namespace {

// Holds the item rules as tables, each row pairing a rejection code with a test and the start of
// its message. A test reads the item and its note through TEstadoItem, changes nothing, and
// returns how many times the rule fires, 0 meaning the item passes. The tables are split by where
// they apply: NFC-e items, all items, and layout 4 items in two parts. SomarItem is the one
// function here that writes state, adding an item's amounts to the sums in TEstadoRegras.
bool IgualComTolerancia(double a, double b, double t) {
    // Rounding to nine places removes binary noise before the comparison. 1.01 - 1.00 comes out as
    // 0.010000000000000009, which would exceed a tolerance of 0.01; rounded, it is exactly 0.01
    // and passes.
    return std::round(std::fabs(a - b) * 1e9) / 1e9 <= t;
}

// An empty code and the literal SEM GTIN both count as not given, so the digit and prefix checks
// pass over them.
bool GTINInformado(const QString& gtin) {
    return !gtin.trimmed().isEmpty() && gtin != QLatin1String("SEM GTIN");
}

bool SemGTIN(const QString& gtin) {
    const QString t = gtin.trimmed();
    return t.isEmpty() || t == QLatin1String("SEM GTIN");
}

const TProd& Prod(const TEstadoItem& e) {
    return e.Det.Prod;
}

const TImposto& I(const TEstadoItem& e) {
    return e.Det.Imposto;
}

// The same three checks of the item's GTIN and of its taxable unit's GTIN.
template <QString TProd::*Gtin> int GTINInvalido(const TEstadoItem& e) {
    // The field is a template argument, so each GTIN field gets a function of its own that can
    // stand in a table row without further parameters.
    const QString& g = Prod(e).*Gtin;
    return Dispara(GTINInformado(g) && !ValidarGTIN(g));
}
template <QString TProd::*Gtin> int PrefixoGTINInvalido(const TEstadoItem& e) {
    const QString& g = Prod(e).*Gtin;
    return Dispara(GTINInformado(g) && !ValidarPrefixoGTIN(g));
}
template <QString TProd::*Gtin, QString TProd::*Par> int GTINSemOPar(const TEstadoItem& e) {
    // Fires when the first field has a code and the second has none. Rules 885 and 886 use it in
    // opposite directions, so a code on either side demands one on the other.
    return Dispara(GTINInformado(Prod(e).*Gtin) && SemGTIN(Prod(e).*Par));
}

const char* const kCFOPsNFCe[] = {"5101", "5102", "5103", "5104", "5115",
                                  "5405", "5656", "5667", "5933", "5949"};

} // namespace

// Turns an amount into whole ten-thousandths, so that sums and equality tests are exact: 0.1 and
// 0.2 become 1000 and 2000 and add up to 3000, where the doubles would not give exactly 0.3.
// Digits beyond the fourth decimal are rounded, halves away from zero.
qint64 Fixo4(double v) {
    return std::llround(v * 10000);
}

// The table is built on the first call and the same one is returned from then on, so references to
// it stay valid.
const std::vector<TRegraItem>& RegrasItemNFCe() {
    static const std::vector<TRegraItem> t = {
        {383,
         [](const TEstadoItem& e) {
             const auto c = I(e).ICMS.CSOSN;
             return Dispara(c == csosn101 || c == csosn201 || c == csosn202 || c == csosn203);
         },
         "383-Rejeição: NFC-e Item com CSOSN indevido [nItem: "},
        {766,
         [](const TEstadoItem& e) {
             // CST 51 matches here and also in rule 740 below.
             const auto c = I(e).ICMS.CST;
             return Dispara(c == cst10 || c == cst30 || c == cst50 || c == cst51 || c == cst70);
         },
         "766-Rejeição: NFC-e Item com CST indevido [nItem: "},
        // the whole CFOP against each allowed code: "510" is no allowed code
        {725,
         [](const TEstadoItem& e) {
             // Punctuation is dropped first, so 5.102 is compared as 5102. An item without a CFOP
             // matches no entry and fires the rule.
             const QString cfop = SomenteDigitos(Prod(e).CFOP);
             for (const char* c : kCFOPsNFCe)
                 if (cfop == QLatin1String(c)) return 0;
             return 1;
         },
         "725-Rejeição: NFC-e com CFOP inválido [nItem: "},
        {774, [](const TEstadoItem& e) { return Dispara(Prod(e).IndTot == itNaoSomaTotalNFe); },
         "774-Rejeição: NFC-e com indicador de item não participante do total [nItem: "},
        {736, [](const TEstadoItem& e) { return Dispara(!Prod(e).veicProd.chassi.isEmpty()); },
         "736-Rejeição: NFC-e com grupo de Veículos novos [nItem: "},
        {738, [](const TEstadoItem& e) { return Dispara(Prod(e).arma.Count() > 0); },
         "738-Rejeição: NFC-e com grupo de Armamentos [nItem: "},
        {348, [](const TEstadoItem& e) { return Dispara(!Prod(e).nRECOPI.isEmpty()); },
         "348-Rejeição: NFC-e com grupo RECOPI [nItem: "},
        {740, [](const TEstadoItem& e) { return Dispara(I(e).ICMS.CST == cst51); },
         "740-Rejeição: NFC-e com CST 51-Diferimento [nItem: "},
        {741,
         [](const TEstadoItem& e) {
             return Dispara(I(e).ICMS.CST == cstPart10 || I(e).ICMS.CST == cstPart90);
         },
         "741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: "},
        {742,
         [](const TEstadoItem& e) {
             const TIPI& i = I(e).IPI;
             // One filled field is enough to count as an IPI group. The amounts are compared with
             // zero by inequality, so a negative one counts too.
             return Dispara(!i.cEnq.isEmpty() || i.vBC != 0 || i.qUnid != 0 || i.vUnid != 0 || i.pIPI != 0 ||
                            i.vIPI != 0);
         },
         "742-Rejeição: NFC-e com grupo do IPI [nItem: "},
        {743,
         [](const TEstadoItem& e) {
             const TII& i = I(e).II;
             // A CFOP starting with 3 fires the rule even when all the import tax amounts are
             // zero.
             return Dispara(i.vBc > 0 || i.vDespAdu > 0 || i.vII > 0 || i.vIOF > 0 ||
                            Prod(e).CFOP.startsWith(u'3'));
         },
         "743-Rejeição: NFC-e com grupo do II [nItem: "},
        {746,
         [](const TEstadoItem& e) {
             const TPISST& i = I(e).PISST;
             return Dispara(i.vBc > 0 || i.pPis > 0 || i.qBCProd > 0 || i.vAliqProd > 0 || i.vPIS > 0);
         },
         "746-Rejeição: NFC-e com grupo do PIS-ST [nItem: "},
        {749,
         [](const TEstadoItem& e) {
             const TCOFINSST& i = I(e).COFINSST;
             return Dispara(i.vBC > 0 || i.pCOFINS > 0 || i.qBCProd > 0 || i.vAliqProd > 0 || i.vCOFINS > 0);
         },
         "749-Rejeição: NFC-e com grupo da COFINS-ST [nItem: "},
    };
    return t;
}

const std::vector<TRegraItem>& RegrasItemTodos() {
    static const std::vector<TRegraItem> t = {
        {629,
         [](const TEstadoItem& e) {
             // Checked on normal notes only, with one cent of slack for rounding. 3 units at 3.333
             // make 9.999, so a vProd of 10.00 passes and 9.98 fires.
             return Dispara(e.Nota.NFe.Ide.finNFe == fnNormal &&
                            !IgualComTolerancia(Prod(e).vProd, Prod(e).vUnCom * Prod(e).qCom, 0.01));
         },
         "629-Rejeição: Valor do Produto difere do produto Valor Unitário de Comercialização e Quantidade "
         "Comercial [nItem: "},
        {630,
         [](const TEstadoItem& e) {
             // The same comparison in the taxable unit. Both rules measure against the one vProd,
             // so the two pairs of price and quantity must each lead to it.
             return Dispara(e.Nota.NFe.Ide.finNFe == fnNormal &&
                            !IgualComTolerancia(Prod(e).vProd, Prod(e).vUnTrib * Prod(e).qTrib, 0.01));
         },
         "630-Rejeição: Valor do Produto difere do produto Valor Unitário de Tributação e Quantidade "
         "Tributável [nItem: "},
        {528,
         [](const TEstadoItem& e) {
             const TICMS& c = I(e).ICMS;
             const bool cst = c.CST == cst00 || c.CST == cst10 || c.CST == cst20 || c.CST == cst70;
             // pICMS is a percentage: 18 on a base of 150.00 gives 27.00, so a vICMS of 27.01
             // passes and 27.02 fires. Items with a CST other than the four above are not
             // compared.
             return Dispara(cst && e.Nota.NFe.Ide.finNFe == fnNormal &&
                            !IgualComTolerancia(c.vICMS, c.pICMS / 100 * c.vBC, 0.01));
         },
         "528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: "},
        {625,
         [](const TEstadoItem& e) {
             return Dispara(I(e).ICMS.motDesICMS == mdiSuframa && e.Nota.NFe.Dest.ISUF.isEmpty());
         },
         "625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM [nItem: "},
        {530,
         [](const TEstadoItem& e) {
             const TISSQN& s = I(e).ISSQN;
             // A single ISSQN field in use is enough to require the issuer's municipal
             // registration.
             return Dispara(e.Nota.NFe.Emit.IM.isEmpty() && (s.vBC > 0 || s.vAliq > 0 || s.vISSQN > 0 ||
                                                             s.cMunFG > 0 || !s.cListServ.isEmpty()));
         },
         "530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal [nItem: "},
        {287,
         [](const TEstadoItem& e) {
             const int c = I(e).ISSQN.cMunFG;
             // Zero means no municipality was given and passes; only a code that is present has
             // its digit checked.
             return Dispara(c > 0 && !ValidarCodigoMunicipio(c));
         },
         "287-Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: "},
    };
    return t;
}

const std::vector<TRegraItem>& RegrasItemV4AteCombustivel() {
    static const std::vector<TRegraItem> t = {
        {611, GTINInvalido<&TProd::cEAN>, "611-Rejeição: GTIN (cEAN) inválido [nItem: "},
        {882, PrefixoGTINInvalido<&TProd::cEAN>, "882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: "},
        {885, GTINSemOPar<&TProd::cEAN, &TProd::cEANTrib>,
         "885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável [nItem: "},
        {612, GTINInvalido<&TProd::cEANTrib>,
         "612-Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: "},
        {884, PrefixoGTINInvalido<&TProd::cEANTrib>,
         "884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: "},
        {886, GTINSemOPar<&TProd::cEANTrib, &TProd::cEAN>,
         "886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN [nItem: "},
        {889, [](const TEstadoItem& e) { return Dispara(Prod(e).cEAN.trimmed().isEmpty()); },
         "889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: "},
        {879,
         [](const TEstadoItem& e) {
             // This rule asks only for the presence of the manufacturer's CNPJ; rule 489 next
             // checks the number itself, and passes when it is empty.
             return Dispara(Prod(e).indEscala == ieNaoRelevante && Prod(e).CNPJFab.isEmpty());
         },
         "879-Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ do Fabricante "
         "[nItem: "},
        {489,
         [](const TEstadoItem& e) {
             return Dispara(!Prod(e).CNPJFab.isEmpty() && !ValidarCNPJ(Prod(e).CNPJFab));
         },
         "489-Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: "},
        {854,
         [](const TEstadoItem& e) {
             // The unit is compared without regard to case, so "kg" is accepted for this product.
             return Dispara(Prod(e).comb.cProdANP == 210203001 &&
                            Prod(e).uTrib.toUpper() != QLatin1String("KG"));
         },
         "854-Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado [nItem: "},
    };
    return t;
}

// Rules 877 and 870 run per batch inside the engine (both for one batch before the next);
// their rows here give the engine their predicates through the batch index.
const std::vector<TRegraItem>& RegrasItemV4Restantes() {
    static const std::vector<TRegraItem> t = {
        {873,
         [](const TEstadoItem& e) {
             const TIde& ide = e.Nota.NFe.Ide;
             static const QStringList cfops = {QStringLiteral("5922"), QStringLiteral("6922"),
                                               QStringLiteral("5118"), QStringLiteral("6118"),
                                               QStringLiteral("5119"), QStringLiteral("6119"),
                                               QStringLiteral("5120"), QStringLiteral("6120")};
             // An item is examined only when it has no batch data and belongs to an outgoing
             // normal, credit or debit note. Internet and telesales operations and the CFOPs
             // listed above are exempt.
             const bool condicao =
                 Prod(e).rastro.Count() == 0 &&
                 (ide.finNFe == fnNormal || ide.finNFe == fnCredito || ide.finNFe == fnDebito) &&
                 ide.indPres != pcInternet && ide.indPres != pcTeleatendimento &&
                 !cfops.contains(Prod(e).CFOP) && ide.tpNF == tnSaida;
             if (!condicao) return 0;
             int n = 0;
             for (int i = 0; i < Prod(e).med.Count(); ++i)
                 if (!Prod(e).med[i].cProdANVISA.isEmpty()) ++n;
             // Counts medicines, not items: with three entries, one of them without cProdANVISA,
             // the rule fires twice for the same item.
             return n;
         },
         "873-Rejeição: Operação com medicamentos e não informado os campos de rastreabilidade [nItem: "},
        {461,
         [](const TEstadoItem& e) {
             const TComb& c = Prod(e).comb;
             // The counterpart of rule 855: the three percentages belong to this one product, and
             // any of them above zero on another product fires.
             return Dispara(c.cProdANP != 210203001 && (c.pGLP > 0 || c.pGNn > 0 || c.pGNi > 0));
         },
         "461-Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para produto diferente "
         "de GLP "
         "[nItem: "},
        {855,
         [](const TEstadoItem& e) {
             const TComb& c = Prod(e).comb;
             // 100 percent is 1000000 in ten-thousandths. 60.5, 30 and 9.5 become 605000, 300000
             // and 95000 and pass; comparing the doubles could fail on a rounding residue. Three
             // zero percentages fire the rule as well.
             return Dispara(c.cProdANP == 210203001 &&
                            Fixo4(c.pGLP) + Fixo4(c.pGNn) + Fixo4(c.pGNi) != 1000000);
         },
         "855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de 100 "
         "[nItem: "},
    };
    return t;
}

// Adds one item to the running sums, so it must run exactly once per item and before the sums are
// read; a second call would count the item twice. `servico` sends PIS and COFINS to the service
// sums instead of the goods ones.
void SomarItem(TEstadoRegras& e, const TDetCollectionItem& d, bool servico) {
    TSomasRegras& s = e.Somas;
    const TImposto& i = d.Imposto;
    const TProd& p = d.Prod;
    s.vTotTrib += Fixo4(i.vTotTrib);
    s.vFrete += Fixo4(p.vFrete);
    s.vSeg += Fixo4(p.vSeg);
    s.vOutro += Fixo4(p.vOutro);
    s.vDesc += Fixo4(p.vDesc);
    s.vII += Fixo4(i.II.vII);
    s.vIPI += Fixo4(i.IPI.vIPI);
    s.vIPIDevol += Fixo4(d.vIPIDevol);
    s.vICMSDeson += Fixo4(i.ICMS.vICMSDeson);
    (servico ? s.vPISServ : s.vPIS) += Fixo4(i.PIS.vPIS);
    (servico ? s.vCOFINSServ : s.vCOFINS) += Fixo4(i.COFINS.vCOFINS);
    // The amounts above are summed for every item; those in this block only for items marked as
    // part of the note's total.
    if (p.IndTot == itSomaTotalNFe) {
        s.vBC += Fixo4(i.ICMS.vBC);
        s.vICMS += Fixo4(i.ICMS.vICMS);
        s.vBCST += Fixo4(i.ICMS.vBCST);
        s.vICMSST += Fixo4(i.ICMS.vICMSST);
        s.vFCP += Fixo4(i.ICMS.vFCP);
        s.vFCPST += Fixo4(i.ICMS.vFCPST);
        s.vFCPSTRet += Fixo4(i.ICMS.vFCPSTRet);
        s.vICMSMonoReten += Fixo4(i.ICMS.vICMSMonoReten);
        // The PIS-ST amount, like the COFINS-ST one below, enters only when its own indicator says
        // it composes the total.
        if (i.PISST.indSomaPISST == ispPISSTCompoe) s.vPISST += Fixo4(i.PISST.vPIS);
        if (i.COFINSST.indSomaCOFINSST == iscCOFINSSTCompoe) s.vCOFINSST += Fixo4(i.COFINSST.vCOFINS);
        // A service item's value stays out of the product sum, except on an adjustment note, where
        // it is added like any other.
        if (!servico || e.NFe.Ide.finNFe == fnAjuste) s.vProd += Fixo4(p.vProd);
    }
    // These two flags are only ever raised here: a single item with direct billing, or with a CFOP
    // starting with 3, marks the whole note, and later items don't clear it.
    if (p.veicProd.tpOP == toFaturamentoDireto) s.FaturamentoDireto = true;
    if (p.CFOP.startsWith(u'3')) s.Importacao = true;
}

} // namespace qelt::fiscal::nfe
