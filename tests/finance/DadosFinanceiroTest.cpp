/*
 * Runs the data module's two sum queries and its cash-book insert and delete against real tables.
 * Two settlements of receivable 5 feed the sums, and two cash entries tied to settlements 1 and 2
 * feed the rest.
 */
#include "FinancasFixture.h"

#include "finance/Titulos.h"

using namespace qelt;

TEST_F(FinancasFixture, DataModuleSumsAndCleansSettlementsThroughTheFinanceRoutines) {
    Exec("INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, JUROS, DESCONTO, VALOR_PARCELA, VALOR_RECEBIDO) "
         "VALUES (1, "
         "5, 1.10, 0.20, 50, 50.90)");
    Exec("INSERT INTO CRRECEBIMENTO (CODIGO, FKRECEBER, JUROS, DESCONTO, VALOR_PARCELA, VALOR_RECEBIDO) "
         "VALUES (2, "
         "5, 0, 0, 10, 10)");
    dados->qrySomaRec.ParamByName("id").SetAsInteger(5);
    dados->qrySomaRec.Open();
    EXPECT_DOUBLE_EQ(dados->qrySomaRec.FieldByName("RECEBIDO").AsFloat(), 60.90);
    EXPECT_DOUBLE_EQ(dados->qrySomaRec.FieldByName("JUROS").AsFloat(), 1.10);
    dados->qrySomaPaga.ParamByName("id").SetAsInteger(5);
    dados->qrySomaPaga.Open();
    EXPECT_DOUBLE_EQ(dados->qrySomaPaga.FieldByName("VALOR").AsFloat(), 0); // no payment: 0, not null

    finance::TMovimentoCaixa m;
    m.Conta = 1;
    m.Entrada = 5090;
    m.TipoMovimento = "RE";
    m.Doc = "REC.5/1";
    m.FkReceber = 1;
    EXPECT_EQ(dados->InsereCaixa(m), 1);
    m.FkReceber = 2;
    m.Doc = "REC.5/2";
    EXPECT_EQ(dados->InsereCaixa(m), 2);
    // The test sets neither user nor company on m, so 1|1 shows that the insert takes both from
    // the module's current state, as SetUp left it.
    EXPECT_EQ(Sql("SELECT ID_USUARIO || '|' || EMPRESA FROM CAIXA WHERE CODIGO = 2").toString(), "1|1");
    dados->LimpaCaixa(1);
    // LIST joins the DOC of whatever rows remain, so one comparison proves that the first entry
    // went and the second stayed.
    EXPECT_EQ(Sql("SELECT LIST(DOC) FROM CAIXA").toString(), "REC.5/2");
}
