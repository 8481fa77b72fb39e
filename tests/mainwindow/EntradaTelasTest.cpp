// The sign-in with the program's own screens: company register, first user, login.
#include "PrincipalFixture.h"

#include "core/screens/acesso/FrmAcesso.h"
#include "core/screens/acesso/FrmEmpresa.h"
#include "core/screens/acesso/FrmSplash.h"
#include "core/screens/usuarios/FrmUsuarios.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

using namespace qelt;

class EntradaTelasFixture : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        telas = mainwindow::TelasEntradaPadrao();
        ui::SetModalHandler([this](QDialog& d) { return Responde(d); });
    }
    int Responde(QDialog& d) {
        abertas << QString::fromLatin1(d.metaObject()->className()).section("::", -1);
        if (auto* e = dynamic_cast<core::TfrmEmpresa*>(&d)) {
            codigoEmpresa = e->qryEmpresa.FieldByName("CODIGO").AsInteger();
            emInsercao = e->qryEmpresa.State() == data::TDataSetState::dsInsert;
            return 0;
        }
        if (dynamic_cast<core::TFrmUsuarios*>(&d)) {
            aUsuario = dados->aUsuario;
            return 0;
        }
        if (auto* a = dynamic_cast<core::TfrmAcesso*>(&d)) {
            if (senha.isEmpty()) {
                a->btnCancelar->click();
                return QDialog::Rejected;
            }
            a->show();
            a->CbUsuario->hidePopup();
            a->CbUsuario->setCurrentIndex(a->CbUsuario->findText("ANA"));
            for (const QString& tentativa : errada) { // refused: the sign-in stays open
                a->edtsenha->setText(tentativa);
                a->btnConfirma->click();
            }
            a->edtsenha->setText(senha);
            a->btnConfirma->click();
            return a->result();
        }
        return 0; // the splash
    }
    void CriaUsuarioSenha() {
        Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (1, 'ANA', :S, "
             "'C', "
             "'S', 'S')",
             {{"S", core::GeraHashSenha("A1")}});
    }

    QStringList abertas;
    int codigoEmpresa = 0;
    bool emInsercao = false;
    QString aUsuario;
    QString senha = "A1";
    QStringList errada; // passwords typed before `senha`
};

TEST_F(EntradaTelasFixture, FreshDatabaseOpensTheCompanyRegisterOnANewRow) {
    Abre();
    EXPECT_EQ(abertas, QStringList({"TfrmEmpresa"}));
    EXPECT_EQ(codigoEmpresa, 1);
    EXPECT_TRUE(emInsercao);
    EXPECT_TRUE(messages.script.Texts().contains(
        QString::fromUtf8("Não existe empresa cadastrada, sistema será finalizado!")));
    EXPECT_TRUE(dados->vFechaPrograma);
}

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
    errada = {"A2", "B2"};
    Abre();
    ASSERT_EQ(dados->idUsuario, 1) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(messages.script.Texts().count("Senha incorreta!"), 2);
    int itens = 0;
    mainwindow::PercorreMenu(principal->MmPrincipal, [&](QAction*, int, int) { ++itens; });
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM TELAS").toInt(), itens);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 1").toInt(), itens);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PEMISSOES WHERE FKUSUARIO = 2").toInt(), itens);
    EXPECT_TRUE(Item("MnUsuarios")->isEnabled()) << "the supervisor's rights applied";
    EXPECT_FALSE(dados->Conexao.InTransaction());
    QStringList rodape;
    for (const char* nome : {"painel0", "painel1", "painel2"})
        rodape << principal->dxStatusBar1->findChild<QLabel*>(nome)->text().section(':', 0, 0);
    EXPECT_EQ(rodape, QStringList({"IP", "Atualizado em", QString::fromUtf8("Versão")}));
}

TEST_F(EntradaTelasFixture, CancelledLoginEndsTheProgram) {
    CriaEmpresa();
    CriaUsuarioSenha();
    senha.clear();
    Abre();
    EXPECT_TRUE(dados->vFechaPrograma);
    EXPECT_GE(fimAplicacao, 1);
    EXPECT_EQ(principal->windowTitle(), "Qelt ERP");
    EXPECT_FALSE(principal->Timer3.isActive());
}
