/*
 * Checks that each company reads the accountant e-mail it saved itself. One test writes through
 * GravaEmailContador under a session's company, reads back through TServicoConfiguracoes and
 * compares the CONTADOR rows. Its steps share one table and build on each other, so they can't be
 * reordered.
 */
#include "registers/ServicoContador.h"
#include "core/ServicoConfiguracoes.h"
#include "core/servicos/ServicoFixture.h"

using namespace qelt;
using core::TServicoConfiguracoes;

namespace {

TEST_F(ServicoFixture, AccountantEmailIsEachCompanysOwn) {
    // Both the empty e-mail and the CODIGO 1 expected below rely on starting without rows.
    Exec("DELETE FROM CONTADOR");
    sessao.Empresa = 7;
    TServicoConfiguracoes servico(sessao);
    EXPECT_FALSE(servico.TemContador());
    EXPECT_EQ(servico.EmailContador(), "");

    registers::GravaEmailContador(sessao, "a@contabil.com");
    EXPECT_TRUE(servico.TemContador());
    EXPECT_EQ(Sql("SELECT CODIGO || '|' || FK_EMPRESA || '|' || EMAIL FROM CONTADOR").toString(),
              "1|7|a@contabil.com");

    // NOME is set outside the service: a save that replaced the row instead of updating it would
    // lose 'CONTABIL'.
    Exec("UPDATE CONTADOR SET NOME = 'CONTABIL'");
    registers::GravaEmailContador(sessao, "c@contabil.com"); // the same company: only the email changes
    EXPECT_EQ(Sql("SELECT NOME || '|' || FK_EMPRESA || '|' || EMAIL FROM CONTADOR").toString(),
              "CONTABIL|7|c@contabil.com");

    // another company gets a row of its own and reads its own
    core::TSessao outra = sessao;
    outra.Empresa = 8;
    EXPECT_EQ(TServicoConfiguracoes(outra).EmailContador(), "");
    registers::GravaEmailContador(outra, "b@contabil.com");
    // The inner SELECT puts the rows in CODIGO order before LIST joins them.
    EXPECT_EQ(
        Sql("SELECT LIST(CODIGO || '|' || FK_EMPRESA || '|' || EMAIL, ',') FROM (SELECT * FROM CONTADOR "
            "ORDER BY CODIGO)")
            .toString(),
        "1|7|c@contabil.com,2|8|b@contabil.com");
    EXPECT_EQ(TServicoConfiguracoes(outra).EmailContador(), "b@contabil.com");
    EXPECT_EQ(TServicoConfiguracoes(sessao).EmailContador(), "c@contabil.com");

    // a row kept from before accountants had a company serves a company without its own
    Exec("UPDATE CONTADOR SET FK_EMPRESA = NULL WHERE CODIGO = 1");
    core::TSessao terceira = sessao;
    terceira.Empresa = 9;
    // Company 9 has no row, so it gets row 1, now without a company; company 8 still gets its own
    // row 2.
    EXPECT_EQ(TServicoConfiguracoes(terceira).EmailContador(), "c@contabil.com");
    EXPECT_EQ(TServicoConfiguracoes(outra).EmailContador(), "b@contabil.com");
}

} // namespace
