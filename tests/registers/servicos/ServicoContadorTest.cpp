#include "registers/ServicoContador.h"
#include "core/ServicoConfiguracoes.h"
#include "core/servicos/ServicoFixture.h"

using namespace qelt;
using core::TServicoConfiguracoes;

namespace {

TEST_F(ServicoFixture, AccountantEmailCreatesTheRowForTheCompanyOnceThenChangesOnlyTheEmail) {
    Exec("DELETE FROM CONTADOR");
    sessao.Empresa = 7;
    TServicoConfiguracoes servico(sessao);
    EXPECT_FALSE(servico.TemContador());
    EXPECT_EQ(servico.EmailContador(), "");

    registers::GravaEmailContador(sessao, "a@contabil.com");
    EXPECT_TRUE(servico.TemContador());
    EXPECT_EQ(Sql("SELECT CODIGO || '|' || FK_EMPRESA || '|' || EMAIL FROM CONTADOR").toString(),
              "1|7|a@contabil.com");

    Exec("UPDATE CONTADOR SET NOME = 'CONTABIL'");
    sessao.Empresa = 8;
    registers::GravaEmailContador(sessao, "b@contabil.com");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CONTADOR").toInt(), 1);
    EXPECT_EQ(Sql("SELECT NOME || '|' || FK_EMPRESA || '|' || EMAIL FROM CONTADOR").toString(),
              "CONTABIL|7|b@contabil.com");
    EXPECT_EQ(TServicoConfiguracoes(sessao).EmailContador(), "b@contabil.com");
}

} // namespace
