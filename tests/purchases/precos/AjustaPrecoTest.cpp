/*
 * Checks how purchase prices are derived, stored and searched. Recalcula turns purchase price,
 * cost percentage and margin into cost and sale price on a row in memory; Grava then writes that
 * row, taking the earlier sale price as a second argument to decide whether the price date moves.
 * The database tests read the table back by SQL after each call, so they judge what was stored and
 * not what the row in memory says.
 */
#include "purchases/precos/BancoEstoque.h"
#include "purchases/precos/ServicoAjustaPreco.h"

#include <QDate>

using namespace qelt;
using purchases::TPrecoLote;
using purchases::TServicoAjustaPreco;

namespace {

class AjustaPreco : public BancoEstoque {
protected:
    // Product 1 carries a price date far in the past, so a test can tell a date that was moved to
    // today from one left alone. Product 3 is inactive but shares the prefixes CAFE, R1 and 789
    // with product 1, so a search that forgot the active filter would return it as well.
    void SetUp() override {
        BancoEstoque::SetUp();
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, REFERENCIA, CODBARRA, PR_CUSTO, "
             "PERC_CUSTO, "
             "PR_CUSTO2, MARGEM, PR_VENDA, DATA_PRECO) VALUES (1, 1, 'S', 'CAFE FORTE', 'R10', '7891000', "
             "10, 0, 10, "
             "10, 11, '2020-01-01')");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, REFERENCIA, CODBARRA, PR_VENDA) VALUES "
             "(2, 1, 'S', 'ACUCAR CRISTAL', 'R20', '7892000', 3)");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, REFERENCIA, CODBARRA, PR_VENDA) VALUES "
             "(3, 1, 'N', 'CAFE VELHO', 'R11', '7891001', 2)");
    }
    // Reads the row through the service's own code search. value(0) yields a default row when
    // nothing is found, so a broken search shows up as wrong values and not as a crash.
    TPrecoLote Produto1() { return TServicoAjustaPreco(sessao).Lista(purchases::cplCodigo, "1").value(0); }
    QDate DataPreco() { return Sql("SELECT DATA_PRECO FROM PRODUTO WHERE CODIGO = 1").toDate(); }
};

// Keeps the order of the list, so comparing the codes checks the sorting as well as the selection.
QList<int> Codigos(const QVector<TPrecoLote>& l) {
    QList<int> c;
    for (const auto& p : l)
        c << p.CODIGO;
    return c;
}

} // namespace

TEST(AjustaPrecoCalculo, PricesFromPurchasePriceCostAndMargin) {
    // Second case: 9.99 plus 7.5% is 10.73925, kept as 10.74; with 33% on top the sale price is
    // 14.28. A purchase price of zero gives zero for both results.
    struct {
        double custo, perc, margem, custo2, venda;
    } casos[] = {{10, 10, 50, 11, 16.5}, {9.99, 7.5, 33, 10.74, 14.28}, {0, 10, 50, 0, 0}, {5, 0, 0, 5, 5}};
    for (const auto& k : casos) {
        TPrecoLote l;
        l.PR_CUSTO = k.custo;
        l.PERC_CUSTO = k.perc;
        l.MARGEM = k.margem;
        // A value no case expects, which proves that the sale price is overwritten even when the
        // result is 0.
        l.PR_VENDA = 99;
        TServicoAjustaPreco::Recalcula(l);
        EXPECT_DOUBLE_EQ(l.PR_CUSTO2, k.custo2) << k.custo;
        EXPECT_DOUBLE_EQ(l.PR_VENDA, k.venda) << k.custo;
    }
}

TEST_F(AjustaPreco, StoresTheRowAndDatesOnlyASaleChange) {
    TServicoAjustaPreco s(sessao);
    TPrecoLote l = Produto1();
    // Taken before Recalcula replaces it: Grava needs the old price, 11, to see that 16.5 is a
    // change.
    const double inicial = l.PR_VENDA;
    l.PR_CUSTO = 10;
    l.PERC_CUSTO = 10;
    l.MARGEM = 50;
    TServicoAjustaPreco::Recalcula(l);
    s.Grava(l, inicial);
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_CUSTO2 FROM PRODUTO WHERE CODIGO = 1").toDouble(), 11);
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1").toDouble(), 16.5);
    EXPECT_DOUBLE_EQ(Sql("SELECT PERC_CUSTO FROM PRODUTO WHERE CODIGO = 1").toDouble(), 10);
    EXPECT_EQ(DataPreco(), QDate::currentDate());

    // a row edited with its sale price kept leaves the date alone
    Exec("UPDATE PRODUTO SET DATA_PRECO = '2020-01-01' WHERE CODIGO = 1");
    l = Produto1();
    l.MARGEM = 60; // typed, then the sale price typed back
    // Old and new sale price are the same here, so only the margin is stored and the date stays in
    // 2020.
    s.Grava(l, l.PR_VENDA);
    EXPECT_EQ(DataPreco(), QDate(2020, 1, 1));
    EXPECT_DOUBLE_EQ(Sql("SELECT MARGEM FROM PRODUTO WHERE CODIGO = 1").toDouble(), 60);

    // a sale price typed directly is stored as typed
    l = Produto1();
    l.PR_VENDA = 20;
    // 16.5 is the price left by the first step. Recalcula is not called, so the 20 is not replaced
    // by one worked out from the margin of 60.
    s.Grava(l, 16.5);
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1").toDouble(), 20);
    EXPECT_EQ(DataPreco(), QDate::currentDate());
}

TEST_F(AjustaPreco, PurchasePriceAboveSalePriceIsRefusedNamingBoth) {
    TPrecoLote l = Produto1();
    // One cent above the sale price is enough for a refusal. The message shows both prices with a
    // decimal comma.
    l.PR_CUSTO = 12;
    l.PR_VENDA = 11.99;
    const QString erro = Erro([&] { TServicoAjustaPreco(sessao).Grava(l, 11); });
    EXPECT_TRUE(erro.contains("12,00") && erro.contains("11,99")) << erro.toStdString();
    // The refused row must leave the stored prices as SetUp wrote them.
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_CUSTO FROM PRODUTO WHERE CODIGO = 1").toDouble(), 10);
    EXPECT_DOUBLE_EQ(Sql("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1").toDouble(), 11);
    // equal prices pass
    l.PR_VENDA = 12;
    EXPECT_EQ(Erro([&] { TServicoAjustaPreco(sessao).Grava(l, 11); }), QString());
}

TEST_F(AjustaPreco, ListsActiveProductsBySearchColumn) {
    TServicoAjustaPreco s(sessao);
    struct {
        int coluna;
        QString texto;
        QList<int> codigos;
    } casos[] = {
        {purchases::cplCodigo, "", {1, 2}},       {purchases::cplCodigo, "3", {}}, // inactive
        {purchases::cplReferencia, "R1", {1}},    {purchases::cplCodBarra, "7892", {2}},
        {purchases::cplDescricao, "", {2, 1}},    {purchases::cplDescricao, "CAFE", {1}},
        {purchases::cplDescricao, "CRISTAL", {}}, {purchases::cplDescricao, "' OR 1=1 --", {}},
    };
    // Text matches from the start of the column, so CRISTAL does not find ACUCAR CRISTAL. An empty
    // text lists the active products, by code or by description according to the column, hence {1,
    // 2} against {2, 1}. The text with a quote is searched for literally and finds nothing.
    for (const auto& k : casos)
        EXPECT_EQ(Codigos(s.Lista(k.coluna, k.texto)), k.codigos) << k.coluna << " " << k.texto.toStdString();
    // The service was created before this update, so Lista has to take account of the setting as
    // it is at the time of the call.
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S'");
    EXPECT_EQ(Codigos(s.Lista(purchases::cplDescricao, "CRISTAL")), QList<int>{2});
}
