/*
 * Checks production runs: storing one adds the finished product to stock, takes its components out
 * and writes a journal row for each movement, and deleting it reverses those movements. Run builds
 * the record in memory and Grava stores it, filling in its key and description. The tests then
 * compare stock, journal and run tables, which have to stay in step, both after success and after
 * a refusal.
 */
#include "purchases/precos/BancoEstoque.h"
#include "purchases/producao/ServicoFabricacao.h"

using namespace qelt;
using purchases::TFabricacao;
using purchases::TServicoFabricacao;

namespace {

// Product 1 BOLO is made of 2 of component 2 FARINHA and 0.5 of component 3 ACUCAR; 4 is
// manufactured by another company; 5 is a plain product.
class Fabricacao : public BancoEstoque {
protected:
    void SetUp() override {
        BancoEstoque::SetUp();
        // The last value is the opening stock that the expected figures below start from: 10 BOLO,
        // 20 FARINHA and 30 ACUCAR.
        const char* produtos[] = {"(1, 1, 'BOLO', 'S', 10)", "(2, 1, 'FARINHA', 'N', 20)",
                                  "(3, 1, 'ACUCAR', 'N', 30)", "(4, 2, 'BOLO DA OUTRA', 'S', 0)",
                                  "(5, 1, 'BOLACHA', 'N', 0)"};
        for (const char* p : produtos)
            Exec(QStringLiteral(
                     "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, FABRICADO, QTD_ATUAL) VALUES ") +
                 QLatin1String(p));
        Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE) VALUES (1, 2, 2)");
        Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE) VALUES (1, 3, 0.5)");
    }
    double Estoque(int p) {
        return Sql("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = :P", {{"P", p}}).toDouble();
    }
    int Diario() { return Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE").toInt(); }
    // Only fills in a new record dated today; nothing is stored until Grava gets it. A note number
    // of 0 means that the run has no note.
    TFabricacao Run(int produto, double qtd, int nfe = 0) {
        TFabricacao f = TServicoFabricacao::Nova(QDate::currentDate());
        f.FK_PRODUTO = produto;
        f.QUANTIDADE = qtd;
        f.NUMERO_NFE = nfe;
        return f;
    }
};

} // namespace

TEST_F(Fabricacao, ARunMovesProductAndComponentsWithOneJournalRowEachAndDeletionRestoresThem) {
    TServicoFabricacao s(sessao);
    TFabricacao f = Run(1, 2.5);
    // Grava changes the record it is given, so f must be a variable: its description is checked
    // just below.
    const int codigo = s.Grava(f);
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(f.DESCRICAO, "BOLO");
    // The run makes 2.5 units: 10 + 2.5 = 12.5 of the product, 20 - 2 * 2.5 = 15 of FARINHA and 30
    // - 0.5 * 2.5 = 28.75 of ACUCAR.
    EXPECT_DOUBLE_EQ(Estoque(1), 12.5);
    EXPECT_DOUBLE_EQ(Estoque(2), 15);
    EXPECT_DOUBLE_EQ(Estoque(3), 28.75);
    const auto diario =
        data::ExecRows(*conn,
                       "SELECT FKPRODUTO, E_S, QTD_A, QTD_F, TRANSACAO, DATA FROM ACERTA_ESTOQUE "
                       "WHERE FK_FABRICA = :F ORDER BY FKPRODUTO",
                       {{"F", codigo}});
    // Stops the test before the loop below reads three rows by index.
    ASSERT_EQ(diario.size(), 3);
    // In product order, as the query sorts them: E for the product that enters stock, S for the
    // components that leave it. Quantities are positive in both directions.
    const struct {
        int produto;
        const char* es;
        double qtd;
    } esperado[] = {{1, "E", 2.5}, {2, "S", 5}, {3, "S", 1.25}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(diario[i].value("FKPRODUTO").toInt(), esperado[i].produto);
        EXPECT_EQ(diario[i].value("E_S").toString(), esperado[i].es);
        EXPECT_DOUBLE_EQ(diario[i].value("QTD_A").toDouble(), esperado[i].qtd);
        EXPECT_DOUBLE_EQ(diario[i].value("QTD_F").toDouble(), 0);
        EXPECT_EQ(diario[i].value("TRANSACAO").toString(), "PRODUTO FABRICADO");
        EXPECT_EQ(diario[i].value("DATA").toDate(), QDate::currentDate());
    }
    ASSERT_EQ(s.Lista(QDate::currentDate(), QDate::currentDate()).size(), 1);

    // the composition changes before the run is deleted: the run's own rows are undone
    Exec("UPDATE PRODUTO_COMPOSICAO SET QUANTIDADE = 9 WHERE ID_PRODUTO = 2");
    Exec("DELETE FROM PRODUTO_COMPOSICAO WHERE ID_PRODUTO = 3");
    // Deletion has to give back what the run took: 15 + 5 = 20 of FARINHA. Worked out from the
    // changed composition it would return 9 * 2.5 = 22.5, and ACUCAR, no longer a component, would
    // stay at 28.75.
    s.Exclui(codigo);
    EXPECT_DOUBLE_EQ(Estoque(1), 10);
    EXPECT_DOUBLE_EQ(Estoque(2), 20);
    EXPECT_DOUBLE_EQ(Estoque(3), 30);
    EXPECT_EQ(Diario(), 0);
    EXPECT_TRUE(s.Lista(QDate::currentDate(), QDate::currentDate()).isEmpty());
}

TEST_F(Fabricacao, RefusalsStoreNothing) {
    // NF-e 100 transmitted with the product, 200 transmitted without it, 300 not transmitted
    Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO, SITUACAO) VALUES (1, 100, '2')");
    Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO, SITUACAO) VALUES (2, 200, '2')");
    Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO, SITUACAO) VALUES (3, 300, '1')");
    // FKNFE points to the note's CODIGO and not to its number, so this item belongs to note 100.
    // Note 300 also holds product 1, which leaves its situation as the only ground for refusing
    // it.
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO) VALUES (1, 1, 1)");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO) VALUES (2, 2, 5)");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO) VALUES (3, 3, 1)");
    TServicoFabricacao s(sessao);
    const struct {
        int produto;
        double qtd;
        int nfe;
        const char* erro;
    } casos[] = {{0, 1, 0, "Informe o Produto!"},
                 {1, 0, 0, "Informe a quantidade do produto!"},
                 {1, -1, 0, "Informe a quantidade do produto!"},
                 {1, 1, 999, "Nota não foi localizada!"},
                 {1, 1, 200, "Produto não foi localizado na nota!"},
                 {1, 1, 300, "Nota não foi transmitida!"}};
    // Each case breaks one condition and is otherwise valid, so the message shows which check
    // refused it. The key must still be 0 afterwards, as a refused record was never stored.
    for (const auto& k : casos) {
        TFabricacao f = Run(k.produto, k.qtd, k.nfe);
        EXPECT_EQ(Erro([&] { s.Grava(f); }), QString::fromUtf8(k.erro));
        EXPECT_EQ(f.CODIGO, 0);
    }
    // Checked after all the refusals together: a run, journal row or stock change left by one of
    // them would show here.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PRODUTO_FABRICADOS").toInt(), 0);
    EXPECT_EQ(Diario(), 0);
    EXPECT_DOUBLE_EQ(Estoque(1), 10);

    // a transmitted note with the product passes; a product without composition moves alone
    TFabricacao f = Run(1, 1, 100);
    s.Grava(f);
    EXPECT_EQ(Sql("SELECT NUMERO_NFE FROM PRODUTO_FABRICADOS").toInt(), 100);
    TFabricacao g = Run(5, 3);
    s.Grava(g);
    EXPECT_NE(f.CODIGO, g.CODIGO);
    // A run without a note stores null in the column, not the 0 held by the record.
    EXPECT_TRUE(
        Sql("SELECT NUMERO_NFE FROM PRODUTO_FABRICADOS WHERE CODIGO = :C", {{"C", g.CODIGO}}).isNull());
    // Product 5 started at 0 and has no components, so the run adds 3 and writes a single journal
    // row.
    EXPECT_DOUBLE_EQ(Estoque(5), 3);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE WHERE FK_FABRICA = :C", {{"C", g.CODIGO}}).toInt(), 1);
}

// These rows are inserted with fixed keys, without drawing from the generator. Grava has to skip
// keys 1 and 2, already taken, and return 3 instead of failing on a duplicate.
TEST_F(Fabricacao, KeysDrawnPastRunsStoredBeforeTheGenerator) {
    Exec("INSERT INTO PRODUTO_FABRICADOS (CODIGO, DATA, FK_PRODUTO, QUANTIDADE) VALUES (1, CURRENT_DATE, 5, "
         "1)");
    Exec("INSERT INTO PRODUTO_FABRICADOS (CODIGO, DATA, FK_PRODUTO, QUANTIDADE) VALUES (2, CURRENT_DATE, 5, "
         "1)");
    TFabricacao f = Run(5, 1);
    EXPECT_EQ(TServicoFabricacao(sessao).Grava(f), 3);
}

// Only product 1 qualifies: 4 is manufactured but belongs to company 2, and the others of company
// 1 are not marked as manufactured.
TEST_F(Fabricacao, ProductListHoldsTheCompanysManufacturedProducts) {
    TServicoFabricacao s(sessao);
    const auto codigos = [&](const QString& texto) {
        QList<int> c;
        for (const auto& p : s.Produtos(texto))
            c << p.CODIGO;
        return c;
    };
    // A number is matched against the code, and text against the start of the description whatever
    // its case, so bo finds BOLO. OLO is found only once partial search is switched on, which the
    // same service object must notice.
    EXPECT_EQ(codigos(""), QList<int>{1});
    EXPECT_EQ(codigos("1"), QList<int>{1});
    EXPECT_EQ(codigos("4"), QList<int>{});
    EXPECT_EQ(codigos("bo"), QList<int>{1});
    EXPECT_EQ(codigos("OLO"), QList<int>{});
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = 'S'");
    EXPECT_EQ(codigos("OLO"), QList<int>{1});
}
