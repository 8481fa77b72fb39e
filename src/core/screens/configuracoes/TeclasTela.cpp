#include "core/screens/configuracoes/TeclasTela.h"

#include "platform/Exception.h"
#include "platform/ui/Dialogs.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace qelt::core {

TTeclasTela::TTeclasTela(QWidget* tela) : QObject(tela), tela_(tela) {}

void TTeclasTela::Registra(int tecla, std::function<bool()> acao) {
    acoes_.insert(tecla, std::move(acao));
}

void TTeclasTela::Observa() {
    // Enter in a field never presses a button of the screen: the screen's keys do the work
    for (QPushButton* b : tela_->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    tela_->installEventFilter(this);
    for (QWidget* w : tela_->findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool TTeclasTela::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() == QEvent::ShortcutOverride) {
        // the screen's keys win over the controls' own (Esc of a drop-down, F4 of a list)
        if (acoes_.contains(static_cast<QKeyEvent*>(evento)->key())) evento->accept();
        return false;
    }
    if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(alvo, evento);
    auto* k = static_cast<QKeyEvent*>(evento);
    const auto it = acoes_.constFind(k->key());
    if (it == acoes_.constEnd() || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    try {
        return it.value()();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    return true;
}

} // namespace qelt::core
