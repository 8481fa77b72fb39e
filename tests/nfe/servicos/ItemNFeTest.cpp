/*
 * Checks how an item is filled from its product: ICMS rate, CFOP, bar code, total and tax relief.
 * Most tests call the functions directly on rows in memory: NovoItem gives the starting row, and
 * AplicaProduto or BuscaProduto completes it from the product and a context holding the note's
 * CFOP, both states and a rate function. The last test takes the same path through
 * TServicoNFe::ProdutoDoItem, with product, states and rates read from the database.
 */
#include "nfe/ItemNFe.h"
#include "NFeFixture.h"

using namespace qelt;
using nfe::TLinhaNFe;

namespace {

// ICMS table: PA→PA 17, PA→SP 7.
double Icms(const QString& o, const QString& d) {
    if (o == "PA" && d == "PA") return 17;
    if (o == "PA" && d == "SP") return 7;
    return 0;
}

// The product's rates, 18 and 12, differ from the 17 and 7 of the table above, so the rate that
// reaches the item tells which source was used.
TLinhaNFe Produto(const QString& cst, const QString& cstExterno, const QString& csosn = "102") {
    TLinhaNFe p;
    p.Set("PR_VENDA", 10.0);
    p.Set("UNIDADE", "UN");
    p.Set("ALIQ_ICM", 18.0);
    p.Set("ALIQ_ICMS_EXTERNO", 12.0);
    p.Set("CSTICMS", cst);
    p.Set("CST_EXTERNO", cstExterno);
    p.Set("CSOSN", csosn);
    p.Set("CSOSN_EXTERNO", csosn);
    p.Set("CODBARRA", "7891000100103");
    p.Set("CSTS", "01");
    p.Set("TIPO", "PRODUTO");
    return p;
}

} // namespace

TEST(ItemNFe, DerivacaoDoProduto) {
    struct Caso {
        const char* nome;
        QString cst, cstExterno, csosn, ufCliente, cfopNota;
        double aliquota;
        QString cfop;
    };
    // Within PA the product's 18 is used, not the table's 17. To SP the table's 7 wins, unless the
    // external CST is 060, which brings the product's 12. Without a CFOP on the note, CST 060 or
    // CSOSN 500 leads to 5405, while CST 260 with CSOSN 102 stays at 5102, so the origin digit
    // matters.
    const Caso casos[] = {
        {"mesmo estado", "000", "000", "102", "PA", "5102", 18, "5102"},
        {"outro estado: a tabela vence", "000", "000", "102", "SP", "6102", 7, "6102"},
        {"outro estado com ST: a aliquota externa", "000", "060", "102", "SP", "6102", 12, "6102"},
        {"isento", "041", "041", "102", "PA", "5102", 0, "5102"},
        {"sem CFOP na nota, ST", "060", "060", "102", "PA", "", 18, "5405"},
        {"sem CFOP na nota, CSOSN 500", "260", "260", "500", "PA", "", 18, "5405"},
        {"sem CFOP na nota, origem 2", "260", "260", "102", "PA", "", 18, "5102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        nfe::TContextoItem ctx{c.cfopNota, c.ufCliente, "PA", false, Icms};
        TLinhaNFe nota;
        nota.Set("MOVIMENTO", "S");
        auto item = nfe::NovoItem(nota);
        nfe::AplicaProduto(item, Produto(c.cst, c.cstExterno, c.csosn), ctx);
        EXPECT_DOUBLE_EQ(item.N("ALIQ_ICMS"), c.aliquota);
        EXPECT_EQ(item.S("CFOP"), c.cfop);
        EXPECT_EQ(item.S("COD_BARRA"), "7891000100103");
        EXPECT_EQ(item.S("TIPO"), "P");
        EXPECT_DOUBLE_EQ(item.N("TOTAL"), 10.0);
    }
    // bar code of blanks; a product taking CFOPs of its own without an external one
    auto p = Produto("000", "000");
    // Spaces and a tab count as no bar code, the same as an empty field.
    p.Set("CODBARRA", "   \t");
    nfe::TContextoItem ctx{"6102", "SP", "PA", true, Icms};
    auto item = nfe::NovoItem(TLinhaNFe());
    nfe::AplicaProduto(item, p, ctx);
    EXPECT_EQ(item.S("COD_BARRA"), "SEM GTIN");
    EXPECT_EQ(item.S("CFOP"), "6102"); // the fallback 5102, to a recipient in another state
    auto buscado = nfe::NovoItem(TLinhaNFe());
    nfe::BuscaProduto(buscado, p, ctx);
    EXPECT_EQ(buscado.S("CFOP"), "6102"); // no CFOP of its own: the note's operation
    // a missing product leaves zeros, "SEM GTIN" and the fallback CFOP
    auto vazio = nfe::NovoItem(TLinhaNFe());
    nfe::AplicaProduto(vazio, TLinhaNFe(), nfe::TContextoItem{"", "PA", "PA", false, Icms});
    EXPECT_EQ(vazio.S("COD_BARRA"), "SEM GTIN");
    EXPECT_EQ(vazio.S("CFOP"), "5102");
    EXPECT_DOUBLE_EQ(vazio.N("ALIQ_ICMS"), 0);
    // an interstate rate needs the recipient's state
    EXPECT_THROW(
        nfe::AplicaProduto(vazio, Produto("000", "000"), nfe::TContextoItem{"6102", "", "PA", false, Icms}),
        nfe::ENFe);
}

TEST(ItemNFe, TotalNovoItemCombustivelEDesoneracao) {
    // Rounded to the cent, in both directions: 3 × 0.337 = 1.011 goes down to 1.01, and 3 × 0.339
    // = 1.017 goes up to 1.02.
    EXPECT_DOUBLE_EQ(nfe::TotalItem(3, 0.337), 1.01);
    EXPECT_DOUBLE_EQ(nfe::TotalItem(3, 0.339), 1.02);
    TLinhaNFe nota;
    nota.Set("CODIGO", 4);
    nota.Set("MOVIMENTO", "E");
    const auto item = nfe::NovoItem(nota);
    EXPECT_DOUBLE_EQ(item.N("QTD"), 1);
    EXPECT_DOUBLE_EQ(item.N("TOTAL"), 0);
    EXPECT_EQ(item.S("E_S"), "E");
    EXPECT_EQ(item.S("EVENDA"), "N");
    for (const char* c : {"5656", "5652", "5667", "6651", "7667", "7651", "7654"})
        EXPECT_TRUE(nfe::EhCFOPCombustivel(c)) << c;
    // The fuel codes are not one plain range: 7651 and 7654 belong, 7652 does not. "56560" shows
    // that the whole code is compared and not just its first four digits.
    for (const char* c : {"5668", "6650", "7652", "5102", "", "56560"})
        EXPECT_FALSE(nfe::EhCFOPCombustivel(c)) << c;

    auto p = Produto("000", "000");
    p.Set("COD_BENEFICIO", "PA123");
    p.Set("MOTIVO_DESONERACAO", 7);
    nfe::TContextoItem ctx{"5102", "PA", "PA", false, Icms};
    auto zero = nfe::NovoItem(TLinhaNFe());
    // With quantity zero the relief's base and value come out as zero, but the reason code is
    // still copied from the product.
    zero.Set("QTD", 0.0);
    nfe::BuscaProduto(zero, p, ctx);
    EXPECT_DOUBLE_EQ(zero.N("BASE_DESONERACAO"), 0);
    EXPECT_DOUBLE_EQ(zero.N("VICMSDESON"), 0);
    EXPECT_EQ(zero.I("MOTDESICMS"), 7);
    auto dois = nfe::NovoItem(TLinhaNFe());
    dois.Set("QTD", 2.0);
    nfe::BuscaProduto(dois, p, ctx);
    EXPECT_DOUBLE_EQ(dois.N("BASE_DESONERACAO"), 20);
    // The relief uses the table's PA to PA rate and not the product's 18: 20 × 17% = 3.40, where
    // 18% would give 3.60.
    EXPECT_DOUBLE_EQ(dois.N("VICMSDESON"), 3.4);
}

TEST_F(NFeFixture, ProdutoDoItemLeOProdutoAtivoEOsEstados) {
    Exec(
        "UPDATE PRODUTO SET CSTICMS = '000', ALIQ_ICM = 18, CODBARRA = '7891000100103', CST_EXTERNO = '000', "
        "ALIQ_ICMS_EXTERNO = 12 WHERE CODIGO = 1");
    // The table has a row per origin and a column per destination state. The 7 differs from the
    // product's 18 and 12, so the first assertion can be met by this cell alone.
    Exec("UPDATE TABELA_ICMS SET SP = 7 WHERE ORIGEM = 'PA'");
    nfe::TServicoNFe s(sessao);
    auto nota = s.NovaNota(nfe::TOrigemNFe::Lista);
    nota.Set("ID_CLIENTE", 10); // SP
    auto item = nfe::NovoItem(nota);
    item.Set("ID_PRODUTO", 1);
    s.ProdutoDoItem(nota, item);
    EXPECT_DOUBLE_EQ(item.N("ALIQ_ICMS"), 7);
    EXPECT_EQ(item.S("CFOP"), "6102"); // the note's 5102 to another state
    EXPECT_DOUBLE_EQ(item.N("PRECO"), 10);
    nota.Set("ID_CLIENTE", 9); // PA
    // Applied again to the same item after the recipient changes, it has to replace the interstate
    // 7 with the product's 18 instead of keeping what was already filled in.
    s.ProdutoDoItem(nota, item);
    EXPECT_DOUBLE_EQ(item.N("ALIQ_ICMS"), 18);
}
