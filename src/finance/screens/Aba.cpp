/*
 * Closes a screen by way of the tab control found among its parents, or directly when there is
 * none, and puts one event filter on all children a screen has at that moment.
 */
#include "finance/screens/Aba.h"

#include "core/screens/controles/TDI.h"

#include <QPointer>
#include <QTimer>

namespace qelt::finance {

void FechaAba(QWidget* tela) {
    for (QWidget* p = tela->parentWidget(); p; p = p->parentWidget()) {
        auto* abas = qobject_cast<core::TTabCloseButton*>(p);
        if (!abas) continue;
        QPointer<core::TTabCloseButton> alvo(abas);
        QPointer<QWidget> pagina;
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(tela)) pagina = abas->widget(i);
        // Deferred until control returns to the event loop; the QPointers turn null if the tab
        // control or page is destroyed first.
        QTimer::singleShot(0, abas, [alvo, pagina] {
            if (!alvo || !pagina) return;
            alvo->setCurrentWidget(pagina);
            emit alvo->OnCloseClick(pagina);
        });
        return;
    }
    tela->close();
}

void InstalaTeclas(QWidget* tela, QObject* filtro) {
    for (QWidget* filho : tela->findChildren<QWidget*>())
        filho->installEventFilter(filtro);
}

} // namespace qelt::finance
