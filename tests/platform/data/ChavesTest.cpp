// Keys from generators and units of work repeated after losing an update conflict, on two
// connections to one database.
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace qelt::data;

namespace {

// Both connections work on the same three products, each with a stock of 10, and on a new sequence
// that knows nothing of those rows.
class ChavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (TConnection* c : {&a, &b}) {
            c->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
            c->Open();
        }
        ExecStatement(a, "CREATE SEQUENCE G_TESTE");
        for (int i = 1; i <= 3; ++i)
            ExecStatement(a, "INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_ATUAL) VALUES (:C, 'P', 10)",
                          {{"C", i}});
    }
    double Estoque() { return ExecScalar(a, "SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1").toDouble(); }

    // Declared first so that it is destroyed last, after the connections that use it.
    qelt::test::TempDatabase db;
    TConnection a{"chaves-a"}, b{"chaves-b"};
};

} // namespace

TEST_F(ChavesTest, KeysStepPastRowsKeyedByHandAndNeverRepeatAcrossConnections) {
    EXPECT_EQ(ProximaChave(a, "G_TESTE", "PRODUTO"), 4);
    EXPECT_EQ(ProximaChave(b, "G_TESTE", "PRODUTO"), 5);
    ExecStatement(a, "INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (9, 'A MAO')");
    ExecStatement(b, "INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (7, 'A MAO')");
    // 6 is free but below keys the table holds: the generator moves past the largest (9)
    EXPECT_EQ(ProximaChave(b, "G_TESTE", "PRODUTO"), 10);
    EXPECT_EQ(ProximaChave(a, "G_TESTE", "PRODUTO"), 11);
    // Returns the first key of the run, here 12 for 12 to 14.
    EXPECT_EQ(ReservaChaves(b, "G_TESTE", "PRODUTO", 3), 12);
    ExecStatement(a, "INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (20, 'A MAO')");
    EXPECT_EQ(ReservaChaves(a, "G_TESTE", "PRODUTO", 3), 21); // 15-17 would sit below 20
    EXPECT_EQ(ProximaChave(b, "G_TESTE", "PRODUTO"), 24);
    // A sequence name that is not a plain identifier is refused with an error.
    EXPECT_THROW(ProximaChave(a, "G_TESTE; DROP", "PRODUTO"), EDatabaseError);
}

TEST_F(ChavesTest, AUnitThatLostAnUpdateConflictRunsAgainOnTheNewRow) {
    int vezes = 0;
    RepeteEmConflito(b, [&] {
        // The guard lives inside the repeated unit: when the update throws, it rolls back on the
        // way out, and the next attempt begins with a fresh transaction and snapshot.
        TTransactionGuard g(b);
        ++vezes;
        ExecScalar(b, "SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 2"); // b's snapshot starts here
        // The stock goes from 10 to 7 here, unseen by the open snapshot, so the update below
        // fails. The second attempt reads the new row and makes it 7 - 2 = 5.
        if (vezes == 1) ExecStatement(a, "UPDATE PRODUTO SET QTD_ATUAL = QTD_ATUAL - 3 WHERE CODIGO = 1");
        ExecStatement(b, "UPDATE PRODUTO SET QTD_ATUAL = QTD_ATUAL - 2 WHERE CODIGO = 1");
        g.Commit();
    });
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(Estoque(), 5);
}

TEST_F(ChavesTest, AConflictLostEveryTimeIsReportedAndNothingOfItStays) {
    int vezes = 0;
    try {
        RepeteEmConflito(
            b,
            [&] {
                TTransactionGuard g(b);
                ++vezes;
                // Written before the conflict on purpose: the description must still be P at the
                // end, which proves that the whole attempt is undone and not just the failing
                // statement.
                ExecStatement(b, "UPDATE PRODUTO SET DESCRICAO = 'B' WHERE CODIGO = 3");
                ExecScalar(b, "SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 2");
                // Must come before the update of the same row by the other connection, and repeats
                // in each attempt so that none can win. Three attempts take one unit each, so the
                // stock ends at 7 and the two units never come off.
                ExecStatement(a, "UPDATE PRODUTO SET QTD_ATUAL = QTD_ATUAL - 1 WHERE CODIGO = 1");
                ExecStatement(b, "UPDATE PRODUTO SET QTD_ATUAL = QTD_ATUAL - 2 WHERE CODIGO = 1");
                g.Commit();
            },
            3);
        FAIL() << "o conflito perdido passou calado";
    } catch (const EConflitoConcorrente& e) {
        EXPECT_TRUE(e.Message().startsWith("Outro terminal alterou os mesmos dados"))
            << e.Message().toStdString();
    }
    EXPECT_EQ(vezes, 3);
    EXPECT_EQ(Estoque(), 7);
    EXPECT_EQ(ExecScalar(a, "SELECT DESCRICAO FROM PRODUTO WHERE CODIGO = 3").toString(), "P");
    // other failures are not repeated
    vezes = 0;
    // A missing table is no conflict, and repeating the unit could not help, so it runs once and
    // the error goes straight to the caller.
    EXPECT_THROW(RepeteEmConflito(b,
                                  [&] {
                                      ++vezes;
                                      ExecStatement(b, "UPDATE NAO_EXISTE SET X = 1");
                                  }),
                 EDatabaseError);
    EXPECT_EQ(vezes, 1);
}
