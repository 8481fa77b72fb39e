/*
 * Checks the wait imposed after wrong passwords, counted per user and terminal and kept in the
 * table ACESSO_FALHAS. A test records failures, asks for the wait in seconds and moves the clock
 * forward by hand, so nothing really sleeps.
 */
#include "ServicoFixture.h"

#include "core/TentativasAcesso.h"

using namespace qelt;
using core::TTentativasAcesso;

namespace {

class TentativasAcesso : public ServicoFixture {
protected:
    os::TRelogioManual relogio;
};

TEST_F(TentativasAcesso, TheWaitGrowsPerUserAndTerminalAndSurvivesARestart) {
    {
        TTentativasAcesso t(sessao, relogio);
        for (int i = 0; i < 4; ++i)
            t.RegistraFalha(1, "CAIXA01");
        EXPECT_EQ(t.Espera(1, "CAIXA01"), 0) << "four wrong passwords are free";
        t.RegistraFalha(1, "CAIXA01");
        EXPECT_EQ(t.Espera(1, "CAIXA01"), 5);
        EXPECT_EQ(t.Espera(1, "CAIXA02"), 0) << "another terminal";
        EXPECT_EQ(t.Espera(2, "CAIXA01"), 0) << "another user";
    }
    // a new program on the same database: the count is there
    TTentativasAcesso depois(sessao, relogio);
    // This object recorded no failure itself, so the 5 seconds come from the database.
    EXPECT_EQ(depois.Espera(1, "CAIXA01"), 5);
    relogio.Avancar(5000);
    EXPECT_EQ(depois.Espera(1, "CAIXA01"), 0);
    // Failures six to ten: the wait doubles from 5 seconds up to 40, then stops at 60 instead of
    // reaching 80. Avancar takes milliseconds, hence the factor of 1000.
    const int esperas[] = {10, 20, 40, 60, 60};
    for (int esperado : esperas) {
        depois.RegistraFalha(1, "CAIXA01");
        EXPECT_EQ(depois.Espera(1, "CAIXA01"), esperado);
        relogio.Avancar(esperado * 1000);
    }
    depois.RegistraAcerto(1, "CAIXA01");
    depois.RegistraFalha(1, "CAIXA01");
    EXPECT_EQ(depois.Espera(1, "CAIXA01"), 0) << "a right password starts the count again";
    EXPECT_FALSE(conn->InTransaction());
}

// Whichever step comes first, with the table gone, makes it; the rest then find it.
TEST_F(TentativasAcesso, AnInstallationWithoutTheTableGetsItAtFirstUse) {
    Exec("DROP TABLE ACESSO_FALHAS");
    TTentativasAcesso t(sessao, relogio);
    EXPECT_EQ(t.Espera(1, "CAIXA01"), 0);
    for (int i = 0; i < 5; ++i)
        t.RegistraFalha(1, "CAIXA01");
    EXPECT_EQ(t.Espera(1, "CAIXA01"), 5);
    // Dropped again so that this time RegistraAcerto is the first to miss the table.
    Exec("DROP TABLE ACESSO_FALHAS");
    t.RegistraAcerto(1, "CAIXA01");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACESSO_FALHAS").toInt(), 0);
    EXPECT_EQ(t.Espera(1, "CAIXA01"), 0);
    EXPECT_FALSE(conn->InTransaction());
}

} // namespace
