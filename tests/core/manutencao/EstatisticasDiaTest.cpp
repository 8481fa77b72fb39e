// The start of the shop's day recomputes the indexes' statistics once, whichever terminal starts
// first; the day comes from the caller's clock.
#include "core/manutencao/EstatisticasDia.h"
#include "platform/data/Query.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace qelt;
using data::ExecScalar;
using data::ExecStatement;

namespace {

double SeletividadeSessao(data::TConnection& c) {
    return ExecScalar(
               c, "SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_CONTAS_MOVIMENTO_LOTE'")
        .toDouble();
}

// 2,000 till movements spread over `sessoes` sessions, keys from `primeira`
void Movimentos(data::TConnection& c, int primeira, int sessoes) {
    ExecStatement(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
                                    "I = I + 1; INSERT INTO CONTAS_MOVIMENTO (CODIGO, LOTE, FKVENDA) VALUES "
                                    "(%1 + :I, MOD(:I, %2) + 1, %1 + :I); END END")
                         .arg(primeira)
                         .arg(sessoes));
}

} // namespace

TEST(EstatisticasDoDia, OnceADayForEveryTerminal) {
    test::TempDatabase db;
    data::TConnection a("dia-a"), b("dia-b");
    for (data::TConnection* c : {&a, &b}) {
        c->SetParams({"SYSDBA", test::SenhaBanco(), "", "", db.Path()});
        c->Open();
    }
    const QDate segunda(2027, 1, 4);
    Movimentos(a, 0, 10);
    ASSERT_TRUE(core::AtualizaEstatisticasDoDia(a, segunda));
    // the server's selectivity is 1 / distinct keys: 10 sessions
    EXPECT_NEAR(SeletividadeSessao(a), 1.0 / 10, 1e-6);

    // the day's rows go on; another terminal starting the same day finds the day taken
    Movimentos(a, 2000, 20);
    EXPECT_FALSE(core::AtualizaEstatisticasDoDia(b, segunda));
    EXPECT_FALSE(core::AtualizaEstatisticasDoDia(a, segunda));
    EXPECT_NEAR(SeletividadeSessao(a), 1.0 / 10, 1e-6);

    // the next day's first start plans from the 20 sessions
    EXPECT_TRUE(core::AtualizaEstatisticasDoDia(b, segunda.addDays(1)));
    EXPECT_NEAR(SeletividadeSessao(a), 1.0 / 20, 1e-6);
    EXPECT_FALSE(core::AtualizaEstatisticasDoDia(a, segunda.addDays(1)));

    // a clock set back a day is another day, not a day already done
    EXPECT_TRUE(core::AtualizaEstatisticasDoDia(a, segunda));

    // the task's row deleted by hand is made again by the next claim
    ExecStatement(a, "DELETE FROM MANUTENCAO_DIA");
    EXPECT_TRUE(core::AtualizaEstatisticasDoDia(b, segunda));
    EXPECT_FALSE(core::AtualizaEstatisticasDoDia(a, segunda));
}
