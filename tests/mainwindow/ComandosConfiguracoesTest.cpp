/*
 * Drives the settings commands through the main window, with a modal handler that records each
 * dialog's class name and returns 0 so that none waits for a user. The tests compare that record,
 * in order of opening, with the dialogs expected. Passwords and button presses come from the
 * script in messages, which also keeps the texts shown.
 */
#include "PrincipalFixture.h"

#include "core/screens/configuracoes/FrmConfig.h"
#include "core/screens/configuracoes/FrmRespTecnico.h"
#include "core/screens/configuracoes/FrmTerminais.h"

#include <QDialog>

using namespace qelt;

class ComandosConfiguracoesFixture : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Exec("UPDATE USUARIOS SET SUPERVISOR = 'S' WHERE CODIGO = 1"); // settings and maintenance are his
        Abre();
        ui::SetModalHandler([this](QDialog& d) {
            abertas << QString::fromLatin1(d.metaObject()->className());
            return 0;
        });
    }
    QStringList abertas;
};

TEST_F(ComandosConfiguracoesFixture, SettingsScreensOpenModallyWithTheirKeys) {
    principal->Executa("MnConfigFiscais");
    EXPECT_EQ(dados->aMenu, "MnConfigFiscais");
    principal->Executa("MnTerminais");
    EXPECT_EQ(dados->aMenu, "MnTerminais");
    EXPECT_EQ(abertas, QStringList({"qelt::core::TfrmConfig", "qelt::core::TfrmTerminais"}));
}

TEST_F(ComandosConfiguracoesFixture, SoftHouseOpensOnlyAfterTheTechnicalPassword) {
    // an installation without the setting asks the supervisor to define it; Cancel opens nothing
    messages.script.answers = {ui::TModalResult::mrCancel};
    principal->Executa("MnSoftHouse");
    EXPECT_TRUE(messages.script.shown.back().text.startsWith(
        QString::fromUtf8("A senha técnica ainda não foi definida nesta instalação.")))
        << messages.script.shown.back().text.toStdString();
    EXPECT_TRUE(abertas.isEmpty());

    // The setting holds a hash, not the password itself. The first entry below differs from it
    // only in the last digit, 7 instead of 6, and must be refused without opening the dialog.
    dados->Instalacao.SenhaTecnica = core::GeraHashSenha("QELTAB123456");
    messages.script.inputs = {"QELTAB123457"};
    principal->Executa("MnSoftHouse");
    EXPECT_EQ(messages.script.shown.back().text, QString::fromUtf8("Senha inválida!"));
    EXPECT_TRUE(abertas.isEmpty());

    messages.script.inputs = {"QELTAB123456"};
    principal->Executa("MnSoftHouse");
    EXPECT_EQ(dados->aMenu, "MnSoftHouse");
    // Searched from the newest message back, so the prompt found belongs to the accepted attempt
    // and not to the wrong one before it.
    const auto pergunta =
        std::find_if(messages.script.shown.rbegin(), messages.script.shown.rend(),
                     [](const ui::TScriptedMessages::Shown& s) { return s.caption == "Autenticação"; });
    ASSERT_NE(pergunta, messages.script.shown.rend());
    EXPECT_EQ(pergunta->text, QString::fromUtf8("Informe a senha técnica:")); // the box names it
    EXPECT_EQ(abertas, QStringList({"qelt::core::TfrmRespTecnico"}));
}
