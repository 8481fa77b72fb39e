/*
 * Checks how the program starts from a Banco.ini file: reading the connection settings,
 * connecting, naming the cause of a failure, repairing the file in a form and turning stored
 * passwords into hashes. A typical test writes the file and any rows first, calls Start, and then
 * reads vFechaPrograma, the collected messages and the database. A start that must not go on
 * raises vFechaPrograma and leaves the process running, while terminations counts the requests to
 * end it. The message list grows over successive starts, so a test that starts twice and reads the
 * messages clears it in between.
 */
#include "CoreFixture.h"
#include "core/screens/acesso/SenhaUsuario.h"
#include "core/screens/instalacao/RevisaoConexaoDadosLocal.h"
#include "dados/BancoIni.h"
#include "dados/Crypt.h"
#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace qelt;

TEST_F(CoreFixture, BancoIniDefaults) {
    // The installation record supplies the key values for Crypt. The same record has to encipher
    // and read PASS_CRYPT, or the password would not come back.
    const core::TInstalacao inst = core::TInstalacao::Load(db.Folder());
    const data::TConnectionParams p = core::TDados::LerBancoIni(db.Folder(), inst);
    EXPECT_EQ(p.User, "SYSDBA");
    EXPECT_EQ(p.Password, "") << "no password built in";
    EXPECT_EQ(p.Server, "");
    EXPECT_EQ(p.Port, "");
    EXPECT_EQ(p.Database, "");
    // Section and key names match in any letter case, as bd, user and Path show, while the values
    // keep the case they were typed in.
    WriteBancoIni("[bd]\r\nuser=ANA\r\nPath=/x/y.fdb\r\nip=10.0.0.1\r\nPORT=3051\r\nPASS=plana\r\n");
    const data::TConnectionParams q = core::TDados::LerBancoIni(db.Folder(), inst);
    EXPECT_EQ(q.User, "ANA");
    EXPECT_EQ(q.Password, "plana") << "files of earlier versions keep working";
    EXPECT_EQ(q.Database, "/x/y.fdb");
    EXPECT_EQ(q.Server, "10.0.0.1");
    EXPECT_EQ(q.Port, "3051");
    WriteBancoIni("[BD]\r\nPASS_CRYPT=" +
                  core::Crypt("C", "cifrada", inst.ChaveCrypt, inst.InicioCrypt).toUtf8() + "\r\n");
    EXPECT_EQ(core::TDados::LerBancoIni(db.Folder(), inst).Password, "cifrada");
}

TEST_F(CoreFixture, FailedConnectionNamesThePathAndTheCauseAndTheRepairFormKeepsTheSettings) {
    // the configured local database is missing: the message names it and why
    const QString faltando = db.Folder() + "/Outra/LOJA.FDB";
    QDir().mkpath(db.Folder() + "/Outra");
    WriteBancoIni("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                  "\r\nPATH=" + faltando.toUtf8() + "\r\n");
    QStringList seen;
    // The handler takes the place of the modal loop and its return value becomes the dialog's
    // result. The cast to a reference throws if a dialog of another class opens, so a wrong form
    // cannot pass unnoticed.
    ui::SetModalHandler([&](QDialog& d) {
        auto& form = dynamic_cast<core::TfrmRevisaoConexaoDadosLocal&>(d);
        form.show(); // runs FormShow
        seen << form.edtUser->text() << form.edtPass->text() << form.edtServer->text()
             << form.edtPorta->text() << form.edtBancoDados->text();
        form.edtBancoDados->setText(db.Path()); // the user points at the right file
        // F5 saves the form; the checks on the ini file below depend on it.
        QTest::keyClick(&form, Qt::Key_F5);
        return 1;
    });
    auto dados = Start();
    EXPECT_TRUE(dados->vFechaPrograma);
    // An assertion that stops the test, because the texts are read by index below.
    ASSERT_EQ(messages.script.Texts().size(), 2);
    const QString msg = messages.script.Texts()[0];
    EXPECT_TRUE(msg.startsWith("Não foi possivel conectar na base de dados!\r\n")) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QDir::toNativeSeparators(faltando))) << msg.toStdString();
    EXPECT_TRUE(msg.contains("o arquivo não foi encontrado")) << msg.toStdString();
    EXPECT_FALSE(msg.contains("Dados\\DADOS.FDB")) << msg.toStdString();
    EXPECT_EQ(messages.script.Texts()[1], "O Sistema será fechado, para aplicar as configurações");
    // pre-filled from the file: the local database, no server
    EXPECT_EQ(seen, QStringList({"SYSDBA", qelt::test::SenhaBanco(), "", "", faltando}));
    platform::TIniFile ini(db.Folder() + "/Banco.ini");
    EXPECT_FALSE(ini.ValueExists("BD", "PASS")) << "no password in clear";
    EXPECT_FALSE(ini.ValueExists("BD", "IP"));
    EXPECT_FALSE(ini.ValueExists("BD", "PORT"));
    // This proves just that the stored text differs from the password. That it can be turned back
    // is proved by the second start, which connects with it.
    EXPECT_NE(ini.ReadString("BD", "PASS_CRYPT", ""), qelt::test::SenhaBanco());
    EXPECT_EQ(ini.ReadString("BD", "PATH", ""), db.Path());
    EXPECT_EQ(terminations, 0);

    // what the form saved starts the program
    messages.script.shown.clear();
    // Destroys the first data module before the second is built. Assigning the result of Start
    // directly would keep both alive while the new one connects.
    dados.reset();
    dados = Start();
    EXPECT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
}

TEST_F(CoreFixture, ConnectionMessageNamesEachCause) {
    const QString pasta = db.Folder() + "/Causas";
    QDir().mkpath(pasta);
    QFile somenteLeitura(pasta + "/LEITURA.FDB");
    somenteLeitura.open(QIODevice::WriteOnly);
    somenteLeitura.close();
    // The permission is narrowed after the file has been created and closed, since creating it
    // needs write access.
    somenteLeitura.setPermissions(QFile::ReadOwner);
    // Rows with an empty detail must get their cause from the parameters and the file system
    // alone; the network and login rows bring the text of the engine. An empty path is answered
    // with the name of the PATH key, which tells the user what to fill in.
    const struct {
        data::TConnectionParams params;
        QString detalhe;
        QString causa;
    } casos[] = {
        {{"SYSDBA", "x", "", "", pasta + "/NADA.FDB"}, "I/O error", "o arquivo não foi encontrado"},
        {{"SYSDBA", "x", "", "", db.Folder() + "/SemPasta/X.FDB"}, "", "não existe"},
        {{"SYSDBA", "x", "", "", pasta + "/LEITURA.FDB"}, "", "somente leitura"},
        {{"SYSDBA", "x", "", "", ""}, "", "PATH"},
        {{"SYSDBA", "x", "127.0.0.1", "1", "/srv/x.fdb"},
         "Unable to complete network request to host \"127.0.0.1\". Failed to establish a connection.",
         "o servidor não responde"},
        {{"SYSDBA", "x", "", "", db.Path()},
         "Your user name and password are not defined.",
         "usuário ou senha do banco recusados"},
    };
    // the superuser writes any file: the read-only case then has nothing to find
    const bool protegido = !QFileInfo(pasta + "/LEITURA.FDB").isWritable();
    for (const auto& c : casos) {
        if (!protegido && c.causa == "somente leitura") continue;
        const QString m = core::MensagemFalhaConexao(c.params, c.detalhe);
        EXPECT_TRUE(m.contains(c.causa)) << m.toStdString();
        // Every string contains the empty string, so an empty detail would make this check fail
        // each time. A control character that no message holds is searched for in its place.
        EXPECT_FALSE(m.contains(c.detalhe.isEmpty() ? QStringLiteral("\x01") : c.detalhe))
            << "the detail stays in the log";
    }
    EXPECT_TRUE(core::MensagemFalhaConexao({"SYSDBA", "x", "10.0.0.9", "3051", "/srv/x.fdb"}, "")
                    .contains(QDir::toNativeSeparators("/srv/x.fdb") + " no servidor 10.0.0.9:3051"));
    // Write permission comes back because Windows refuses to delete a read-only file.
    somenteLeitura.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(CoreFixture, RepairFormEscClosesAndCancelEndsTheProcess) {
    // The extra section belongs to nobody in the form; it is there to show that saving changes the
    // BD keys and keeps the rest of the file.
    WriteBancoIni("[BD]\r\nPATH=/outro/lugar.fdb\r\nIP=servidor\r\nPORT=3051\r\n[OUTRA]\r\nX=1\r\n");
    core::TfrmRevisaoConexaoDadosLocal form(core::TInstalacao::Load(db.Folder()));
    form.show();
    EXPECT_EQ(form.edtBancoDados->text(), "/outro/lugar.fdb");
    EXPECT_EQ(form.edtServer->text(), "servidor");
    EXPECT_EQ(form.edtPorta->text(), "3051");
    form.edtPorta->setText("3055");
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    // Escape hides the form without saving: the field says 3055 while the file still says 3051.
    EXPECT_EQ(platform::TIniFile(db.Folder() + "/Banco.ini").ReadString("BD", "PORT", ""), "3051");
    // The click is counted as a request to end the process and the test goes on, so the same form
    // can be shown again.
    form.btnCancelar->click();
    EXPECT_EQ(terminations, 1);
    form.show();
    // The port typed before Escape is what gets saved, so a second show must not refill the fields
    // from the file: 3055 is expected below, not 3051.
    form.btnGravar->click();
    platform::TIniFile ini(db.Folder() + "/Banco.ini");
    EXPECT_EQ(ini.ReadString("OUTRA", "X", ""), "1");
    EXPECT_EQ(ini.ReadString("BD", "PORT", ""), "3055");
    EXPECT_EQ(ini.ReadString("BD", "IP", ""), "servidor");
}

TEST_F(CoreFixture, StartUpConnectsUpgradesAndReadsTheRows) {
    WriteDefaultBancoIni();
    auto dados = Start();
    EXPECT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(dados->VersaoBanco, "514");
    EXPECT_EQ(dados->NomeTerminal, os::ComputerName());
    EXPECT_TRUE(dados->qryEmpresa.Active());
    EXPECT_TRUE(dados->qryParametro.Active());
    // The version in the parameter row and the database version above are separate numbers, 502
    // and 514, and need not move together.
    EXPECT_EQ(dados->qryParametro.FieldByName("VERSAO").AsInteger(), 502);
    EXPECT_TRUE(messages.script.shown.empty());
    EXPECT_EQ(terminations, 0);
}

// A name typed in Banco.ini is the terminal, whole and as typed; one the register cannot hold
// stops the start, naming the limit, before the database is touched.
TEST_F(CoreFixture, TheTerminalNameTypedInBancoIniIsKeptWholeOrRefusedAtStart) {
    // The connection part is the same in each file written here; the TERMINAL section is all that
    // varies.
    const QByteArray banco = "[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                             "\r\nPATH=" + db.Path().toUtf8() + "\r\n";
    // Blanks around the name are dropped, but its letter case and all 20 characters are kept.
    WriteBancoIni(banco + "[TERMINAL]\r\nNOME= Caixa-Loja-Centro-01 \r\n");
    {
        auto dados = Start();
        EXPECT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
        EXPECT_EQ(dados->NomeTerminal, "Caixa-Loja-Centro-01");
    }
    // registered under the name earlier versions cut it to: the start says how to stay that
    // terminal instead of registering another on the same series
    Exec("DELETE FROM VENDAS_TERMINAIS");
    // This is the 20-character name cut to its first 15 characters and put in capitals, which is
    // how the start recognises the older registration.
    Exec("INSERT INTO VENDAS_TERMINAIS (NOME, SERIE) VALUES ('CAIXA-LOJA-CENT', 7)");
    messages.script.shown.clear();
    {
        auto dados = Start();
        EXPECT_TRUE(dados->vFechaPrograma);
        const QString msg = messages.script.Texts().join('|');
        // The message has to hold both the ini line that keeps the old terminal and the name as
        // typed now, so the user can choose between them.
        EXPECT_TRUE(msg.contains("NOME=CAIXA-LOJA-CENT") && msg.contains("\"Caixa-Loja-Centro-01\""))
            << msg.toStdString();
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_TERMINAIS").toInt(), 1) << "no second terminal";
    }
    // One character over the limit; the message must give the length found, 101, and the length
    // allowed, 100.
    WriteBancoIni(banco + "[TERMINAL]\r\nNOME=" + QByteArray(101, 'A') + "\r\n");
    messages.script.shown.clear();
    auto dados = Start();
    EXPECT_TRUE(dados->vFechaPrograma);
    ASSERT_EQ(messages.script.Texts().size(), 1);
    const QString msg = messages.script.Texts()[0];
    EXPECT_TRUE(msg.contains("[TERMINAL]") && msg.contains("101") && msg.contains("100"))
        << msg.toStdString();
    EXPECT_FALSE(dados->qryEmpresa.Active());
}

TEST_F(CoreFixture, ADatabaseInTheEnginesReadOnlyModeIsNamedAtStart) {
    WriteDefaultBancoIni();
    Start().reset(); // upgraded and its passwords hashed: the next start writes nothing
    messages.script.shown.clear();
    // gfix needs the database to itself to change its mode, so the fixture's own connection is
    // closed first.
    conn->Close();
    QProcess gfix;
    auto env = QProcessEnvironment::systemEnvironment();
    // Firebird tools read the user and password from these variables, which keeps the password out
    // of the argument list.
    env.insert("ISC_USER", "SYSDBA");
    env.insert("ISC_PASSWORD", qelt::test::SenhaBanco());
    gfix.setProcessEnvironment(env);
    // Error output joins normal output, so that readAll in the assertion below shows why gfix
    // failed.
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start("gfix", {"-mode", "read_only", db.Path()});
    ASSERT_TRUE(gfix.waitForFinished(60000));
    ASSERT_EQ(gfix.exitCode(), 0) << gfix.readAll().toStdString();
    auto dados = Start();
    // A read-only database gives a warning and does not stop the program.
    EXPECT_FALSE(dados->vFechaPrograma);
    EXPECT_EQ(messages.script.Texts(),
              QStringList{"O banco de dados está somente leitura: nenhuma alteração será gravada"});
}

TEST_F(CoreFixture, PlainPasswordsAreHashedOnceAtConnection) {
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA) VALUES (1, 'ANA', 'SEGREDO')");
    // ECAIXA holding C marks a password that is no longer plain text. The three rows cover a plain
    // password without the mark, a marked one that cannot be deciphered, and no password at all.
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA) VALUES (2, 'BIA', 'PLANA', 'C')");
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA) VALUES (3, 'CAIO', NULL)");
    WriteDefaultBancoIni();
    {
        auto dados = Start();
        // Hashes are salted, so the stored text cannot be compared with a fixed value;
        // ConfereSenha has to judge it.
        const QString hash = Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString();
        EXPECT_TRUE(core::ConfereSenha("SEGREDO", hash));
        EXPECT_FALSE(core::ConfereSenha("SEGREDA", hash));
        EXPECT_EQ(Sql("SELECT ECAIXA FROM USUARIOS WHERE CODIGO = 1").toString(), "C");
        // marked but not a cipher text: left as it is, and no password matches it
        EXPECT_EQ(Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 2").toString(), "PLANA");
        EXPECT_FALSE(core::ConfereSenha("PLANA", "PLANA"));
        EXPECT_TRUE(Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 3").isNull());
        // A NULL password stays NULL, yet its row gets the mark too.
        EXPECT_EQ(Sql("SELECT ECAIXA FROM USUARIOS WHERE CODIGO = 3").toString(), "C");
    }
    const QString once = Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString();
    auto again = Start();
    // Hashing again would draw a new salt and change the text, so equality proves that the second
    // start left the row alone. A hash of a hash would also lock the user out.
    EXPECT_EQ(Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString(), once);
}

// A row that already holds a hash but lacks its mark signs in with its real password.
TEST_F(CoreFixture, AHashWithoutItsMarkIsNotHashedAgain) {
    const QString hash = core::GeraHashSenha("REAL1234");
    // The row says N although SENHA already holds a hash, so the mark alone would lead the start
    // to hash it twice.
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA) VALUES (1, 'ANA', :S, 'N')", {{"S", hash}});
    WriteDefaultBancoIni();
    auto dados = Start();
    // The start knows the hash by its form, keeps it and sets the missing mark.
    EXPECT_EQ(Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString(), hash);
    EXPECT_EQ(Sql("SELECT ECAIXA FROM USUARIOS WHERE CODIGO = 1").toString(), "C");
    EXPECT_TRUE(
        core::ConfereSenha("REAL1234", Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString()));
}

TEST_F(CoreFixture, PasswordsEncipheredByEarlierVersionsBecomeHashes) {
    WriteDefaultBancoIni();
    const core::TInstalacao inst = core::TInstalacao::Load(db.Folder());
    // The cipher text is made with the key values of the same folder that Start uses, so it can be
    // deciphered and then hashed.
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA) VALUES (1, 'ANA', :S, 'C')",
         {{"S", core::Crypt("C", "ABC123", inst.ChaveCrypt, inst.InicioCrypt)}});
    auto dados = Start();
    const QString hash = Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString();
    EXPECT_TRUE(core::EhHashSenha(hash));
    EXPECT_TRUE(core::ConfereSenha("ABC123", hash));
}

TEST(SenhaUsuario, HashIsSaltedAndFitsTheColumn) {
    const QString a = core::GeraHashSenha("ABC");
    const QString b = core::GeraHashSenha("ABC");
    EXPECT_NE(a, b); // salted
    EXPECT_TRUE(core::ConfereSenha("ABC", a));
    EXPECT_TRUE(core::ConfereSenha("ABC", b));
    // Letter case counts here; any change to capitals has to happen before the comparison.
    EXPECT_FALSE(core::ConfereSenha("abc", a));
    EXPECT_TRUE(core::ConfereSenha("", core::GeraHashSenha("")));
    // An empty stored text matches nothing, not even an empty password, whereas a real hash of the
    // empty password does match it.
    EXPECT_FALSE(core::ConfereSenha("", ""));
    // Beginning like a hash is not enough to be accepted as one.
    EXPECT_FALSE(core::ConfereSenha("ABC", "PBKDF2$1$00$00"));
    EXPECT_LE(a.size(), 160);
    // Just the letters a to z are raised; ç and é stay as typed.
    EXPECT_EQ(core::MaiusculasAZ("abç Zé1"), "ABç Zé1");
}
