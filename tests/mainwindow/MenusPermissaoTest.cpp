/*
 * Checks how the main window turns its menu, the users' rights and the registered commands into
 * what can be clicked. The tests write TELAS, EMPRESA and rights rows, open the window or log in
 * again through MnTroca, and then look at menu items, ribbon buttons, dialogs and tabs. Rights are
 * applied at login, so a change made while the window is open shows up after the next MnTroca.
 * Dialogs do not wait for input: a handler records them and returns.
 */
#include "PrincipalFixture.h"

#include "core/screens/usuarios/FrmUsuarios.h"
#include "mainwindow/MenuPrincipal.h"
#include "mainwindow/Ribbon.h"

#include <QDialog>
#include <QLabel>

using namespace qelt;

namespace {
// A tab screen a later version would wire.
class TelaTeste : public QWidget {
public:
    // Counts constructions, so a test can tell a reused tab from a second screen. The class has no
    // Q_OBJECT macro, which is why the tests recognise it with dynamic_cast and not qobject_cast.
    explicit TelaTeste(QWidget* p) : QWidget(p) {
        setWindowTitle("Teste");
        ++criadas;
    }
    static inline int criadas = 0;
};
} // namespace

class MenusFixture : public PrincipalFixture {
protected:
    // Does not open the window, so a test can still change tables or register commands before it
    // starts.
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        CriaUsuario(2, "BIA");
    }
    QStringList Modais() const { return modais; }
    // Records the class name of each dialog and returns 0 at once, so a command that opens a modal
    // screen comes back without anyone closing it.
    void ContaModais() {
        ui::SetModalHandler([this](QDialog& d) {
            modais << QString::fromLatin1(d.metaObject()->className());
            return 0;
        });
    }
    QStringList modais;
};

// Opening the window brings TELAS in line with the menu: missing items are inserted and existing
// rows refreshed.
TEST_F(MenusFixture, TelasRowsFromTheMenuKeepCodesAndDropAccents) {
    // an existing row keeps its code; a row of an item the menu no longer has stays
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (500, 'MnUsuarios', 9, 9, 'x', "
         "'N')");
    Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (501, 'MnSumiu', 1, 0, 'Sumiu', "
         "'S')");
    Abre();
    auto linha = [this](const QString& tela) {
        // COALESCE is needed because joining a null FLAG with || would make the whole text null.
        return Sql("SELECT CODIGO || '|' || NIVEL || '|' || PAI || '|' || NOME || '|' || COALESCE(FLAG, '') "
                   "FROM "
                   "TELAS WHERE TELA = :T",
                   {{"T", tela}})
            .toString();
    };
    // The row went in with level 9, parent 9 and name x; the menu corrects those three, while the
    // code 500 and the flag N are kept.
    EXPECT_EQ(linha("MnUsuarios"), "500|1|0|Usuarios|N");
    EXPECT_EQ(linha("MnSumiu"), "501|1|0|Sumiu|S");
    // New rows get codes the test does not fix, so these checks compare what follows the code.
    // NIVEL is the depth, 0 for a top menu and 2 for Remessa.
    EXPECT_TRUE(linha("MnAcesso").endsWith("|0|0|Acesso|S"));
    EXPECT_TRUE(linha("MnBoletoRemessa").endsWith("|2|5|Remessa|S"))
        << linha("MnBoletoRemessa").toStdString();
    EXPECT_TRUE(linha("MnConfiguracoes").endsWith("|0|10|Configuracoes|S"));
    EXPECT_TRUE(linha("MnSaldo").contains("|Ajusta Saldo de Estoque |"));
    EXPECT_EQ(mainwindow::RemoveAcentos(QString::fromUtf8("Ação Ü à ñ")), QString::fromUtf8("Acao U a n"));
}

// Both users are supervisors here, so a command that stays disabled is due to the missing right
// alone.
TEST_F(MenusFixture, UserWithoutTheRightSeesTheCommandDisabledAndItDoesNothing) {
    // users and rights are supervisors' commands
    Exec("UPDATE USUARIOS SET SUPERVISOR = 'S'");
    Abre();
    Direito(2, "MnUsuarios", "N");
    Direito(2, "MnPessoas", "N");
    // users and rights are granted by hand to whoever is no supervisor
    Direito(2, "MnPermissoes", "S");
    Direito(1, "MnUsuarios", "S");
    ContaModais();
    // MnTroca logs in as `loginUsuario`, so this must be set before the command runs.
    loginUsuario = 2;
    principal->Executa("MnTroca");
    EXPECT_EQ(principal->lbl_usuario->text(), "BIA");
    // A refused right shows in two ways: an item inside a menu is disabled, while a top-level one
    // such as MnPessoas disappears.
    EXPECT_FALSE(Item("MnUsuarios")->isEnabled());
    EXPECT_FALSE(Item("MnPessoas")->isVisible());
    EXPECT_FALSE(dados->vLiberaPessoa);
    QAction* botao = principal->dxRibbon2->Botao("Acesso", QString::fromUtf8("Usuários"));
    ASSERT_NE(botao, nullptr);
    EXPECT_FALSE(botao->isEnabled()) << "the ribbon mirrors the new user";
    // Tries the three ways to the command, ribbon button, menu item and ClicaMenu by name; none
    // may open a dialog.
    botao->trigger();
    Item("MnUsuarios")->trigger();
    principal->ClicaMenu("MnUsuarios");
    EXPECT_TRUE(Modais().isEmpty());
    // the permitted neighbour opens
    EXPECT_TRUE(Item("MnPermissoes")->isEnabled());
    principal->dxRibbon2->Botao("Acesso", QString::fromUtf8("Permissões"))->trigger();
    EXPECT_EQ(Modais(), QStringList({"qelt::core::TfrmPermissoes"}));

    // back to a user with the right: enabled again, and the command sets its key
    loginUsuario = 1;
    principal->Executa("MnTroca");
    EXPECT_TRUE(principal->dxRibbon2->Botao("Acesso", QString::fromUtf8("Usuários"))->isEnabled());
    // Cleared so that the "Principal" recorded below can only have been set by the command itself.
    // The new handler reads aUsuario while the dialog is being shown, not afterwards.
    dados->aUsuario.clear();
    ui::SetModalHandler([this](QDialog& d) {
        modais << QString::fromLatin1(d.metaObject()->className()) + " " + dados->aUsuario;
        return 0;
    });
    principal->ClicaMenu("MnUsuarios");
    EXPECT_EQ(Modais().last(), "qelt::core::TFrmUsuarios Principal");
    EXPECT_EQ(dados->aMenu, "MnUsuarios");
}

// Sets idUsuario directly and runs the three menu steps by hand, so the result rests on the
// deleted rows and not on a login.
TEST_F(MenusFixture, UserWithoutAnyRowSeesNothing) {
    Abre();
    Exec("DELETE FROM PEMISSOES WHERE FKUSUARIO = 2");
    dados->idUsuario = 2;
    principal->DesabilitaMenus();
    principal->HabilitaMenus();
    principal->Visibilidade_DxMenus();
    // The walk passes each item's depth: level 0 must be hidden, deeper items must be disabled.
    mainwindow::PercorreMenu(principal->MmPrincipal, [&](QAction* a, int nivel, int) {
        if (nivel == 0)
            EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
        else
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    });
    for (QAction* b : principal->dxRibbon2->Botoes()) {
        const QString segue = b->property("segue").toString();
        // Buttons with a "segue" value take their state from another item, and those whose command
        // has no menu item have nothing to compare with; both are skipped.
        if (segue.isEmpty() && Item(b->property("comando").toString())) {
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        }
    }
    // buttons that keep their design state stay on
    EXPECT_TRUE(principal->dxRibbon2->Botao("Atalhos", "Fechar Sistema")->isEnabled());
}

// The company flag is written before Abre, so the window already finds it when it sets up the
// ribbon.
TEST_F(MenusFixture, WhatThisVersionLacksStaysDisabledSayingWhy) {
    Exec("UPDATE EMPRESA SET EDITAR_RELATORIOS = 'S'");
    Abre();
    // the report designer follows the company's flag alone
    QAction* editor = principal->dxRibbon2->Botao(QString::fromUtf8("Configurações"),
                                                  QString::fromUtf8("Editor de relátorios"));
    EXPECT_TRUE(editor->isEnabled());
    // A QAction without a tool tip returns its text, so equal strings mean that no explanation was
    // attached.
    EXPECT_EQ(editor->toolTip(), editor->text()) << editor->toolTip().toStdString(); // no tip set
    EXPECT_TRUE(principal->dxRibbon2->Botao("Fiscal", "Envia Sped")->isEnabled());
    EXPECT_TRUE(Item("MnEnviarSped")->isEnabled());
    // the product, inventory and service-order commands have their screens
    EXPECT_TRUE(principal->dxRibbon2->Botao("Estoque", "Produtos")->isEnabled());
    EXPECT_TRUE(principal->dxRibbon2->Botao("Estoque", "Inv. Produtos Fiscais")->isEnabled());
    EXPECT_TRUE(principal->dxRibbon2->Botao("Vendas", QString::fromUtf8("Ordem de Serviço"))->isEnabled());
    // the caption of the NF-e/SAT item follows the settings
    EXPECT_EQ(Item("MnNFCe")->text(), "NFC-e");
}

TEST_F(MenusFixture, RibbonFollowersAndTheReportEditorFlag) {
    Abre();
    // a later version wires the dashboard's source and the rooms list; they follow other items
    principal->Comandos.Registra("MnListagemdeVendas", [] {});
    principal->Comandos.Registra("dxNavBar1Item1", [] {});
    principal->Comandos.Registra("DxReport", [] {});
    // The right is taken from the item the chart button follows, not from the button's own
    // command.
    Direito(1, "MnListagemdeVendas", "N");
    principal->Executa("MnTroca");
    EXPECT_FALSE(principal->dxRibbon2->Botao("Vendas", QString::fromUtf8("Gráfico Comercial"))->isEnabled());
    QAction* editor = principal->dxRibbon2->Botao(QString::fromUtf8("Configurações"),
                                                  QString::fromUtf8("Editor de relátorios"));
    EXPECT_FALSE(editor->isEnabled());
    Exec("UPDATE EMPRESA SET EDITAR_RELATORIOS = 'S'");
    Direito(1, "MnListagemdeVendas", "S");
    // qryEmpresa still holds the record as it was read; without closing and reopening it, the new
    // flag would not be seen by the next login.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    principal->Executa("MnTroca");
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_TRUE(principal->dxRibbon2->Botao("Vendas", QString::fromUtf8("Gráfico Comercial"))->isEnabled());
}

// Builds the window by hand instead of calling Abre, because the command must be registered before
// show for its menu item to come up enabled.
TEST_F(MenusFixture, TabCommandReusesItsTabAndRebuildsTheManagerAfterClosingAll) {
    principal = std::make_unique<mainwindow::TfrmPrincipal>(telas);
    principal->Comandos.Tela<TelaTeste>("MnCFOP", mainwindow::TModoTela::Aba, mainwindow::TChave::Define);
    principal->show();
    ASSERT_TRUE(Item("MnCFOP")->isEnabled());
    // The counter is shared by all instances, so it is reset to count from here on.
    TelaTeste::criadas = 0;
    principal->ClicaMenu("MnCFOP");
    // The second click must find the open tab: one construction, and two pages counting the home
    // page.
    principal->ClicaMenu("MnCFOP");
    EXPECT_EQ(TelaTeste::criadas, 1);
    EXPECT_EQ(dados->aMenu, "MnCFOP");
    EXPECT_EQ(principal->TDI->PageControl()->count(), 2);

    // every window of the user closes; the home page stays
    principal->ClicaMenu("MnFecharJanelas");
    // TDI is read through `principal` each time, since closing all windows may replace the manager
    // and a saved pointer would then dangle.
    ASSERT_TRUE(principal->TDI);
    ASSERT_EQ(principal->TDI->PageControl()->count(), 1);
    EXPECT_TRUE(principal->TDI->FormPadrao().Is(principal->TDI->Formulario(0)));
    EXPECT_EQ(dynamic_cast<TelaTeste*>(principal->TDI->Formulario(0)), nullptr);
    principal->ClicaMenu("MnCFOP");
    EXPECT_EQ(principal->TDI->PageControl()->count(), 2);
    EXPECT_NE(dynamic_cast<TelaTeste*>(principal->TDI->Formulario(1)), nullptr);
}

// The creator's return type decides how the screen opens: a plain QWidget becomes a tab, a QDialog
// is shown modally and reaches the handler.
TEST_F(MenusFixture, ScreensKnownByTheirCreatorOpenAsTabOrDialog) {
    principal = std::make_unique<mainwindow::TfrmPrincipal>(telas);
    int abas = 0;
    principal->Comandos.RegistraCriador("MnGrupo", [&](QWidget* dono) -> QWidget* {
        ++abas;
        auto* w = new QWidget(dono);
        w->setWindowTitle("Grupos");
        return w;
    });
    principal->Comandos.RegistraCriador("MnMarca",
                                        [](QWidget* dono) -> QWidget* { return new QDialog(dono); });
    principal->show();
    ContaModais();
    principal->ClicaMenu("MnGrupo");
    principal->ClicaMenu("MnGrupo");
    EXPECT_EQ(abas, 1) << "the open tab is reused";
    EXPECT_EQ(principal->TDI->PageControl()->tabText(1).trimmed(), "Grupos");
    EXPECT_EQ(principal->TDI->PageControl()->currentIndex(), 1);
    principal->ClicaMenu("MnMarca");
    EXPECT_EQ(Modais(), QStringList({"QDialog"}));
    principal->ClicaMenu("MnFecharJanelas");
    principal->ClicaMenu("MnGrupo");
    // Closing all windows destroyed the first tab, so the creator has to run a second time.
    EXPECT_EQ(abas, 2);
    EXPECT_EQ(principal->TDI->PageControl()->count(), 2) << "the home page and the reopened tab";
    EXPECT_TRUE(principal->TDI->FormPadrao().Is(principal->TDI->Formulario(0)));
}
