/*
 * Checks stock movements for products, compositions, variants, lots, purchases, returns, service
 * orders and fiscal notes. One table holds most cases: each prepares rows, calls the service and
 * compares the values read back by SQL. The other tests check the error for a wrong note table,
 * the part movements play in a caller's transaction, and the purchase screen's way into the same
 * stock. Quantities are chosen so that a movement on the wrong product, stock or direction changes
 * a checked number.
 */
#include "registers/produtos/ServicoEstoque.h"
#include "core/servicos/ServicoFixture.h"
#include "registers/produtos/ServicoPrecoEstoque.h"

#include <QDate>
#include <functional>
#include <vector>

using namespace qelt;
using registers::TServicoEstoque;

namespace {

// Products: 1 plain (real 2, fiscal 5), 2 a service, 3 composed of 2 x product 4 and
// 0.5 x product 5 (each 10), 6 with variants 10 (5 at 20.00) and 11 (3 at 30.00); lot 100
// holds 10.
class ServicoEstoque : public ServicoFixture {
protected:
    // Also called by hand before each case of the table test, so it must work on emptied tables
    // and always leave the same rows.
    void SetUp() override {
        ServicoFixture::SetUp();
        // The fiscal stock is switched on here. A purchase entry reads this flag, and one case
        // sets it to N to see the fiscal stock stay put.
        Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, EXIBE_ESTOQUE_FISCAL) VALUES (1, 'LOJA', 'S')");
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_ATUAL, QTD_FISCAL, SERVICO) VALUES (1, 'A', 2, 5, "
             "'N')");
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_ATUAL, QTD_FISCAL, SERVICO) VALUES (2, 'S', 2, 2, "
             "'S')");
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_ATUAL, QTD_FISCAL, COMPOSICAO) VALUES (3, 'C', 0, "
             "0, 'S')");
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_ATUAL, QTD_FISCAL) VALUES (4, 'C1', 10, 10)");
        // SERVICO is empty here and not set at all for product 4. Both still move, so only a
        // product marked S is treated as a service.
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_ATUAL, QTD_FISCAL, SERVICO) VALUES (5, 'C2', 10, "
             "10, '')");
        Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_ATUAL, QTD_FISCAL, GRADE) VALUES (6, 'G', 8, 8, "
             "'S')");
        Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE) VALUES (3, 4, 2)");
        Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE) VALUES (3, 5, 0.5)");
        Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (10, 6, 'P', 5, "
             "20)");
        Exec("INSERT INTO PRODUTO_GRADE (CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO) VALUES (11, 6, 'M', 3, "
             "30)");
        Exec("INSERT INTO PRODUTO_LOTES (CODIGO, QTD) VALUES (100, 10)");
    }
    double N(const QString& sql) { return Sql(sql).toDouble(); }
    // This and the next two helpers return a query, not a value, so a case can name what it will
    // check before the movement has happened.
    QString real(int p) { return QStringLiteral("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = %1").arg(p); }
    QString fiscal(int p) {
        return QStringLiteral("SELECT QTD_FISCAL FROM PRODUTO WHERE CODIGO = %1").arg(p);
    }
    QString grade(int g, const char* c = "QTD") {
        // arg fills the lowest placeholder first, so the code goes into %1 and the column into %2,
        // although %2 stands first in the text.
        return QStringLiteral("SELECT %2 FROM PRODUTO_GRADE WHERE CODIGO = %1").arg(g).arg(c);
    }
};

struct Caso {
    const char* nome;
    // Statements run after the common rows are in place, so a case can change those rows as well
    // as add its own.
    std::vector<const char*> prepara;
    std::function<void(TServicoEstoque&)> age;
    // SQL of one value -> expected (numbers compared as numbers)
    std::vector<std::pair<QString, QVariant>> espera;
    // Zero unless a case says otherwise, so an unexpected warning fails the case.
    int avisos = 0;
};

TEST_F(ServicoEstoque, EveryRoutineMovesWhatItsCaseSays) {
    const QString r1 = real(1), f1 = fiscal(1), r2 = real(2), r3 = real(3), r4 = real(4), r5 = real(5);
    const QString f4 = fiscal(4), g10 = grade(10), g11 = grade(11), p10 = grade(10, "PRECO"),
                  p11 = grade(11, "PRECO"), lote = "SELECT QTD FROM PRODUTO_LOTES WHERE CODIGO = 100";
    // E adds and S takes out; R is the real stock and F the fiscal one. The second argument of
    // AtualizaEstoque is the quantity moved: in the fiscal entry 3 is added to 5, and the 7 after
    // it has no effect. For a composition the quantity is multiplied by that of each component, so
    // 4 of product 3 take 4 * 2 = 8 of product 4 and 4 * 0.5 = 2 of product 5.
    const std::vector<Caso> casos = {
        {"exit beyond the stock goes negative",
         {},
         [](auto& s) { s.AtualizaEstoque(1, 3, 0, "S", "R"); },
         {{r1, -1.0}, {f1, 5.0}}},
        {"fiscal entry", {}, [](auto& s) { s.AtualizaEstoque(1, 3, 7, "E", "F"); }, {{r1, 2.0}, {f1, 8.0}}},
        {"real entry and fiscal exit",
         {},
         [](auto& s) {
             // The real stock goes from 2 to 3.5 and the next call takes the fiscal stock from 5
             // to 4.75. Each movement leaves the other stock alone.
             s.AtualizaEstoque(1, 1.5, 0, "E", "R");
             s.AtualizaEstoque(1, 0.25, 0, "S", "F");
         },
         {{r1, 3.5}, {f1, 4.75}}},
        {"a service never moves", {}, [](auto& s) { s.AtualizaEstoque(2, 3, 0, "S", "R"); }, {{r2, 2.0}}},
        {"unknown kind or movement moves nothing",
         {},
         [](auto& s) {
             // X is no stock and T no direction. Both calls are ignored without a warning, unlike
             // a negative quantity.
             s.AtualizaEstoque(1, 3, 0, "S", "X");
             s.AtualizaEstoque(1, 3, 0, "T", "R");
         },
         {{r1, 2.0}, {f1, 5.0}}},
        {"negative quantity warns and moves nothing",
         {},
         [](auto& s) { s.AtualizaEstoque(1, -3, 0, "E", "R"); },
         {{r1, 2.0}},
         1},
        {"missing product is silent",
         {},
         [](auto& s) { s.AtualizaEstoque(999, 3, 0, "E", "R"); },
         {{r1, 2.0}}},
        {"composition moves its components only",
         {},
         [](auto& s) { s.AtualizaComposicao(3, 4, 1, "S", "R"); },
         {{r3, 0.0}, {r4, 2.0}, {r5, 8.0}}},
        {"a product that is not composed moves nothing",
         {"UPDATE PRODUTO SET COMPOSICAO = 'N' WHERE CODIGO = 3"},
         [](auto& s) { s.AtualizaComposicao(3, 4, 0, "S", "R"); },
         {{r4, 10.0}, {r5, 10.0}}},
        {"one level of composition only",
         {"UPDATE PRODUTO SET COMPOSICAO = 'S' WHERE CODIGO = 4",
          "INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE) VALUES (4, 1, 1)"},
         [](auto& s) { s.AtualizaComposicao(3, 1, 0, "E", "F"); },
         {{f4, 12.0}, {f1, 5.0}}},
        {"variant entry with price",
         {},
         [](auto& s) { s.AtualizaGrade(0, 10, 2, "E", 25); },
         {{g10, 7.0}, {p10, 25.0}, {g11, 3.0}}},
        {"variant exit with price 0 keeps the price",
         {},
         [](auto& s) { s.AtualizaGrade(6, 11, 4, "S", 0); },
         {{g11, -1.0}, {p11, 30.0}}},
        {"lot entry and exit",
         {},
         [](auto& s) {
             // The lot goes from 10 to 14 and then to 13. Product 0 is passed, so the lot code
             // alone must find the row.
             s.AtualizaLote(0, 100, 4, "E");
             s.AtualizaLote(0, 100, 1, "S");
         },
         {{lote, 13.0}}},
        {"sold lot back to stock, the sale's lot row cancelled",
         {"INSERT INTO VENDAS_LOTES (FK_VENDA, FK_VENDA_DETALHE, FK_LOTE, QTD, SITUACAO) VALUES (7, 70, 100, "
          "4, 'F')"},
         [](auto& s) { s.AtualizaLoteVenda(1, 7, 70, 100, 99, "E"); },
         {{lote, 14.0}, {"SELECT SITUACAO FROM VENDAS_LOTES", "C"}}},
        {"purchase enters both stocks while the fiscal stock is kept",
         {"INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, FK_PRODUTO, QTD) VALUES (1, 20, 1, 3)",
          "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, FK_PRODUTO, QTD) VALUES (2, 20, 4, 0)",
          "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, FK_PRODUTO, QTD) VALUES (3, 21, 4, 9)"},
         [](auto& s) { s.AddEstoqueCompra(20, "S"); },
         {{r1, 5.0}, {f1, 8.0}, {r4, 10.0}, {f4, 10.0}}},
        {"purchase enters only the real stock when the company keeps no fiscal stock",
         {"UPDATE EMPRESA SET EXIBE_ESTOQUE_FISCAL = 'N'",
          "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, FK_PRODUTO, QTD) VALUES (1, 20, 1, 3)"},
         [](auto& s) { s.AddEstoqueCompra(20, "S"); },
         {{r1, 5.0}, {f1, 5.0}}},
        {"purchase removed, real stock only without the fiscal flag",
         {"INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, FK_PRODUTO, QTD) VALUES (1, 20, 1, 3)"},
         [](auto& s) { s.RemoveEstoqueCompra(20, "N"); },
         {{r1, -1.0}, {f1, 5.0}}},
        {"purchase variants enter with their price, zero rows skipped",
         {"INSERT INTO COMPRA_GRADE (FK_COMPRA, FK_PRODUTO, FK_GRADE, QTD, PRECO) VALUES (20, 6, 10, 2, 22)",
          "INSERT INTO COMPRA_GRADE (FK_COMPRA, FK_PRODUTO, FK_GRADE, QTD, PRECO) VALUES (20, 6, 11, 0, 99)"},
         [](auto& s) { s.AddEstoqueGRadeCompra(20); },
         {{g10, 7.0}, {p10, 22.0}, {g11, 3.0}, {p11, 30.0}}},
        {"purchase variants removed keep the price",
         {"INSERT INTO COMPRA_GRADE (FK_COMPRA, FK_PRODUTO, FK_GRADE, QTD, PRECO) VALUES (20, 6, 10, 2, 22)"},
         [](auto& s) { s.RemoveEstoqueGRadeCompra(20); },
         {{g10, 3.0}, {p10, 20.0}}},
        {"empty variant rows of a purchase and of a return deleted",
         {"INSERT INTO COMPRA_GRADE (FK_COMPRA, FK_PRODUTO, FK_GRADE, QTD) VALUES (20, 6, 10, 0)",
          "INSERT INTO COMPRA_GRADE (FK_COMPRA, FK_PRODUTO, FK_GRADE, QTD) VALUES (20, 6, 11, 1)",
          "INSERT INTO COMPRA_GRADE (FK_COMPRA, FK_PRODUTO, FK_GRADE, QTD) VALUES (21, 6, 11, 0)",
          "INSERT INTO DEVOLUCAO_COMPRA_GRADE (FK_DEVOLUCAO, FK_PRODUTO, FK_GRADE, QTD_DEVOLVIDA) VALUES "
          "(30, 6, 10, 0)",
          "INSERT INTO DEVOLUCAO_COMPRA_GRADE (FK_DEVOLUCAO, FK_PRODUTO, FK_GRADE, QTD_DEVOLVIDA) VALUES "
          "(30, 6, 11, 2)"},
         [](auto& s) {
             // Only rows with quantity 0 of purchase 20 may go: its row with 1 stays, and so does
             // the empty row of purchase 21, leaving 2. The return loses one of its two rows in
             // the same way.
             s.ApagaCompra_GRade(20);
             s.ApagaDevolucao_GRade(30);
         },
         {{"SELECT COUNT(*) FROM COMPRA_GRADE", 2.0}, {"SELECT COUNT(*) FROM DEVOLUCAO_COMPRA_GRADE", 1.0}}},
        {"purchase return takes items and their components out",
         {"INSERT INTO DEVOLUCAO_COMPRA_D (FK_DEVOLUCAO_COMPRA_M, ID_PRODUTO, QTD_DEVOLVIDA) VALUES (30, 3, "
          "2)",
          "INSERT INTO DEVOLUCAO_COMPRA_D (FK_DEVOLUCAO_COMPRA_M, ID_PRODUTO, QTD_DEVOLVIDA) VALUES (30, 1, "
          "0)"},
         [](auto& s) { s.EstoqueDevCompra(30); },
         {{r3, -2.0}, {r4, 6.0}, {r5, 9.0}, {r1, 2.0}}},
        {"purchase return variants out",
         {"INSERT INTO DEVOLUCAO_COMPRA_GRADE (FK_DEVOLUCAO, FK_PRODUTO, FK_GRADE, QTD_DEVOLVIDA) VALUES "
          "(30, 6, 10, 2)",
          "INSERT INTO DEVOLUCAO_COMPRA_GRADE (FK_DEVOLUCAO, FK_PRODUTO, FK_GRADE, QTD_DEVOLVIDA) VALUES "
          "(30, 6, 11, 0)"},
         [](auto& s) { s.EstoqueGRadeDevCompra(30); },
         {{g10, 3.0}, {g11, 3.0}, {p10, 20.0}}},
        {"service order variants move, items without a variant skipped",
         {"INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, FK_GRADE, QTD) VALUES (1, 40, 6, 11, 2)",
          "INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, FK_GRADE, QTD) VALUES (2, 40, 6, 0, 5)",
          "INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD) VALUES (3, 40, 6, 5)"},
         [](auto& s) { s.EstoqueGradeOS(40, "S"); },
         {{g11, 1.0}, {g10, 5.0}}},
        {"cancelled service order returns items and components",
         {"INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD) VALUES (1, 40, 1, 2)",
          "INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD) VALUES (2, 40, 3, 1)",
          "INSERT INTO OS_DETALHE (CODIGO, FK_OS_MASTER, FK_PRODUTO, QTD) VALUES (3, 41, 1, 9)"},
         [](auto& s) { s.CancelaOS(40); },
         {{r1, 4.0}, {r3, 1.0}, {r4, 12.0}, {r5, 10.5}}},
        {"NFC-e moves the fiscal stock of every item when asked",
         {"INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, GERA_ES) VALUES (1, 50, 1, 2, 'N')",
          "INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, GERA_ES) VALUES (2, 50, 4, 1, 'S')",
          "INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, GERA_ES) VALUES (3, 51, 4, 7, 'S')"},
         [](auto& s) {
             // With S as the last argument every item of the note moves, even product 1, whose
             // GERA_ES is N: 5 - 2 = 3 and 10 - 1 = 9.
             s.AtualizaEstoqueFiscal("NFCE", 50, "S", "S");
             // With N the call does nothing. Had it moved the 7 of note 51, the fiscal stock of
             // product 4 would read 2 instead of 9.
             s.AtualizaEstoqueFiscal("NFCE", 51, "S", "N");
         },
         {{f1, 3.0}, {f4, 9.0}, {r1, 2.0}}},
        {"NF-e fiscal entry",
         {"INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO, QTD) VALUES (1, 60, 1, 2)"},
         [](auto& s) { s.AtualizaEstoqueFiscal("NFE", 60, "E", "S"); },
         {{f1, 7.0}}},
        {"a note without a sale moves the real stock of its stock items",
         {"INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO, QTD, GERA_ES) VALUES (1, 60, 1, 2, 'S')",
          "INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO, QTD, GERA_ES) VALUES (2, 60, 4, 2, 'N')"},
         [](auto& s) { s.AtualizaEstoqueReal("NFE", 60, "S", 0); },
         {{r1, 0.0}, {r4, 10.0}, {f1, 5.0}}},
        {"a note made from a sale leaves the real stock to the sale",
         {"INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ID_PRODUTO, QTD, GERA_ES) VALUES (1, 50, 1, 2, 'S')"},
         [](auto& s) { s.AtualizaEstoqueReal("NFCE", 50, "S", 9); },
         {{r1, 2.0}}},
        {"manufacturing movement logged, stock left to the caller",
         {"INSERT INTO ACERTA_ESTOQUE (CODIGO, FKPRODUTO) VALUES (4, 1)"},
         [](auto& s) { s.InsereProdutoFabricado(3, "E", 2, 1, "FABRICAÇÃO", 12); },
         {{"SELECT E_S || '|' || QTD_A || '|' || QTD_F || '|' || TRANSACAO || '|' || FK_FABRICA FROM "
           "ACERTA_ESTOQUE WHERE CODIGO = 5",
           "E|2.000|1.000|FABRICAÇÃO|12"},
          {"SELECT DATA FROM ACERTA_ESTOQUE WHERE CODIGO = 5", QDate::currentDate()},
          {r3, 0.0}}},
    };
    // The cases share one database, so each starts by emptying the tables and filling them again.
    // Their order does not matter.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Needed in the first round too, because the test framework has already run SetUp once and
        // the rows would be inserted twice.
        Exec("DELETE FROM PRODUTO");
        Exec("DELETE FROM PRODUTO_COMPOSICAO");
        Exec("DELETE FROM PRODUTO_GRADE");
        Exec("DELETE FROM PRODUTO_LOTES");
        // EMPRESA is in the list because a case changes its fiscal flag, which would otherwise
        // reach the cases after it.
        for (const char* t :
             {"EMPRESA", "VENDAS_LOTES", "COMPRA_ITENS", "COMPRA_GRADE", "DEVOLUCAO_COMPRA_D",
              "DEVOLUCAO_COMPRA_GRADE", "OS_DETALHE", "NFCE_DETALHE", "NFE_DETALHE", "ACERTA_ESTOQUE"})
            Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        SetUp();
        for (const char* sql : c.prepara)
            Exec(sql);
        QStringList avisos;
        // The service reports a refused quantity through this callback. Collecting the texts lets
        // the test count them and compare the wording.
        TServicoEstoque servico(sessao, [&](const QString& m) { avisos << m; });
        c.age(servico);
        // The cases call the routines with no transaction open, so a routine that starts one has
        // to finish it before returning.
        EXPECT_FALSE(conn->InTransaction());
        for (const auto& [sql, esperado] : c.espera) {
            const QVariant v = Sql(sql);
            // Stock values are compared as doubles, whatever type the column arrives in. Texts and
            // dates are compared as they are, so an expected number must be written with a decimal
            // point, as 2.0, to take this branch.
            if (esperado.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(v.toDouble(), esperado.toDouble()) << sql.toStdString();
            else
                EXPECT_EQ(v, esperado) << sql.toStdString();
        }
        EXPECT_EQ(avisos.size(), c.avisos);
        if (c.avisos) EXPECT_EQ(avisos.first(), "Saldo do estoque não pode ser negativo !");
    }
}

TEST_F(ServicoEstoque, AWrongNoteTableRaisesNamingIt) {
    TServicoEstoque servico(sessao);
    // Runs the fiscal and the real routine in turn; both must refuse a table other than the ones
    // they know.
    for (bool real : {false, true}) {
        try {
            if (real)
                servico.AtualizaEstoqueReal("CTE", 1, "S", 0);
            else
                servico.AtualizaEstoqueFiscal("CTE", 1, "S", "N");
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // The quoted name has to be in the message, so the person reading it learns which
            // table was passed.
            EXPECT_TRUE(e.Message().contains("\"CTE\"")) << e.Message().toStdString();
        }
    }
}

// A sale saving its items holds one transaction: the movements go with it or not at all,
// and a movement called alone is stored at once.
TEST_F(ServicoEstoque, MovementsJoinTheCallersTransaction) {
    TServicoEstoque servico(sessao);
    {
        // The guard rolls back when it is destroyed without a Commit, which is how this block
        // ends.
        data::TTransactionGuard venda(*conn);
        servico.AtualizaEstoque(1, 1, 0, "S", "R");
        servico.AtualizaComposicao(3, 1, 0, "S", "R");
        // Still open after two movements: neither has committed or rolled back the transaction it
        // found.
        EXPECT_TRUE(conn->InTransaction());
    } // rolled back
    EXPECT_DOUBLE_EQ(N(real(1)), 2);
    // The composition had taken 2 of product 4, one sale of 1 times 2 per unit. Back at 10, the
    // component movement was undone with the sale.
    EXPECT_DOUBLE_EQ(N(real(4)), 10);
    {
        data::TTransactionGuard venda(*conn);
        servico.AtualizaEstoque(1, 1, 0, "S", "R");
        // Same movement as above, now confirmed, so the stock drops from 2 to 1.
        venda.Commit();
    }
    EXPECT_DOUBLE_EQ(N(real(1)), 1);

    // No transaction is open here, so the routine has to store the movement by itself: 1 becomes
    // 0.
    servico.AtualizaEstoque(1, 1, 0, "S", "R");
    // A connection of its own sees only committed data. Reading through the fixture's connection
    // would show the change even if it were still pending.
    data::TConnection outra("estoque_outra");
    outra.SetParams(conn->Params());
    outra.Open();
    EXPECT_DOUBLE_EQ(data::ExecScalar(outra, real(1)).toDouble(), 0);
}

TEST_F(ServicoEstoque, ThePurchaseScreensStockUpdateGoesThroughTheStockModule) {
    registers::TServicoPrecoEstoque preco(sessao);
    // The quantity comes first and the product second, the reverse of TServicoEstoque. A negative
    // quantity is an exit here, not a warning: 2 + 3 - 4.5 = 0.5.
    preco.AtualizaEstoque(3, 1);
    preco.AtualizaEstoque(-4.5, 1);
    preco.AtualizaEstoque(9, 2);
    EXPECT_DOUBLE_EQ(N(real(1)), 0.5);
    // Product 2 is a service, so the 9 passed for it must not arrive. The rule of the stock
    // service holds on this way in as well.
    EXPECT_DOUBLE_EQ(N(real(2)), 2);
}

} // namespace
