// The sign-in with the program's own screens: company register, first user, login.
#include "PrincipalFixture.h"

#include "core/screens/acesso/FrmAcesso.h"
#include "core/screens/acesso/FrmEmpresa.h"
#include "core/screens/acesso/FrmSplash.h"
#include "core/screens/usuarios/FrmUsuarios.h"
#include "mainwindow/MenuPrincipal.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <functional>

using namespace qelt;

// Replaces the base fixture's screens with the real ones and plays the user in code: each dialog
// that would block goes to Responde(), which is steered by the fields below. A test sets those
// fields first, then calls Abre(), then checks what was recorded.
class EntradaTelasFixture : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        // Has to come before Abre(), so that the window is opened with these screens.
        telas = mainwindow::TelasEntradaPadrao();
        ui::SetModalHandler([this](QDialog& d) { return Responde(d); });
    }
    // The returned value stands for the dialog's modal result, so 0 means it was closed without
    // accepting.
    int Responde(QDialog& d) {
        // Keeps what follows the last "::", so a class name like core::TfrmAcesso is noted as
        // TfrmAcesso.
        abertas << QString::fromLatin1(d.metaObject()->className()).section("::", -1);
        if (auto* e = dynamic_cast<core::TfrmEmpresa*>(&d)) {
            // Copied while the dialog is open, because the tests look at these values only after
            // Abre() has returned.
            codigoEmpresa = e->qryEmpresa.FieldByName("CODIGO").AsInteger();
            emInsercao = e->qryEmpresa.State() == data::TDataSetState::dsInsert;
            return 0;
        }
        if (dynamic_cast<core::TFrmUsuarios*>(&d)) {
            aUsuario = dados->aUsuario;
            return 0;
        }
        if (auto* a = dynamic_cast<core::TfrmAcesso*>(&d)) {
            // An empty password stands for a user who gives up, so Cancel is pressed and no
            // attempt is made.
            if (senha.isEmpty()) {
                a->btnCancelar->click();
                return QDialog::Rejected;
            }
            // The handler takes the place of exec(), so the dialog has to be shown here before its
            // fields are used.
            a->show();
            a->CbUsuario->hidePopup();
            a->CbUsuario->setCurrentIndex(a->CbUsuario->findText("ANA"));
            for (const QString& tentativa : errada) { // refused: the sign-in stays open
                if (antesDaErrada) antesDaErrada();
                a->edtsenha->setText(tentativa);
                a->btnConfirma->click();
                if (depoisDaErrada) depoisDaErrada();
            }
            a->edtsenha->setText(senha);
            a->btnConfirma->click();
            // Accepted only if the last click closed the dialog with success; a refused password
            // leaves the result at 0, which is Rejected.
            return a->result();
        }
        return 0; // the splash
    }
    // The hash is of "A1", the default of `senha`, so a test that changes neither signs in. ANA is
    // a supervisor here, which is what enables MnUsuarios.
    void CriaUsuarioSenha() {
        Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (1, 'ANA', :S, "
             "'C', "
             "'S', 'S')",
             {{"S", core::GeraHashSenha("A1")}});
    }

    // Every row of every table of the database but the failed-attempt count, as text.
    QStringList Conteudo() {
        QStringList linhas;
        // Takes tables only: system relations are dropped by their flag and views by having a
        // RDB$VIEW_BLR. TRIM removes the padding of the name column, which would otherwise end up
        // in the row prefixes.
        QSqlQuery tabelas = data::ExecLeitura(
            *conn,
            "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
            "RDB$VIEW_BLR IS NULL AND RDB$RELATION_NAME <> 'ACESSO_FALHAS' ORDER BY 1");
        // The names are collected first, so the catalogue query has been read to its end before
        // the tables are queried one by one.
        QStringList nomes;
        while (data::ProximaLinha(tabelas))
            nomes << tabelas.value(0).toString();
        for (const QString& t : nomes) {
            QSqlQuery q = data::ExecLeitura(*conn, "SELECT * FROM " + t);
            while (data::ProximaLinha(q)) {
                QStringList v;
                for (int i = 0; i < q.record().count(); ++i)
                    v << q.value(i).toString();
                // A row becomes "TABLE: v1|v2|...", for example "USUARIOS: 1|ANA|...". NULL and an
                // empty string both give empty text, so a change from one to the other does not
                // show.
                linhas << t + ": " + v.join('|');
            }
        }
        // The SELECTs have no ORDER BY, so sorting is what makes two snapshots comparable. Equal
        // rows are kept, so one more duplicate still counts as a difference.
        linhas.sort();
        return linhas;
    }

    // Run just before and just after each wrong password; an unset one is skipped.
    std::function<void()> antesDaErrada, depoisDaErrada;
    QStringList abertas;
    int codigoEmpresa = 0;
    bool emInsercao = false;
    QString aUsuario;
    // Clearing it makes Responde() cancel the sign-in.
    QString senha = "A1";
    QStringList errada; // passwords typed before `senha`
};

// The handler leaves the new row unsaved, so there is still no company afterwards and the program
// has to end.
TEST_F(EntradaTelasFixture, FreshDatabaseOpensTheCompanyRegisterOnANewRow) {
    Abre();
    EXPECT_EQ(abertas, QStringList({"TfrmEmpresa"}));
    EXPECT_EQ(codigoEmpresa, 1);
    EXPECT_TRUE(emInsercao);
    EXPECT_TRUE(messages.script.Texts().contains(
        QString::fromUtf8("Não existe empresa cadastrada, sistema será finalizado!")));
    EXPECT_TRUE(dados->vFechaPrograma);
}

// The sign-in is not reached, so the title stays without the shop's name.
TEST_F(EntradaTelasFixture, WithoutUsersTheUserRegisterStartsTheFirstOne) {
    CriaEmpresa();
    Abre();
    EXPECT_EQ(abertas, QStringList({"TFrmUsuarios"}));
    EXPECT_EQ(aUsuario, "Novo");
    EXPECT_EQ(principal->windowTitle(), "Qelt ERP");
}

TEST_F(EntradaTelasFixture, LoginAfterTheSplashLeadsIntoTheMainWindow) {
    CriaEmpresa();
    CriaUsuarioSenha();
    Abre();
    EXPECT_EQ(abertas, QStringList({"TfrmSplash", "TfrmAcesso"}))
        << messages.script.Texts().join("|").toStdString();
    EXPECT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(dados->idUsuario, 1);
    EXPECT_EQ(principal->lbl_usuario->text(), "ANA");
    EXPECT_EQ(principal->windowTitle(), "Qelt ERP | LOJA");
    EXPECT_TRUE(Item("MnUsuarios")->isEnabled());
    EXPECT_TRUE(principal->Timer3.isActive());
}

// What the sign-in writes and reads while the password is checked is whole once it matches, also
// after wrong passwords for which it was done too.
TEST_F(EntradaTelasFixture, ScreenRowsRightsAndStatusBarAreWholeAfterWrongPasswords) {
    CriaEmpresa();
    CriaUsuarioSenha();
    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (2, 'BIA', :S, 'C', "
         "'N', 'S')",
         {{"S", core::GeraHashSenha("B2")}});
    // "A2" belongs to nobody, while "B2" is BIA's valid password: it must be refused too, since
    // ANA is the user selected.
    errada = {"A2", "B2"};
    Abre();
    ASSERT_EQ(dados->idUsuario, 1) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(messages.script.Texts().count("Senha incorreta!"), 2);
    int itens = 0;
    mainwindow::PercorreMenu(principal->MmPrincipal, [&](QAction*, int, int) { ++itens; });
    // One TELAS row per menu item and one PEMISSOES row per item and user. Rows repeated by the
    // two failed attempts would raise these counts above `itens`.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS").toInt(), itens);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 1").toInt(), itens);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 2").toInt(), itens);
    EXPECT_TRUE(Item("MnUsuarios")->isEnabled()) << "the supervisor's rights applied";
    EXPECT_FALSE(dados->Conexao.InTransaction());
    QStringList rodape;
    // Keeps the caption before the first colon, since the values after it vary: "Atualizado em:
    // ..." becomes "Atualizado em".
    for (const char* nome : {"painel0", "painel1", "painel2"})
        rodape << principal->dxStatusBar1->findChild<QLabel*>(nome)->text().section(':', 0, 0);
    EXPECT_EQ(rodape, QStringList({"IP", "Atualizado em", QString::fromUtf8("Versão")}));
}

// A wrong password at the sign-in writes nothing but its count: no screen rows, rights or
// terminal row before the password matched.
TEST_F(EntradaTelasFixture, AWrongPasswordWritesNothingButItsCount) {
    CriaEmpresa();
    CriaUsuarioSenha();
    QStringList antes, depois;
    // Starts at -1 so that the check for 1 fails if the hook did not run.
    int falhas = -1;
    antesDaErrada = [&] { antes = Conteudo(); };
    depoisDaErrada = [&] {
        EXPECT_FALSE(dados->Conexao.InTransaction()) << "nothing left uncommitted either";
        depois = Conteudo();
        // Read inside the hook because the right password is typed straight after it.
        falhas = Sql("SELECT FALHAS FROM ACESSO_FALHAS WHERE USUARIO = 1").toInt();
    };
    errada = {"A2"};
    Abre();
    ASSERT_EQ(dados->idUsuario, 1) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(falhas, 1) << "the count is written, and seen from here";
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS").toInt() > 0, true) << "written after the match";
    // Two empty snapshots would be equal and prove nothing.
    ASSERT_FALSE(antes.isEmpty());
    EXPECT_EQ(depois, antes);
    // Relies on the "TABLE: " prefix that Conteudo() puts before each row.
    EXPECT_EQ(antes.filter(QRegularExpression("^(TELAS|PEMISSOES): ")), QStringList{})
        << "nothing of the sign-in was written before it either";
}

TEST_F(EntradaTelasFixture, CancelledLoginEndsTheProgram) {
    CriaEmpresa();
    CriaUsuarioSenha();
    senha.clear();
    Abre();
    EXPECT_TRUE(dados->vFechaPrograma);
    // At least one request to end is enough; asking again is allowed.
    EXPECT_GE(fimAplicacao, 1);
    EXPECT_EQ(principal->windowTitle(), "Qelt ERP");
    EXPECT_FALSE(principal->Timer3.isActive());
}
