// "Trocar de Usuário": nothing the previous user opened stays open for the next.
#include "PrincipalFixture.h"

#include "mainwindow/FormPadrao.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>

using namespace qelt;

namespace {

// A screen with edits not yet saved, whose user keeps it open.
class TelaQueRecusa : public QWidget {
public:
    using QWidget::QWidget;
    bool recusa = true;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (recusa) e->ignore();
    }
};

class TrocaUsuario : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "CHEFE");
        Exec("UPDATE USUARIOS SET SUPERVISOR = 'S' WHERE CODIGO = 1");
        CriaUsuario(2, "CAIXA");
        ui::SetModalHandler([](QDialog&) { return 0; });
        Abre();
    }
    // the forms of the open tabs, by class name
    QStringList Abas() const {
        QStringList l;
        for (int i = 0; principal->TDI && i < principal->TDI->PageControl()->count(); ++i)
            if (QWidget* f = principal->TDI->Formulario(i))
                l << QString::fromLatin1(f->metaObject()->className());
        return l;
    }
};

} // namespace

TEST_F(TrocaUsuario, NoTabOrWindowOfTheSupervisorRemainsForTheCashier) {
    ASSERT_EQ(principal->lbl_usuario->text(), "CHEFE");
    principal->ClicaMenu("MnCFOP");
    principal->ClicaMenu("MnEmpresa");
    ASSERT_GE(Abas().size(), 3) << Abas().join("|").toStdString(); // the home tab and the two
    QList<QPointer<QWidget>> telas;
    for (int i = 0; i < principal->TDI->PageControl()->count(); ++i)
        telas << principal->TDI->Formulario(i);
    // a window the supervisor left open beside the main one
    QPointer<QDialog> janela = new QDialog(principal.get());
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show();

    EXPECT_EQ(principal->windowTitle(), "Qelt ERP | LOJA");
    loginUsuario = 2;
    principal->Executa("MnTroca");
    ASSERT_EQ(principal->lbl_usuario->text(), "CAIXA");
    // the shop once, however often someone signs in; other windows end with the same name
    EXPECT_EQ(principal->windowTitle(), "Qelt ERP | LOJA");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Qelt ERP | LOJA");
    EXPECT_EQ(Abas(), QStringList{"qelt::mainwindow::TFormPadrao"}) << Abas().join("|").toStdString();
    for (const QPointer<QWidget>& t : telas)
        EXPECT_TRUE(t.isNull()) << "every form of the supervisor is gone, the home tab too";
    EXPECT_TRUE(janela.isNull() || !janela->isVisible());
}

TEST_F(TrocaUsuario, AScreenThatKeepsItsEditsKeepsThePreviousUserSignedIn) {
    auto* tela = new TelaQueRecusa;
    principal->AbreAbaCriada(tela, core::FormClass<TelaQueRecusa>());
    loginUsuario = 2;
    chamadas.clear();
    principal->Executa("MnTroca");
    EXPECT_TRUE(chamadas.isEmpty()) << "no sign-in while a screen stays open";
    EXPECT_EQ(principal->lbl_usuario->text(), "CHEFE");
    EXPECT_EQ(dados->idUsuario, 1);

    tela->recusa = false;
    principal->Executa("MnTroca");
    EXPECT_EQ(chamadas, QStringList{"Login"});
    EXPECT_EQ(principal->lbl_usuario->text(), "CAIXA");
    EXPECT_EQ(Abas(), QStringList{"qelt::mainwindow::TFormPadrao"});
}
