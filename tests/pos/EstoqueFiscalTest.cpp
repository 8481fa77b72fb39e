/*
 * Tests the fiscal stock service against a database seeded with one sale, two of whose items want
 * more than their products' QTD_FISCAL. Itens must report those two lines, and CorrigeProdutos
 * must store a substitute for them in ID_PRODUTO_SIMILAR. Results are read back with SQL, so the
 * tests see what was written as well as what was returned.
 */
#include "core/servicos/ServicoFixture.h"
#include "pos/fiscal/ServicoEstoqueFiscal.h"
#include "support/QtPrinters.h"

using namespace qelt;

namespace {

// Sale 1: item 101 of product 1 (fiscal 0) x 2 and item 102 of product 2 (fiscal 1) x 4,
// item 103 of product 3 (fiscal 9) x 1, which has enough.
class EstoqueFiscal : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_FISCAL) VALUES (1, 'SEM FISCAL', 0)");
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_FISCAL) VALUES (2, 'UM FISCAL', 1)");
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_FISCAL) VALUES (3, 'COM FISCAL', 9)");
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES "
             "(101, 1, 1, 1, 2, 5, 10)");
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES "
             "(102, 1, 2, 2, 4, 5, 20)");
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, TOTAL) VALUES "
             "(103, 1, 3, 3, 1, 5, 5)");
    }
    // A null result means no substitute was stored, so tests check isNull(), as toInt() would turn
    // null into 0.
    QVariant Similar(int item) {
        return Sql(
            QStringLiteral("SELECT ID_PRODUTO_SIMILAR FROM VENDAS_DETALHE WHERE CODIGO = %1").arg(item));
    }
};

} // namespace

TEST_F(EstoqueFiscal, ListsItemsShortOfFiscalStock) {
    pos::TServicoEstoqueFiscal s(sessao);
    const auto itens = s.Itens(1);
    // ASSERT stops the test here, because the next lines index the list.
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].Codigo, 101);
    EXPECT_EQ(itens[1].Descricao, "UM FISCAL");
    EXPECT_TRUE(s.Itens(2).isEmpty());
}

TEST_F(EstoqueFiscal, EachItemGetsAProductWhoseFiscalStockCoversIt) {
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_FISCAL) VALUES (5, 'CINCO', 3)");
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_FISCAL) VALUES (9, 'NOVE', 8)");
    pos::TServicoEstoqueFiscal s(sessao);
    EXPECT_TRUE(s.CorrigeProdutos(1));
    EXPECT_EQ(Similar(101).toInt(), 3); // the first by code above 1 that covers 2
    // Item 102 wants 4: product 3 has 9, while product 5 has 3 and would fall short.
    EXPECT_EQ(Similar(102).toInt(), 3);
    EXPECT_TRUE(Similar(103).isNull());

    // With 5 units wanted only product 9 (8) covers; with 10 none does: the item stays.
    Exec("UPDATE PRODUTO SET QTD_FISCAL = 4 WHERE CODIGO = 3");
    // The substitute is cleared so that the second run cannot pass on the value left by the first.
    Exec("UPDATE VENDAS_DETALHE SET QTD = 5, ID_PRODUTO_SIMILAR = NULL WHERE CODIGO = 101");
    Exec("UPDATE VENDAS_DETALHE SET QTD = 10, ID_PRODUTO_SIMILAR = NULL WHERE CODIGO = 102");
    // One uncovered item makes the answer false, yet the substitute found for item 101 is still
    // stored.
    EXPECT_FALSE(s.CorrigeProdutos(1));
    EXPECT_EQ(Similar(101).toInt(), 9);
    EXPECT_TRUE(Similar(102).isNull());
}

TEST_F(EstoqueFiscal, NoProductWithFiscalStockAboveOne) {
    // The three products now hold 0, 1 and 1.
    Exec("UPDATE PRODUTO SET QTD_FISCAL = 1 WHERE CODIGO = 3");
    pos::TServicoEstoqueFiscal s(sessao);
    try {
        s.CorrigeProdutos(1);
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Não existem produtos com Estoque Fiscal!");
    }
    EXPECT_TRUE(Similar(101).isNull());
}
