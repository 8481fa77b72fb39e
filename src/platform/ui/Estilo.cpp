/*
 * Installs a proxy style that answers 0 to the combo box popup hint and leaves other hints to the
 * base style.
 */
#include "platform/ui/Estilo.h"

#include <QApplication>

namespace qelt::ui {

int TEstiloQelt::styleHint(StyleHint hint, const QStyleOption* opcao, const QWidget* widget,
                           QStyleHintReturn* retorno) const {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, opcao, widget, retorno);
}

void InstalaEstilo() {
    QApplication::setStyle(new TEstiloQelt);
}

} // namespace qelt::ui
