#include "mainwindow/Ribbon.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qelt;

namespace {
int Pagina(const mainwindow::TRibbon& ribbon, const QString& aba) {
    for (int i = 0; i < ribbon.count(); ++i)
        if (ribbon.tabText(i) == aba) return i;
    return -1;
}
} // namespace

// A page's tool buttons are made when it is first shown, and then look as they would have had
// they been there from the start: a button hidden before is hidden, one hidden after hides, and
// a drop-down holds its items' actions.
TEST(Ribbon, PageMadeOnFirstShowFollowsItsActions) {
    mainwindow::TRibbon ribbon;
    const int vendas = Pagina(ribbon, "Vendas");
    ASSERT_GT(vendas, 0);
    QWidget* pagina = ribbon.widget(vendas);
    EXPECT_TRUE(pagina->findChildren<QToolButton*>().isEmpty());
    EXPECT_FALSE(ribbon.widget(0)->findChildren<QToolButton*>().isEmpty())
        << "the first page is shown at once";

    QAction* oculto = ribbon.BotaoPorNome("dxBarLargeButton52");
    QAction* pedidos = ribbon.Botao("Vendas", "Pedidos");
    ASSERT_TRUE(oculto && pedidos);
    oculto->setVisible(false);
    ribbon.setCurrentIndex(vendas);
    auto* tbOculto = pagina->findChild<QToolButton*>("tbdxBarLargeButton52");
    auto* tbPedidos = pagina->findChild<QToolButton*>("tb" + pedidos->objectName());
    ASSERT_TRUE(tbOculto && tbPedidos);
    EXPECT_TRUE(tbOculto->isHidden());
    EXPECT_EQ(tbPedidos->defaultAction(), pedidos);
    pedidos->setVisible(false);
    EXPECT_TRUE(tbPedidos->isHidden());

    const int estoque = Pagina(ribbon, "Estoque");
    ribbon.setCurrentIndex(estoque);
    auto* outras = ribbon.widget(estoque)->findChild<QToolButton*>(QString::fromUtf8("subOutrasFuncoes"));
    ASSERT_TRUE(outras && outras->menu());
    QStringList itens;
    for (QAction* a : outras->menu()->actions())
        itens << a->property("comando").toString();
    EXPECT_EQ(itens.first(), "MnAjustaPreco");
    EXPECT_EQ(itens.last(), "DxEncarte");
    EXPECT_EQ(outras->menu()->actions().first(), ribbon.Botao("Estoque", QString::fromUtf8("Ajusta preço")));
}
