// The progress window's title drag: only mouse events are read as mouse events.
#include "core/screens/controles/FormProgresso.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <gtest/gtest.h>

namespace {

TEST(FormProgresso, TitleDragMovesAndOtherEventsPass) {
    qelt::core::TFormProgresso form;
    form.move(100, 100);
    form.show();
    QWidget* titulo = form.lTitulo;
    // Events of other kinds reach the title too (a sanitized build flags reading them as mouse events).
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(titulo, &tecla);
    QPaintEvent pintura(QRect(0, 0, 10, 10));
    QApplication::sendEvent(titulo, &pintura);
    QEvent entrada(QEvent::Enter);
    QApplication::sendEvent(titulo, &entrada);

    const QPoint inicio = form.frameGeometry().topLeft();
    const QPointF origem = inicio + QPointF(5, 5);
    QMouseEvent aperta(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), origem, Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(titulo, &aperta);
    QMouseEvent move(QEvent::MouseMove, QPointF(45, 25), QPointF(45, 25), origem + QPointF(40, 20),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(titulo, &move);
    EXPECT_EQ(form.frameGeometry().topLeft(), inicio + QPoint(40, 20));
}

} // namespace
