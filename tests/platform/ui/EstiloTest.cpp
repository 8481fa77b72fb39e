#include "platform/ui/Estilo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// A list of 30 whose choice is the 26th: the default style laid the list over the box at that
// item, its top some 550 px above the box; the application's style opens it under the box.
TEST(Estilo, ADropDownListOpensUnderItsBox) {
    const QString antes = QApplication::style()->name();
    qelt::ui::InstalaEstilo();
    QComboBox caixa;
    for (int i = 0; i < 30; ++i)
        caixa.addItem(QStringLiteral("item %1").arg(i));
    caixa.setCurrentIndex(25);
    caixa.setGeometry(100, 600, 200, 30);
    caixa.show();
    caixa.showPopup();
    const QWidget* lista = caixa.view()->window();
    const int baseDaCaixa = caixa.mapToGlobal(QPoint(0, caixa.height())).y();
    EXPECT_GE(lista->geometry().top(), baseDaCaixa - 2) << lista->geometry().top() << " " << baseDaCaixa;
    caixa.hidePopup();
    QApplication::setStyle(antes); // the other tests of this program keep the default
}

} // namespace
