#include "PrincipalFixture.h"

#include "mainwindow/MenuPrincipal.h"
#include "mainwindow/Ribbon.h"

#include <QMenu>

using namespace qelt;

namespace {

// A supervisor with every right: what the ribbon shows depends only on which screens are built.
class AlcanceTelas : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        Exec("UPDATE EMPRESA SET USA_PDV = 'S'"); // the PDV item shows only then
        CriaUsuario(1, "ANA");
        Exec("UPDATE USUARIOS SET SUPERVISOR = 'S'"); // users and rights are a supervisor's
        Abre();
    }
    // The enabled buttons and user/help entries that run this command.
    QStringList Caminhos(const QString& comando) const {
        QStringList r;
        for (QAction* b : principal->dxRibbon2->Botoes())
            if (b->isEnabled() && b->property("comando").toString() == comando)
                r << b->property("aba").toString() + " > " + b->text();
        for (QAction* a : principal->PopupMenu_ajuda->actions() + principal->PopupMenu_user->actions())
            if (a->isEnabled() && a->property("comando").toString() == comando) r << a->text();
        return r;
    }
};

} // namespace

TEST_F(AlcanceTelas, EveryBuiltCommandOfTheMenuHasAnEnabledButton) {
    // the menu is never shown: a built command without a button cannot be reached at all
    QStringList semCaminho;
    int construidos = 0;
    mainwindow::PercorreMenu(principal->MmPrincipal, [&](QAction* item, int, int) {
        if (item->menu() || !principal->Comandos.Disponivel(item->objectName())) return;
        ++construidos;
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        if (Caminhos(item->objectName()).isEmpty()) semCaminho << item->objectName();
    });
    EXPECT_GT(construidos, 20);
    EXPECT_TRUE(semCaminho.isEmpty()) << semCaminho.join(", ").toStdString();
    // the collection screens, once out of reach
    for (const char* c : {"MnBoletoConfig", "MnBoletoRemessa", "MnBoletoRetorno"})
        EXPECT_EQ(Caminhos(QString::fromLatin1(c)).size(), 1) << c;
}

TEST_F(AlcanceTelas, NoMenuItemOrButtonIsLeftWithoutAScreen) {
    QStringList semTela;
    mainwindow::PercorreMenu(principal->MmPrincipal, [&](QAction* item, int, int) {
        if (!item->menu() && !principal->Comandos.Disponivel(item->objectName()))
            semTela << item->objectName();
    });
    for (QAction* b : principal->dxRibbon2->Botoes())
        if (const QString c = b->property("comando").toString(); !principal->Comandos.Disponivel(c))
            semTela << c;
    for (QAction* a : principal->PopupMenu_ajuda->actions() + principal->PopupMenu_user->actions())
        if (const QString c = a->property("comando").toString(); !principal->Comandos.Disponivel(c))
            semTela << c;
    semTela.removeDuplicates();
    EXPECT_TRUE(semTela.isEmpty()) << semTela.join(", ").toStdString();
}

TEST_F(AlcanceTelas, ButtonsAreOnExactlyWhenTheirScreenIsBuilt) {
    const QString semTela = QString::fromUtf8("Tela ainda não disponível nesta versão.");
    for (QAction* b : principal->dxRibbon2->Botoes()) {
        const QString comando = b->property("comando").toString();
        // a company flag; a button the terminal's sale screen hides
        if (b->property("segue").toString() == mainwindow::kSegueEditorRelatorios || !b->isVisible())
            continue;
        const bool construido = principal->Comandos.Disponivel(comando);
        EXPECT_EQ(b->isEnabled(), construido) << comando.toStdString() << " " << b->text().toStdString();
        EXPECT_EQ(b->toolTip() == semTela, !construido)
            << comando.toStdString(); // unset, a tip shows the text
    }
    // the dashboard follows the sales history's item
    QAction* grafico = principal->dxRibbon2->Botao("Vendas", QString::fromUtf8("Gráfico Comercial"));
    ASSERT_NE(grafico, nullptr);
    EXPECT_TRUE(grafico->isEnabled());
}

TEST_F(AlcanceTelas, AFollowerObeysTheRightOnTheItemItFollows) {
    Direito(1, "MnListagemdeVendas", "N");
    principal->Executa("MnTroca");
    EXPECT_FALSE(principal->dxRibbon2->Botao("Vendas", QString::fromUtf8("Gráfico Comercial"))->isEnabled());
}
