/*
 * Checks the money rules of dados: cash transfers, customer account keys, the reversal of a sale
 * and the secrets of the settings row. The first two and the last work through datasets, where
 * assigning a field or calling Post sets off the rule; the reversal is a direct call with the
 * sale's code. Results are mostly read back from the tables, since a single Post or call may write
 * or remove rows beyond the one in hand.
 */
#include "RegrasFixture.h"

#include <QFile>

using namespace qelt;

TEST_F(RegrasFixture, TransferGetsItsMirrorRowAndOtherRowsDoNot) {
    // Makes 40 the highest code, so the transfer gets 41 and its mirror 42.
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, EMISSAO, SAIDA) VALUES (1, 40, CURRENT_DATE, 5)");
    data::TQuery& cx = dados->qryCaixa;
    cx.ParamByName("EMPRESA").SetAsInteger(1);
    cx.ParamByName("DATA1").SetAsDate(QDate::currentDate());
    cx.ParamByName("DATA2").SetAsDate(QDate::currentDate());
    cx.Open();
    cx.Append();
    EXPECT_EQ(cx.FieldByName("DT_CADASTRO").AsDate(), QDate::currentDate());
    cx.FieldByName("EMPRESA").SetAsInteger(1);
    cx.FieldByName("EMISSAO").SetValue(QDate::currentDate());
    cx.FieldByName("FKCONTA").SetAsInteger(1);
    cx.FieldByName("FK_CONTA1").SetAsInteger(2);
    cx.FieldByName("SAIDA").SetAsFloat(100);
    cx.FieldByName("ENTRADA").SetAsFloat(0);
    cx.FieldByName("FKVENDA").SetAsInteger(77);
    cx.FieldByName("TRANSFERENCIA").SetAsInteger(1);
    // This one Post writes both the row and its mirror, giving three rows together with the seeded
    // one.
    cx.Post();
    EXPECT_EQ(cx.FieldByName("CODIGO").AsInteger(), 41);
    ASSERT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 3);
    data::TQuery espelho(conn.get());
    espelho.SetSQL("SELECT * FROM CAIXA WHERE CODIGO = 42");
    espelho.Open();
    ASSERT_FALSE(espelho.IsEmpty());
    EXPECT_EQ(espelho.FieldByName("EMISSAO").AsDate(), QDate::currentDate());
    // The document number carries the code of the row that caused the mirror, which is how the
    // later checks find theirs.
    EXPECT_EQ(espelho.FieldByName("DOC").AsString(), "TRF.41");
    EXPECT_EQ(espelho.FieldByName("FKPLANO").AsInteger(), 3); // receiving side
    // Accounts and amounts change sides: 100 leaves account 1, so the mirror shows 100 entering
    // account 2.
    EXPECT_EQ(espelho.FieldByName("FKCONTA").AsInteger(), 2);
    EXPECT_EQ(espelho.FieldByName("HISTORICO").AsString(), "TRANSFERENCIA P/ CAIXA Nº1");
    EXPECT_DOUBLE_EQ(espelho.FieldByName("ENTRADA").AsFloat(), 100);
    EXPECT_DOUBLE_EQ(espelho.FieldByName("SAIDA").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(espelho.FieldByName("SALDO").AsFloat(), 0);
    EXPECT_EQ(espelho.FieldByName("FK_PAI").AsInteger(), 1);
    EXPECT_EQ(espelho.FieldByName("BLOQUEADO").AsString(), "S");
    // The sale and the transfer mark are copied to the mirror unchanged.
    EXPECT_EQ(espelho.FieldByName("FKVENDA").AsInteger(), 77);
    EXPECT_EQ(espelho.FieldByName("TRANSFERENCIA").AsInteger(), 1);

    // the paying side of an incoming transfer takes the paying plan
    cx.Append();
    cx.FieldByName("EMPRESA").SetAsInteger(1);
    cx.FieldByName("FKCONTA").SetAsInteger(2);
    cx.FieldByName("FK_CONTA1").SetAsInteger(1);
    cx.FieldByName("ENTRADA").SetAsFloat(30);
    cx.FieldByName("SAIDA").SetAsFloat(0);
    cx.FieldByName("TRANSFERENCIA").SetAsInteger(1);
    cx.Post();
    // The first mirror used 42, so this transfer is 43. It brings 30 into account 2, and its
    // mirror takes 30 out of account 1.
    EXPECT_EQ(Sql("SELECT FKPLANO FROM CAIXA WHERE DOC = 'TRF.43'").toInt(), 4);
    EXPECT_DOUBLE_EQ(Sql("SELECT SAIDA FROM CAIXA WHERE DOC = 'TRF.43'").toDouble(), 30);

    // any other row: no mirror
    cx.Append();
    cx.FieldByName("EMPRESA").SetAsInteger(1);
    cx.FieldByName("FKCONTA").SetAsInteger(1);
    cx.FieldByName("ENTRADA").SetAsFloat(10);
    cx.FieldByName("TRANSFERENCIA").SetAsInteger(0);
    cx.Post();
    // Three rows from the first transfer, two from the second and this single one make 6.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 6);
}

TEST_F(RegrasFixture, AccountCardDrawsItsKey) {
    Exec("INSERT INTO PESSOA_CONTA (CODIGO, FKCLIENTE) VALUES (9, 3)");
    dados->qryCC.ParamByName("FKCLIENTE").SetAsInteger(3);
    dados->qryCC.Open();
    dados->qryCC.Append();
    dados->qryCC.FieldByName("FKCLIENTE").SetAsInteger(3);
    dados->qryCC.Post();
    // The highest key was 9 and none is assigned, so the new row gets 10.
    EXPECT_EQ(Sql("SELECT MAX(CODIGO) FROM PESSOA_CONTA").toInt(), 10);
}

TEST_F(RegrasFixture, SaleReversalRemovesTheMoneyRecordsAndCancelsTheRemittance) {
    const QString remessa = db.Folder() + "/remessa.rem";
    {
        QFile f(remessa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    Exec("INSERT INTO VENDAS_MASTER (CODIGO, TOTAL) VALUES (5, 10)");
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, FKVENDA) VALUES (1, 1, 5)");
    // Belongs to sale 6 and must survive the reversal of sale 5.
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, FKVENDA) VALUES (1, 2, 6)");
    // In this data the receivable alone links the sale to its remittance, by file path and by
    // UUID, so both have to be read before the row is deleted.
    Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, REMESSA_ARQUIVO, ID_CBR_REMESSA_UUID) VALUES (1, 5, :A, "
         "'U-1')",
         {{"A", remessa}});
    Exec("INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID, CANCELADA) VALUES (1, 1, "
         "'U-1', 'N')");
    // No receivable refers to U-2, so this remittance must stay uncancelled.
    Exec("INSERT INTO CBR_REMESSA (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID, CANCELADA) VALUES (1, 2, "
         "'U-2', 'N')");
    Exec("INSERT INTO PESSOA_CONTA (CODIGO, FKVENDA) VALUES (1, 5)");
    Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, FKVENDA) VALUES (1, 5)");
    dados->EstornaFinanceiro(5);
    EXPECT_FALSE(QFile::exists(remessa));
    EXPECT_EQ(Sql("SELECT CANCELADA FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 1").toString(), "S");
    EXPECT_EQ(Sql("SELECT CANCELADA FROM CBR_REMESSA WHERE ID_CBR_REMESSA = 2").toString(), "N");
    // The row left is the one of sale 6.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CRECEBER").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA_CONTA").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CONTAS_MOVIMENTO").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_MASTER").toInt(), 1); // the sale itself stays

    // a sale without receivables still loses its other money rows
    Exec("INSERT INTO CAIXA (EMPRESA, CODIGO, FKVENDA) VALUES (1, 3, 8)");
    Exec("INSERT INTO PESSOA_CONTA (CODIGO, FKVENDA) VALUES (2, 8)");
    // Sale 8 has no CRECEBER row, so there is no remittance to look for, but the other deletions
    // must still run.
    dados->EstornaFinanceiro(8);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA WHERE FKVENDA = 8").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA_CONTA").toInt(), 0);
}

TEST_F(RegrasFixture, SettingsRowEnciphersItsSecretsAndChecksTheActivationCode) {
    data::TQuery& cfg = dados->qryConfig;
    cfg.Close();
    cfg.ParamByName("EMPRESA").SetAsInteger(1);
    cfg.Open();
    cfg.Append(); // an empty row posts: empty secrets stay empty
    cfg.Post();
    EXPECT_TRUE(Sql("SELECT CODIGO_ATIVACAO FROM VENDAS_PARAMETROS").isNull());
    cfg.Edit();
    try {
        // The text has ten characters but seven without the blanks, so the length is judged after
        // trimming. The refusal comes on assignment, before any Post.
        cfg.FieldByName("CODIGO_ATIVACAO").SetAsString("  1234567 ");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Tamanho do código de ativação não pode ter menos de oito caracteres!");
    }
    // Assigning an empty code is refused too, although a row in which it was never assigned could
    // be posted above.
    EXPECT_THROW(cfg.FieldByName("CODIGO_ATIVACAO").SetAsString(""), Exception);
    // Exactly eight characters is the shortest code accepted.
    cfg.FieldByName("CODIGO_ATIVACAO").SetAsString("12345678");
    cfg.FieldByName("EMAILSENHA").SetAsString("mail");
    cfg.FieldByName("SENHACERTIFICADO").SetAsString("cert");
    cfg.FieldByName("TOKEN").SetAsString("tok");
    cfg.FieldByName("PROXY_SENHA").SetAsString("prx");
    cfg.FieldByName("CHAVE_ACESSO_MFE").SetAsString("mfe");
    cfg.Post();
    const std::pair<const char*, const char*> cifrados[] = {
        {"CODIGO_ATIVACAO", "12345678"}, {"EMAILSENHA", "mail"},
        {"SENHACERTIFICADO", "cert"},    {"TOKEN", "tok"},
        {"PROXY_SENHA", "prx"},          {"CHAVE_ACESSO_MFE", "mfe"},
    };
    for (const auto& [coluna, plano] : cifrados) {
        // A column name cannot be bound as a parameter, so it is placed in the SQL text from the
        // fixed list above.
        const QString guardado =
            Sql(QStringLiteral("SELECT %1 FROM VENDAS_PARAMETROS").arg(coluna)).toString();
        // The table must hold something other than the plain text, and Crypt with "D" must turn it
        // back into what was typed.
        EXPECT_NE(guardado, plano);
        EXPECT_EQ(dados->Crypt("D", guardado), plano) << coluna;
    }
}
