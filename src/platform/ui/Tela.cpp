#include "platform/ui/Tela.h"

#include <QScrollArea>
#include <QWidget>

namespace qelt::ui {

namespace {
// Title bar and the desktop's task bar take this much of the display's height.
constexpr int kMoldura = 80;
} // namespace

QSize AreaJanela() {
    return {kTelaMinima.width(), kTelaMinima.height() - kMoldura};
}

void CabeNaTela(QWidget& janela) {
    const QSize area = AreaJanela();
    // a window never resized opens at its size hint
    const QSize abre = janela.testAttribute(Qt::WA_Resized) ? janela.size() : janela.sizeHint();
    if (abre.width() <= area.width() && abre.height() <= area.height()) return;
    janela.resize(abre.boundedTo(area).expandedTo(janela.minimumSizeHint().boundedTo(area)));
}

QScrollArea* Rolavel(QWidget* conteudo, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(conteudo->objectName() + QStringLiteral("Rolagem"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidget(conteudo);
    return area;
}

void SoltaFilhos(QObject& janela) {
    for (QObject* filho : janela.findChildren<QObject*>()) {
        QObject::disconnect(filho, nullptr, &janela, nullptr);
        filho->removeEventFilter(&janela);
    }
}

} // namespace qelt::ui
