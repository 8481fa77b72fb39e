/*
 * Tests the services around a purchase item: its breakdown by grid or batch, the product search,
 * supplier links and the repricing screen. Grid and batch rows are generated for an item, opened,
 * edited in memory, saved and compared with the item's quantity. Repricing works alike: Abre loads
 * rows, the Altera methods recompute them in memory, and Conclui writes them to the products or,
 * in the staged variant, back to the staged rows. Tests use the fixture's seeded products and read
 * the tables with SQL wherever a write, or its absence, matters.
 */
#include "CompraFixture.h"
#include "purchases/BuscaProduto.h"
#include "purchases/ServicoCompra.h"
#include "purchases/ServicoGradeLote.h"
#include "purchases/ServicoReajuste.h"

using namespace qelt;
using purchases::ECompra;
using purchases::TRegistro;
using purchases::TServicoGradeLote;
using purchases::TServicoReajuste;
using purchases::TVarianteReajuste;

namespace {

TEST_F(CompraFixture, GridRowsAreMadeAgainAndMustMatchTheItem) {
    TServicoGradeLote g(sessao);
    EXPECT_TRUE(g.UsaGrade(4));
    EXPECT_FALSE(g.UsaGrade(1));
    g.GeraGrade(4, 70, 700);
    auto linhas = g.AbreGrade(700);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].S("DESCRICAO"), "P");
    EXPECT_DOUBLE_EQ(TServicoGradeLote::Soma(linhas), 0);
    // Against an item of 10, the first set adds up to 9 and must be refused, the second to 10 and
    // must pass.
    const double tipos[][3] = {{3, 4, 2}, {3, 4, 3}};
    for (const auto& t : tipos) {
        for (int i = 0; i < 3; ++i)
            linhas[i].Set("QTD", t[i]);
        const QString esperado = t[2] == 2 ? " Quantidade do Item diferente da quantidade da Grade!" : "";
        EXPECT_EQ(ErroCompra([&] { TServicoGradeLote::ConfereGrade(10, TServicoGradeLote::Soma(linhas)); }),
                  esperado);
    }
    // A sum of 0 means that no breakdown was entered, which is allowed; only a partial or
    // excessive one is refused.
    EXPECT_NO_THROW(TServicoGradeLote::ConfereGrade(10, 0)); // nothing broken down
    g.GravaGrade(linhas);
    EXPECT_DOUBLE_EQ(TServicoGradeLote::Soma(g.AbreGrade(700)), 10);
    // Generating replaces the item's rows instead of adding to them: still three, not six, and the
    // saved quantities are back to 0.
    g.GeraGrade(4, 70, 700); // the item saved again asks for the breakdown again
    EXPECT_DOUBLE_EQ(TServicoGradeLote::Soma(g.AbreGrade(700)), 0);
    EXPECT_EQ(g.AbreGrade(700).size(), 3u);
}

TEST_F(CompraFixture, BatchRowsTypedByHandAndTheOptionalCheck) {
    TServicoGradeLote g(sessao);
    EXPECT_TRUE(g.UsaLote(5));
    g.GeraLote(5, 70, 701);
    auto linhas = g.AbreLote(701);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[1].D("VALIDADE"), QDate(2027, 3, 31));
    // A row with no CODIGO is a new one; GravaLote returns the code it was given. The expiry date
    // is required, and the refused attempt leaves no row behind, so the later count is 3.
    TRegistro nova;
    nova.Set("FK_COMPRA", 70);
    nova.Set("FK_ITENS_COMPRA", 701);
    nova.Set("FK_PRODUTO", 5);
    nova.Set("DESCRICAO", "l3");
    nova.Set("QTD", 4.0);
    EXPECT_EQ(ErroCompra([&] { g.GravaLote(nova); }), "Data Invalida.");
    nova.Set("VALIDADE", QDate(2027, 6, 1));
    EXPECT_GT(g.GravaLote(nova), 0);
    linhas = g.AbreLote(701);
    ASSERT_EQ(linhas.size(), 3u);
    // The description typed as l3 is stored in capitals.
    EXPECT_EQ(linhas[2].S("DESCRICAO"), "L3");
    // The first argument switches the comparison on: 6 against 10 passes when it is off and is
    // refused when it is on.
    EXPECT_NO_THROW(TServicoGradeLote::ConfereLote(false, 10, 6));
    EXPECT_EQ(ErroCompra([&] { TServicoGradeLote::ConfereLote(true, 10, 6); }),
              "Quantidade do Item diferente da quantidade da Lote!");
}

TEST_F(CompraFixture, SearchByCodeBarCodeOrDescription) {
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, CODBARRA) VALUES (12, 1, 'S', 'CAFE "
         "EXTRA', '1234')");
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, CODBARRA) VALUES (6, 1, 'S', 'BISCOITO', "
         "'12')");
    // MontaBuscaProduto only builds the statement and its parameters. Blank text sets Vazia, and
    // then no query is run at all.
    const auto busca = [&](const QString& texto, bool ativos) {
        const auto c = purchases::MontaBuscaProduto(*conn, texto, ativos);
        QStringList achados;
        if (c.Vazia) return achados;
        for (const TRegistro& r : purchases::LeLinhas(*conn, c.Sql, c.Params))
            achados << r.S("DESCRICAO");
        return achados;
    };
    // The expected names are compared in order, so the cases also fix the sorting by description.
    struct Caso {
        const char* texto;
        bool ativos;
        QStringList esperado;
    } casos[] = {
        {"7891000100103", true, {"CAFE"}},
        {"12", true, {"BISCOITO", "CAFE EXTRA"}}, // bar code 12 and code 12, not bar codes starting 12
        {"CAFE", true, {"CAFE", "CAFE EXTRA"}},
        {"CAFE", false, {"CAFE", "CAFE EXTRA", "CAFE VELHO"}},
        {"3", true, {}}, // an inactive product is not found by its code either
        {"3", false, {"CAFE VELHO"}},
        {"  ", true, {}},
        {"X' OR '1'='1", true, {}},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(busca(QLatin1String(k.texto), k.ativos), k.esperado) << k.texto;
    // Checked directly because an empty result in the table above could also come from a query
    // that found nothing.
    EXPECT_TRUE(purchases::MontaBuscaProduto(*conn, " ", true).Vazia);
}

TEST_F(CompraFixture, LinkCheckFindsTheSupplierLinkUnderAnotherCode) {
    Exec("INSERT INTO XMLPRODUTO (CODIGO, ID_FORNECEDOR, ID_PRODUTO_LOCAL, ID_PRODUTO_FORN) VALUES (1, 9, 1, "
         "'A1')");
    purchases::TServicoVinculo v(sessao);
    // A link is reported only when the same supplier already ties the same product to a different
    // item code of its own; 0 means no such link.
    EXPECT_EQ(v.VinculoExistente(9, 1, "B2"), 1);
    EXPECT_EQ(v.VinculoExistente(9, 1, "A1"), 0);  // the same supplier item
    EXPECT_EQ(v.VinculoExistente(10, 1, "B2"), 0); // another supplier
    v.RemoveVinculo(1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM XMLPRODUTO").toInt(), 0);
}

class ReajusteFixture : public CompraFixture {
protected:
    // A purchase of CAFE bought at 10.00 with a sale price of 15.00.
    int CompraDez() {
        purchases::TServicoCompra s(sessao);
        const int id = NovaCompra();
        const int item = s.AdicionaPelaCaixa(s.Compra(id), "1*", 1);
        // Sets the prices straight in the table, so the stored margin is known: (15 - 10) / 10 =
        // 50%.
        Exec("UPDATE COMPRA_ITENS SET VL_UNITARIO = 10, PR_VENDA = 15 WHERE ID = :I", {{"I", item}});
        return id;
    }
};

TEST_F(ReajusteFixture, PurchaseVariantShowsStoredMarginsAndWritesTypedPrices) {
    const int id = CompraDez();
    // An old date, so that the check after Salva can tell that the price date was renewed.
    Exec("UPDATE PRODUTO SET DATA_PRECO = '2020-01-01'");
    TServicoReajuste r(sessao, TVarianteReajuste::Compra);
    auto linhas = r.Abre(id);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_DOUBLE_EQ(linhas[0].N("PR_MARGEM"), 50); // from the stored prices; nothing written
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA FROM COMPRA_ITENS").toDouble(), 15);
    linhas[0].Set("PR_MARGEM", 40.0);
    // The sale price is worked out from the cost and the new margin, 10 x 1.40 = 14.00, and
    // changes in the row first.
    r.AlteraMargem(linhas[0]);
    EXPECT_DOUBLE_EQ(linhas[0].N("PR_VENDA"), 14.00);
    r.Salva(linhas[0], 15);
    EXPECT_EQ(Sql("SELECT DATA_PRECO FROM PRODUTO WHERE CODIGO = 1").toDate(),
              sessao.Hoje()); // the shop's day
    r.Conclui(linhas);
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1").toDouble(), 14);
    EXPECT_DOUBLE_EQ(Sql("SELECT MARGEM FROM PRODUTO WHERE CODIGO = 1").toDouble(), 40);
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_CUSTO FROM PRODUTO WHERE CODIGO = 1").toDouble(), 10);

    // concluding at once keeps the stored sale price
    const int outra = CompraDez();
    TServicoReajuste r2(sessao, TVarianteReajuste::Compra);
    auto l2 = r2.Abre(outra);
    // No price was altered or saved on this row, so the item's 15 goes to the product and replaces
    // the 14 from the first purchase.
    r2.Conclui(l2);
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1").toDouble(), 15);
}

TEST_F(ReajusteFixture, CostModeBuildsOnTheCostWithPercentage) {
    Exec("UPDATE EMPRESA SET USA_PR_CUSTO = 'S'");
    const int id = CompraDez();
    TServicoReajuste r(sessao, TVarianteReajuste::Compra);
    ASSERT_TRUE(r.ModoCusto());
    auto linhas = r.Abre(id);
    // The percentage has to come before the margin, which builds on its result: 10 x 1.10 = 11.00,
    // then 11 x 1.20 = 13.20. On the plain cost the margin would give 12.00.
    linhas[0].Set("PERC_CUSTO", 10.0);
    r.AlteraPercCusto(linhas[0]);
    EXPECT_DOUBLE_EQ(linhas[0].N("PR_CUSTO2"), 11.00);
    linhas[0].Set("PR_MARGEM", 20.0);
    r.AlteraMargem(linhas[0]);
    EXPECT_DOUBLE_EQ(linhas[0].N("PR_VENDA"), 13.20);
    // a zero base leaves the margin alone
    TRegistro zero;
    zero.Set("PR_MARGEM", 33.0);
    zero.Set("PR_VENDA", 5.0);
    // This row has no cost, so a margin over it would mean dividing by zero; the 33 already there
    // is kept.
    r.RecalculaMargem(zero);
    EXPECT_DOUBLE_EQ(zero.N("PR_MARGEM"), 33);
}

TEST_F(ReajusteFixture, StagedVariantQuantityFactor) {
    // A staged row with a package of 3 and a net price of 60 - 6 = 54, the base of the figures
    // below. OPERACAO M means that the quantity multiplies the package.
    Exec("INSERT INTO XML_DETAIL (CODIGO, FK_XML_MASTER, ID_PRODUTO_LOC, EMBALAGEM, PRECO_E, DESCONTO, "
         "QUANT_S, "
         "PRECO_S, OPERACAO, PR_VENDA) VALUES (1, 3, 1, 3, 60, 6, 1, 54, 'M', 80)");
    TServicoReajuste r(sessao, TVarianteReajuste::Preparada);
    auto linhas = r.Abre(3);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].S("FATOR"), "Multiplicar");
    EXPECT_DOUBLE_EQ(linhas[0].N("PR_ANTIGO"), 4.00);
    // A reference, so that the edits reach the list passed to Conclui.
    TRegistro& l = linhas[0];
    l.Set("QUANT_S", 12.0);
    // Multiplying: the price is 54 / 12 = 4.50 and the total quantity 12 x 3 = 36.
    r.AlteraQuantidade(l);
    EXPECT_DOUBLE_EQ(l.N("PRECO_S"), 4.50);
    EXPECT_DOUBLE_EQ(l.N("QTD_TOTAL"), 36);
    r.TrocaFator(l);
    EXPECT_EQ(l.S("FATOR"), "Dividir");
    // After the factor is switched, this call works the other way round: the price is 54 x 12 =
    // 648 and the total quantity 3 / 12 = 0.25.
    r.AlteraQuantidade(l);
    EXPECT_DOUBLE_EQ(l.N("PRECO_S"), 648.00);
    EXPECT_DOUBLE_EQ(l.N("QTD_TOTAL"), 0.25);
    l.Set("QUANT_S", 0.0);
    // Zero is refused, since it would be the divisor of one of the two results under either
    // factor.
    EXPECT_FALSE(ErroCompra([&] { r.AlteraQuantidade(l); }).isEmpty());
    l.Set("QUANT_S", 12.0);
    r.Conclui(linhas); // no product is written
    EXPECT_DOUBLE_EQ(Sql("SELECT PRECO_S FROM XML_DETAIL").toDouble(), 648);
    EXPECT_EQ(Sql("SELECT OPERACAO FROM XML_DETAIL").toString(), "D");
    // The staged sale price of 80 does not reach the product, which still sells at 4.
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1").toDouble(), 4);
}

} // namespace
