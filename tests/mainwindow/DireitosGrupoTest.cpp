// Rights as a cashier meets them: a closed group closes its items on every road to them,
// and a new user does not start out able to grant himself anything.
#include "PrincipalFixture.h"

#include "mainwindow/FormPadrao.h"
#include "mainwindow/MenuPrincipal.h"
#include "mainwindow/Ribbon.h"

#include <QDialog>
#include <QLabel>
#include <QToolButton>

using namespace qelt;

namespace {

class DireitosGrupo : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (1, 'CHEFE', "
             "'x', 'C', "
             "'S', 'S')");
        CriaUsuario(2, "CAIXA");
        ui::SetModalHandler([this](QDialog& d) {
            modais << QString::fromLatin1(d.metaObject()->className());
            return 0;
        });
    }
    QString Direitos(int usuario, const char* tela) {
        return Sql("SELECT VISUALIZAR || INCLUIR || EDITAR || EXCLUIR FROM PEMISSOES WHERE FKUSUARIO = :U "
                   "AND "
                   "FKTELA = (SELECT CODIGO FROM TELAS WHERE TELA = :T)",
                   {{"U", usuario}, {"T", QString::fromLatin1(tela)}})
            .toString();
    }
    QStringList modais;
};

TEST_F(DireitosGrupo, NewUsersLeaveRightsAndUsersToTheSupervisors) {
    Abre();
    EXPECT_EQ(Direitos(1, "MnPermissoes"), "SSSS");
    EXPECT_EQ(Direitos(1, "MnUsuarios"), "SSSS");
    EXPECT_EQ(Direitos(2, "MnPermissoes"), "NNNN");
    EXPECT_EQ(Direitos(2, "MnUsuarios"), "NNNN");
    EXPECT_EQ(Direitos(2, "MnVendedores"), "SSSS");
    EXPECT_EQ(Direitos(2, "MnAlterarSenha"), "SSSS");
    // a right granted stays granted at the next sign-in
    Direito(2, "MnPermissoes", "S");
    loginUsuario = 2;
    principal->Executa("MnTroca");
    EXPECT_TRUE(Item("MnPermissoes")->isEnabled());
    EXPECT_FALSE(Item("MnUsuarios")->isEnabled());
    EXPECT_EQ(Direitos(2, "MnPermissoes"), "SNNN");
}

TEST_F(DireitosGrupo, AClosedGroupClosesItsItemsOnEveryRoad) {
    Abre();
    Direito(2, "MnAcesso", "N");
    Direito(2, "MnPermissoes", "S");
    loginUsuario = 2;
    principal->Executa("MnTroca");
    ASSERT_EQ(principal->lbl_usuario->text(), "CAIXA");
    for (const char* item : {"MnUsuarios", "MnPermissoes", "MnAlterarSenha"})
        EXPECT_FALSE(Item(QString::fromLatin1(item))->isEnabled()) << item;
    QAction* botao = principal->dxRibbon2->Botao("Acesso", QString::fromUtf8("Permissões"));
    ASSERT_NE(botao, nullptr);
    EXPECT_FALSE(botao->isEnabled());
    botao->trigger();
    Item("MnPermissoes")->trigger();
    principal->ClicaMenu("MnPermissoes");
    principal->Executa("MnPermissoes");
    principal->Executa("MnAlterarSenha");
    EXPECT_TRUE(modais.isEmpty()) << modais.join("|").toStdString();

    // the group open again opens its items at the next sign-in ("Trocar de Usuário" is closed too)
    Direito(2, "MnAcesso", "S");
    Exec("UPDATE USUARIOS SET SUPERVISOR = 'S' WHERE CODIGO = 2"); // rights are a supervisor's command
    principal.reset();
    Abre();
    EXPECT_TRUE(Item("MnPermissoes")->isEnabled());
    principal->Executa("MnPermissoes");
    EXPECT_EQ(modais, QStringList{"qelt::core::TfrmPermissoes"});
}

TEST_F(DireitosGrupo, RibbonButtonsWithoutAFollowerAnswerToTheirOwnItem) {
    // "Vendas por clientes" follows no other item: it still answers to its own right
    principal = std::make_unique<mainwindow::TfrmPrincipal>(telas);
    principal->Comandos.Registra("MnHistoricodeVendas", [] {});
    principal->Comandos.Registra("dxImportarProdutos", [] {});
    principal->show();
    QAction* vendas = principal->dxRibbon2->Botao(QString::fromUtf8("Relatórios"), "Vendas por clientes");
    QAction* importa = principal->dxRibbon2->Botao(QString::fromUtf8("Configurações"), "Importar produtos");
    ASSERT_TRUE(vendas && importa);
    EXPECT_TRUE(vendas->isEnabled());
    EXPECT_TRUE(importa->isEnabled());
    Direito(1, "MnHistoricodeVendas", "N");
    Direito(1, "MnProdutos", "N");
    principal->Executa("MnTroca");
    EXPECT_FALSE(vendas->isEnabled());
    EXPECT_FALSE(importa->isEnabled()) << "importing products needs the product right";
    EXPECT_TRUE(principal->dxRibbon2->Botao("Atalhos", "Fechar Sistema")->isEnabled());
}

} // namespace

namespace {

TEST_F(DireitosGrupo, AClosedCommandSaysWhyOnEveryRoad) {
    Abre();
    Direito(2, "MnAcesso", "N");
    Direito(2, "MnEstoque", "N");
    loginUsuario = 2;
    principal->Executa("MnTroca");
    ASSERT_EQ(principal->lbl_usuario->text(), "CAIXA");
    const auto ultima = [this] { return messages.script.Texts().value(messages.script.Texts().size() - 1); };

    // the user menu's "Trocar de Usuário" under a closed group
    messages.script.shown.clear();
    principal->ClicaMenu("MnTroca");
    EXPECT_TRUE(ultima().contains(QString::fromUtf8("\"Trocar de Usuário\"")) &&
                ultima().contains(QString::fromUtf8("Acesso > Permissões")))
        << ultima().toStdString();
    // the home tile of the product list: pointed at or clicked, it says why
    auto* inicio = principal->findChild<mainwindow::TFormPadrao*>();
    ASSERT_NE(inicio, nullptr);
    inicio->hide();
    inicio->show(); // the tiles follow the ribbon as shown
    EXPECT_TRUE(inicio->btnEstoque->toolTip().contains(QString::fromUtf8("Acesso > Permissões")))
        << inicio->btnEstoque->toolTip().toStdString();
    messages.script.shown.clear();
    inicio->btnEstoque->click();
    EXPECT_TRUE(ultima().contains(QString::fromUtf8("\"Produtos\"")) &&
                ultima().contains(QString::fromUtf8("Acesso > Permissões")))
        << ultima().toStdString();
    EXPECT_TRUE(modais.isEmpty()) << modais.join("|").toStdString();
}

} // namespace
