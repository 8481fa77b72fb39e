#include "CoreFixture.h"
#include "core/dados/Crypt.h"
#include "core/screens/instalacao/RevisaoConexaoDadosLocal.h"
#include "core/screens/acesso/SenhaUsuario.h"
#include "platform/ini/IniFile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qelt;

TEST_F(CoreFixture, BancoIniDefaults) {
    const data::TConnectionParams p = core::TDados::LerBancoIni(db.Folder(), "masterkey");
    EXPECT_EQ(p.User, "SYSDBA");
    EXPECT_EQ(p.Password, "masterkey");
    EXPECT_EQ(p.Server, "");
    EXPECT_EQ(p.Port, "");
    EXPECT_EQ(p.Database, "");
    WriteBancoIni("[bd]\r\nuser=ANA\r\nPath=/x/y.fdb\r\nip=10.0.0.1\r\nPORT=3051\r\n");
    const data::TConnectionParams q = core::TDados::LerBancoIni(db.Folder(), "masterkey");
    EXPECT_EQ(q.User, "ANA");
    EXPECT_EQ(q.Database, "/x/y.fdb");
    EXPECT_EQ(q.Server, "10.0.0.1");
    EXPECT_EQ(q.Port, "3051");
}

TEST_F(CoreFixture, MissingBancoIniShowsMessageAndRepairFormThatWritesAllKeys) {
    QStringList seen;
    ui::SetModalHandler([&](QDialog& d) {
        auto& form = dynamic_cast<core::TfrmRevisaoConexaoDadosLocal&>(d);
        form.show(); // runs FormShow
        seen << form.edtUser->text() << form.edtPass->text() << form.edtServer->text() << form.edtPorta->text()
             << form.edtBancoDados->text();
        QTest::keyClick(&form, Qt::Key_F5);
        return 1;
    });
    auto dados = Start();
    EXPECT_TRUE(dados->vFechaPrograma);
    ASSERT_EQ(messages.script.Texts().size(), 2);
    EXPECT_TRUE(messages.script.Texts()[0].startsWith("Não foi possivel conectar na base de dados!\r\nVerifique a pasta"));
    EXPECT_TRUE(messages.script.Texts()[0].contains("Dados\\DADOS.FDB\r\n Se não encontrar esse arquivo restaure um backup. "));
    EXPECT_EQ(messages.script.Texts()[1], "O Sistema será fechado, para aplicar as configurações");
    EXPECT_EQ(seen, QStringList({"SYSDBA", "masterkey", "localhost", "3050", db.Folder() + "/Dados/DADOS.FDB"}));
    platform::TIniFile ini(db.Folder() + "/Banco.ini");
    EXPECT_EQ(ini.ReadSection("BD"), QStringList({"USER", "PASS", "IP", "PORT", "PATH"}));
    EXPECT_EQ(ini.ReadString("BD", "IP", "?"), "localhost");
    EXPECT_EQ(terminations, 0);
}

TEST_F(CoreFixture, RepairFormIgnoresStoredPathEscClosesAndCancelEndsTheProcess) {
    WriteBancoIni("[BD]\r\nPATH=/outro/lugar.fdb\r\nIP=servidor\r\n[OUTRA]\r\nX=1\r\n");
    core::TfrmRevisaoConexaoDadosLocal form("masterkey");
    form.show();
    EXPECT_EQ(form.edtBancoDados->text(), db.Folder() + "/Dados/DADOS.FDB");
    EXPECT_EQ(form.edtServer->text(), "servidor");
    form.edtPorta->setText("3055");
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(platform::TIniFile(db.Folder() + "/Banco.ini").ValueExists("BD", "PORT"));
    form.btnCancelar->click();
    EXPECT_EQ(terminations, 1);
    form.show();
    form.btnGravar->click();
    EXPECT_EQ(platform::TIniFile(db.Folder() + "/Banco.ini").ReadString("OUTRA", "X", ""), "1");
}

TEST_F(CoreFixture, StartUpConnectsUpgradesAndReadsTheRows) {
    WriteDefaultBancoIni();
    auto dados = Start();
    EXPECT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(dados->VersaoBanco, "514");
    EXPECT_EQ(dados->NomeTerminal, os::ComputerName());
    EXPECT_TRUE(dados->qryEmpresa.Active());
    EXPECT_TRUE(dados->qryParametro.Active());
    EXPECT_EQ(dados->qryParametro.FieldByName("VERSAO").AsInteger(), 502);
    EXPECT_TRUE(messages.script.shown.empty());
    EXPECT_EQ(terminations, 0);
}

TEST_F(CoreFixture, PlainPasswordsAreHashedOnceAtConnection) {
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA) VALUES (1, 'ANA', 'SEGREDO')");
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA) VALUES (2, 'BIA', 'PLANA', 'C')");
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA) VALUES (3, 'CAIO', NULL)");
    WriteDefaultBancoIni();
    {
        auto dados = Start();
        const QString hash = Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString();
        EXPECT_TRUE(core::ConfereSenha("SEGREDO", hash));
        EXPECT_FALSE(core::ConfereSenha("SEGREDA", hash));
        EXPECT_EQ(Sql("SELECT ECAIXA FROM USUARIOS WHERE CODIGO = 1").toString(), "C");
        // marked but not a cipher text: left as it is, and no password matches it
        EXPECT_EQ(Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 2").toString(), "PLANA");
        EXPECT_FALSE(core::ConfereSenha("PLANA", "PLANA"));
        EXPECT_TRUE(Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 3").isNull());
        EXPECT_EQ(Sql("SELECT ECAIXA FROM USUARIOS WHERE CODIGO = 3").toString(), "C");
    }
    const QString once = Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString();
    auto again = Start();
    EXPECT_EQ(Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString(), once);
}

TEST_F(CoreFixture, PasswordsEncipheredByEarlierVersionsBecomeHashes) {
    WriteDefaultBancoIni();
    const core::TInstalacao inst = core::TInstalacao::Load(db.Folder());
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA) VALUES (1, 'ANA', :S, 'C')",
         {{"S", core::Crypt("C", "ABC123", inst.ChaveCrypt, inst.InicioCrypt)}});
    auto dados = Start();
    const QString hash = Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString();
    EXPECT_TRUE(core::EhHashSenha(hash));
    EXPECT_TRUE(core::ConfereSenha("ABC123", hash));
}

TEST(SenhaUsuario, HashIsSaltedAndFitsTheColumnAndTheBadge) {
    const QString a = core::GeraHashSenha("ABC");
    const QString b = core::GeraHashSenha("ABC");
    EXPECT_NE(a, b); // salted
    EXPECT_TRUE(core::ConfereSenha("ABC", a));
    EXPECT_TRUE(core::ConfereSenha("ABC", b));
    EXPECT_FALSE(core::ConfereSenha("abc", a));
    EXPECT_TRUE(core::ConfereSenha("", core::GeraHashSenha("")));
    EXPECT_FALSE(core::ConfereSenha("", ""));
    EXPECT_FALSE(core::ConfereSenha("ABC", "PBKDF2$1$00$00"));
    EXPECT_LE(a.size(), 160);
    // upper-case letters, digits and "$": characters of a Code 39 bar code
    for (const QChar c : a) EXPECT_TRUE(c.isDigit() || (c >= 'A' && c <= 'Z') || c == '$') << a.toStdString();
    EXPECT_EQ(core::MaiusculasAZ("abç Zé1"), "ABç Zé1");
}
