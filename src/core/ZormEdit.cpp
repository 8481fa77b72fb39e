/*
 * Focus events run QLineEdit's own handling first, then DoEnter or DoExit, which call the screen's
 * handler and set the colour last, so a colour set inside OnEnter or OnExit is replaced.
 */
#include "core/ZormEdit.h"

#include "core/ZormCor.h"

namespace qelt::core {

TZormEdit::TZormEdit(QWidget* owner) : QLineEdit(owner), mudarColor_(QColor::fromRgb(kZormCorPadrao)) {}

QColor TZormEdit::Color() const {
    return ZormCorAtual(*this);
}
void TZormEdit::SetColor(const QColor& c) {
    ZormDefineCor(*this, c);
}

void TZormEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    DoEnter();
}

void TZormEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    DoExit();
}

void TZormEdit::DoEnter() {
    // An empty std::function throws when called, so a screen that sets no handler depends on this
    // test.
    if (OnEnter) OnEnter();
    SetColor(mudarColor_);
}

void TZormEdit::DoExit() {
    if (OnExit) OnExit();
    SetColor(ZormCorJanela());
}

} // namespace qelt::core
