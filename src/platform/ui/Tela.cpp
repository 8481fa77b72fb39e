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

QScrollArea* Rolavel(QWidget* conteudo, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(conteudo->objectName() + QStringLiteral("Rolagem"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidget(conteudo);
    return area;
}

} // namespace qelt::ui
