// Index selectivity recomputed from what the tables hold, beside a connection writing to them.
#include "platform/data/Estatisticas.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace qelt::data;

namespace {

double Seletividade(TConnection& c, const char* indice) {
    return ExecScalar(c, "SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = :I", {{"I", indice}})
        .toDouble();
}

} // namespace

TEST(Estatisticas, SelectivityFollowsTheRowsLoadedWhileATillWrites) {
    qelt::test::TempDatabase db;
    TConnection a("estatisticas-a"), b("estatisticas-b");
    for (TConnection* c : {&a, &b}) {
        c->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        c->Open();
    }
    // 2,000 movements of 10 sessions: the session index then holds 10 distinct keys
    ExecStatement(a, "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN I = I + 1; "
                     "INSERT INTO CONTAS_MOVIMENTO (CODIGO, LOTE, FKVENDA) VALUES (:I, MOD(:I, 10) + 1, :I); "
                     "END END");
    const double antes = Seletividade(a, "IX_CONTAS_MOVIMENTO_LOTE");

    TTransactionGuard venda(b); // a till's sale, still open
    ExecStatement(b, "INSERT INTO CONTAS_MOVIMENTO (CODIGO, LOTE, FKVENDA) VALUES (5000, 3, 5000)");
    EXPECT_GT(AtualizaEstatisticas(a), 100);
    venda.Commit();

    // the server's selectivity is 1 / distinct keys: 1/10 by session, 1/2,001 by sale
    EXPECT_NE(antes, 0.1);
    EXPECT_NEAR(Seletividade(a, "IX_CONTAS_MOVIMENTO_LOTE"), 0.1, 1e-6);
    EXPECT_NEAR(Seletividade(a, "IX_CONTAS_MOVIMENTO_VENDA"), 1.0 / 2001, 1e-6);
}
