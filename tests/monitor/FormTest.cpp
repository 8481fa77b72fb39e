/*
 * Runs the monitor window against a Firebird file, the fixture's web server and real ini files.
 * SetUp writes settings under which a start succeeds, and a test then spoils or changes what it is
 * about. Most tests start the form through Iniciar, which waits for the first run to end, and then
 * read the result from the memos, the arquivos table and the requests received. The last two call
 * the settings readers directly, without a window.
 */
#include "MonitorFixture.h"
#include "core/Segredos.h"
#include "monitor/Configuracoes.h"
#include "monitor/FormPrincipal.h"
#include "platform/data/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "support/Paths.h"
#include "support/TempDatabase.h"

#include <QSignalSpy>

using namespace qelt;
using namespace qelt::test;
using monitor::TForm1;

namespace {

// The window over a real back-office database (embedded Firebird) that also holds the
// store, as a shop may configure it.
class FormTest : public MonitorFixture {
protected:
    void SetUp() override {
        MonitorFixture::SetUp();
        pastaAnterior_ = os::ProgramFolder();
        os::SetProgramFolder(db_.Folder());
        QFile::copy(SourceDir() + "/config/Instalacao.ini", db_.Folder() + "/Instalacao.ini");
        conn_ = std::make_unique<data::TConnection>("form_fixture");
        conn_->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db_.Path()});
        // The store table goes into the same database as the company data, so the fixture's one
        // connection can count what the uploads recorded.
        data::ExecStatement(*conn_,
                            "create table arquivos (path varchar(35) not null, hash char(40) not null)", {});
        data::ExecStatement(*conn_, "delete from empresa", {});
        data::ExecStatement(*conn_,
                            "insert into empresa (codigo, razao, fantasia, cnpj, email) "
                            "values (1, 'LOJA TESTE LTDA', 'LOJA', '11222333000181', 'contato@loja.com.br')",
                            {});
        // There is no PASS entry, so the password is read as empty; embedded Firebird does not
        // check it.
        Gravar(db_.Folder() + "/Banco.ini", "[BD]\r\nUSER=SYSDBA\r\nPATH=" + db_.Path().toUtf8() + "\r\n");
        nfe_ = Pasta("NFe");
        Gravar(nfe_ + "/a.xml", Nota("A"));
        // The store password is written in plain text and gets sealed when first read, while the
        // key is written already encrypted for this folder. The program folder must therefore be
        // set before this point.
        Gravar(ini_, "[BANCO]\r\nDRIVERID=FB\r\nDATABASE=" + db_.Path().toUtf8() +
                         "\r\nUSER=SYSDBA\r\n"
                         "PASSWORD=" +
                         qelt::test::SenhaBanco().toUtf8() + "\r\n[DATA]\r\nnfenfce_upload_xml_1=" +
                         nfe_.toUtf8() + "\r\n[WEBSERVICE]\r\nUrl=" + servidor_.Url("/").toUtf8() +
                         "\r\nChave=" + monitor::CifrarChave("QWERTY", db_.Folder()).toUtf8() + "\r\n");
    }
    void TearDown() override {
        conn_.reset();
        os::SetProgramFolder(pastaAnterior_);
        MonitorFixture::TearDown();
    }
    // Starts the window and returns it once its first run has finished. The spy comes before
    // FormCreate so that the signal cannot be missed. EXPECT is used because the ASSERT macros
    // return without a value, which does not compile in a function that returns one.
    std::unique_ptr<TForm1> Iniciar() {
        auto form = std::make_unique<TForm1>();
        form->Monitor.IniPath = ini_;
        QSignalSpy fim(&form->Monitor, &monitor::TMonitor::RunFinished);
        form->FormCreate();
        EXPECT_TRUE(form->Monitor.Running());
        EXPECT_TRUE(fim.wait(60000));
        return form;
    }
    int ArquivosNoBanco() { return data::ExecScalar(*conn_, "select count(*) from arquivos", {}).toInt(); }

    TempDatabase db_;
    QString pastaAnterior_;
    QString nfe_;
    std::unique_ptr<data::TConnection> conn_;
    // Collects the message boxes, so that the tests can check their texts.
    ui::TScopedMessages mensagens_;
};

TEST_F(FormTest, StartRunsTheFirstUploadIntoAFirebirdStore) {
    auto form = Iniciar();
    EXPECT_EQ(form->Memo1->toPlainText(), "Iniciando sincronização de XML.\nArquivo: a.xml enviado.");
    EXPECT_TRUE(form->Memo3->toPlainText().isEmpty());
    EXPECT_EQ(ArquivosNoBanco(), 1);
    ASSERT_EQ(servidor_.Requisicoes().size(), 1);
    // The ini file holds the key encrypted; the service must receive it in clear.
    EXPECT_EQ(Campos(servidor_.Requisicoes()[0])["key"].valor, "QWERTY");
    EXPECT_EQ(form->Pastas["nfenfce_upload_xml_1"]->text(), nfe_);
    EXPECT_FALSE(form->TabSheet1->isEnabled());
    EXPECT_TRUE(form->Monitor.Timer1.isActive());
    EXPECT_EQ(form->Monitor.Timer1.interval(), 60000);
    EXPECT_TRUE(LogText().contains("INFO - Início: INICIANDO APLICAÇÃO"));
    form->ShowFromTrayIcon();
    EXPECT_EQ(form->pnEmail->text(), "contato@loja.com.br");

    // A folder changed by hand counts at the next run; the address only at the next start.
    const QString cte = Pasta("CTe");
    Gravar(cte + "/c.xml", Nota("C"));
    {
        platform::TIniFile ini(ini_);
        ini.WriteString("DATA", "cte_upload_xml", cte);
        // Nothing is expected to answer at this address. The second request still reaching
        // servidor_ shows that the run kept the address read at start.
        ini.WriteString("WEBSERVICE", "Url", "http://127.0.0.1:1/");
    }
    QSignalSpy fim(&form->Monitor, &monitor::TMonitor::RunFinished);
    form->Button1->click();
    ASSERT_TRUE(fim.wait(60000));
    // One request more, for c.xml; a.xml is already recorded in the store and is not sent again.
    EXPECT_EQ(servidor_.Requisicoes().size(), 2);
    EXPECT_EQ(ArquivosNoBanco(), 2);
    EXPECT_TRUE(mensagens_.script.shown.empty());
}

// Whoever watches the window learns the accountant did not get the note, until a run delivers it.
TEST_F(FormTest, ARefusedUploadIsShownUntilItGoes) {
    servidor_.status = 500;
    servidor_.DefinirCorpo(R"({"erro":"interno"})");
    auto form = Iniciar();
    EXPECT_TRUE(form->Memo1->toPlainText().contains("Arquivo: a.xml recusado pelo serviço: HTTP 500: interno "
                                                    "(será enviado de novo na próxima execução)."))
        << form->Memo1->toPlainText().toStdString();
    // isHidden tells the label's own state, whereas isVisible would also be false while the window
    // itself is not shown.
    EXPECT_FALSE(form->lblPendentes->isHidden());
    EXPECT_TRUE(form->lblPendentes->text().startsWith("1 arquivo(s) não enviado(s)"));
    // A refused file is not recorded, which is what makes the next run send it again.
    EXPECT_EQ(ArquivosNoBanco(), 0);

    servidor_.status = 200;
    servidor_.DefinirCorpo(R"({"msg":"100"})");
    QSignalSpy fim(&form->Monitor, &monitor::TMonitor::RunFinished);
    form->Button1->click();
    ASSERT_TRUE(fim.wait(60000));
    EXPECT_TRUE(form->Memo1->toPlainText().endsWith("Arquivo: a.xml enviado."));
    EXPECT_TRUE(form->lblPendentes->isHidden());
    EXPECT_EQ(ArquivosNoBanco(), 1);
}

TEST_F(FormTest, WithoutTheBackOfficeDatabaseUploadsStillRun) {
    Gravar(db_.Folder() + "/Banco.ini", "[BD]\r\nPATH=" + Pasta("nada/DADOS.FDB").toUtf8() + "\r\n");
    // The store elsewhere: the shipped SQLite file.
    {
        platform::TIniFile ini(ini_);
        ini.WriteString("BANCO", "DRIVERID", "SQLite");
        ini.WriteString("BANCO", "DATABASE", store_);
    }
    auto form = Iniciar();
    const QStringList memo3 = form->Memo3->toPlainText().split('\n');
    // The fixed text comes first and at least one more line follows it.
    ASSERT_GE(memo3.size(), 2);
    EXPECT_EQ(memo3[0], "Falha ao conectar Banco Local");
    EXPECT_TRUE(form->Memo1->toPlainText().contains("Arquivo: a.xml enviado."));
    EXPECT_EQ(Store().size(), 1);
    // The failed start may have left messages, so the list is emptied to count only the box of the
    // next step.
    mensagens_.script.shown.clear();
    // A marker value: if the failed query cleared or replaced the box, the last check would show
    // it.
    form->pnEmail->setText("anterior");
    form->hide();
    form->ShowFromTrayIcon(); // the company query fails again: error box, e-mail kept
    EXPECT_EQ(mensagens_.script.shown.size(), 1u);
    EXPECT_EQ(form->pnEmail->text(), "anterior");
}

TEST_F(FormTest, OneRunAtATime) {
    servidor_.Segurar(true); // the first run stays under way until released
    auto form = std::make_unique<TForm1>();
    form->Monitor.IniPath = ini_;
    QSignalSpy fim(&form->Monitor, &monitor::TMonitor::RunFinished);
    form->FormCreate();
    ASSERT_TRUE(form->Monitor.Running());
    // The timer and the button meet the same running upload but answer differently: the tick is
    // dropped without a word, the click tells the user.
    form->Monitor.Timer1Timer(); // a tick under way: nothing, silently
    EXPECT_TRUE(mensagens_.script.shown.empty());
    form->Button1->click();
    EXPECT_EQ(mensagens_.script.Texts(), QStringList({"Já está executando."}));
    servidor_.Segurar(false);
    ASSERT_TRUE(fim.wait(60000));
    // This wait is meant to time out: a queued second run would send its signal within that time.
    EXPECT_FALSE(fim.wait(800)); // no second run was queued
    EXPECT_EQ(servidor_.Requisicoes().size(), 1);
    EXPECT_FALSE(form->Monitor.Running());
}

TEST_F(FormTest, GravarWritesBothSettingsFilesAndPickerCancelEmptiesTheBox) {
    auto form = Iniciar();
    form->ShowFromTrayIcon();
    // An empty string stands for a cancelled choice and empties the box rather than keeping the
    // old folder.
    form->EscolherPasta = [] { return QString(); };
    form->PickFolder("cte_upload_xml");
    EXPECT_TRUE(form->Pastas["cte_upload_xml"]->text().isEmpty());
    form->EscolherPasta = [this] { return Pasta("MDFe"); };
    form->PickFolder("mdfe_upload_xml");
    form->chkSincNFe->setChecked(true);
    form->Button12Click();
    EXPECT_EQ(mensagens_.script.Texts(),
              QStringList({"Tudo certo, abra novamente para salvar a configurações!!"}));
    platform::TIniFile ini(ini_);
    EXPECT_EQ(ini.ReadString("DATA", "mdfe_upload_xml", "?"), Pasta("MDFe"));
    // Loaded at start and not touched since, so saving must write it back unchanged.
    EXPECT_EQ(ini.ReadString("DATA", "nfenfce_upload_xml_1", "?"), nfe_);
    EXPECT_EQ(ini.ReadString("DATA", "cte_upload_xml", "?"), "");
    EXPECT_EQ(ini.ReadString("BANCO", "DRIVERID", "?"), "FB"); // other sections kept
    platform::TIniFile app(db_.Folder() + "/app.ini");
    // The value is stored with its unit as text, so it cannot be read as a plain number.
    EXPECT_EQ(app.ReadString("config", "tempo", "?"), "60000 milisegundos");
    EXPECT_EQ(app.ReadString("config", "SincNFe", "?"), "1");
    EXPECT_EQ(app.ReadString("config", "SincVendas", "?"), "0");
    EXPECT_EQ(app.ReadString("config", "email", "?"), "contato@loja.com.br");
    // Only the presence of the entry is checked, not its value.
    EXPECT_TRUE(app.ValueExists("config", "ligado"));
}

TEST_F(FormTest, TheStorePasswordAndTheKeyOpenOnlyWithTheInstallationsKeyFile) {
    // This first read also rewrites the file, replacing the plain password with its sealed form;
    // the checks on the raw bytes below depend on it.
    monitor::LerConfiguracaoStore(ini_);
    EXPECT_EQ(monitor::StoreSettings().Password, SenhaBanco());
    EXPECT_EQ(monitor::LerWebService(ini_, db_.Folder()).Chave, "QWERTY");
    QFile f(ini_);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray guardado = f.readAll();
    f.close();
    EXPECT_FALSE(guardado.contains(SenhaBanco().toUtf8())) << "sealed at its first read";
    EXPECT_TRUE(guardado.contains("PASSWORD=GCM:"));
    EXPECT_FALSE(guardado.contains("QWERTY"));

    // Without the key file both reads must throw, not return an empty or still sealed value that
    // would then be used as a password.
    ASSERT_TRUE(QFile::remove(core::ArquivoChaveInstalacao(db_.Folder())));
    EXPECT_THROW(monitor::LerConfiguracaoStore(ini_), core::ESegredo);
    EXPECT_THROW(monitor::LerWebService(ini_, db_.Folder()), core::ESegredo);
}

TEST_F(FormTest, NoBuiltInPasswordAndAPlainOneIsSealedOnFirstRead) {
    const QString pasta = db_.Folder();
    Gravar(pasta + "/Banco.ini", "[BD]\r\nIP=servidor\r\n");
    EXPECT_EQ(monitor::LerBancoIni(pasta).Password, "");
    // The file names no port, so the default is used.
    EXPECT_EQ(monitor::LerBancoIni(pasta).Port, "3050");
    Gravar(pasta + "/Banco.ini", "[BD]\r\nPASS=outra\r\nIP=servidor\r\n");
    EXPECT_EQ(monitor::LerBancoIni(pasta).Password, "outra");
    EXPECT_EQ(monitor::LerBancoIni(pasta).Server, "servidor");
    {
        platform::TIniFile ini(pasta + "/Banco.ini");
        // The plain entry is gone after one read and PASS_CRYPT has taken its place; the read
        // further down must open it to the same password.
        EXPECT_FALSE(ini.ValueExists("BD", "PASS"));
        EXPECT_TRUE(ini.ReadString("BD", "PASS_CRYPT", "").startsWith("GCM:"));
    }
    EXPECT_EQ(monitor::LerBancoIni(pasta).Password, "outra");
    // With both files gone the reader still returns its defaults: the user SYSDBA and an empty
    // password.
    QFile::remove(pasta + "/Banco.ini");
    QFile::remove(pasta + "/Instalacao.ini");
    EXPECT_EQ(monitor::LerBancoIni(pasta).Password, ""); // no silent built-in password
    EXPECT_EQ(monitor::LerBancoIni(pasta).User, "SYSDBA");
}

} // namespace
