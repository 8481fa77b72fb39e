// Boleto numbers drawn by two terminals at once, each in its own transaction.
#include "core/servicos/ServicoFixture.h"
#include "finance/Lancamentos.h"
#include "platform/data/Chaves.h"

using namespace qelt;

namespace {

// Gives each test a second connection to the same database, so two transactions can be open side
// by side as on two terminals.
class NumeroBoleto : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        outra.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
        outra.Open();
        sessaoOutra = sessao;
        // The copied session differs in its connection alone; without this line it would keep the
        // one copied from the fixture's session.
        sessaoOutra.Conexao = &outra;
        // The counter holds the next number to hand out, so the first draw gives 300.
        Exec("INSERT INTO CBR_CONFIG (ID_EMPRESA, NUMERO_BOLETO) VALUES (1, 300)");
        for (int c = 1; c <= 3; ++c)
            Exec(QString("INSERT INTO CRECEBER (CODIGO, FKEMPRESA, TIPO, VALOR) VALUES (%1, 1, 'N', 10)")
                     .arg(c));
    }
    void TearDown() override {
        // Closed first because it is attached to the database the base fixture is about to tear
        // down.
        outra.Close();
        ServicoFixture::TearDown();
    }

    data::TConnection outra{"boleto-outra"};
    core::TSessao sessaoOutra;
};

} // namespace

TEST_F(NumeroBoleto, TwoTerminalsDrawingAtOnceGetTwoNumbers) {
    // the other terminal's view is taken before this one stores its number, so it draws the same
    outra.StartTransaction();
    finance::TServicoLancamentos(sessao).NumeraBoleto(1);
    finance::TServicoLancamentos outroTerminal(sessaoOutra);
    EXPECT_EQ(outroTerminal.ProximoBoleto(), 300);
    // This terminal still reads 300, which title 1 already holds, so NumeraBoleto has to step on
    // to 301 for title 2.
    outroTerminal.NumeraBoleto(2);
    finance::TTitulo novo;
    novo.Pessoa = 1;
    novo.Doc = "NF 9";
    novo.Vencimento = QDate(2026, 5, 1);
    novo.Valor = 1000;
    novo.Tipo = "B";
    // Saving a new title of type B draws a number as part of the save, here 302, with no call to
    // NumeraBoleto.
    const int codigo = outroTerminal.Grava(finance::TLado::Receber, novo);
    outra.Commit();
    EXPECT_EQ(Sql("SELECT LIST(CODIGO || ':' || NBOLETO, ' ') FROM (SELECT * FROM CRECEBER WHERE NBOLETO IS "
                  "NOT NULL ORDER BY CODIGO)")
                  .toString(),
              QString("1:300 2:301 %1:302").arg(codigo));
}

TEST_F(NumeroBoleto, ANumberTheCompanyAlreadyHoldsIsRefused) {
    Exec("UPDATE CRECEBER SET TIPO = 'B', NBOLETO = 300 WHERE CODIGO = 1");
    // The database itself refuses the second 300 of company 1, whatever the services do.
    EXPECT_THROW(Exec("UPDATE CRECEBER SET TIPO = 'B', NBOLETO = 300 WHERE CODIGO = 2"),
                 data::EDatabaseError);
    // another company may hold the same number
    Exec("UPDATE CRECEBER SET FKEMPRESA = 2, TIPO = 'B', NBOLETO = 300 WHERE CODIGO = 3");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER WHERE NBOLETO = 300").toInt(), 2);
}
