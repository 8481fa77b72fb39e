/*
 * Drives the user list, the user register, the password change and the log viewer through their
 * own widgets, then reads the tables back with SQL to see what was really stored. The register
 * opens as a modal dialog inside a click or a show, so a test must install its script with
 * Registro before the call that opens it. What the script sees is left in the fixture's fields for
 * checks made after the dialog ends. Session state such as aUsuario, aMenu and idUsuario is set on
 * dados before a form is built, and "Novo" there selects the first-start path. The last test calls
 * the audit log directly with a fixed clock.
 */
#include "RegrasFixture.h"
#include "dados/Dados.h"

#include "core/ServicoUsuarios.h"
#include "platform/Exception.h"
#include "platform/os/RelogioLoja.h"
#include "support/FusoDoProcesso.h"

#include "core/screens/acesso/FrmTrocaSenha.h"
#include "core/screens/acesso/SenhaUsuario.h"
#include "core/screens/controles/FormCentralMensagens.h"
#include "core/screens/usuarios/FormUsuarioCadastro.h"
#include "core/screens/usuarios/FrmHistoricoUsuario.h"
#include "core/screens/usuarios/FrmUsuarios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace qelt;

// Shared ground for these tests: seeds the rows the register needs and holds what the scripted
// dialogs reported. The fields keep their values between dialogs of one test, so a test that opens
// several clears avisos itself before checking it again.
class UsuariosFixture : public RegrasFixture {
protected:
    void SetUp() override {
        RegrasFixture::SetUp();
        // These two screens set the number of rights rows the tests expect for a new user: one row
        // in PEMISSOES per row in TELAS, hence the counts of 2 below. Another screen added here
        // changes those counts.
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (1, 'MnUsuarios', 1, 0, "
             "'Usuarios', 'S')");
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (2, 'MnPessoas', 1, 0, "
             "'Pessoas', 'S')");
        // The salesperson with the lower code, ZECA, comes later by name. This way the default of
        // the first user shows which order was used: 5 by name, 4 by code.
        Exec("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME) VALUES (4, 1, 'ZECA')");
        Exec("INSERT INTO VENDEDORES (CODIGO, EMPRESA, NOME) VALUES (5, 1, 'ALICE')");
        Exec("INSERT INTO CONTAS (CODIGO, EMPRESA, DESCRICAO, TIPO, ATIVO) VALUES (1, 1, 'CAIXA 1', 'S', "
             "'S')");
        dados->CriaTerminal();
    }
    // Scripts the register: fills its boxes and presses a button; records the messages it shows.
    void Registro(std::function<void(core::Tform_usuario_cadastro&)> preenche) {
        // The handler serves two kinds of dialog and is entered again while it runs: the click on
        // btnConfirmar inside preenche can open a message box, which comes back here before
        // preenche returns. The script is captured by value because the handler outlives this
        // call, staying in force for later dialogs until replaced.
        ui::SetModalHandler([this, preenche](QDialog& d) {
            // Messages must be sorted out first, as the reference cast below throws std::bad_cast
            // for a dialog that is not the register.
            if (auto* m = dynamic_cast<core::Tform_central_mensagens*>(&d)) {
                m->show();
                // Title and text are joined with a bar, so one string comparison covers both, as
                // in "ERRO AO INSERIR/ALTERAR USUÁRIO|DIGITE A SENHA!".
                avisos << m->lbl_titulo->text() + "|" + m->lbl_descricao->text();
                m->btn_sim->click();
                return 1;
            }
            auto& r = dynamic_cast<core::Tform_usuario_cadastro&>(d);
            r.show();
            cadastro = &r;
            // Both supervisor flags are read before the script runs, so they show how the register
            // opened and not what the script did to it.
            supervisorFixo = !r.chkSupervisor->isEnabled();
            supervisorMarcado = r.chkSupervisor->isChecked();
            preenche(r);
            return 0;
        });
    }
    // Types through key events instead of setText, so the box handles the text as it would a
    // user's typing. The box is cleared first because key clicks add to what is there; an empty t
    // simply leaves it empty.
    static void Digita(QLineEdit* e, const QString& t) {
        e->clear();
        QTest::keyClicks(e, t);
    }
    QStringList avisos;
    core::Tform_usuario_cadastro* cadastro = nullptr;
    bool supervisorFixo = false, supervisorMarcado = false;
};

TEST_F(UsuariosFixture, FirstStartRegistersAnActiveSupervisorWithAllRightsAndEnds) {
    // First-start mode has to be set, and the register scripted, before the list is shown, since
    // showing it opens the register without any click.
    dados->aUsuario = "Novo";
    Registro([](core::Tform_usuario_cadastro& r) {
        Digita(r.edtLogin, "ana");
        Digita(r.edtSenha, "abc1");
        Digita(r.edtConfirmaSenha, "abc1");
        r.btnConfirmar->click();
    });
    {
        // The list lives in its own block so that it is closed and destroyed before the stored row
        // and the end-of-program flags are checked.
        core::TFrmUsuarios lista(core::Contexto());
        lista.show(); // runs New at once
        EXPECT_TRUE(supervisorFixo);
        EXPECT_TRUE(supervisorMarcado);
        EXPECT_EQ(fimAplicacao, 1); // saving the first user ends the program, saying so
        EXPECT_TRUE(messages.script.Texts().contains(QStringLiteral(
            "Usuário ANA cadastrado com sucesso!\rO sistema será fechado agora: abra-o novamente e "
            "entre com este usuário e a senha cadastrada.")))
            << messages.script.Texts().join("|").toStdString();
        lista.close();
    }
    EXPECT_EQ(Sql("SELECT LOGIN FROM USUARIOS WHERE CODIGO = 1").toString(), "ANA");
    // The three columns are joined in the order of the query: supervisor S, active S, and C for
    // ECAIXA.
    EXPECT_EQ(Sql("SELECT SUPERVISOR || ATIVO || ECAIXA FROM USUARIOS WHERE CODIGO = 1").toString(), "SSC");
    EXPECT_EQ(Sql("SELECT FK_VENDEDOR FROM USUARIOS WHERE CODIGO = 1").toInt(),
              5); // first salesperson by name
    const QString hash = Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString();
    // The password was typed as "abc1" and is confirmed here as "ABC1": letter case does not count
    // in passwords.
    EXPECT_TRUE(core::ConfereSenha("ABC1", hash));
    // Stored as a salted hash, never as typed (a hexadecimal hash may hold "ABC1" by chance).
    EXPECT_NE(hash.toUpper(), "ABC1");
    EXPECT_GT(hash.size(), 16);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 1 AND VISUALIZAR = 'S' AND INCLUIR = 'S' "
                  "AND EDITAR = 'S' AND EXCLUIR = 'S'")
                  .toInt(),
              2);
    EXPECT_TRUE(dados->vFechaPrograma); // closing the list in first-start mode
    // The count stood at 1 after the save, so closing the list asked for the end a second time.
    EXPECT_EQ(fimAplicacao, 2);
}

// Here the program is told to end while the list is still open: the cancelled register is enough,
// with no call to close.
TEST_F(UsuariosFixture, CancellingTheFirstUserEndsTheProgramAndStoresNothing) {
    dados->aUsuario = "Novo";
    Registro([](core::Tform_usuario_cadastro& r) { r.btnCancelar->click(); });
    core::TFrmUsuarios lista(core::Contexto());
    lista.show();
    EXPECT_TRUE(dados->vFechaPrograma);
    EXPECT_EQ(fimAplicacao, 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM USUARIOS").toInt(), 0);
}

TEST_F(UsuariosFixture, RegisterChecksInOrder) {
    CriaUsuario(1, "ANA", "A1", true);
    dados->AjustaPermissoes();
    dados->idUsuario = 1;
    dados->aMenu = "MnUsuarios";
    dados->aUsuario = "Principal";
    core::TFrmUsuarios lista(core::Contexto());
    lista.show();
    // Each case breaks one rule, and aviso holds the message in the handler's "title|text" form. A
    // login of blanks counts as empty, and either password box left empty gives the same message.
    // The mismatch case has a title ending in USUÁRIOS, unlike the others, so the titles can't be
    // merged into one constant.
    const struct {
        const char *login, *senha, *confirma, *aviso;
    } casos[] = {
        {"   ", "X", "X", "ERRO AO INSERIR/ALTERAR USUÁRIO|DIGITE O USUÁRIO!"},
        {"BIA", "", "X", "ERRO AO INSERIR/ALTERAR USUÁRIO|DIGITE A SENHA!"},
        {"BIA", "X", "", "ERRO AO INSERIR/ALTERAR USUÁRIO|DIGITE A SENHA!"},
        {"BIA", "X1", "X2", "ERRO AO INSERIR/ALTERAR USUÁRIOS|SENHAS DIGITADAS NAO CONFEREM!"},
    };
    for (const auto& c : casos) {
        avisos.clear();
        bool ficouAberto = false;
        Registro([&](core::Tform_usuario_cadastro& r) {
            Digita(r.edtLogin, c.login);
            Digita(r.edtSenha, c.senha);
            Digita(r.edtConfirmaSenha, c.confirma);
            r.btnConfirmar->click();
            // Visibility is read inside the script, straight after the click, because the dialog
            // is over by the time btnNovo's click returns.
            ficouAberto = r.isVisible();
        });
        lista.btnNovo->click();
        // Comparing the whole list also proves that a single message was shown: the checks stop at
        // the first one that fails.
        EXPECT_EQ(avisos, QStringList({c.aviso}));
        EXPECT_TRUE(ficouAberto);
    }
    // Only ANA is there, so none of the refused attempts left a row behind.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM USUARIOS").toInt(), 1);

    // a second user is not fixed as supervisor and starts with no rights
    Registro([](core::Tform_usuario_cadastro& r) {
        Digita(r.edtLogin, "BIA");
        Digita(r.edtSenha, "B2");
        Digita(r.edtConfirmaSenha, "B2");
        r.btnConfirmar->click();
    });
    lista.btnNovo->click();
    // The contrast with the first start: there the supervisor box opens ticked and disabled, here
    // it opens clear and can be changed.
    EXPECT_FALSE(supervisorFixo);
    EXPECT_FALSE(supervisorMarcado);
    EXPECT_EQ(Sql("SELECT SUPERVISOR FROM USUARIOS WHERE CODIGO = 2").toString(), "N");
    // a row on every screen, and no right until one is given
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 2").toInt(), 2);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 2 AND (VISUALIZAR = 'S' OR INCLUIR = 'S' "
                  "OR EDITAR = 'S' OR EXCLUIR = 'S')")
                  .toInt(),
              0);
    // Outside first-start mode, saving a user must not end the program.
    EXPECT_EQ(fimAplicacao, 0);
    EXPECT_FALSE(dados->vFechaPrograma);
}

TEST_F(UsuariosFixture, ANewUserChosenAsCashierStartsWithTheCountersRights) {
    CriaUsuario(1, "ANA", "A1", true);
    // Adds the two screens on which the cashier profile gives rights. With the two from SetUp
    // there are four, and the result below has one entry for each.
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (3, 'MnVendas', 0, 1, 'Vendas', "
         "'S')");
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (4, 'MnPDV', 1, 1, 'PDV', 'S')");
    dados->AjustaPermissoes();
    dados->idUsuario = 1;
    dados->aMenu = "MnUsuarios";
    dados->aUsuario = "Principal";
    core::TFrmUsuarios lista(core::Contexto());
    lista.show();
    QStringList perfis;
    Registro([&](core::Tform_usuario_cadastro& r) {
        // Collects the profiles on offer before choosing one, so their names and order can be
        // checked after the dialog ends.
        for (int i = 0; i < r.cbPerfil->count(); ++i)
            perfis << r.cbPerfil->itemText(i);
        Digita(r.edtLogin, "CAIO");
        Digita(r.edtSenha, "C3");
        Digita(r.edtConfirmaSenha, "C3");
        r.cbPerfil->setCurrentText("Caixa");
        r.btnConfirmar->click();
    });
    lista.btnNovo->click();
    EXPECT_EQ(perfis, (QStringList{"Sem direitos", "Caixa"}));
    const int caio = Sql("SELECT CODIGO FROM USUARIOS WHERE LOGIN = 'CAIO'").toInt();
    // A query with no row would give 0 here, and the rights check below would then fail for a
    // misleading reason, so the test stops at once.
    ASSERT_GT(caio, 0);
    // Folds the rights into one string, each screen followed by S or N for view, insert, edit and
    // delete. The inner ORDER BY feeds the rows by screen code, 1 to 4. So MnVendas:SNNN is view
    // only, and MnPDV:SSSN is everything but delete, while the two screens from SetUp get nothing.
    EXPECT_EQ(
        Sql("SELECT LIST(T.TELA || ':' || P.VISUALIZAR || P.INCLUIR || P.EDITAR || P.EXCLUIR, ' ') FROM "
            "(SELECT * FROM PEMISSOES WHERE FKUSUARIO = :U ORDER BY FKTELA) P JOIN TELAS T ON T.CODIGO = "
            "P.FKTELA",
            {{"U", caio}})
            .toString(),
        "MnUsuarios:NNNN MnPessoas:NNNN MnVendas:SNNN MnPDV:SSSN");
}

TEST_F(UsuariosFixture, ASecondUserWithTheSameLoginIsRefused) {
    CriaUsuario(1, "ANA", "A1", true);
    dados->AjustaPermissoes();
    dados->idUsuario = 1;
    dados->aMenu = "MnUsuarios";
    dados->aUsuario = "Principal";
    core::TFrmUsuarios lista(core::Contexto());
    lista.show();
    // The same login as stored, in lower case, and in mixed case with blanks around it: the clash
    // check must ignore both case and outer blanks.
    for (const char* login : {"ANA", "ana", " Ana "}) {
        avisos.clear();
        bool ficouAberto = false;
        Registro([&](core::Tform_usuario_cadastro& r) {
            Digita(r.edtLogin, QString::fromLatin1(login));
            Digita(r.edtSenha, "B2");
            Digita(r.edtConfirmaSenha, "B2");
            r.btnConfirmar->click();
            ficouAberto = r.isVisible();
        });
        lista.btnNovo->click();
        EXPECT_EQ(avisos, QStringList{QString::fromUtf8(
                              "ERRO AO INSERIR/ALTERAR USUÁRIO|JÁ EXISTE UM USUÁRIO COM ESTE LOGIN!")})
            << login;
        EXPECT_TRUE(ficouAberto) << login;
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM USUARIOS").toInt(), 1);
    // the service refuses it too, whoever calls it
    data::TQuery q(&dados->Conexao);
    q.SetSQL("SELECT * FROM USUARIOS");
    q.Open();
    q.Append();
    q.FieldByName("CODIGO").SetAsInteger(7);
    q.FieldByName("LOGIN").SetAsString("ANA");
    // Code 7 is free, so the new row clashes by login and not by code. The exception leaves the
    // appended row pending in the query, which is why Cancel follows before the count.
    EXPECT_THROW(core::TServicoUsuarios(core::TSessao(&dados->Conexao)).Gravar(q), Exception);
    q.Cancel();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM USUARIOS").toInt(), 1);
    // a user saved again under his own login is no clash
    EXPECT_FALSE(core::TServicoUsuarios(core::TSessao(&dados->Conexao)).LoginEmUso("ANA", 1));
}

TEST_F(UsuariosFixture, EditKeepsThePasswordUnlessBothBoxesAreTyped) {
    CriaUsuario(1, "ANA", "A1", true);
    CriaUsuario(2, "BIA", "B2", false);
    dados->AjustaPermissoes();
    dados->idUsuario = 1;
    dados->aMenu = "MnUsuarios";
    dados->aUsuario = "Principal";
    // The stored hash is kept as text, so an edit that merely hashed the same password again with
    // a new salt would show up as a change.
    const QString antes = Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 2").toString();
    core::TFrmUsuarios lista(core::Contexto());
    lista.show();
    // Row 1, counted from 0, is BIA, the second of the two users. She stays there after the rename
    // to BEATRIZ, so the later edits select the same index.
    lista.DBGrid1->setCurrentIndex(lista.DBGrid1->model()->index(1, 0));
    QStringList vistos;
    Registro([&](core::Tform_usuario_cadastro& r) {
        // Records the boxes as they open: the login is filled in, while the password boxes are
        // empty, which is what lets an untouched pair mean "keep the password".
        vistos << r.edtLogin->text() << r.edtSenha->text() << r.edtConfirmaSenha->text();
        EXPECT_TRUE(r.btnSmartCard->isHidden()); // BIA is no supervisor
        Digita(r.edtLogin, "BEATRIZ");
        r.btnConfirmar->click();
    });
    lista.btnEditar->click();
    EXPECT_EQ(vistos, QStringList({"BIA", "", ""}));
    EXPECT_EQ(Sql("SELECT LOGIN FROM USUARIOS WHERE CODIGO = 2").toString(), "BEATRIZ");
    EXPECT_EQ(Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 2").toString(), antes);

    // only one box typed: refused
    avisos.clear();
    Registro([](core::Tform_usuario_cadastro& r) {
        Digita(r.edtSenha, "NOVA");
        r.btnConfirmar->click();
    });
    // Selects the row again so that this edit does not depend on where the previous save left the
    // grid's current row.
    lista.DBGrid1->setCurrentIndex(lista.DBGrid1->model()->index(1, 0));
    lista.btnEditar->click();
    EXPECT_EQ(avisos, QStringList({"ERRO AO INSERIR/ALTERAR USUÁRIO|DIGITE A SENHA!"}));
    EXPECT_EQ(Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 2").toString(), antes);

    // both typed: a new hash
    Registro([](core::Tform_usuario_cadastro& r) {
        Digita(r.edtSenha, "nova");
        // The two boxes differ only in case and must still count as equal.
        Digita(r.edtConfirmaSenha, "NOVA");
        r.btnConfirmar->click();
    });
    lista.DBGrid1->setCurrentIndex(lista.DBGrid1->model()->index(1, 0));
    lista.btnEditar->click();
    EXPECT_TRUE(core::ConfereSenha("NOVA", Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 2").toString()));
}

TEST_F(UsuariosFixture, ShowButtonForSupervisorsAndBadgeWithOnlyHashedValues) {
    CriaUsuario(1, "ANA", "A1", true);
    dados->AjustaPermissoes();
    dados->idUsuario = 1;
    // Set on the session before the register opens, where btnExibir is then expected to be on
    // view.
    dados->eSupervisor = true;
    dados->aMenu = "MnUsuarios";
    dados->aUsuario = "Principal";
    core::TFrmUsuarios lista(core::Contexto());
    lista.show();
    lista.DBGrid1->setCurrentIndex(lista.DBGrid1->model()->index(0, 0));
    Registro([](core::Tform_usuario_cadastro& r) {
        EXPECT_FALSE(r.btnExibir->isHidden());
        Digita(r.edtSenha, "X");
        r.btnExibir->click();
        EXPECT_EQ(r.edtSenha->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(r.btnExibir->text(), "Ocultar");
        r.btnExibir->click();
        EXPECT_EQ(r.edtSenha->echoMode(), QLineEdit::Password);
        EXPECT_EQ(r.btnExibir->text(), "Exibir");
        // A fatal check inside a lambda leaves only the lambda. It keeps the script from pressing
        // a hidden button, but the test itself goes on after the dialog.
        ASSERT_FALSE(r.btnSmartCard->isHidden());
        r.btnSmartCard->click();
        // the badge's token is a credential: masked like a password
        EXPECT_EQ(r.edtSenhaApp->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(r.edtSenhaApp->text().isEmpty());
        // displayText is what the box paints, so a difference from text shows that the token
        // really is masked on screen.
        EXPECT_NE(r.edtSenhaApp->displayText(), r.edtSenhaApp->text());
        // The register is left by Cancel, so the token read from the table below was not written
        // by a confirm.
        r.btnCancelar->click();
    });
    lista.btnEditar->click();
    const QString senha = Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString();
    // the badge's token is random: no part of the stored hash
    const QString token = Sql("SELECT SENHA_APP FROM USUARIOS WHERE CODIGO = 1").toString();
    EXPECT_EQ(token.size(), 40);
    // section('$', -1) takes the last part of the stored value after a dollar sign: "a$b$c" would
    // give "c". The check is that this part does not turn up inside the token.
    EXPECT_FALSE(token.contains(senha.section('$', -1))) << token.toStdString();
}

TEST_F(UsuariosFixture, ChangeOfPassword) {
    CriaUsuario(1, "ANA", "VELHA", false);
    dados->idUsuario = 1;
    core::TFrmTrocaSenha f(core::Contexto());
    f.show();
    // One full attempt: refills the three boxes, clearing what the last attempt left in them, and
    // confirms with F10 from the last box.
    const auto tenta = [&](const QString& atual, const QString& nova, const QString& confirma) {
        for (auto [e, t] :
             {std::pair{f.edtSenhaAtual, atual}, {f.edtNovaSenha, nova}, {f.edtConfirmar, confirma}}) {
            e->clear();
            QTest::keyClicks(e, t);
        }
        QTest::keyClick(f.edtConfirmar, Qt::Key_F10);
    };
    // Each attempt gets one check further. The first has a wrong current password; the second has
    // the right one, in another case, but unequal new ones; the third has equal new ones that are
    // both empty, so it passes the comparison and must be stopped by the check for a blank.
    tenta("ERRADA", "NOVA", "NOVA");
    tenta("velha", "NOVA", "OUTRA");
    tenta("velha", "", ""); // an empty new password is refused
    EXPECT_EQ(messages.script.Texts(), QStringList({"Senha atual incorreta!", "Senhas não são iguais!",
                                                    "A nova senha não pode ficar em branco!"}));
    EXPECT_TRUE(f.isVisible());
    // The three refusals left the old password in force.
    EXPECT_TRUE(core::ConfereSenha("VELHA", Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString()));
    // A successful change closes the form by itself.
    tenta("velha", "nova", "nova");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(core::ConfereSenha("NOVA", Sql("SELECT SENHA FROM USUARIOS WHERE CODIGO = 1").toString()));

    // Esc asks before leaving
    f.show();
    // The answers are used up in order: No keeps the form open on the first Esc, Yes closes it on
    // the second.
    messages.script.answers = {ui::TModalResult::mrNo, ui::TModalResult::mrYes};
    QTest::keyClick(f.edtSenhaAtual, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    QTest::keyClick(f.edtSenhaAtual, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(messages.script.shown.back().text, "Tem Certeza de que deseja sair da tela?");
    EXPECT_EQ(messages.script.shown.back().caption, "Confirmação");
}

TEST_F(UsuariosFixture, LogViewerFiltersWithBoundValues) {
    CriaUsuario(1, "ANA", "A1", false);
    CriaUsuario(2, "BIA", "B2", false);
    const QDate hoje = QDate::currentDate();
    // Inserts one log row with the values the filters look at; the description is the same for
    // every row, as no check reads it.
    const auto log = [&](int codigo, const QDate& d, const char* hora, int usuario, const char* tela,
                         const char* op, int empresa, const char* registro) {
        Exec("INSERT INTO LOG_MASTER (CODIGO, DATA, HORA, FK_USUARIO, TELA, OPERACAO, FK_EMPRESA, DESCRICAO, "
             "REGISTRO) "
             "VALUES (:C, :D, :H, :U, :T, :O, :E, 'D', :R)",
             {{"C", codigo},
              {"D", d},
              {"H", QTime::fromString(hora, "HH:mm")},
              {"U", usuario},
              {"T", tela},
              {"O", op},
              {"E", empresa},
              {"R", registro}});
    };
    // The first of the month is used because it is in the current month and never later than
    // today, whatever day the test runs. Row 3 goes one month back, where addMonths shortens the
    // day if needed (31 March gives the end of February), so it always falls in the previous
    // month.
    log(1, QDate(hoje.year(), hoje.month(), 1), "08:00", 1, "PDV", "CANCELA ITEM", 1, "10");
    log(2, QDate(hoje.year(), hoje.month(), 1), "09:00", 2, "PDV", "DESCONTO", 1, "11' OR '1'='1");
    log(3, hoje.addMonths(-1), "10:00", 1, "NFE", "ENVIO XML", 2, "12");
    Exec("INSERT INTO LOG_DETALHE (CODIGO, LOG_MASTER, HISTORICO) VALUES (1, 2, 'desconto de 10%')");

    core::TfrmHistorico_usuario f(core::Contexto());
    f.show();
    EXPECT_EQ(f.qryHistorico.RecordCount(), 2);                         // current month only
    EXPECT_EQ(f.qryHistorico.FieldByName("USUARIO").AsString(), "BIA"); // newest first
    // The detail belongs to log row 2, the current one, so the memo follows the selected record.
    EXPECT_EQ(f.mmoHistorico->toPlainText(), "desconto de 10%");
    EXPECT_EQ(f.cbTela->itemText(0), "");
    // An empty entry, PDV and NFE: the list offers NFE although its only row lies outside the
    // period shown.
    EXPECT_EQ(f.cbTela->count(), 3);
    EXPECT_EQ(f.cbEmpresa->itemText(0), "<todas as empresas>");
    EXPECT_EQ(f.cbUsuario->itemText(0), "<Todos>");

    // This text is itself the record value of row 2. Bound as a parameter it matches that row
    // alone; pasted into the SQL between quotes, its OR '1'='1' part would be true for the other
    // row too.
    f.edtRegistro->setText("11' OR '1'='1");
    f.btnFiltrarClick();
    EXPECT_EQ(f.qryHistorico.RecordCount(), 1);
    // Both visible records begin with 1, yet nothing is found: the filter compares the whole
    // value. With no current row the memo must be emptied too.
    f.edtRegistro->setText("1");
    f.btnFiltrarClick();
    EXPECT_EQ(f.qryHistorico.RecordCount(), 0);
    EXPECT_EQ(f.mmoHistorico->toPlainText(), "");
    f.edtRegistro->clear();
    f.cbUsuario->setCurrentIndex(f.cbUsuario->findText("ANA"));
    f.btnFiltrarClick();
    // ANA has two log rows, but the one from last month is still outside the period, which leaves
    // one.
    EXPECT_EQ(f.qryHistorico.RecordCount(), 1);
    // Moving the start back brings last month's row into the period. The user filter is still ANA,
    // so this also shows that the filters combine.
    f.edtDataInicial->setDate(hoje.addMonths(-2));
    f.cbTela->setCurrentIndex(f.cbTela->findText("NFE"));
    f.btnFiltrarClick();
    EXPECT_EQ(f.qryHistorico.RecordCount(), 1);
    EXPECT_EQ(f.qryHistorico.FieldByName("OPERACAO").AsString(), "ENVIO XML");
    f.btnLimparClick();
    // Clearing brings back all three rows, last month's included, so it does not return to the
    // current-month view the form opened with.
    EXPECT_EQ(f.qryHistorico.RecordCount(), 3);
}

// 01:35 UTC of 1/1/2027 is 22:35 of 31/12/2026 in São Paulo (-03:00): the audit row is dated by
// the shop's clock with the process in UTC, not by the database's CURRENT_DATE of 1/1.
TEST_F(UsuariosFixture, TheAuditRowTakesTheShopsDayAndTimeWithTheProcessInUtc) {
    os::TRelogioManual fonte(QDateTime(QDate(2027, 1, 1), QTime(1, 35), QTimeZone::utc()));
    // Puts the manual clock into the process-wide one and takes it out again on leaving the test,
    // even by an exception. Otherwise the global clock would keep a pointer to a destroyed local.
    // It is declared after fonte, so it is destroyed first, while fonte still exists.
    struct Fonte {
        explicit Fonte(os::TRelogio& f) { os::RelogioDoProcesso().DefineFonte(&f); }
        ~Fonte() { os::RelogioDoProcesso().DefineFonte(nullptr); }
    } relogio(fonte);
    const test::FusoDoProcesso utc("UTC");
    const int codigo = core::RegistraLog(
        *conn,
        {QStringLiteral("PDV"), QStringLiteral("CANCELAMENTO"), 1, QStringLiteral("ITEM 1"), {}, {}, {}});
    // The instant is chosen so that day, month and year all differ between the two zones: a row
    // dated in UTC would read 1/1/2027 and 01:35.
    EXPECT_EQ(Sql("SELECT DATA FROM LOG_MASTER WHERE CODIGO = :C", {{"C", codigo}}).toDate(),
              QDate(2026, 12, 31));
    EXPECT_EQ(Sql("SELECT HORA FROM LOG_MASTER WHERE CODIGO = :C", {{"C", codigo}}).toTime(), QTime(22, 35));
}
