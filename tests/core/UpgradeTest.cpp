#include "CoreFixture.h"
#include "core/screens/acesso/SenhaUsuario.h"
#include "dados/DialogosDados.h"
#include "dados/Execute.h"
#include "dados/ExecuteCatalogo.h"
#include "platform/data/Query.h"

#include <QDir>
#include <QProcess>
#include <algorithm>
#include <map>

using namespace qelt;

class UpgradeTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        db.UsaAnterior();
        WriteDefaultBancoIni();
    }
    bool HasColumn(const QString& table, const QString& column) {
        return Sql("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME "
                   "= :C",
                   {{"T", table}, {"C", column}})
                   .toInt() == 1;
    }
    int Versao() { return Sql("SELECT VERSAO FROM CONFIG").toInt(); }
    void SetVersao(int v) { Exec("UPDATE CONFIG SET VERSAO = :V", {{"V", v}}); }
    void ClearLog() { QFile::remove(db.Folder() + "/LogUpgradeDB.txt"); }
    // The upgraded database's catalogue against one made from the schema files today.
    void ComparaComBancoNovo();
};

namespace {
// The data module's windows recorded instead of shown, for the scope of a test.
class TDialogosGravados : public core::IDialogosDados {
public:
    TDialogosGravados() : anterior_(core::SetDialogosDados(this)) {}
    ~TDialogosGravados() override { core::SetDialogosDados(anterior_); }
    void FalhaConexao(const QString& mensagem, const core::TInstalacao&) override {
        eventos << "falha " + mensagem;
    }
    void ProgressoAbre(const QString& titulo, const QString&, int) override {
        aberto = true;
        eventos << "abre " + titulo;
    }
    void ProgressoTexto(const QString& comando) override { eventos << comando; }
    void ProgressoAvanca() override {}
    void ProgressoFecha() override {
        aberto = false;
        eventos << "fecha";
    }
    void Notifica(const QString& mensagem) override { eventos << "bandeja " + mensagem; }
    void ConsultaCliente(core::TContextoAplicacao&, int& codigo, QString&, QString&) override { codigo = 0; }
    QStringList eventos;
    bool aberto = false;

private:
    core::IDialogosDados* anterior_;
};
} // namespace

// The progress window belongs to the screens and outlives the upgrade: a step list that ends
// or fails closes it.
TEST_F(UpgradeTest, TheProgressWindowClosesWhenTheStepsEnd) {
    TDialogosGravados dialogos;
    Start();
    EXPECT_EQ(terminations, 0);
    ASSERT_GT(dialogos.eventos.size(), 1);
    // the backup's window first, then the steps'
    EXPECT_EQ(dialogos.eventos.first(),
              QString::fromUtf8("abre Backup antes da atualização do banco de dados"));
    const auto passos = std::find_if(dialogos.eventos.begin(), dialogos.eventos.end(), [](const QString& e) {
        return e.startsWith("abre Aguarde.... Atualizando ");
    });
    EXPECT_NE(passos, dialogos.eventos.end()) << dialogos.eventos.join("|").toStdString();
    EXPECT_TRUE(dialogos.eventos.contains(QString::fromUtf8("INICIANDO ATUALIZAÇÃO DA BASE DE DADOS")));
    EXPECT_FALSE(dialogos.aberto) << dialogos.eventos.join("|").toStdString();
}

TEST_F(UpgradeTest, TheProgressWindowClosesWhenAStepFails) {
    Exec("DROP TABLE INVENTARIO");
    TDialogosGravados dialogos;
    Start();
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(dialogos.eventos.contains(QString::fromUtf8("INICIANDO ATUALIZAÇÃO DA BASE DE DADOS")));
    EXPECT_FALSE(dialogos.aberto) << dialogos.eventos.join("|").toStdString();
}

TEST_F(UpgradeTest, From434RunsEveryStepAndASecondStartChangesNothing) {
    Start();
    EXPECT_EQ(Versao(), 502);
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(HasColumn("CONFIG", "CRIOU_GERADOR"));
    EXPECT_TRUE(HasColumn("VENDAS_TERMINAIS", "CAMINHO_PLENZIVO"));
    EXPECT_TRUE(HasColumn("FORMA_PAGAMENTO", "TAXA12"));
    EXPECT_TRUE(HasColumn("VENDAS_MASTER", "TERMINAL"));
    EXPECT_TRUE(HasColumn("OS_MASTER", "ANDAMENTO")); // built-in script
    EXPECT_TRUE(HasColumn("TROCA_PDV", "FK_CLIENTE"));
    EXPECT_EQ(
        Sql("SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PESSOA' "
            "AND RDB$FIELD_NAME = 'IE'")
            .toInt(),
        0);
    EXPECT_EQ(Sql("SELECT CRIOU_GERADOR FROM CONFIG").toString(), "S");
    Exec("INSERT INTO VENDAS_TERMINAIS (NOME) VALUES ('T1')");
    EXPECT_EQ(Sql("SELECT CAMINHO_PLENZIVO FROM VENDAS_TERMINAIS").toString(), "PLENZIVO.EXE");

    const QByteArray log = UpgradeLog();
    EXPECT_TRUE(
        log.startsWith("VersaoDB 434 SQL ALTER TABLE CONFIG ADD ATALHOS_SYS varchar(1) default 'N'\r\n\r\n"))
        << log.left(200).toStdString();
    EXPECT_TRUE(log.contains("VersaoDB 502 SQL ALTER TABLE VENDAS_PARAMETROS ADD ENVIARXMLAUTO"));
    EXPECT_TRUE(log.contains("VersaoDB 502 SQL ALTER TABLE PESSOA ALTER IE DROP NOT NULL\r\n\r\n"));
    EXPECT_EQ(log.count("ADD CEP varchar(10)"), 1); // step 507 finds what 506 added

    Start(); // version 502: steps 504-514 run again and find their work done
    EXPECT_EQ(UpgradeLog().size(), log.size())
        << UpgradeLog().mid(log.size()).toStdString() << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Versao(), 502);
}

// An older database stores the payment line's amount and lets three columns stay empty: the
// upgrade computes the amount and fills those columns as a new row would before refusing nulls.
TEST_F(UpgradeTest, StoredLineAmountBecomesComputedAndEmptyRequiredColumnsAreFilled) {
    Exec("INSERT INTO EMPRESA (CODIGO) VALUES (3)");
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VALOR, TROCO, TOTAL) VALUES (1, 50, 5, 99)");
    Exec("INSERT INTO CAIXA (CODIGO, ENTRADA) VALUES (1, 10)");
    Exec("INSERT INTO PLANO (CODIGO, DESCRICAO) VALUES (1, 'VENDAS')");
    Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO) VALUES (1, 10)");
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM VENDAS_FPG").toDouble(), 45);
    Exec("UPDATE VENDAS_FPG SET TROCO = 0");
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL FROM VENDAS_FPG").toDouble(), 50);
    EXPECT_EQ(Sql("SELECT EMPRESA FROM CAIXA").toInt(), 3);
    EXPECT_EQ(Sql("SELECT DC FROM PLANO").toString(), "C");
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER").toString(), "1");
    EXPECT_ANY_THROW(Exec("INSERT INTO CAIXA (CODIGO) VALUES (2)"));
    EXPECT_ANY_THROW(Exec("INSERT INTO PLANO (CODIGO) VALUES (2)"));
    EXPECT_ANY_THROW(Exec("INSERT INTO NFE_MASTER (CODIGO) VALUES (2)"));
}

// An item's destination FCP rate, stored under a value's name before, is found under its own
// after the upgrade, and the old column is gone.
TEST_F(UpgradeTest, ItemFcpRateMovesToItsOwnColumn) {
    // the item table as it stood before the file that moves the rate
    if (HasColumn("NFE_DETALHE", "PFCPUFDEST")) Exec("ALTER TABLE NFE_DETALHE DROP PFCPUFDEST");
    if (!HasColumn("NFE_DETALHE", "VFCP")) Exec("ALTER TABLE NFE_DETALHE ADD VFCP NUMERIC(18,2)");
    if (HasColumn("ESQUEMA_APLICADO", "ARQUIVO"))
        Exec("DELETE FROM ESQUEMA_APLICADO WHERE ARQUIVO = '127_nfe_detalhe_pfcpufdest.sql'");
    Exec("INSERT INTO NFE_DETALHE (CODIGO, VFCP) VALUES (1, 2)");
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    EXPECT_FALSE(HasColumn("NFE_DETALHE", "VFCP"));
    EXPECT_DOUBLE_EQ(Sql("SELECT PFCPUFDEST FROM NFE_DETALHE WHERE CODIGO = 1").toDouble(), 2);
}

// The note's ST base and value, stored twice before, stand in BASE_ST and TOTAL_ST after the
// upgrade: a note that had them only under the other names gets them, one that had both keeps its
// own, and the other names are gone.
TEST_F(UpgradeTest, NoteStTotalsKeepOneNameEach) {
    // the header as it stood before the file that joins the pairs
    for (const char* c : {"BASE_ICMS_ST", "VALOR_ICMS_ST"})
        if (!HasColumn("NFE_MASTER", c))
            Exec(QStringLiteral("ALTER TABLE NFE_MASTER ADD %1 NUMERIC(18,2)").arg(c));
    if (HasColumn("ESQUEMA_APLICADO", "ARQUIVO"))
        Exec("DELETE FROM ESQUEMA_APLICADO WHERE ARQUIVO = '129_nfe_master_st.sql'");
    Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO, BASE_ICMS_ST, VALOR_ICMS_ST) VALUES (1, 10, 140, 4.82)");
    Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO, BASE_ST, TOTAL_ST, BASE_ICMS_ST, VALOR_ICMS_ST) "
         "VALUES (2, 11, 70, 3.6, 1, 1)");
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    EXPECT_FALSE(HasColumn("NFE_MASTER", "BASE_ICMS_ST"));
    EXPECT_FALSE(HasColumn("NFE_MASTER", "VALOR_ICMS_ST"));
    EXPECT_DOUBLE_EQ(Sql("SELECT BASE_ST FROM NFE_MASTER WHERE CODIGO = 1").toDouble(), 140);
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL_ST FROM NFE_MASTER WHERE CODIGO = 1").toDouble(), 4.82);
    EXPECT_DOUBLE_EQ(Sql("SELECT BASE_ST FROM NFE_MASTER WHERE CODIGO = 2").toDouble(), 70);
    EXPECT_DOUBLE_EQ(Sql("SELECT TOTAL_ST FROM NFE_MASTER WHERE CODIGO = 2").toDouble(), 3.6);
}

// A start at the version and program schema an earlier pass found in place skips the checks; at
// another version one statement answers the later steps' checks, and a required column that
// takes nulls again is still found and mended.
TEST_F(UpgradeTest, AStartChecksAgainOnlyWhenTheVersionChanged) {
    Start();
    Start(); // nothing to do: noted
    ASSERT_EQ(terminations, 0);
    ASSERT_FALSE(Sql("SELECT ESQUEMA_CONFERIDO FROM CONFIG").toString().isEmpty());
    Exec("ALTER TABLE NFE_MASTER ALTER SITUACAO DROP NOT NULL");
    Exec("INSERT INTO NFE_MASTER (CODIGO, NUMERO) VALUES (5, 10)");
    Start();
    EXPECT_TRUE(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 5").isNull()); // skipped
    Exec("UPDATE CONFIG SET VERSAO = 513");
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT SITUACAO FROM NFE_MASTER WHERE CODIGO = 5").toString(), "1");
    EXPECT_ANY_THROW(Exec("INSERT INTO NFE_MASTER (CODIGO) VALUES (6)"));
}

TEST_F(UpgradeTest, AStartOfAnUpToDateDatabaseCommitsOneTransaction) {
    Start();
    const auto proxima = [this] { return Sql("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE").toLongLong(); };
    const qint64 antes = proxima();
    auto dados = Start();
    EXPECT_EQ(proxima() - antes - 1, 1); // less the second read's own
    EXPECT_TRUE(dados->qryEmpresa.Active());
    EXPECT_TRUE(dados->qryConfig.Active());
}

// The checks of steps 504-514 read in the start's transaction: one failing before any write
// ends the start, and the passwords hashed at connection stay hashed.
TEST_F(UpgradeTest, ACheckFailingBeforeAnyWriteKeepsThePasswordsHashedAtConnection) {
    Start();
    messages.script.shown.clear(); // the first start's upgrade and its notice
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA) VALUES (1, 'ANA', 'SEGREDO')");
    Exec("DROP TABLE XML_DETAIL");
    auto dados = Start();
    EXPECT_EQ(terminations, 1);
    const QString erro = "TABLE XML_DETAIL NOT EXISTS  LAST VERSION 502";
    EXPECT_EQ(messages.script.Texts(), QStringList({erro, "Erro na Atualização! \r\n\r\n" + erro}));
    EXPECT_TRUE(core::ConfereSenha("SEGREDO", Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString()));
    EXPECT_EQ(Sql("SELECT ECAIXA FROM USUARIOS WHERE CODIGO = 1").toString(), "C");
    EXPECT_EQ(Versao(), 502);
    EXPECT_FALSE(dados->qryParametro.Active());
}

TEST_F(UpgradeTest, SaleItemsTakeKeysFromTheSequence) {
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA) VALUES (40, 1)");
    Start();
    Exec("INSERT INTO VENDAS_DETALHE (FKVENDA) VALUES (2)");
    EXPECT_EQ(Sql("SELECT CODIGO FROM VENDAS_DETALHE WHERE FKVENDA = 2").toInt(), 41);
    Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA) VALUES (100, 3)");
    EXPECT_EQ(Sql("SELECT CODIGO FROM VENDAS_DETALHE WHERE FKVENDA = 3").toInt(), 100);
}

// The upgrade's generators start past the keys an older database holds; a second start keeps
// what was drawn since.
TEST_F(UpgradeTest, KeyGeneratorsStartPastTheKeysTheTablesHold) {
    Exec("INSERT INTO CAIXA (CODIGO, EMPRESA) VALUES (41, 1)");
    Exec("INSERT INTO COMPRA (ID) VALUES (7)");
    Start();
    ASSERT_EQ(terminations, 0);
    EXPECT_EQ(Sql("SELECT GEN_ID(GEN_CAIXA_ID, 1) FROM RDB$DATABASE").toInt(), 42);
    EXPECT_EQ(Sql("SELECT GEN_ID(GEN_COMPRA_ID, 1) FROM RDB$DATABASE").toInt(), 8);
    EXPECT_EQ(Sql("SELECT GEN_ID(GEN_VENDAS_MASTER_ID, 1) FROM RDB$DATABASE").toInt(), 1);
    Start();
    EXPECT_EQ(Sql("SELECT GEN_ID(GEN_CAIXA_ID, 1) FROM RDB$DATABASE").toInt(), 43);
}

// The searches inside a text come to an older database: its people and products get their
// groups once, new rows theirs from the triggers, and the earlier pieces tables are dropped.
TEST_F(UpgradeTest, SearchGroupsAreMadeAndFilledOnce) {
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, FANTASIA, IE, ENDERECO, NUMERO, BAIRRO, MUNICIPIO) "
         "VALUES "
         "(7, 1, 'JOSÉ SOUZA', 'LOJA', '', 'RUA A', '1', 'B', 'BELÉM')");
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, REFERENCIA) VALUES (8, 'ARROZ BRANCO', 'REF-9')");
    Exec("CREATE TABLE PESSOA_BUSCA (CODIGO INTEGER)");
    Exec("CREATE TRIGGER PESSOA_BUSCA_AD FOR PESSOA AFTER DELETE AS BEGIN DELETE FROM PESSOA_BUSCA WHERE "
         "CODIGO = OLD.CODIGO; END");
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    const auto chaves = [this](const char* tabela, int campo, const char* trigrama) {
        return Sql(QStringLiteral("SELECT LIST(CHAVE) FROM %1 WHERE CAMPO = %2 AND TRIGRAMA = '%3'")
                       .arg(QLatin1String(tabela))
                       .arg(campo)
                       .arg(QString::fromUtf8(trigrama)))
            .toString();
    };
    EXPECT_EQ(chaves("PESSOA_TRIGRAMA", 1, "UZA"), "7");
    EXPECT_EQ(chaves("PESSOA_TRIGRAMA", 6, "LÉM"), "7");
    EXPECT_EQ(chaves("PRODUTO_TRIGRAMA", 1, "F-9"), "8");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PESSOA_BUSCA'").toInt(), 0);
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO) VALUES (9, 1, 'ANA SOUZA')");
    const QByteArray log = UpgradeLog();
    Start();
    EXPECT_EQ(UpgradeLog().size(), log.size()); // made once
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA_TRIGRAMA WHERE CAMPO = 1 AND TRIGRAMA = 'UZA'").toInt(), 2);
}

// A database with the earlier groups' tables (one row per distinct group of three) gets the
// starts of the text in their place, carriers' folded.
TEST_F(UpgradeTest, EarlierGroupTablesAreRemadeWithTheStartsOfTheText) {
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, FANTASIA, IE, ENDERECO, NUMERO, BAIRRO, MUNICIPIO) "
         "VALUES (7, 1, 'JOSÉ SOUZA', 'LOJA', '', 'RUA A', '1', 'B', 'BELÉM')");
    Exec("INSERT INTO TRANSPORTADORA (CODIGO, EMPRESA, NOME) VALUES (3, 1, 'Rápido Pará')");
    Exec("CREATE TABLE PESSOA_TRIGRAMA (CAMPO SMALLINT, TRIGRAMA VARCHAR(3), VALOR VARCHAR(150), CHAVE "
         "INTEGER)");
    Exec("CREATE TRIGGER PESSOA_TRIGRAMA_AD FOR PESSOA AFTER DELETE AS BEGIN DELETE FROM PESSOA_TRIGRAMA "
         "WHERE CHAVE = OLD.CODIGO; END");
    Exec("CREATE TABLE TRANSPORTADORA_TRIGRAMA (CAMPO SMALLINT, TRIGRAMA VARCHAR(3), VALOR VARCHAR(150), "
         "CHAVE INTEGER)");
    Exec("CREATE INDEX IX_TRANSPORTADORA_NOME ON TRANSPORTADORA (NOME)");
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT LIST(CHAVE) FROM PESSOA_TRIGRAMA WHERE CAMPO = 1 AND SUFIXO STARTING WITH 'SOUZA' "
                  "AND UNICO <= 5")
                  .toString(),
              "7");
    EXPECT_EQ(
        Sql("SELECT LIST(CHAVE) FROM TRANSPORTADORA_TRIGRAMA WHERE CAMPO = 1 AND SUFIXO = 'RAPIDO PARA'")
            .toString(),
        "3");
    const QByteArray log = UpgradeLog();
    Start();
    EXPECT_EQ(UpgradeLog().size(), log.size()); // made once
}

// The cash book's groups come to an older database once: its rows get theirs, new rows theirs
// from the trigger.
TEST_F(UpgradeTest, CashBookGroupsAreMadeAndFilledOnce) {
    Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, HISTORICO, DOC) VALUES (41, 1, 'VENDA JOSÉ', 'NF 77')");
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    const auto chaves = [this](int campo, const char* trigrama) {
        return Sql(QStringLiteral(
                       "SELECT LIST(CHAVE) FROM CAIXA_TRIGRAMA WHERE CAMPO = %1 AND TRIGRAMA = '%2'")
                       .arg(campo)
                       .arg(QString::fromUtf8(trigrama)))
            .toString();
    };
    EXPECT_EQ(chaves(1, "OSÉ"), "41");
    EXPECT_EQ(chaves(2, " 77"), "41");
    const QByteArray log = UpgradeLog();
    Exec("INSERT INTO CAIXA (CODIGO, EMPRESA, HISTORICO) VALUES (42, 1, 'JOSÉ')");
    Start();
    EXPECT_EQ(UpgradeLog().size(), log.size()); // made once
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA_TRIGRAMA WHERE CAMPO = 1 AND TRIGRAMA = 'OSÉ'").toInt(), 2);
}

TEST_F(UpgradeTest, VersionsComparedAsText) {
    Start();
    messages.script.shown.clear();
    const QByteArray log = UpgradeLog();
    for (int v : {500, 1000}) {
        ClearLog();
        SetVersao(v);
        auto dados = Start();
        EXPECT_EQ(dados->VersaoBanco, "514") << v;
        EXPECT_EQ(Versao(), 502) << v; // "1000" sorts before "500": every step runs and finds its work done
        EXPECT_TRUE(UpgradeLog().isEmpty()) << v;
        EXPECT_TRUE(messages.script.shown.empty()) << v;
    }
}

TEST_F(UpgradeTest, LegacyDatabaseIsConvertedAndTheProgramEnds) {
    SetVersao(432);
    auto dados = Start();
    EXPECT_EQ(Versao(), 434);
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(dados->vFechaPrograma);
    ASSERT_EQ(messages.script.shown.size(), 1u);
    EXPECT_EQ(messages.script.shown[0].caption, "Atualização");
    EXPECT_TRUE(messages.script.shown[0].text.startsWith(
        QString::fromUtf8("Versão : 432 Banco de dados atualizado com sucesso! \r\n\r\nO backup de antes da "
                          "atualização está em ")))
        << messages.script.shown[0].text.toStdString();
    terminations = 0;
    messages.script.shown.clear();
    Start();
    EXPECT_EQ(Versao(), 502);
    EXPECT_EQ(terminations, 0);
}

TEST_F(UpgradeTest, MissingTableStopsTheUpgradeWithItsName) {
    Exec("DROP TABLE INVENTARIO");
    auto dados = Start();
    EXPECT_EQ(terminations, 1);
    // the columns step 500 added before it were changed after the backup: the message says where it is
    const QString erro = "TABLE INVENTARIO NOT EXISTS  LAST VERSION 434";
    ASSERT_EQ(messages.script.Texts().size(), 2);
    EXPECT_TRUE(messages.script.Texts()[0].startsWith(erro + "\r\n\r\nO comando que falhou foi desfeito"));
    EXPECT_TRUE(messages.script.Texts()[0].contains(
        QString::fromUtf8("O backup de antes da atualização está em ") + db.Folder() + "/backup/"))
        << messages.script.Texts()[0].toStdString();
    EXPECT_EQ(messages.script.Texts()[1], "Erro na Atualização! \r\n\r\n" + messages.script.Texts()[0]);
    EXPECT_EQ(Versao(), 434);
    EXPECT_FALSE(HasColumn("PESSOA", "CREDITO")); // step 500 rolled back as a whole
}

TEST_F(UpgradeTest, ExistingSequenceStillGetsTriggerAndFlagThenErrorsOnce) {
    Start();
    messages.script.shown.clear();
    Exec("UPDATE CONFIG SET CRIOU_GERADOR = 'N', VERSAO = 501");
    Exec("DROP TRIGGER VENDAS_DETALHE_BI");
    auto dados = Start();
    EXPECT_EQ(terminations, 1);
    ASSERT_EQ(messages.script.Texts().size(), 2);
    EXPECT_TRUE(messages.script.Texts()[1].startsWith("Erro na Atualização! \r\n\r\n"));
    EXPECT_EQ(Sql("SELECT CRIOU_GERADOR FROM CONFIG").toString(), "S");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'VENDAS_DETALHE_BI'").toInt(),
              1);
    terminations = 0;
    messages.script.shown.clear();
    Start();
    EXPECT_EQ(terminations, 0);
    EXPECT_EQ(Versao(), 502);
}

TEST_F(UpgradeTest, StepRunByTheMainWindowUsesLoadedTerminalAndCompany) {
    auto dados = Start();
    Exec("INSERT INTO EMPRESA (CODIGO, RAZAO) VALUES (1, 'LOJA')");
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (1)");
    Exec("INSERT INTO VENDAS_TERMINAIS (NOME, PDV) VALUES ('CAIXA1', 'S')");
    Exec("INSERT INTO VENDAS_TERMINAIS (NOME, PDV) VALUES ('CAIXA2', 'S')");
    dados->qryEmpresa.Refresh();
    dados->qryTerminal.ParamByName("NOME").SetAsString("CAIXA1");
    dados->qryTerminal.Open();
    SetVersao(500);
    core::TfrmExecute upgrade(*dados);
    EXPECT_FALSE(upgrade.Terminate_sistema);
    // no NFC-e token: every terminal leaves the PDV mode; the logo path is filled
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_TERMINAIS WHERE PDV = 'N'").toInt(), 2);
    EXPECT_EQ(Sql("SELECT LOGOMARCA FROM VENDAS_PARAMETROS WHERE EMPRESA = 1").toString(),
              "C:\\Sistema\\Img\\logo.bmp");
}

// A later pass of the same run that reads the version the full pass left has nothing to do; one
// that reads another (another program changed the database since) runs the steps again.
TEST_F(UpgradeTest, ALaterPassOfTheRunRepeatsTheStepsOnlyWhenTheVersionChanged) {
    auto dados = Start();
    ASSERT_EQ(Versao(), 502);
    {
        core::TfrmExecute upgrade(*dados);
        EXPECT_TRUE(upgrade.JaConferido);
        EXPECT_FALSE(upgrade.Terminate_sistema);
        EXPECT_EQ(upgrade.Versao_Atualizacao, "514");
        EXPECT_FALSE(dados->Conexao.InTransaction());
    }
    SetVersao(501);
    core::TfrmExecute upgrade(*dados);
    EXPECT_FALSE(upgrade.JaConferido);
    EXPECT_FALSE(upgrade.Terminate_sistema);
    EXPECT_EQ(Versao(), 502) << "step 502 ran again";
}

TEST_F(UpgradeTest, BuiltInScriptRunsOnlyWhatTheCatalogueLacks) {
    const QStringList antes = core::ScriptPendente(*conn, core::TfrmExecute::MemoNovo());
    EXPECT_TRUE(antes.contains("ALTER TABLE OS_MASTER ADD ANDAMENTO VARCHAR(100);"))
        << antes.join('\n').toStdString();
    // Server-named domains of another database's catalogue name other columns here: an
    // integer key is never made text.
    const QString tipo = "SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                         "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$FIELD_SOURCE = 'RDB$793'";
    const QVariant antesDoTipo = Sql(tipo);
    Start();
    Start();
    EXPECT_EQ(Sql(tipo), antesDoTipo);
    EXPECT_EQ(core::ScriptPendente(*conn, core::TfrmExecute::MemoNovo()), QStringList());
}

// The domains are read with the catalogue at the creation, or on their own by ScriptPendente:
// both weigh them alike.
TEST_F(UpgradeTest, DomainsReadWithTheCatalogueOrOnTheirOwnGiveTheSamePendingStatements) {
    Exec("CREATE DOMAIN D_TEXTO AS VARCHAR(10)");
    Exec("CREATE DOMAIN D_VALOR AS NUMERIC(15,2)");
    const QStringList script = {
        "ALTER DOMAIN D_TEXTO TYPE VARCHAR(20);",   "ALTER DOMAIN D_TEXTO TYPE VARCHAR(5);",
        "ALTER DOMAIN D_VALOR TYPE NUMERIC(15,4);", "ALTER DOMAIN D_VALOR TYPE NUMERIC(15,2);",
        "ALTER DOMAIN D_VALOR TYPE VARCHAR(30);",   "ALTER DOMAIN NAO_HA TYPE VARCHAR(5);"};
    const QStringList pendentes = {script[0], script[2]};
    EXPECT_EQ(core::ScriptPendente(*conn, script), pendentes);
    data::TTransactionGuard leitura(*conn);
    core::TCatalogo catalogo(*conn, {}, {}, core::TCatalogo::DominiosDoScript(script));
    EXPECT_EQ(core::ScriptPendente(catalogo, script), pendentes);
}

// Plain names go into the catalogue query as text; any other name is bound, and the query still
// answers for the plain ones.
TEST_F(UpgradeTest, CatalogueNamesOtherThanPlainOnesAreBound) {
    conn->Open();
    data::TTransactionGuard leitura(*conn);
    for (const QStringList& tabelas : {QStringList{"USUARIOS"}, QStringList{"usuarios", "NAO'HA"}}) {
        core::TCatalogo catalogo(*conn, tabelas, {"LOGIN", "FK_CAIXA"});
        EXPECT_TRUE(catalogo.ExisteTabela("USUARIOS"));
        EXPECT_EQ(catalogo.Obrigatoria("USUARIOS", "LOGIN"), std::optional<bool>(true));
        EXPECT_EQ(catalogo.Obrigatoria("USUARIOS", "FK_CAIXA"), std::optional<bool>(false));
        EXPECT_EQ(catalogo.Obrigatoria("USUARIOS", "SENHA"), std::nullopt); // not named
        EXPECT_EQ(catalogo.Obrigatoria("NAO'HA", "LOGIN"), std::nullopt);
    }
}

namespace {

// Every column of the user tables with what defines it, the sequences, triggers, indices and
// procedures: what
// an upgraded database and one made from the schema files must share.
std::map<QString, QString> Catalogo(data::TConnection& c) {
    std::map<QString, QString> itens;
    data::TQuery q(&c);
    q.SetSQL(
        "SELECT TRIM(R.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME), "
        "F.RDB$FIELD_TYPE || '/' || COALESCE(F.RDB$FIELD_SUB_TYPE, 0) || '/' || "
        "COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) || '/' || COALESCE(F.RDB$FIELD_PRECISION, "
        "0) || "
        "'/' || F.RDB$FIELD_SCALE || '/' || COALESCE(F.RDB$CHARACTER_SET_ID, -1) || '/' || "
        "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) || '/' || "
        "UPPER(TRIM(CAST(COALESCE(RF.RDB$DEFAULT_SOURCE, F.RDB$DEFAULT_SOURCE, '') AS VARCHAR(200)))) "
        "|| '/' || "
        "TRIM(CAST(COALESCE(F.RDB$COMPUTED_SOURCE, '') AS VARCHAR(500))) "
        "FROM RDB$RELATIONS R JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE COALESCE(R.RDB$SYSTEM_FLAG, "
        "0) = 0 "
        "UNION ALL SELECT 'SEQUENCE ' || TRIM(RDB$GENERATOR_NAME), '' FROM RDB$GENERATORS "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "UNION ALL SELECT 'TRIGGER ' || TRIM(RDB$TRIGGER_NAME), TRIM(RDB$RELATION_NAME) || '/' || "
        "RDB$TRIGGER_TYPE || "
        "'/' || RDB$TRIGGER_SEQUENCE || '/' || COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "UNION ALL SELECT 'INDEX ' || TRIM(I.RDB$INDEX_NAME), TRIM(I.RDB$RELATION_NAME) || '/' || "
        "COALESCE(I.RDB$UNIQUE_FLAG, 0) || '/' || COALESCE(I.RDB$INDEX_TYPE, 0) || '/' || "
        "COALESCE((SELECT LIST(S.RDB$FIELD_POSITION || ':' || TRIM(S.RDB$FIELD_NAME)) FROM "
        "RDB$INDEX_SEGMENTS S "
        "WHERE S.RDB$INDEX_NAME = "
        "I.RDB$INDEX_NAME), '') || '/' || TRIM(CAST(COALESCE(I.RDB$EXPRESSION_SOURCE, '') AS VARCHAR(500))) "
        "FROM RDB$INDICES I WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 AND I.RDB$INDEX_NAME NOT STARTING WITH "
        "'RDB$' "
        "UNION ALL SELECT 'PROCEDURE ' || TRIM(RDB$PROCEDURE_NAME), '' FROM RDB$PROCEDURES "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        QString valor = q.Fields(1).AsString();
        // LIST keeps no order: an index's columns go in their positions ("0:LOTE,1:FK_USUARIO")
        if (q.Fields(0).AsString().startsWith(QLatin1String("INDEX "))) {
            QStringList partes = valor.split(u'/');
            if (partes.size() > 3) {
                QStringList colunas = partes[3].split(u',', Qt::SkipEmptyParts);
                std::sort(colunas.begin(), colunas.end(), [](const QString& a, const QString& b) {
                    return a.section(u':', 0, 0).toInt() < b.section(u':', 0, 0).toInt();
                });
                partes[3] = colunas.join(u',');
                valor = partes.join(u'/');
            }
        }
        itens[q.Fields(0).AsString()] = valor;
    }
    return itens;
}

} // namespace

// An installation made before the upgrade and upgraded by the program has the database the
// schema files make today: each column once, in one type, the upgrade's objects included.
TEST_F(UpgradeTest, AnOlderDatabaseUpgradedEqualsOneMadeFromTheSchemaFiles) {
    Start();
    ASSERT_EQ(terminations, 0);
    ComparaComBancoNovo();
}

void UpgradeTest::ComparaComBancoNovo() {
    const auto atualizado = Catalogo(*conn);

    test::TempDatabase novo;
    data::TConnection outra("catalogo-novo");
    outra.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", novo.Path()});
    const auto feito = Catalogo(outra);

    ASSERT_GT(feito.size(), 1000u);
    EXPECT_EQ(feito.at("CONTAS.RUSUARIO"), atualizado.at("CONTAS.RUSUARIO"));
    EXPECT_TRUE(feito.count("SEQUENCE GEN_VENDAS_DETALHE_ID"));
    QStringList diferencas;
    for (const auto& [nome, definicao] : feito) {
        const auto a = atualizado.find(nome);
        if (a == atualizado.end())
            diferencas << nome + " só no banco novo: " + definicao;
        else if (a->second != definicao)
            diferencas << nome + ": novo " + definicao + ", atualizado " + a->second;
    }
    for (const auto& [nome, definicao] : atualizado)
        if (!feito.count(nome)) diferencas << nome + " só no banco atualizado: " + definicao;
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join('\n').toStdString();
}

// A database made before the newer schema files (no list of applied files, no indices of the
// lists, no procedure, side table or key of theirs, a seeded table missing) gets each file once:
// then it has what one made today has, with the rows a new table is seeded with and no rows added
// to the tables it had, the notes already stored are sorted in, and a second start changes nothing.
// A file the database's rows refuse (a key its rows repeat) is tried again at the next start.
TEST_F(UpgradeTest, AnOlderDatabaseGetsEachNewerSchemaFileOnce) {
    for (const char* sql : {
             "DROP TABLE ESQUEMA_APLICADO", "DROP TRIGGER NFE_LISTA_SEM_CLIENTE_AIU",
             "DROP TRIGGER NFE_LISTA_SEM_CLIENTE_AD", "DROP TRIGGER PESSOA_NFE_LISTA_AIUD",
             "DROP TABLE NFE_LISTA_SEM_CLIENTE", "DROP PROCEDURE NFE_LISTA_PISO",
             "DROP INDEX IX_NFE_LISTA_DIA_NUMERO", "DROP INDEX IX_NFE_LISTA_CLIENTE",
             "DROP INDEX IX_NFE_LISTA_TOTAL_D", "DROP INDEX IX_VENDAS_MASTER_LISTA",
             "DROP INDEX IX_VENDAS_DETALHE_VENDA_ITEM_D", "DROP INDEX UQ_CRECEBER_EMPRESA_NBOLETO",
             "DROP SEQUENCE GEN_INVENTARIO_ID",
             "DROP TABLE TABELA_ICMS", // made by one file, its rows given by the next
         })
        Exec(sql);
    Exec("INSERT INTO NFE_MASTER (CODIGO, FKEMPRESA, NUMERO, SITUACAO, ID_CLIENTE, DATA_EMISSAO) VALUES "
         "(1, 1, 10, '2', 777, CURRENT_DATE)");
    Exec("INSERT INTO CRECEBER (CODIGO, FKEMPRESA, NBOLETO) VALUES (1, 1, 55)");
    Exec("INSERT INTO CRECEBER (CODIGO, FKEMPRESA, NBOLETO) VALUES (2, 1, 55)");
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    const auto aplicado = [this](const char* arquivo) {
        return Sql("SELECT COUNT(*) FROM ESQUEMA_APLICADO WHERE ARQUIVO = :A", {{"A", arquivo}}).toInt();
    };
    QStringList faltam; // every file the program carries is listed but the refused one
    for (const QString& arquivo : QDir(":/esquema").entryList(QDir::Files))
        if (!aplicado(arquivo.toUtf8().constData())) faltam << arquivo;
    EXPECT_EQ(faltam, QStringList({"005_colunas.sql", "112_chaves.sql", "999_fim.sql"}));
    EXPECT_EQ(aplicado("114_vendas_abertas_atualizacao.sql"), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TABELA_ICMS").toInt(), 27);
    EXPECT_EQ(aplicado("112_chaves.sql"), 0); // the repeated boleto number refuses the key
    EXPECT_EQ(aplicado("005_colunas.sql") + aplicado("999_fim.sql") + aplicado("111_busca_atualizacao.sql"),
              0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'QELT_COLUNA'").toInt(), 0);
    // the list's statements run on what the files made: the period's smallest number, and the
    // note of a customer never registered kept apart until the person is
    EXPECT_EQ(
        Sql("SELECT NUMERO FROM NFE_LISTA_PISO(1, '2', CURRENT_DATE - 5, CURRENT_DATE, 0, NULL)").toInt(),
        10);
    EXPECT_EQ(Sql("SELECT LIST(FK_NFE) FROM NFE_LISTA_SEM_CLIENTE").toString(), "1");
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO) VALUES (777, 1, 'ANA')");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM NFE_LISTA_SEM_CLIENTE").toInt(), 0);

    const QByteArray log = UpgradeLog();
    EXPECT_TRUE(log.contains("FALHOU 112_chaves.sql")) << log.right(600).toStdString();
    Start(); // only the refused file is tried again, and refused again
    EXPECT_EQ(aplicado("112_chaves.sql"), 0);
    EXPECT_FALSE(UpgradeLog().mid(log.size()).contains("IX_NFE_LISTA"))
        << UpgradeLog().mid(log.size()).toStdString();

    Exec("UPDATE CRECEBER SET NBOLETO = 56 WHERE CODIGO = 2");
    Start();
    EXPECT_EQ(aplicado("112_chaves.sql"), 1);
    const QByteArray depois = UpgradeLog();
    Start(); // nothing left to run
    EXPECT_EQ(UpgradeLog().size(), depois.size()) << UpgradeLog().mid(depois.size()).toStdString();
    ComparaComBancoNovo();
}

// Databases made by earlier landings' schemas, after their files had been edited in place: the
// upgrade brings each to the catalogue of a new one, keeps their rows, and a second start
// writes nothing.
class UpgradeVersaoTest : public UpgradeTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        db.UsaVersao(QString::fromLatin1(GetParam()));
        WriteDefaultBancoIni();
    }
};

TEST_P(UpgradeVersaoTest, UpgradedCatalogueEqualsANewOneAndRowsStay) {
    // the IBGE table every landing seeded: 5,570 municipalities
    ASSERT_EQ(Sql("SELECT COUNT(*) FROM CIDADE").toInt(), 5570);
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    ComparaComBancoNovo();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CIDADE").toInt(), 5570);
    const QByteArray log = UpgradeLog();
    Start();
    EXPECT_EQ(UpgradeLog().size(), log.size()) << UpgradeLog().mid(log.size()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Landings, UpgradeVersaoTest, ::testing::Values("573c7373", "73611b3e", "97cea641"));

// The repairs move values, never lose them: the unit value keeps its cents in the wider column,
// and a first-shape inventory row goes aside before its table takes the new shape.
TEST_F(UpgradeTest, RepairsOfTheFirstShapesKeepTheirRows) {
    db.UsaVersao("573c7373");
    Exec("INSERT INTO SPED_H010 (CODIGO, VL_UNIT) VALUES (1, 12.34)");
    Exec("INSERT INTO INVENTARIO (CODIGO, DATA, FK_PRODUTO, DESCRICAO, QUANTIDADE, VALOR) VALUES "
         "(7, DATE '2026-12-01', 5, 'CANETA', 2.5, 3.25)");
    conn->Close(); // an attachment that used the table holds it: the table's drop would wait on it
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Sql("SELECT CAST(VL_UNIT AS VARCHAR(30)) FROM SPED_H010 WHERE CODIGO = 1").toString(),
              "12.340000");
    Exec("UPDATE SPED_H010 SET VL_UNIT = 1.123456 WHERE CODIGO = 1");
    EXPECT_EQ(Sql("SELECT CAST(VL_UNIT AS VARCHAR(30)) FROM SPED_H010 WHERE CODIGO = 1").toString(),
              "1.123456");
    EXPECT_EQ(
        Sql("SELECT CODIGO || '|' || FK_PRODUTO || '|' || DESCRICAO || '|' || QUANTIDADE || '|' || VALOR "
            "FROM INVENTARIO_ANTERIOR")
            .toString(),
        "7|5|CANETA|2.500|3.2500");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM INVENTARIO").toInt(), 0);
    Exec("INSERT INTO INVENTARIO (ID, EMPRESA, FK_PRODUTO, CODIGO, QTD) VALUES (1, 1, 5, 0, 2)");
}

namespace {
// The database file inside a backup archive, restored by the engine's own tool into a new file.
bool RestauraBackup(const QString& zip, const QString& destino) {
    const QString fbk = destino + ".fbk";
    QProcess py;
    py.start("python3", {"-c",
                         "import sys, zipfile\n"
                         "z = zipfile.ZipFile(sys.argv[1])\n"
                         "n = [i for i in z.namelist() if i.endswith('.fbk')][0]\n"
                         "open(sys.argv[2], 'wb').write(z.read(n))\n",
                         zip, fbk});
    if (!py.waitForFinished(60000) || py.exitCode() != 0) return false;
    QProcess gbak;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ISC_USER", "SYSDBA");
    env.insert("ISC_PASSWORD", qelt::test::SenhaBanco());
    gbak.setProcessEnvironment(env);
    gbak.start("gbak", {"-c", fbk, destino});
    return gbak.waitForFinished(120000) && gbak.exitCode() == 0;
}
} // namespace

// Before the first change the program backs the shop's file up, says so while it runs, and at
// the end says what ran and where the backup is; the backup holds the database as it was.
TEST_F(UpgradeTest, TheUpgradeBacksTheDatabaseUpFirstAndSaysWhere) {
    db.UsaVersao("97cea641");
    TDialogosGravados dialogos;
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    const QStringList zips = QDir(db.Folder() + "/backup").entryList({"*.zip"}, QDir::Files);
    ASSERT_EQ(zips.size(), 1) << zips.join("|").toStdString();
    EXPECT_TRUE(zips[0].startsWith(QString::fromUtf8("Backup antes da atualização - DADOS - ")))
        << zips[0].toStdString();
    const QString zip = db.Folder() + "/backup/" + zips[0];
    EXPECT_EQ(dialogos.eventos.first(),
              QString::fromUtf8("abre Backup antes da atualização do banco de dados"));
    ASSERT_EQ(messages.script.shown.size(), 1u) << messages.script.Texts().join("|").toStdString();
    const QString aviso = messages.script.shown[0].text;
    EXPECT_TRUE(aviso.contains("121_reparo_colunas.sql")) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QString::fromUtf8("O backup de antes da atualização está em ") + zip))
        << aviso.toStdString();
    EXPECT_TRUE(HasColumn("NFE_DETALHE", "DESCONTO_RATEIO"));

    const QString restaurado = db.Folder() + "/restaurado.fdb";
    ASSERT_TRUE(RestauraBackup(zip, restaurado));
    data::TConnection antes("restaurado");
    antes.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", restaurado});
    EXPECT_EQ(data::ExecScalar(antes, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                      "'NFE_DETALHE' AND RDB$FIELD_NAME = 'DESCONTO_RATEIO'")
                  .toInt(),
              0);

    messages.script.shown.clear();
    Start(); // nothing to change: no backup, no notice
    EXPECT_EQ(QDir(db.Folder() + "/backup").entryList({"*.zip"}, QDir::Files).size(), 1);
    EXPECT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
}

// A backup that cannot be made stops the upgrade before any change, and the person is told.
TEST_F(UpgradeTest, AFailedBackupLeavesTheDatabaseAsItWasAndSaysSo) {
    db.UsaVersao("97cea641");
    {
        QFile ocupa(db.Folder() + "/backup"); // a file where the backup folder would go
        ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly));
    }
    auto dados = Start();
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(dados->vFechaPrograma);
    ASSERT_FALSE(messages.script.shown.empty());
    EXPECT_TRUE(messages.script.Texts().last().contains(
        QString::fromUtf8("A atualização não foi feita e o banco de dados ficou como estava")))
        << messages.script.Texts().join("|").toStdString();
    EXPECT_FALSE(HasColumn("NFE_DETALHE", "DESCONTO_RATEIO"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ESQUEMA_APLICADO WHERE ARQUIVO = '121_reparo_colunas.sql'").toInt(),
              0);
    EXPECT_TRUE(UpgradeLog().isEmpty());
}

// An older version kept its folders absolute under the folder it ran from: the upgrade makes
// them relative, so this program folder (and each terminal's) reads them as its own; a folder
// outside stays as set and the person is told.
TEST_F(UpgradeTest, FoldersUnderTheOldProgramFolderBecomeRelative) {
    db.UsaVersao("73611b3e");
    const QString antiga = "/opt/qelt-antigo/build/bin";
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, PATHSALVAR, PATHSALVARNFE, PATHPDF, PATHCAN, PATHNFE, "
         "PATHEVENTO) VALUES (1, :A, :B, :C, :D, :E, :F)",
         {{"A", antiga + "/NFCe/xml"},
          {"B", antiga + "/NFE/Xml"},
          {"C", antiga + "/Notas/PDF"},     // not a default, but under the old folder
          {"D", "/srv/rede/cancelamentos"}, // outside: kept
          {"E", db.Folder() + "/NFCe/enviadas"},
          {"F", ""}});
    Exec("INSERT INTO CBR_CONFIG (ID_EMPRESA, DIRENVIA, DIRRECEBE, DIRRECEBEBKP) VALUES (1, :A, :B, :C)",
         {{"A", antiga + "/Boleto/Remessa"},
          {"B", antiga + "/Boleto/Retorno"},
          {"C", "/mnt/pendrive/retornos"}});
    Start();
    ASSERT_EQ(terminations, 0) << messages.script.Texts().join("|").toStdString();
    const auto pasta = [this](const char* coluna) {
        return Sql(QStringLiteral("SELECT %1 FROM VENDAS_PARAMETROS WHERE EMPRESA = 1").arg(coluna))
            .toString();
    };
    EXPECT_EQ(pasta("PATHSALVAR"), "NFCe/xml");
    EXPECT_EQ(pasta("PATHSALVARNFE"), "NFE/Xml");
    EXPECT_EQ(pasta("PATHPDF"), "Notas/PDF");
    EXPECT_EQ(pasta("PATHCAN"), "/srv/rede/cancelamentos");
    EXPECT_EQ(pasta("PATHNFE"), "NFCe/enviadas");
    EXPECT_EQ(pasta("PATHEVENTO"), "");
    EXPECT_EQ(os::NaPastaDoPrograma(pasta("PATHSALVAR")), db.Folder() + "/NFCe/xml");
    EXPECT_EQ(Sql("SELECT DIRENVIA || '|' || DIRRECEBE || '|' || DIRRECEBEBKP FROM CBR_CONFIG").toString(),
              "Boleto/Remessa|Boleto/Retorno|/mnt/pendrive/retornos");
    ASSERT_FALSE(messages.script.shown.empty());
    for (const char* fora : {"PATHCAN: /srv/rede/cancelamentos", "DIRRECEBEBKP: /mnt/pendrive/retornos"})
        EXPECT_TRUE(messages.script.shown.back().text.contains(fora))
            << messages.script.shown.back().text.toStdString();
}
