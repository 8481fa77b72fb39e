/*
 * Checks the numbers the data module hands out: the next key of a table, the next item under a
 * parent and the bank slip number, and also the filling in of names copied from other tables. Rows
 * are prepared and read back with plain SQL, while the call under test goes through the started
 * module on the same database. The first numbers expected are 1, so the tables must start out
 * empty.
 */
#include "CoreFixture.h"

using namespace qelt;

class NumeradorTest : public CoreFixture {
protected:
    // The ini file has to exist before Start, which runs on it.
    void SetUp() override {
        CoreFixture::SetUp();
        WriteDefaultBancoIni();
        dados = Start();
    }
    void TearDown() override {
        // The module holds a connection to the test database, so it goes before the base fixture
        // is taken down.
        dados.reset();
        CoreFixture::TearDown();
    }
    std::unique_ptr<core::TDados> dados;
};

TEST_F(NumeradorTest, WholeTableAndPerParent) {
    // The third argument switches the filter: "N" numbers the whole table, "S" only the rows where
    // the column in the fourth argument has the value in the fifth.
    EXPECT_EQ(dados->Numerador("VENDAS_MASTER", "CODIGO", "N", "", ""), 1);
    Exec("INSERT INTO VENDAS_MASTER (CODIGO) VALUES (7)");
    Exec("INSERT INTO VENDAS_MASTER (CODIGO) VALUES (41)");
    EXPECT_EQ(dados->Numerador("VENDAS_MASTER", "CODIGO", "N", "", ""), 42); // gaps below are not reused
    EXPECT_EQ(dados->Numerador("COMPRA_ITENS", "ITEM", "S", "FK_COMPRA", "5"), 1);
    for (int item = 1; item <= 3; ++item)
        Exec("INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM) VALUES (:C, 5, :I)", {{"C", item}, {"I", item}});
    // Item 10 belongs to parent 6, so parent 5 goes on from its own highest item: 3 + 1 = 4, not
    // 11.
    Exec("INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM) VALUES (9, 6, 10)");
    EXPECT_EQ(dados->Numerador("COMPRA_ITENS", "ITEM", "S", "FK_COMPRA", "5"), 4);
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO) VALUES (3, 'O''BAR')");
    // The value may come as a quoted SQL literal. 'O''BAR' is matched as O'BAR, which finds key 3
    // and gives 4.
    EXPECT_EQ(dados->Numerador("MESAS", "CODIGO", "S", "DESCRICAO", "'O''BAR'"), 4);
}

TEST_F(NumeradorTest, ValueIsBoundAndNamesAreChecked) {
    Exec("INSERT INTO VENDAS_MASTER (CODIGO) VALUES (3)");
    // Bound as a value, the text matches no row and the result is 1. Pasted into the SQL it would
    // match key 3 and give 4.
    EXPECT_EQ(dados->Numerador("VENDAS_MASTER", "CODIGO", "S", "CODIGO", "0 OR 1=1"), 1);
    EXPECT_THROW(dados->Numerador("VENDAS_MASTER; DROP TABLE X", "CODIGO", "N", "", ""), Exception);
    // A well-formed name passes the check, and the database itself reports the missing table.
    EXPECT_THROW(dados->Numerador("NAO_EXISTE", "CODIGO", "N", "", ""), data::EDatabaseError);
}

TEST_F(NumeradorTest, BoletoNumbers) {
    EXPECT_EQ(dados->RetornoNumeroBoleto(), 1); // no configuration row
    Exec("INSERT INTO CBR_CONFIG (ID_EMPRESA, NUMERO_BOLETO) VALUES (1, 0)");
    // A stored 0 counts as not set and gives 1, like a missing row.
    EXPECT_EQ(dados->RetornoNumeroBoleto(), 1);
    Exec("UPDATE CBR_CONFIG SET NUMERO_BOLETO = 1500");
    // The stored number is the next one to use, so it comes back without adding 1.
    EXPECT_EQ(dados->RetornoNumeroBoleto(), 1500);
    Exec("INSERT INTO CRECEBER (CODIGO, TIPO) VALUES (1, 'N')");
    Exec("INSERT INTO CRECEBER (CODIGO, TIPO) VALUES (2, 'N')");
    dados->UpdateTipoBoleto(1);
    EXPECT_EQ(Sql("SELECT NBOLETO FROM CRECEBER WHERE CODIGO = 1").toInt(), 1500);
    EXPECT_EQ(Sql("SELECT TIPO FROM CRECEBER WHERE CODIGO = 1").toString(), "B");
    dados->UpdateTipoBoleto(2);
    // The first slip used up 1500, so the second receivable gets 1501.
    EXPECT_EQ(Sql("SELECT NBOLETO FROM CRECEBER WHERE CODIGO = 2").toInt(), 1501);
    // a receivable keeps its number for good, and its kind too
    Exec("INSERT INTO CRECEBER (CODIGO, TIPO, NBOLETO) VALUES (3, 'N', 77)");
    dados->UpdateTipoBoleto(3);
    // Joins both columns to check kind and number at once.
    EXPECT_EQ(Sql("SELECT TIPO || NBOLETO FROM CRECEBER WHERE CODIGO = 3").toString(), "N77");
}

TEST_F(NumeradorTest, KeyCollisionIsRetriedWithAFreshKey) {
    data::TQuery q(&dados->Conexao);
    q.SetSQL("SELECT CODIGO, DESCRICAO FROM MESAS");
    dados->UsaNumerador(q, "MESAS", "CODIGO");
    q.Open();
    q.Append();
    q.FieldByName("CODIGO").SetAsInteger(dados->Numerador("MESAS", "CODIGO", "N", "", ""));
    q.FieldByName("DESCRICAO").SetAsString("MESA 1");
    // Takes key 1 between Numerador and Post, as a second terminal could, so that Post collides.
    Exec("INSERT INTO MESAS (CODIGO, DESCRICAO) VALUES (1, 'OUTRO TERMINAL')");
    q.Post();
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2);
    EXPECT_EQ(Sql("SELECT DESCRICAO FROM MESAS WHERE CODIGO = 2").toString(), "MESA 1");
}

TEST_F(NumeradorTest, CopiedNamesAreBackFilled) {
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO) VALUES (1, 'CLIENTE UM')");
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO) VALUES (5, 'CAFE')");
    Exec("INSERT INTO NFE_MASTER (SITUACAO, CODIGO, ID_CLIENTE) VALUES ('1', 1, 1)");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO) VALUES (1, 1, 5)");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO) VALUES (2, 1, 5)");
    // This line has a description of its own, which the filling in must not overwrite.
    Exec("INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ID_PRODUTO, DESCRICAO) VALUES (3, 1, 5, 'CAFE ESPECIAL')");
    dados->AjustaCamposNovos("nfe");
    EXPECT_EQ(Sql("SELECT NOME FROM NFE_MASTER WHERE CODIGO = 1").toString(), "CLIENTE UM");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_DETALHE WHERE DESCRICAO = 'CAFE'").toInt(), 2);
    EXPECT_EQ(Sql("SELECT DESCRICAO FROM NFE_DETALHE WHERE CODIGO = 3").toString(), "CAFE ESPECIAL");
}
