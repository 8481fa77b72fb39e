/*
 * Runs the backup, script, update and import commands as a supervisor. A modal handler records the
 * object names of dialogs, and a hook in place of the file chooser returns planilha and counts its
 * calls. The import can go on after its command returns, so the test pumps events until it ends
 * and only then reads the messages, the panel and the table.
 */
#include "PrincipalFixture.h"

#include "core/instalacao/Instalacao.h"
#include "mainwindow/ComandosManutencao.h"
#include "platform/ini/IniFile.h"
#include "platform/spreadsheet/PlanilhaTeste.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QJsonArray>
#include <QLabel>

using namespace qelt;

class ComandosManutencaoFixture : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Exec("UPDATE USUARIOS SET SUPERVISOR = 'S' WHERE CODIGO = 1"); // settings and maintenance are his
        loginUsuario = 1;
        Abre();
        ui::SetModalHandler([this](QDialog& d) {
            abertas << d.objectName();
            return 0;
        });
        // The former chooser is kept for TearDown to put back. The hook reads planilha when
        // called, so a test may set the path after SetUp.
        anterior = mainwindow::SetEscolhePlanilha([this](QWidget*) {
            ++escolhas;
            return planilha;
        });
    }
    void TearDown() override {
        // Both hooks capture this fixture, so they must be gone before it is destroyed.
        mainwindow::SetEscolhePlanilha(anterior);
        ui::SetModalHandler(nullptr);
        PrincipalFixture::TearDown();
    }
    // as the installer writes it; the next start keeps only its hash
    void DefineSenha(const QString& senha) {
        {
            // The ini object lives only in this block, so the password is written and the object
            // gone before Load reads the folder.
            platform::TIniFile ini(db.Folder() + "/Instalacao.ini");
            ini.WriteString("ACESSO", "SENHA_IMPORTACAO", senha);
            ini.UpdateFile();
        }
        dados->Instalacao = core::TInstalacao::Load(db.Folder());
    }
    void EsperaImportacao() {
        QElapsedTimer t;
        t.start();
        // Events are pumped instead of blocking, so the window can go on handling what the import
        // sends it. After 60000 ms the wait gives up, and the caller's check that no import is
        // running then fails.
        while (mainwindow::ImportacaoEmAndamento() && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
    }
    QStringList abertas;
    QString planilha;
    int escolhas = 0;
    mainwindow::TEscolhePlanilha anterior;
};

TEST_F(ComandosManutencaoFixture, BackupAndScriptOpenModally) {
    principal->Executa("MnBackup");
    principal->Executa("MnExecuteScript");
    EXPECT_EQ(dados->aMenu, "MnExecuteScript");
    EXPECT_EQ(abertas, QStringList({"frmBackup", "frmScript"}));
}

TEST_F(ComandosManutencaoFixture, UpdateOpensOnlyOnline) {
    // Here false means no connection and true means online, whatever the name suggests.
    dados->IsGlobalOffline = false; // the machine is offline
    principal->Executa("MnAtualiza");
    EXPECT_EQ(dados->aMenu, "MnAtualiza");
    EXPECT_TRUE(abertas.isEmpty());
    ASSERT_FALSE(messages.script.shown.empty()) << "offline said, not a silent return";
    EXPECT_TRUE(messages.script.shown.back().text.contains("Sem conexão com a internet"));
    dados->IsGlobalOffline = true;
    principal->Executa("MnAtualiza");
    EXPECT_EQ(abertas, QStringList{"FrmAtualiza"});
}

TEST_F(ComandosManutencaoFixture, ImportNeedsTheSettingsPasswordAndRunsOnAWorkerWithTheProgressPanel) {
    // no password set: the supervisor is asked to define one, and an empty one is no password
    messages.script.inputs = {""};
    principal->Executa("dxImportarClientes");
    EXPECT_EQ(
        messages.script.shown.back().text,
        QString::fromUtf8("A senha de importação precisa ter ao menos 8 caracteres. Nada foi alterado."));
    DefineSenha("abcd1234");
    messages.script.inputs = {"abce1234"};
    principal->Executa("dxImportarClientes");
    EXPECT_EQ(messages.script.shown.back().text, QString::fromUtf8("Senha inválida!"));
    // Neither refused attempt got as far as asking for a file.
    EXPECT_EQ(escolhas, 0);

    // The folder is deleted when the test ends, so the import must be over by then. The sheet has
    // one heading row and one person, hence the total of 1 and the growth of the table by 1.
    QTemporaryDir dir;
    ASSERT_TRUE(test::EscrevePlanilhas(QJsonArray{QJsonArray{"RAZAO", "NUMERO", "ENDERECO", "BAIRRO"},
                                                  QJsonArray{"Maria", "10", "Rua B", "Centro"}},
                                       dir.filePath("pessoas")));
    planilha = dir.filePath("pessoas.xlsx");
    messages.script.shown.clear();
    messages.script.inputs = {"abcd1234"};
    const int antes = Sql("select count(*) from pessoa").toInt();
    principal->Executa("dxImportarClientes");
    auto* painel = principal->findChild<QFrame*>("Panel1");
    ASSERT_NE(painel, nullptr);
    // A short import may already be over here, so a hidden panel is accepted too; a visible panel
    // with no import running is not.
    EXPECT_TRUE(mainwindow::ImportacaoEmAndamento() || !painel->isVisible());
    EsperaImportacao();
    EXPECT_FALSE(mainwindow::ImportacaoEmAndamento());
    EXPECT_EQ(messages.script.Texts().last(), "Importação concluída com sucesso!");
    EXPECT_FALSE(painel->isVisible());
    EXPECT_EQ(principal->findChild<QLabel*>("labelTotal")->text(),
              "Total de cadastros importados: 1 (100.00%)");
    EXPECT_EQ(Sql("select count(*) from pessoa").toInt(), antes + 1);
    // The sheet says Maria, but the row is looked up as MARIA, and it must carry company 1.
    EXPECT_EQ(Sql("select empresa from pessoa where razao = 'MARIA'").toString(), "1");
}
