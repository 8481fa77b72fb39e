// Long runs a block per transaction, a part undone under a savepoint, and keys drawn a block at
// a time, on a real database.
#include "platform/data/Blocos.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace qelt::data;

namespace {

// Two connections to one temporary database: the tests write on the first and look through the
// second, which sees just what has been committed. Products 1 to 7 start with a quantity of zero,
// so a nonzero quantity marks a product as written.
class BlocosTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (TConnection* c : {&a, &b}) {
            c->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
            c->Open();
        }
        for (int i = 1; i <= 7; ++i)
            ExecStatement(a, "INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_ATUAL) VALUES (:C, 'P', 0)",
                          {{"C", i}});
    }
    // "1100000": which products the run wrote, by code
    QString Escritos(TConnection& c) {
        return ExecScalar(c,
                          "SELECT LIST(IIF(QTD_ATUAL = 0, '0', '1'), '') FROM (SELECT QTD_ATUAL FROM PRODUTO "
                          "ORDER BY CODIGO)")
            .toString();
    }
    // Positions count from 0 and the end is excluded, while product codes start at 1: Escreve(1,
    // 3) writes products 2 and 3.
    int Escreve(int inicio, int fim) {
        for (int i = inicio; i < fim; ++i)
            ExecStatement(a, "UPDATE PRODUTO SET QTD_ATUAL = 1 WHERE CODIGO = :C", {{"C", i + 1}});
        return fim - inicio;
    }

    // Declared before the connections, so it is destroyed after them and the database outlives
    // both.
    qelt::test::TempDatabase db;
    TConnection a{"blocos-a"}, b{"blocos-b"};
};

} // namespace

TEST_F(BlocosTest, EachBlockIsCommittedAndAStopKeepsThemWithTheRestUntouched) {
    QList<int> passos;
    const TResultadoBlocos r = EmBlocos(
        a, 7, 3, [&](int inicio, int fim) { return Escreve(inicio, fim); },
        [&](int feitos, int total) {
            passos << feitos;
            EXPECT_EQ(total, 7);
            EXPECT_FALSE(a.InTransaction());
            EXPECT_EQ(Escritos(b).count('1'), feitos); // another terminal already sees the block
            // The blocks are 0 to 3 and 3 to 6. At 6 this returns false, so the last block, 6 to
            // 7, never runs and product 7 stays at zero.
            return feitos < 6;
        });
    EXPECT_EQ(passos, (QList<int>{3, 6}));
    EXPECT_EQ(r.Feitos, 6);
    EXPECT_EQ(r.Contados, 6);
    EXPECT_TRUE(r.Interrompida);
    EXPECT_EQ(Escritos(b), "1111110");
}

TEST_F(BlocosTest, AFailingBlockGoesWholeAndTheBlocksBeforeItStay) {
    EXPECT_THROW(EmBlocos(a, 7, 2,
                          [&](int inicio, int fim) {
                              Escreve(inicio, fim);
                              // The second block has already written products 3 and 4 when it
                              // gives product 2 the key of product 1. The duplicate key must undo
                              // those two writes and leave the first block's committed ones.
                              if (fim >= 4)
                                  ExecStatement(a, "UPDATE PRODUTO SET CODIGO = 1 WHERE CODIGO = 2");
                              return fim - inicio;
                          }),
                 EDatabaseError);
    EXPECT_FALSE(a.InTransaction());
    EXPECT_EQ(Escritos(b), "1100000");
}

TEST_F(BlocosTest, ABlockThatLostAConflictRunsAgainWhole) {
    int vezes = 0;
    const TResultadoBlocos r = EmBlocos(a, 4, 4, [&](int inicio, int fim) {
        ++vezes;
        ExecScalar(a, "SELECT COUNT(*) FROM PRODUTO"); // the block's snapshot starts here
        // Changes product 3 after the block's snapshot began, so the block's own update of that
        // row loses the conflict. The change is made on the first run alone; otherwise the repeat
        // would lose as well.
        if (vezes == 1) ExecStatement(b, "UPDATE PRODUTO SET QTD_ATUAL = 5 WHERE CODIGO = 3");
        return Escreve(inicio, fim);
    });
    EXPECT_EQ(vezes, 2);
    // The lost attempt adds nothing to the count: it is 4 although the block ran twice.
    EXPECT_EQ(r.Contados, 4);
    EXPECT_EQ(Escritos(b), "1111000");
}

TEST_F(BlocosTest, ASavepointUndoesItsPartAloneAndTheTransactionGoesOn) {
    TTransactionGuard g(a);
    Escreve(0, 1);
    // Products 2 and 3 are written and then undone by the duplicate key, while product 1, written
    // before the savepoint, remains. The guard's transaction is still usable, so product 5 can
    // follow and be committed with it.
    EXPECT_THROW(ComPontoSalvo(a,
                               [&] {
                                   Escreve(1, 3);
                                   ExecStatement(a, "UPDATE PRODUTO SET CODIGO = 1 WHERE CODIGO = 4");
                               }),
                 EDatabaseError);
    ComPontoSalvo(a, [&] { Escreve(4, 5); });
    g.Commit();
    EXPECT_EQ(Escritos(b), "1000100");
    EXPECT_THROW(ComPontoSalvo(a, [] {}), EDatabaseError); // outside a transaction it has nothing to undo to
}

TEST_F(BlocosTest, KeysInABlockPassOverOneAnotherTerminalTook) {
    ExecStatement(a, "CREATE SEQUENCE G_BLOCO");
    // The argument of Toma sizes a new block and matters only when the current one is used up. The
    // first call reserves 8 to 10, so the later Toma(3) calls hand out 9 and 10 from memory, and
    // Toma(2) reserves 12 and 13. Descarta gives up the unused 13, which leaves a gap, and the
    // next key is 14.
    TChavesEmBloco chaves(a, "G_BLOCO", "PRODUTO");
    EXPECT_EQ(chaves.Toma(3), 8); // past the keys the table holds
    EXPECT_EQ(ProximaChave(b, "G_BLOCO", "PRODUTO"), 11);
    EXPECT_EQ(chaves.Toma(3), 9);
    EXPECT_EQ(chaves.Toma(3), 10);
    EXPECT_EQ(chaves.Toma(2), 12); // the next block starts after the other terminal's key
    chaves.Descarta();
    EXPECT_EQ(chaves.Toma(1), 14);
}
