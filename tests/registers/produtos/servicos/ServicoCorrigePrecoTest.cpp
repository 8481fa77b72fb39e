/*
 * Checks the batch that raises sale prices from cost and margin. The price rule is tested by
 * itself first, then whole runs over five products in two groups. A run takes a group (0 for all),
 * a percentage, a progress callback and a block size, and commits block by block. The tests follow
 * what that means for the log rows in ACERTA_ESTOQUE when a run completes, fails, is cancelled or
 * meets a key already taken.
 */
#include "registers/produtos/ServicoCorrigePreco.h"
#include "core/servicos/ServicoFixture.h"

using namespace qelt;
using registers::TServicoCorrigePreco;

TEST(CorrigePreco, PriceIsRaisedNeverLowered) {
    struct Caso {
        const char* nome;
        // The values are code, cost, cost percentage, cost with expenses, margin and price. For
        // the first case 11 plus 20 % is 13.20; with 5 % the result is 11.55, below the current
        // 12, so 12 stays.
        registers::TProdutoPreco p;
        double percentual, preco;
    };
    const Caso casos[] = {
        {"typed 20%", {1, 10, 10, 11, 30, 12}, 20, 13.20},
        {"typed 5% falls below the price", {1, 10, 10, 11, 30, 12}, 5, 12},
        {"0 uses the product's margin", {1, 10, 10, 11, 30, 12}, 0, 14.30},
        {"negative uses the margin too", {1, 10, 0, 10, 50, 1}, -3, 15},
        {"same cents is no raise", {1, 10, 0, 10, 20, 12}, 0, 12},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(TServicoCorrigePreco::NovoPreco(c.p, c.percentual), c.preco) << c.nome;
    EXPECT_NEAR(TServicoCorrigePreco::Margem(13.20, 11), 20, 1e-9);
    // The margin is taken on the cost, not on the price: 12 * 100 / 11 - 100 = 9.0909.
    EXPECT_NEAR(TServicoCorrigePreco::Margem(12, 11), 9.0909, 1e-4);
}

namespace {
class CorrigePrecoLote : public ServicoFixture {
protected:
    // Each product is there for one condition: 2 is in another group, 3 has margin 0, 4 lacks its
    // derived cost and 5 already costs more than any price the tests compute.
    void SetUp() override {
        ServicoFixture::SetUp();
        // code, group, cost, cost %, cost 2, margin, price
        for (const char* p :
             {"1, 1, 10, 10, 11, 30, 12", "2, 2, 10, 10, 11, 30, 12", "3, 1, 10, 10, 11, 0, 12",
              "4, 1, 10, 10, 0, 30, 12", "5, 1, 10, 10, 11, 30, 50"})
            Exec(QStringLiteral(
                     "INSERT INTO PRODUTO (CODIGO, GRUPO, PR_CUSTO, PERC_CUSTO, PR_CUSTO2, MARGEM, PR_VENDA) "
                     "VALUES (%1)")
                     .arg(QString::fromLatin1(p)));
    }
    double Coluna(int codigo, const char* coluna) {
        return Sql(QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODIGO = %2")
                       .arg(QString::fromLatin1(coluna))
                       .arg(codigo))
            .toDouble();
    }
};
} // namespace

TEST_F(CorrigePrecoLote, ChosenGroupOnlyWithALogRowPerRepricedProduct) {
    QList<int> passos;
    const int alterados = TServicoCorrigePreco(sessao).Executa(
        1, 20,
        [&](int feitos, int total) {
            // Packs both numbers into one, so 13 means 1 of 3 done.
            passos << feitos * 10 + total;
            return true;
        },
        1);
    // Products 1 and 4 are repriced. Product 5 is processed too but keeps its price, so it is
    // neither counted nor logged.
    EXPECT_EQ(alterados, 2);
    EXPECT_EQ(passos, QList<int>({13, 23, 33})); // products 1, 4 and 5 of group 1, a block each
    EXPECT_DOUBLE_EQ(Coluna(1, "PR_VENDA"), 13.20);
    EXPECT_NEAR(Coluna(1, "MARGEM"), 20, 1e-4);
    // stored without its derived cost: repriced on the cost the register shows, which is kept
    EXPECT_DOUBLE_EQ(Coluna(4, "PR_VENDA"), 13.20);
    EXPECT_DOUBLE_EQ(Coluna(4, "PR_CUSTO2"), 11);
    EXPECT_DOUBLE_EQ(Coluna(5, "PR_VENDA"), 50);
    // The kept price of 50 still leads to a new margin, about 354.55 %, because the margin follows
    // from price and cost.
    EXPECT_NEAR(Coluna(5, "MARGEM"), 50.0 * 100 / 11 - 100, 1e-4);
    for (int intocado : {2, 3}) {
        EXPECT_DOUBLE_EQ(Coluna(intocado, "PR_VENDA"), 12) << intocado;
        EXPECT_DOUBLE_EQ(Coluna(intocado, "MARGEM"), intocado == 3 ? 0 : 30) << intocado;
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE").toInt(), 2);
    EXPECT_EQ(Sql("SELECT FKPRODUTO || E_S || TRANSACAO FROM ACERTA_ESTOQUE WHERE DATA = CURRENT_DATE AND "
                  "FKPRODUTO = 1")
                  .toString(),
              QString::fromUtf8("1PAJUSTE DE PREÇO EM LOTE"));
}

TEST_F(CorrigePrecoLote, DatabaseErrorStopsTheRunLeavingDoneBlocksWhole) {
    Exec("CREATE EXCEPTION E_PRECO_TESTE 'recusado'");
    // The trigger refuses product 5 only when its margin changes, which any run does because the
    // price of 50 does not match a margin of 30.
    Exec("CREATE TRIGGER T_PRECO_TESTE FOR PRODUTO BEFORE UPDATE AS BEGIN "
         "IF (NEW.CODIGO = 5 AND NEW.MARGEM <> OLD.MARGEM) THEN EXCEPTION E_PRECO_TESTE; END");
    // products 1 and 2 make the first block, 5 the second
    EXPECT_THROW(TServicoCorrigePreco(sessao).Executa(0, 20, {}, 2), Exception);
    EXPECT_DOUBLE_EQ(Coluna(1, "PR_VENDA"), 13.20);
    EXPECT_DOUBLE_EQ(Coluna(2, "PR_VENDA"), 13.20);
    // Product 4 had its turn before 5 but shares the second block with it, so its new price and
    // log row are undone as well.
    EXPECT_EQ(Sql("SELECT LIST(FKPRODUTO) FROM (SELECT FKPRODUTO FROM ACERTA_ESTOQUE ORDER BY 1)").toString(),
              "1,2");
    EXPECT_DOUBLE_EQ(Coluna(5, "MARGEM"), 30);

    // one block: the failure undoes the products before it in the block
    Exec("UPDATE PRODUTO SET PR_VENDA = 12, MARGEM = 30");
    Exec("DELETE FROM ACERTA_ESTOQUE");
    EXPECT_THROW(TServicoCorrigePreco(sessao).Executa(0, 20), Exception);
    EXPECT_DOUBLE_EQ(Coluna(1, "PR_VENDA"), 12);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE").toInt(), 0);
}

TEST_F(CorrigePrecoLote, CancelKeepsTheBlocksDone) {
    QList<int> passos;
    const int alterados = TServicoCorrigePreco(sessao).Executa(
        0, 20,
        [&](int feitos, int) {
            passos << feitos;
            // Returning false ends the run after the block just reported. That block is already
            // committed, so product 1 keeps its new price and log row.
            return false;
        },
        1);
    EXPECT_EQ(alterados, 1);
    EXPECT_EQ(passos, QList<int>({1}));
    EXPECT_DOUBLE_EQ(Coluna(1, "PR_VENDA"), 13.20);
    EXPECT_DOUBLE_EQ(Coluna(2, "PR_VENDA"), 12);
    EXPECT_EQ(Sql("SELECT LIST(FKPRODUTO) FROM ACERTA_ESTOQUE").toString(), "1");
}

TEST_F(CorrigePrecoLote, KeyTakenMeanwhileIsDrawnAgain) {
    // Makes 7 the largest key, so the run would number its first log row 8, the key the trigger
    // takes. Products 99 and 98 mark the rows the run did not write.
    Exec("INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO) VALUES (7, 99)");
    // a row keyed 8 lands after the run read the largest key, as another terminal's would
    Exec("CREATE TRIGGER T_CHAVE_TESTE FOR PRODUTO AFTER UPDATE AS BEGIN "
         "IF (NEW.CODIGO = 1 AND NOT EXISTS(SELECT 1 FROM ACERTA_ESTOQUE WHERE CODIGO = 8)) THEN "
         "INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO) VALUES (8, 98); END");
    EXPECT_EQ(TServicoCorrigePreco(sessao).Executa(0, 20), 3);
    // After the clash on 8 the run goes on with 9, 10 and 11 for products 1, 2 and 4, without
    // losing or doubling a row.
    EXPECT_EQ(
        Sql("SELECT LIST(CODIGO || ':' || FKPRODUTO) FROM (SELECT CODIGO, FKPRODUTO FROM ACERTA_ESTOQUE "
            "ORDER BY CODIGO)")
            .toString(),
        "7:99,8:98,9:1,10:2,11:4");
}
