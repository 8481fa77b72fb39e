/*
 * Turns Qt's focus events into the OnEnter and OnExit handlers and the matching background colour.
 */
#include "core/ZormComboBox.h"

#include "core/ZormCor.h"

#include <QFocusEvent>

namespace qelt::core {

TZormComboBox::TZormComboBox(QWidget* owner)
    : QComboBox(owner), mudarColor_(QColor::fromRgb(kZormCorPadrao)) {}

QColor TZormComboBox::Color() const {
    return ZormCorAtual(*this);
}
void TZormComboBox::SetColor(const QColor& c) {
    ZormDefineCor(*this, c);
}

void TZormComboBox::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    DoEnter();
}

void TZormComboBox::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    // the open list takes the focus for a moment: that is no exit
    if (e->reason() == Qt::PopupFocusReason) return;
    // Returning here keeps the focus colour and leaves OnExit uncalled while the list is open.
    DoExit();
}

void TZormComboBox::DoEnter() {
    // The handler runs before the painting, so a MudarColor it sets already applies to this entry.
    if (OnEnter) OnEnter();
    SetColor(mudarColor_);
}

void TZormComboBox::DoExit() {
    if (OnExit) OnExit();
    SetColor(ZormCorJanela());
}

} // namespace qelt::core
