/*
 * Drives three modal windows with simulated clicks and keys and checks the answer each one leaves
 * behind. The two message windows are also built directly, while ExibeMensagem and Libera open
 * theirs through the handler given to ui::SetModalHandler, which shows the dialog, acts on it and
 * returns. That handler must therefore be in place before the call that opens the window. The
 * supervisor tests run on a database with four users, and the refusal texts pile up in
 * messages.script over all prompts of one test.
 */
#include "RegrasFixture.h"

#include "core/TentativasAcesso.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "core/screens/controles/FormCentralMensagens.h"
#include "core/screens/controles/FormMsgConfirmacao.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qelt;

TEST(Mensagens, ConfirmationAnswersOneOnlyWhenConfirmed) {
    core::Tform_msg_confirmacao f;
    EXPECT_EQ(f.lbl_titulo->text(), "QELT ERP - CONFIRMAÇÃO");
    EXPECT_EQ(f.lbl_pergunta->text(), "Título da Pergunta");
    // Starts at the confirmed value, so the 0 read after show can only come from show.
    f.bResposta = 1;
    f.show();
    EXPECT_EQ(f.bResposta, 0); // reset on show
    f.btn_confirmar->click();
    EXPECT_EQ(f.bResposta, 1);
    EXPECT_FALSE(f.isVisible());
    f.show();
    f.btn_cancelar->click();
    EXPECT_EQ(f.bResposta, 0);
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(f.bResposta, 0);
}

TEST(Mensagens, MessageBoxButtonsByTypeAndKeys) {
    // cancelar tells whether the NO panel shows and cor is the confirm panel's "cor" property. The
    // unknown type OUTRO keeps both buttons like CONFIRMA but takes the colour of the other two,
    // so buttons and colour are decided separately.
    const struct {
        const char* tipo;
        bool cancelar;
        const char* cor;
        const char* legenda;
    } casos[] = {
        {"CONFIRMA", true, "#4285F4", "SIM (Enter)"},
        {"AVISO", false, "#34A853", "OK (Enter)"},
        {"ERRO", false, "#34A853", "OK (Enter)"},
        {"OUTRO", true, "#34A853", "SIM (Enter)"},
    };
    for (const auto& c : casos) {
        core::Tform_central_mensagens f;
        f.sTitulo = "Título";
        f.sMensagem = "Texto longo";
        // An icon path that does not exist must not keep the texts and buttons from being set up.
        f.sIcone = "/nao/existe.png";
        f.sTipo = c.tipo;
        f.show();
        EXPECT_EQ(f.lbl_titulo->text(), "Título");
        EXPECT_EQ(f.lbl_descricao->text(), "Texto longo");
        EXPECT_EQ(f.lbl_titulojanela->text(), "QELT ERP - ATENÇÃO");
        // isHidden looks at the panel's own hidden state, so the result does not depend on its
        // parents being on screen.
        EXPECT_EQ(!f.pnl_botao_cancelar->isHidden(), c.cancelar) << c.tipo;
        EXPECT_EQ(f.pnl_botao_confirma->property("cor").toString(), c.cor) << c.tipo;
        EXPECT_EQ(f.btn_sim->text(), c.legenda) << c.tipo;
        EXPECT_EQ(f.btn_nao->text(), "NÃO (Esc)");
        // Return leaves the answer true, which gives the next show something to reset.
        QTest::keyClick(&f, Qt::Key_Return);
        EXPECT_TRUE(f.bRespostaMensagem);
        f.show();
        EXPECT_FALSE(f.bRespostaMensagem);
        QTest::keyClick(&f, Qt::Key_Escape); // Esc answers false even without the NO button
        EXPECT_FALSE(f.bRespostaMensagem);
        EXPECT_FALSE(f.isVisible());
    }
}

TEST(Mensagens, ExibeMensagemReturnsTheAnswer) {
    // Runs in place of the modal loop: the text is already set when the dialog arrives, and the
    // click on YES decides the answer.
    ui::SetModalHandler([](QDialog& d) {
        d.show();
        auto& f = dynamic_cast<core::Tform_central_mensagens&>(d);
        EXPECT_EQ(f.lbl_descricao->text(), "Deseja continuar?");
        f.btn_sim->click();
        return 1;
    });
    EXPECT_TRUE(core::ExibeMensagem("T", "Deseja continuar?", "", "CONFIRMA"));
    ui::SetModalHandler([](QDialog& d) {
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        return 0;
    });
    EXPECT_FALSE(core::ExibeMensagem("T", "Deseja continuar?", "", "CONFIRMA"));
    // Takes the handler out again so that it cannot answer a dialog of a later test.
    ui::SetModalHandler(nullptr);
}

class SupervisorFixture : public RegrasFixture {
protected:
    // ANA and BRUNO are active supervisors, CAIO is active but no supervisor, and DORA is a
    // supervisor who is inactive. Only the first two may be offered by the prompt.
    void SetUp() override {
        RegrasFixture::SetUp();
        CriaUsuario(1, "ANA", "SENHA1", true);
        CriaUsuario(2, "BRUNO", "OUTRA2", true);
        CriaUsuario(3, "CAIO", "CAIO3", false);
        CriaUsuario(4, "DORA", "DORA4", true, false);
    }
    // Drives the prompt: chooses a login (empty: none), types a password, presses Liberar.
    void Responde(const QString& login, const QString& senha) {
        // login and senha are captured by value because the handler runs after Responde has
        // returned.
        ui::SetModalHandler([this, login, senha](QDialog& d) {
            auto& f = dynamic_cast<core::TFrmSupervisor&>(d);
            f.show();
            // Emptied at each prompt, so logins holds what the latest one offered.
            logins.clear();
            for (int i = 0; i < f.cbEmpresa->count(); ++i)
                logins << f.cbEmpresa->itemText(i);
            if (!login.isEmpty()) f.cbEmpresa->setCurrentIndex(f.cbEmpresa->findText(login));
            QTest::keyClicks(f.Edit2, senha);
            QTest::keyClick(f.Edit2, Qt::Key_Return);
            // An accepted password closes the window by itself. After a refusal it stays open and
            // has to be closed here.
            if (f.isVisible()) f.BitBtn2->click(); // gives up after a refusal
            return 0;
        });
    }
    QStringList logins;
};

TEST_F(SupervisorFixture, SignedInSupervisorGoesOnWithoutPrompt) {
    int prompts = 0;
    // Counts the prompt and returns 0 without showing it, which Libera takes as a refusal.
    ui::SetModalHandler([&](QDialog&) { return ++prompts, 0; });
    dados->eSupervisor = true;
    EXPECT_TRUE(core::TFrmSupervisor::Libera(core::Contexto()));
    EXPECT_TRUE(dados->vAutorizar);
    EXPECT_EQ(prompts, 0);
    // some steps always prompt, even a supervisor
    EXPECT_FALSE(core::TFrmSupervisor::Libera(core::Contexto(), nullptr, true));
    EXPECT_EQ(prompts, 1);
}

TEST_F(SupervisorFixture, ReleasedByAnActiveSupervisorsOwnPasswordTypedInLowerCase) {
    dados->eSupervisor = false;
    QPushButton botao;
    // Starts true, so a false afterwards proves that the handler ran and found the button
    // disabled.
    bool habilitadoDurante = true;
    Responde("BRUNO", "outra2");
    // SetModalHandler returns the handler it replaces. Setting null here takes back the one
    // Responde installed, so the next one can look at the button first and then hand the dialog
    // on.
    auto anterior = ui::SetModalHandler(nullptr);
    ui::SetModalHandler([&](QDialog& d) {
        habilitadoDurante = botao.isEnabled();
        return anterior(d);
    });
    EXPECT_TRUE(core::TFrmSupervisor::Libera(core::Contexto(), &botao));
    EXPECT_TRUE(dados->vAutorizar);
    EXPECT_FALSE(habilitadoDurante);
    // The button passed to Libera is disabled only while the prompt is open.
    EXPECT_TRUE(botao.isEnabled());
    EXPECT_EQ(logins, QStringList({"ANA", "BRUNO"})); // inactive DORA and non-supervisor CAIO not offered
    EXPECT_TRUE(messages.script.shown.empty());
}

TEST_F(SupervisorFixture, RefusalsLeaveTheStepUndone) {
    dados->eSupervisor = false;
    Responde("ANA", "OUTRA2"); // another supervisor's password
    EXPECT_FALSE(core::TFrmSupervisor::Libera(core::Contexto()));
    EXPECT_FALSE(dados->vAutorizar);
    // With no login chosen, even a password that belongs to ANA releases nothing.
    Responde("", "SENHA1");
    EXPECT_FALSE(core::TFrmSupervisor::Libera(core::Contexto()));
    Responde("ANA", "SENHA12345678"); // longer than the box takes
    EXPECT_FALSE(core::TFrmSupervisor::Libera(core::Contexto()));
    // One text for each refusal, in the order of the three prompts above.
    EXPECT_EQ(messages.script.Texts(),
              QStringList({"Senha inválida!", "Selecione Usuário", "Senha inválida!"}));
    // Two wrong passwords for ANA do not yet hold back the right one.
    Responde("ANA", "senha1");
    EXPECT_TRUE(core::TFrmSupervisor::Libera(core::Contexto()));
}

TEST_F(SupervisorFixture, WrongPasswordsAtThePromptMakeEvenTheRightOneWait) {
    dados->eSupervisor = false;
    // Each round opens a new prompt, so a count kept in the window would never get past one.
    for (int i = 0; i < 5; ++i) {
        Responde("ANA", "errada");
        EXPECT_FALSE(core::TFrmSupervisor::Libera(core::Contexto()));
    }
    // the count sits in the database, not in the window; while its wait lasts (held an hour
    // here, whatever the machine's speed) even the right password is refused
    EXPECT_EQ(Sql("SELECT FALHAS FROM ACESSO_FALHAS WHERE USUARIO = 1").toInt(), 5);
    Exec("UPDATE ACESSO_FALHAS SET LIBERADO_EM = :L", {{"L", QDateTime::currentDateTime().addSecs(3600)}});
    Responde("ANA", "senha1");
    EXPECT_FALSE(core::TFrmSupervisor::Libera(core::Contexto()));
    EXPECT_FALSE(dados->vAutorizar);
    // Only the start of the text is compared.
    EXPECT_TRUE(messages.script.Texts().last().startsWith("Muitas tentativas com senha incorreta."))
        << messages.script.Texts().last().toStdString();
    Responde("BRUNO", "outra2"); // another supervisor is not held back
    EXPECT_TRUE(core::TFrmSupervisor::Libera(core::Contexto()));
}
