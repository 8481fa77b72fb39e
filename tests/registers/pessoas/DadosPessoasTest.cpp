// The data module's routines of people, interest, till and the message queue, as the
// screens call them.
#include "PessoasFixture.h"
#include "support/QtPrinters.h"

using namespace qelt;

using DadosPessoas = PessoasFixture;

// CalculaJuros takes no arguments: it works on the current rows of qryEmpresa and qryCR, so both
// are positioned before each call.
TEST_F(DadosPessoas, InterestOfTheCurrentReceivable) {
    Exec("UPDATE EMPRESA SET CARENCIA_JUROS = 3, JUROS_DIA = 0.5");
    // The query is reopened to pick up the values just updated, and Locate makes company 1 the
    // current row.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);
    Exec("INSERT INTO CRECEBER (CODIGO, DTVENCIMENTO, VALOR) VALUES (1, :D, 10)",
         {{"D", QDate::currentDate().addDays(-10)}});
    Exec("INSERT INTO CRECEBER (CODIGO, DTVENCIMENTO, VALOR) VALUES (2, :D, 10)",
         {{"D", QDate::currentDate().addDays(5)}});
    dados->qryCR.Close();
    dados->qryCR.ParamByName("CODIGO").SetAsInteger(1);
    dados->qryCR.Open();
    // The result matches ten days at 0.5. Taking the three grace days off first would give 3.5.
    EXPECT_DOUBLE_EQ(dados->CalculaJuros(), 5.0); // ten days overdue
    dados->qryCR.Close();
    dados->qryCR.ParamByName("CODIGO").SetAsInteger(2);
    dados->qryCR.Open();
    EXPECT_DOUBLE_EQ(dados->CalculaJuros(), 0.0); // not yet due
    // From 1 to 5 March is 4 days. That is past the grace of 3, and the full 4 come back, not the
    // 1 day beyond it.
    EXPECT_EQ(dados->DiasAtraso(QDate(2024, 3, 1), QDate(2024, 3, 5), 3), 4);
    EXPECT_EQ(dados->Alinha("ABC", 5, true), "  ABC");
}

TEST_F(DadosPessoas, TerminalModeAndTill) {
    // The terminal row is found by this computer's name, so it is stored under what Getcomputer
    // returns.
    Exec("INSERT INTO VENDAS_TERMINAIS (NOME, DELIVERY, RESTAURANTE) VALUES (:N, 'S', 'S')",
         {{"N", dados->Getcomputer()}});
    dados->ChecaPDV();
    // Both flags are 'S' here, so delivery takes precedence over restaurant.
    EXPECT_EQ(dados->FTIpoPDV, "DELIVERY");
    Exec("UPDATE VENDAS_TERMINAIS SET DELIVERY = 'N'");
    dados->ChecaPDV();
    EXPECT_EQ(dados->FTIpoPDV, "RESTAURANTE");
    // A null flag counts as not set, which leaves the plain "PDV" mode.
    Exec("UPDATE VENDAS_TERMINAIS SET RESTAURANTE = NULL");
    dados->ChecaPDV();
    EXPECT_EQ(dados->FTIpoPDV, "PDV");

    // The 7 is planted to show that a failed load does not keep the previous till: the id goes
    // back to 0, the state to "F" and the date to today.
    dados->idCaixa = 7;
    EXPECT_FALSE(dados->CarregaCaixa(99));
    EXPECT_EQ(dados->idCaixa, 0);
    EXPECT_EQ(dados->vSitCaixa, "F");
    EXPECT_EQ(dados->vDataCaixa.date(), QDate::currentDate());
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, DESCRICAO, SITUACAO, TIPO) VALUES (1, 4, 'BALCAO', 'A', 'N')");
    EXPECT_TRUE(dados->CarregaCaixa(4));
    EXPECT_EQ(dados->Lote, 4);
    EXPECT_EQ(dados->vDescCaixa, "BALCAO");

    // a settlement entry is committed by its caller
    dados->InsereCaixa(1, 9, 7, 1, 1, "RE", "1", "REC.9", "ANA", "0", "C", 12.5);
    dados->Conexao.CommitRetaining();
    // With kind "C" the 12.5 lands in ENTRADA, and the 9 passed above is the receivable's key.
    // LimpaCaixa below takes that same key, not a till code.
    EXPECT_EQ(Sql("SELECT ENTRADA FROM CAIXA WHERE FKRECEBER = 9").toDouble(), 12.5);
    dados->LimpaCaixa(9);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE FKRECEBER = 9").toInt(), 0);
}

TEST_F(DadosPessoas, MessageQueueAndLookups) {
    Pessoa(2, "ANA", "EMAIL1 = 'ana@x.com'");
    // The two calls use different argument lists: this one carries a person's name, the next does
    // not. Masked or bare, the phone is stored as 55, the digits and "@c.us".
    dados->InsereMensagemZap("", "(79) 99876-5432", "Oi", "", "ANA", "LOJA", "PROMOCAO");
    dados->InsereMensagemZap("/a.pdf", "79998765432", "Nota", "Obrigado", "LOJA", "PEDIDO");
    // COALESCE is needed because a null name would make the whole concatenation null, and LIST
    // skips nulls, so the second message would vanish from the result.
    EXPECT_EQ(
        Sql("SELECT LIST(CODIGO || ':' || FONE || ':' || COALESCE(NOME, '') || ':' || STATUS, ',') FROM "
            "(SELECT * FROM MENSAGEM_ZAP ORDER BY CODIGO)")
            .toString(),
        "1:5579998765432@c.us:ANA:PENDENTES,2:5579998765432@c.us::PENDENTES");
    EXPECT_EQ(dados->PegaNomePessoa(2), "ANA");
    EXPECT_EQ(dados->buscaemailPessoa(2), "ana@x.com");
    EXPECT_EQ(dados->BuscaCodigoIbge("PARAGOMINAS", "PA"), 1505502);
    // Nothing inserted by this test matches these lookups, and they answer with zero or an empty
    // text.
    EXPECT_DOUBLE_EQ(dados->BuscaValor(1, "D"), 0);
    EXPECT_EQ(dados->GetParcelas(1), "");
    EXPECT_EQ(dados->GetIdFormaForAtalho("Z"), 0);
    EXPECT_TRUE(dados->qryCidade.DesignSQL().contains("CIDADE"));
}
