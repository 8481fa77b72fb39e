/*
 * Drives the sign-in form through its widgets and keys, then checks the form's result, the shared
 * `dados` object, the scripted messages and the database. A typical test builds the form on the
 * fixture's users and companies, shows it, closes the user list, picks a user, enters a password
 * and clicks confirm. The form's clock, its two opener hooks and the message sink are set
 * globally, so a test that replaces one must put it back before its own locals go away. The
 * helpers at the top read and set combo boxes and build old-format hashes directly with OpenSSL,
 * so stored values do not depend on the hashing code being tested.
 */
#include "AcessoFixture.h"
#include "dados/Dados.h"

#include "platform/os/Relogio.h"

#include "core/SenhaUsuario.h"
#include "core/instalacao/Instalacao.h"
#include "core/screens/acesso/FrmAcesso.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <openssl/evp.h>

using namespace qelt;

namespace {

// Keeps the box's own order, so a comparison also checks sorting; a caller that does not care
// about order sorts the returned copy.
QStringList Itens(const QComboBox* cb) {
    QStringList l;
    for (int i = 0; i < cb->count(); ++i)
        l << cb->itemText(i);
    return l;
}

// The match is exact and case-sensitive. A text that is not in the list gives index -1, which
// clears the selection instead of failing here.
void Seleciona(QComboBox* cb, const QString& texto) {
    cb->setCurrentIndex(cb->findText(texto));
}

// Records whether the prompt asked for a masked entry with an empty default.
class MensagensMascaradas : public ui::TScriptedMessages {
public:
    QString InputBox(const QString& caption, const QString& prompt, const QString& def,
                     bool masked) override {
        // Recorded before the base class takes the scripted answer. An empty default shows as two
        // adjacent bars, so a masked prompt reads "caption|prompt||*".
        prompts << caption + "|" + prompt + "|" + def + "|" + (masked ? "*" : "");
        return TScriptedMessages::InputBox(caption, prompt, def, masked);
    }
    QStringList prompts;
};

// The program's older hashes, from the library's PBKDF2-HMAC-SHA256: the single chain, and the
// lanes (lane i over the salt and the byte i, combined by exclusive-or).
QByteArray Pbkdf2(const QByteArray& senha, const QByteArray& sal, int iteracoes) {
    // 32 bytes is the SHA-256 output size, so the derivation needs a single PBKDF2 block.
    unsigned char out[32];
    // OpenSSL returns 1 on success. The check is an EXPECT because a gtest ASSERT cannot be used
    // in a function that returns a value. Lengths are passed explicitly, which matters for the
    // lanes: lane 0's salt ends in a zero byte.
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(senha.constData(), int(senha.size()),
                                reinterpret_cast<const unsigned char*>(sal.constData()), int(sal.size()),
                                iteracoes, EVP_sha256(), sizeof out, out),
              1);
    return QByteArray(reinterpret_cast<const char*>(out), sizeof out);
}
// A fixed 16-byte salt, so the same password and cost give the same stored string in each run.
const QByteArray kSalAntigo = QByteArray::fromHex("F32180D1AA13DECAC00E90F9BB626F8F");
// Builds the single-chain format: tag, iterations, salt and hash, parted by dollar signs, both
// byte strings in upper-case hex. With 1000 iterations the text begins "PBKDF2$1000$".
QString CadeiaAntiga(const char* senha, int iteracoes) {
    return QStringLiteral("PBKDF2$%1$%2$%3")
        .arg(iteracoes)
        .arg(QString::fromLatin1(kSalAntigo.toHex().toUpper()),
             QString::fromLatin1(Pbkdf2(senha, kSalAntigo, iteracoes).toHex().toUpper()));
}
// Builds the lane format, which carries the number of lanes before the iterations per lane. Even
// with one lane the hash differs from the single chain's, because the lane byte lengthens the salt
// from 16 to 17 bytes.
QString FaixasAntigas(const char* senha, int faixas, int iteracoes) {
    // Zero bytes are neutral for exclusive-or, so after the first round the buffer holds exactly
    // lane 0's output.
    QByteArray hash(32, '\0');
    for (int i = 0; i < faixas; ++i) {
        const QByteArray f = Pbkdf2(senha, kSalAntigo + char(i), iteracoes);
        for (int k = 0; k < 32; ++k)
            hash[k] = char(hash[k] ^ f[k]);
    }
    return QStringLiteral("PBKDF2P$%1$%2$%3$%4")
        .arg(faixas)
        .arg(iteracoes)
        .arg(QString::fromLatin1(kSalAntigo.toHex().toUpper()), QString::fromLatin1(hash.toHex().toUpper()));
}

} // namespace

TEST_F(AcessoFixture, OpensAfterTheSplashOfferingActiveUsersAndTheCompanies) {
    core::TfrmAcesso form(core::Contexto());
    // The form has not been shown yet, so it is the constructor that opens the splash. The
    // fixture's modal handler counts it and returns at once, which keeps the test from blocking.
    EXPECT_EQ(splashes, 1);
    EXPECT_EQ(form.windowTitle(), "Qelt ERP");
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.lblInstrucao->text(), QString::fromUtf8("Digite seu Usuário e sua Senha:"));
    QStringList usuarios = Itens(form.CbUsuario);
    // The order of the users is not part of what is checked, hence the sort. The companies are
    // compared unsorted: ALFA comes first although its code is 2 and LOJA's is 1, so the list goes
    // by name.
    usuarios.sort();
    EXPECT_EQ(usuarios, QStringList({"ANA", "BIA"})); // CAIO is inactive
    EXPECT_EQ(Itens(form.CbEmpresa), QStringList({"ALFA", "LOJA"}));
    EXPECT_EQ(form.CbEmpresa->currentText(), "ALFA"); // first of the list
    // The company box stays out of the Tab chain; the Enter test below relies on this to get from
    // the user straight to the password.
    EXPECT_FALSE(form.CbEmpresa->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(form.edtsenha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.edtsenha->toolTip(), "DIGITE A SENHA");
    EXPECT_EQ(form.btnConfirma->text(), "Confirma (Enter)");
    EXPECT_EQ(form.btnCancelar->text(), "Cancelar");
    EXPECT_TRUE(form.btnAtualizacao->text().isEmpty());
    QStringList info;
    for (QLabel* l : form.pnlInformacao->findChildren<QLabel*>())
        info << l->text();
    EXPECT_EQ(info, QStringList({"Gestão", "Empresarial", "Desde: 2022"}));

    // The user, the flag and the size are all set away from their defaults before the form is
    // shown, so the checks that follow prove that showing it resets the first two and centres the
    // panel for the current size.
    Seleciona(form.CbUsuario, "BIA");
    form.fechar = true;
    form.resize(1000, 700);
    form.show();
    EXPECT_FALSE(form.fechar);
    EXPECT_EQ(form.CbUsuario->currentData().toInt(), 1); // user 1 preselected on show
    EXPECT_EQ(form.pnlCentral->geometry().center(), form.rect().center());
    form.CbUsuario->hidePopup();
}

TEST_F(AcessoFixture, RightPasswordSignsInWhateverCaseItIsTypedIn) {
    // The stored passwords are B2 and SENHA1. The rows differ in user, company and supervisor
    // flag, so a value left over from the first sign-in would fail the second.
    const struct {
        const char *usuario, *digitado, *empresa;
        int idUsuario, idEmpresa;
        bool supervisor;
    } casos[] = {
        {"BIA", "b2", "LOJA", 2, 1, false},
        {"ANA", "Senha1", "ALFA", 1, 2, true},
    };
    for (const auto& c : casos) {
        core::TfrmAcesso form(core::Contexto());
        form.show();
        form.CbUsuario->hidePopup();
        Seleciona(form.CbUsuario, c.usuario);
        Seleciona(form.CbEmpresa, c.empresa);
        // Real key strokes, because the upper-casing of typed text is what is being checked; tests
        // that use setText pass text already in upper case.
        QTest::keyClicks(form.edtsenha, c.digitado);
        EXPECT_EQ(form.edtsenha->text(), QString(c.digitado).toUpper());
        form.btnConfirma->click();
        EXPECT_EQ(form.result(), QDialog::Accepted) << c.usuario;
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(form.fechar);
        EXPECT_EQ(dados->idUsuario, c.idUsuario);
        EXPECT_EQ(dados->vUsuario, c.usuario);
        EXPECT_EQ(dados->idEmpresa, c.idEmpresa);
        EXPECT_EQ(dados->EmpresaAtual(), c.idEmpresa);
        EXPECT_EQ(dados->eSupervisor, c.supervisor);
    }
    // Checked after both sign-ins: a normal one shows no message at all, neither asks the program
    // to close nor ends it.
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << messages.script.Texts().join("|").toStdString();
    EXPECT_FALSE(dados->vFechaPrograma);
    EXPECT_EQ(fimAplicacao, 0);
}

TEST_F(AcessoFixture, WrongPasswordsAreRefusedAndTheFormStays) {
    core::TfrmAcesso form(core::Contexto());
    form.show();
    form.CbUsuario->hidePopup();
    Seleciona(form.CbUsuario, "BIA");
    // The list holds a plain wrong text, an empty one, the right password with one character too
    // many, and another user's password. Four tries stay under the five that start the waiting, so
    // the right password below is judged at once.
    for (const char* errada : {"X", "", "B22", "C3"}) {
        form.edtsenha->setText(errada);
        form.btnConfirma->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.edtsenha->text().isEmpty());
        EXPECT_TRUE(form.edtsenha->hasFocus());
    }
    EXPECT_EQ(messages.script.Texts(), QStringList(4, "Senha incorreta!"));
    EXPECT_FALSE(form.fechar);
    // Failed tries must leave nobody signed in: the user's code stays 0 and the name empty until a
    // password is accepted.
    EXPECT_EQ(dados->idUsuario, 0);
    EXPECT_TRUE(dados->vUsuario.isEmpty());

    form.edtsenha->setText("B2");
    form.btnConfirma->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(dados->idUsuario, 2);
}

// An older hash made at its cost signs in once and is an Argon2id hash from then on; one whose
// stored cost is below that (planted in the database) signs no one in, and stays as it was.
TEST_F(AcessoFixture, OlderHashSignsInOnceAndIsArgon2idAfterwardsPlantedOnesDoNot) {
    // Uses a new form for each try and clears the recorded messages first, so what is read
    // afterwards belongs to that try alone. BIA has to be picked by hand because showing the form
    // selects user 1.
    const auto entra = [&](const char* senha) {
        messages.script.shown.clear();
        core::TfrmAcesso form(core::Contexto());
        form.show();
        form.CbUsuario->hidePopup();
        Seleciona(form.CbUsuario, "BIA");
        form.edtsenha->setText(QString::fromLatin1(senha));
        form.btnConfirma->click();
        return form.result() == QDialog::Accepted;
    };
    const auto armazenada = [&] { return Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 2").toString(); };
    // Both strings are correct hashes of B2, one with a single lane of one iteration and one with
    // a chain of 1000. The refusal can therefore only come from their low cost, and the stored
    // text must come through unchanged.
    for (const QString& plantado : {FaixasAntigas("B2", 1, 1), CadeiaAntiga("B2", 1000)}) {
        Exec("UPDATE USUARIOS SET SENHA = :S WHERE CODIGO = 2", {{"S", plantado}});
        EXPECT_FALSE(entra("B2")) << plantado.toStdString();
        EXPECT_EQ(messages.script.Texts(), QStringList{"Senha incorreta!"});
        EXPECT_EQ(armazenada(), plantado);
    }
    // Drops the failures counted so far, so the tries below do not depend on how many came before.
    Exec("DELETE FROM ACESSO_FALHAS");
    // Eight lanes of 38750 iterations make 310000 in total, a cost the program accepts for the old
    // format.
    const QString antigo = FaixasAntigas("B2", 8, 38750);
    Exec("UPDATE USUARIOS SET SENHA = :S WHERE CODIGO = 2", {{"S", antigo}});
    EXPECT_FALSE(entra("B3"));
    EXPECT_EQ(armazenada(), antigo) << "a wrong password changes nothing";
    ASSERT_TRUE(entra("B2")) << messages.script.Texts().join("|").toStdString();
    const QString novo = armazenada();
    // In the Argon2 encoding this prefix means version 19, 65536 KiB (64 MiB) of memory, 3 passes
    // and 1 lane. Changing the cost in the program means changing this text too.
    EXPECT_TRUE(novo.startsWith("$argon2id$v=19$m=65536,t=3,p=1$")) << novo.toStdString();
    EXPECT_TRUE(core::ConfereSenha("B2", novo));
    EXPECT_FALSE(core::ConfereSenha("B3", novo));
    EXPECT_TRUE(entra("B2"));
    EXPECT_EQ(armazenada(), novo) << "a current hash is not made again";
}

TEST_F(AcessoFixture, AfterFiveWrongPasswordsEachFurtherTryWaitsLonger) {
    // Time moves only through Avancar, so the seconds in the messages are exact and the test never
    // sleeps.
    os::TRelogioManual relogio;
    // Puts the former clock back on any way out of the test. It is declared after the manual clock
    // and so is destroyed before it, and the form is never left pointing at a dead object.
    struct Volta {
        os::TRelogio* antes;
        ~Volta() { core::TfrmAcesso::SetRelogio(antes); }
    } volta{core::TfrmAcesso::SetRelogio(&relogio)};
    core::TfrmAcesso form(core::Contexto());
    form.show();
    form.CbUsuario->hidePopup();
    Seleciona(form.CbUsuario, "BIA");
    // Returns the first message of this try, or an empty string when there was none. An empty
    // result together with an accepted form is therefore a silent sign-in.
    auto tenta = [&](const char* senha) {
        messages.script.shown.clear();
        form.edtsenha->setText(QString::fromLatin1(senha));
        form.btnConfirma->click();
        return messages.script.Texts().value(0);
    };
    // The fifth wrong password still gets the ordinary answer; the wait it causes is first told to
    // the sixth try.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tenta("X"), "Senha incorreta!") << i;
    // the right password too waits its turn
    const QString espera = tenta("B2");
    EXPECT_TRUE(espera.contains("Aguarde 5 segundo(s)")) << espera.toStdString();
    EXPECT_NE(form.result(), QDialog::Accepted);
    // After 4 of the 5 seconds one is left. Tries refused during a wait neither restart nor
    // lengthen it: one second later the next password is judged again.
    relogio.Avancar(4000);
    EXPECT_TRUE(tenta("B2").contains("Aguarde 1 segundo(s)"));
    relogio.Avancar(1000);
    // Each wrong password judged after a wait doubles the next one: 5, then 10, then 20 seconds.
    EXPECT_EQ(tenta("X"), "Senha incorreta!");
    EXPECT_TRUE(tenta("X").contains("Aguarde 10 segundo(s)")) << "the wait grows";
    relogio.Avancar(10000);
    EXPECT_EQ(tenta("X"), "Senha incorreta!");
    EXPECT_TRUE(tenta("B2").contains("Aguarde 20 segundo(s)"));
    relogio.Avancar(20000);
    EXPECT_TRUE(tenta("B2").isEmpty());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(dados->idUsuario, 2);
}

// Each attempt is in the database for any other connection as soon as the form has answered: a
// wrong password's count, and the right password's clearing of it together with the sign-in's reads.
TEST_F(AcessoFixture, EachAttemptIsCommittedWhenTheFormAnswers) {
    // The count is read over `conn` while the form works on `dados->Conexao`, so a count still
    // inside an open transaction would not be seen.
    core::TfrmAcesso form(core::Contexto());
    form.show();
    form.CbUsuario->hidePopup();
    Seleciona(form.CbUsuario, "BIA");
    const QString falhas = "SELECT FALHAS FROM ACESSO_FALHAS WHERE USUARIO = 2";
    for (int i = 1; i <= 2; ++i) {
        form.edtsenha->setText("X");
        form.btnConfirma->click();
        EXPECT_EQ(data::ExecScalar(*conn, falhas).toInt(), i);
    }
    EXPECT_FALSE(dados->Conexao.InTransaction());
    // ALFA would be selected by default. Picking LOJA, whose code is 1, lets the last check tell
    // the chosen company from the first in the list.
    Seleciona(form.CbEmpresa, "LOJA");
    form.edtsenha->setText("B2");
    form.btnConfirma->click();
    ASSERT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(dados->Conexao.InTransaction()) << "the sign-in's unit of work is committed";
    // The result is an invalid value and not 0: clearing leaves no count to read.
    EXPECT_FALSE(data::ExecScalar(*conn, falhas).isValid()) << "the count is cleared";
    EXPECT_EQ(dados->qryEmpresa.FieldByName("CODIGO").AsInteger(), 1) << "the chosen company is the row read";
}

TEST_F(AcessoFixture, NoUserChosenAsksForOne) {
    core::TfrmAcesso form(core::Contexto());
    form.show();
    form.CbUsuario->hidePopup();
    // Index -1 undoes the preselection of user 1. The password is that user's right one, so the
    // missing choice is the only reason left to refuse.
    form.CbUsuario->setCurrentIndex(-1);
    form.edtsenha->setText("SENHA1");
    form.btnConfirma->click();
    EXPECT_EQ(messages.script.Texts(), QStringList({QString::fromUtf8("Informe o usuário")}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dados->idUsuario, 0);

    // with no active user at all the box stays empty
    Exec("UPDATE USUARIOS SET ATIVO = 'N'");
    // A new form is built after the update so that it fills its list from the changed table. It is
    // never shown, since a click on its button works all the same, and its message adds to the
    // first one, which makes two.
    core::TfrmAcesso vazio(core::Contexto());
    EXPECT_EQ(vazio.CbUsuario->count(), 0);
    vazio.btnConfirma->click();
    EXPECT_EQ(messages.script.Texts().size(), 2);
    EXPECT_EQ(messages.script.Texts().last(), QString::fromUtf8("Informe o usuário"));
}

TEST_F(AcessoFixture, OnlyConfirmOrCancelCloseTheForm) {
    core::TfrmAcesso form(core::Contexto());
    form.show();
    form.CbUsuario->hidePopup();
    // All three ways of dismissing a dialog, closing, Escape and reject(), must leave it open
    // without touching the close flag.
    EXPECT_FALSE(form.close()); // Alt+F4, system menu
    QTest::keyClick(form.edtsenha, Qt::Key_Escape);
    form.reject();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(dados->vFechaPrograma);
    EXPECT_EQ(fimAplicacao, 0);

    for (bool botaoX : {false, true}) {
        // Reset in each round, so the flag seen below was set by this round's button.
        // `fimAplicacao` is not reset and reaches 2 after both.
        dados->vFechaPrograma = false;
        core::TfrmAcesso f(core::Contexto());
        f.show();
        f.CbUsuario->hidePopup();
        (botaoX ? f.btnFechar : f.btnCancelar)->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_TRUE(dados->vFechaPrograma);
        EXPECT_EQ(dados->idUsuario, 0);
    }
    EXPECT_EQ(fimAplicacao, 2);
}

TEST_F(AcessoFixture, ComputerWithoutTerminalRowEndsTheProgramAfterSigningIn) {
    Exec("DELETE FROM VENDAS_TERMINAIS");
    // Closes the query as well, so that a terminal row it may already have read cannot stand in
    // for the deleted one.
    dados->qryTerminal.Close();
    core::TfrmAcesso form(core::Contexto());
    form.show();
    form.CbUsuario->hidePopup();
    Seleciona(form.CbUsuario, "ANA");
    form.edtsenha->setText("SENHA1");
    form.btnConfirma->click();
    EXPECT_EQ(messages.script.Texts(),
              QStringList({QString::fromUtf8(
                  "Terminal não cadastrado!\r\nAcesse o kolvemarte para realizar o cadastro do terminal")}));
    // The password was right, so the user's code and name are already set when the terminal is
    // found missing. The form still ends as rejected and the program is told to close.
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(dados->idUsuario, 1);
    EXPECT_EQ(dados->vUsuario, "ANA");
    EXPECT_TRUE(dados->vFechaPrograma);
    EXPECT_EQ(fimAplicacao, 1);
}

TEST_F(AcessoFixture, EnterWalksLikeTabAndOneEnterAfterThePasswordSignsIn) {
    core::TfrmAcesso form(core::Contexto());
    form.show();
    form.activateWindow();
    // Focus checks mean nothing in an inactive window, so the test stops here if the window does
    // not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QApplication::processEvents();
    // user 1 is chosen: the password box waits, and no list lies open to take the first click
    EXPECT_TRUE(form.edtsenha->hasFocus());
    EXPECT_FALSE(form.CbUsuario->view()->isVisible());
    // Focus gained with the mouse must not drop the list; only focus gained from the keyboard
    // does, as checked below.
    form.CbUsuario->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(form.CbUsuario->view()->isVisible());
    // Focus has to leave the box first: setting it on the widget that already has it sends no
    // focus event, and the list would not open.
    form.edtsenha->setFocus();
    form.CbUsuario->setFocus(Qt::BacktabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(form.CbUsuario->view()->isVisible()); // the keyboard entering the box drops its list
    form.CbUsuario->hidePopup();
    Seleciona(form.CbUsuario, "BIA");
    form.CbUsuario->setFocus();
    QTest::keyClick(form.CbUsuario, Qt::Key_Return);
    EXPECT_TRUE(form.edtsenha->hasFocus()); // the company box is no tab stop
    QTest::keyClicks(form.edtsenha, "b2");
    QTest::keyClick(form.edtsenha, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(dados->idUsuario, 2);
}

// No user is picked here: the test relies on user 1, ANA, being preselected when the form is
// shown. Return on the focused button presses it instead of moving on.
TEST_F(AcessoFixture, TheFocusedButtonTakesEnter) {
    core::TfrmAcesso form(core::Contexto());
    form.show();
    QApplication::processEvents();
    QTest::keyClicks(form.edtsenha, "senha1");
    form.btnConfirma->setFocus();
    QTest::keyClick(form.btnConfirma, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(dados->idUsuario, 1);
}

TEST_F(AcessoFixture, HiddenEntriesOpenOnlyWithTheInstallationPasswords) {
    // A local sink that also records the prompts. The former one is kept and must be set again
    // before this object is destroyed.
    MensagensMascaradas mensagens;
    ui::IMessages* anterior = ui::SetMessages(&mensagens);
    int scripts = 0, atualizacoes = 0;
    // Adds 1 only when an owner window is passed, so the counter checks both that the entry opened
    // and that it got a parent.
    core::TfrmAcesso::SetAbreScript([&](QWidget* owner) { scripts += owner != nullptr; });
    core::TfrmAcesso::SetAbreAtualizacaoManual([&](QWidget* owner) { atualizacoes += owner != nullptr; });
    dados->Instalacao.SenhaManutencao = core::GeraHashSenha("ABCDEF123456");
    dados->Instalacao.SenhaAtualizacao = core::GeraHashSenha("4321");
    {
        core::TfrmAcesso form(core::Contexto());
        form.show();
        form.CbUsuario->hidePopup();
        // The two counts are running totals, not per-row results: after the fourth row opens the
        // script the value stays 1. The rows show that these passwords are case-sensitive, unlike
        // the sign-in's, and that neither one opens the other's entry.
        const struct {
            bool f1;
            const char* digitado;
            int scripts, atualizacoes;
        } casos[] = {
            {true, "", 0, 0},      {true, "abcdef123456", 0, 0},
            {true, "4321", 0, 0},  {true, "ABCDEF123456", 1, 0},
            {false, "", 1, 0},     {false, "ABCDEF123456", 1, 0},
            {false, "4321", 1, 1},
        };
        for (const auto& c : casos) {
            // Queues the answer before the action, because the input box is asked for and answered
            // inside the key or click call.
            mensagens.inputs.push_back(c.digitado);
            if (c.f1)
                QTest::keyRelease(form.edtsenha, Qt::Key_F1);
            else
                form.btnAtualizacao->click();
            EXPECT_EQ(scripts, c.scripts) << c.digitado;
            EXPECT_EQ(atualizacoes, c.atualizacoes) << c.digitado;
        }
        int invalidas = 0;
        for (const QString& t : mensagens.Texts())
            if (t == QString::fromUtf8("Senha inválida!")) ++invalidas;
        // Seven rows less the two right ones leave five refusals, so an empty text is also
        // answered as an invalid password.
        EXPECT_EQ(invalidas, 5);
        // each box names the password it asks for
        QStringList prompts;
        for (const auto& c : casos)
            prompts << QString::fromUtf8("Autenticação|Informe a senha de %1:||*")
                           .arg(c.f1 ? QString::fromUtf8("manutenção") : QString::fromUtf8("atualização"));
        EXPECT_EQ(mensagens.prompts, prompts);
        EXPECT_TRUE(form.isVisible());
    }
    // an unset password keeps the entry shut even for an empty text
    dados->Instalacao.SenhaManutencao.clear();
    {
        core::TfrmAcesso form(core::Contexto());
        mensagens.inputs.push_back("");
        form.Manutencao();
        EXPECT_EQ(scripts, 1);
    }
    // what was typed is shown nowhere and written nowhere
    for (const QString& t : mensagens.Texts())
        EXPECT_FALSE(t.contains("abcdef", Qt::CaseInsensitive));
    // CONTAINING ignores case, so one search covers both spellings typed above.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM LOG_DETALHE WHERE HISTORICO CONTAINING 'abcdef'").toInt(), 0);
    for (const QFileInfo& f : QDir(db.Folder()).entryInfoList({"*.txt", "*.log"}, QDir::Files)) {
        QFile arquivo(f.absoluteFilePath());
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_FALSE(arquivo.readAll().contains("abcdef")) << f.fileName().toStdString();
    }
    // The hooks capture this test's counters by reference, so they are removed before those
    // variables go out of scope.
    core::TfrmAcesso::SetAbreScript(nullptr);
    core::TfrmAcesso::SetAbreAtualizacaoManual(nullptr);
    ui::SetMessages(anterior);
}

// Passwords the installer typed in clear are hashes from the first start on: the file keeps no
// clear text, its other lines stay, and a later start leaves the hashes as they are. One too
// short to hold offline is refused (its entry stays shut) and listed for the supervisors; the
// file holding the hashes is the program user's alone.
// A shop that started from the demonstration keeps its published import password until someone
// changes it: each supervisor's sign-in says so, a cashier's does not, and another password is quiet.
TEST_F(AcessoFixture, TheDemonstrationsImportPasswordWarnsASupervisorAtSignIn) {
    // Returns how many messages of this sign-in mention the demonstration, so 1 means warned once
    // and 0 means quiet. The messages are cleared first to keep repeated sign-ins apart.
    const auto entra = [&](const char* usuario, const char* senha) {
        messages.script.shown.clear();
        core::TfrmAcesso form(core::Contexto());
        form.show();
        form.CbUsuario->hidePopup();
        Seleciona(form.CbUsuario, usuario);
        QTest::keyClicks(form.edtsenha, senha);
        form.btnConfirma->click();
        EXPECT_EQ(form.result(), QDialog::Accepted) << usuario;
        return messages.script.Texts().filter("demonstração").size();
    };
    core::Contexto().DefineSenhaInstalacao("SENHA_IMPORTACAO", core::GeraHashSenha("DEMO1234"));
    EXPECT_EQ(entra("ANA", "Senha1"), 1);
    EXPECT_EQ(entra("ANA", "Senha1"), 1) << "at each sign-in until it is changed";
    EXPECT_EQ(entra("BIA", "b2"), 0);
    core::Contexto().DefineSenhaInstalacao("SENHA_IMPORTACAO", core::GeraHashSenha("OUTRA-SENHA-9"));
    EXPECT_EQ(entra("ANA", "Senha1"), 0);
    EXPECT_TRUE(core::AvisoSenhaDemonstracao(core::TInstalacao{}).isEmpty()) << "none set";
    // Leaves the setting empty again, as it was before the test.
    core::Contexto().DefineSenhaInstalacao("SENHA_IMPORTACAO", QString());
}

// Writes clear passwords into the ini file, loads it, and compares the loaded values with the
// file's new bytes. Two passwords have 12 characters and become hashes; two have 4, under the
// minimum of 8, and are refused.
TEST_F(AcessoFixture, InstallationPasswordsInClearBecomeHashesAtTheFirstStart) {
    EXPECT_TRUE(dados->Instalacao.SenhaManutencao.isEmpty()); // shipped unset
    EXPECT_TRUE(dados->Instalacao.SenhaAtualizacao.isEmpty());
    EXPECT_TRUE(dados->Instalacao.SenhaTecnica.isEmpty());
    EXPECT_TRUE(dados->Instalacao.SenhaImportacao.isEmpty());
    QFile f(db.Folder() + "/Instalacao.ini");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray ini = f.readAll();
    f.close();
    // The blanks around this value are deliberate: the hash is later checked against the text
    // without them, so loading must trim.
    ini.replace("SENHA_MANUTENCAO=", "SENHA_MANUTENCAO= QWERTY098765 ");
    ini.replace("SENHA_ATUALIZACAO=", "SENHA_ATUALIZACAO=0042");
    ini.replace("SENHA_TECNICA=", "SENHA_TECNICA=QELTAB123456");
    ini.replace("SENHA_IMPORTACAO=", "SENHA_IMPORTACAO=abcd");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(ini);
    f.close();
    // Opens the file to group and others on purpose, so the next check proves that loading narrows
    // the permissions again.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                     QFileDevice::ReadOther);
    const core::TInstalacao s = core::TInstalacao::Load(db.Folder());
    // Qt reports the current user's rights next to the owner's, so those two bits are masked out
    // before comparing.
    EXPECT_EQ(f.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        << "mode 600 after a start";
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray depois = f.readAll();
    f.close();
    for (const auto& [hash, senha] :
         {std::pair{&s.SenhaManutencao, "QWERTY098765"}, std::pair{&s.SenhaTecnica, "QELTAB123456"}}) {
        EXPECT_TRUE(hash->startsWith("$argon2id$")) << senha;
        EXPECT_TRUE(core::ConfereSenha(senha, *hash)) << senha;
        EXPECT_FALSE(depois.contains(QByteArray("=") + senha)) << senha;
        // The hash handed back must be the very one written to the file, or the next start would
        // work with another.
        EXPECT_TRUE(depois.contains(hash->toLatin1())) << senha;
    }
    for (const char* curta : {"0042", "abcd"})
        EXPECT_FALSE(depois.contains(QByteArray("=") + curta)) << curta;
    EXPECT_TRUE(s.SenhaAtualizacao.isEmpty()) << "a short new password is refused";
    EXPECT_TRUE(s.SenhaImportacao.isEmpty());
    EXPECT_EQ(s.SenhasATrocar, (QStringList{"SENHA_ATUALIZACAO", "SENHA_IMPORTACAO"}));
    const QString aviso = core::AvisoSenhasInstalacao(s.SenhasATrocar);
    EXPECT_TRUE(aviso.contains("SENHA_ATUALIZACAO") && aviso.contains("8 caracteres")) << aviso.toStdString();
    EXPECT_TRUE(depois.contains("CHAVE_CRYPT=Q7ELT2ERP9KOLVE4MARTE6PLENZ8IVO3SHOP5BR1AZ0NOTA7"));
    EXPECT_TRUE(depois.contains("; Login's hidden entries")) << "the comments stay";
    // The short texts are already gone from the file, yet a second load still lists both names. It
    // also returns the same hash and leaves the file byte for byte as it was.
    const core::TInstalacao outra = core::TInstalacao::Load(db.Folder());
    EXPECT_EQ(outra.SenhaManutencao, s.SenhaManutencao);
    EXPECT_EQ(outra.SenhasATrocar, s.SenhasATrocar) << "told until longer ones are written";
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), depois);
    f.close();

    // a longer one written later is taken, and no longer listed
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray nova = f.readAll();
    f.close();
    nova.replace("SENHA_ATUALIZACAO=", "SENHA_ATUALIZACAO=LONGA-0042");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(nova);
    f.close();
    const core::TInstalacao terceira = core::TInstalacao::Load(db.Folder());
    EXPECT_TRUE(core::ConfereSenha("LONGA-0042", terceira.SenhaAtualizacao));
    EXPECT_EQ(terceira.SenhasATrocar, QStringList{"SENHA_IMPORTACAO"});
}

// Installation passwords are counted like the sign-in's, each apart: five wrong ones make the
// next try wait (the right one too, without asking), and a right one clears that count only.
TEST_F(AcessoFixture, InstallationPasswordsWaitAfterFiveWrongTries) {
    os::TRelogioManual relogio;
    struct Volta {
        os::TRelogio* antes;
        ~Volta() { core::TfrmAcesso::SetRelogio(antes); }
    } volta{core::TfrmAcesso::SetRelogio(&relogio)};
    int scripts = 0, atualizacoes = 0;
    core::TfrmAcesso::SetAbreScript([&](QWidget*) { ++scripts; });
    core::TfrmAcesso::SetAbreAtualizacaoManual([&](QWidget*) { ++atualizacoes; });
    dados->Instalacao.SenhaManutencao = core::GeraHashSenha("ABCDEF123456");
    dados->Instalacao.SenhaAtualizacao = core::GeraHashSenha("4321");
    core::TfrmAcesso form(core::Contexto());
    // Queues exactly one answer and calls the entry directly, without showing the form. The
    // prompt's own text is recorded among the messages, so it is filtered out before the first
    // remaining one is returned.
    const auto tenta = [&](bool manutencao, const char* digitado) {
        messages.script.shown.clear();
        messages.script.inputs = {QString::fromLatin1(digitado)};
        manutencao ? form.Manutencao() : form.AtualizacaoManual();
        QStringList ditos = messages.script.Texts();
        ditos.removeIf([](const QString& t) { return t.startsWith("Informe a senha de "); });
        return ditos.value(0);
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tenta(true, "ERRADA"), QString::fromUtf8("Senha inválida!")) << i;
    EXPECT_TRUE(tenta(true, "ABCDEF123456").contains("Aguarde 5 segundo(s)"));
    // The queued answer is still there, which shows that no input box took it.
    EXPECT_EQ(messages.script.inputs.size(), 1u) << "not asked while waiting";
    EXPECT_EQ(scripts, 0);
    // the other password has its own count; an older short one still opens, and asks to be changed
    EXPECT_TRUE(tenta(false, "4321").contains("menos de 8 caracteres"));
    EXPECT_EQ(atualizacoes, 1);
    EXPECT_EQ(core::TInstalacao::Load(db.Folder()).SenhasATrocar, QStringList{"SENHA_ATUALIZACAO"});
    relogio.Avancar(5000);
    EXPECT_TRUE(tenta(true, "ABCDEF123456").isEmpty());
    EXPECT_EQ(scripts, 1);
    // Without the reset by the right password this would have been the sixth wrong try; the plain
    // answer shows that counting began anew.
    EXPECT_EQ(tenta(true, "ERRADA"), QString::fromUtf8("Senha inválida!")) << "the count starts over";
    // The fixture's users have codes 1 to 3, so a row above 0 would mean that an installation
    // password had been counted against a person.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACESSO_FALHAS WHERE USUARIO > 0").toInt(), 0)
        << "no user's count is touched";
    core::TfrmAcesso::SetAbreScript(nullptr);
    core::TfrmAcesso::SetAbreAtualizacaoManual(nullptr);
}
