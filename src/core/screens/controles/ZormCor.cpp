/*
 * Reads and writes the Base palette role, the background of text fields, and leaves a control's
 * other colours as they were.
 */
#include "core/screens/controles/ZormCor.h"

#include <QApplication>
#include <QPalette>

namespace qelt::core {

QColor ZormCorJanela() {
    return QApplication::palette().color(QPalette::Base);
}

QColor ZormCorAtual(const QWidget& w) {
    return w.palette().color(QPalette::Base);
}

void ZormDefineCor(QWidget& w, const QColor& cor) {
    QPalette p = w.palette();
    p.setColor(QPalette::Base, cor);
    w.setPalette(p);
}

} // namespace qelt::core
