#include "core/screens/controles/FormProgresso.h"

#include "platform/os/Os.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qelt::core {

TFormProgresso::TFormProgresso(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName("FormProgresso");
    auto* layout = new QVBoxLayout(this);
    pnlTitulo = new QWidget(this);
    pnlTitulo->setObjectName("pnlTitulo");
    pnlTitulo->setAutoFillBackground(true);
    auto* tl = new QVBoxLayout(pnlTitulo);
    lTitulo = new QLabel("Aguarde.... Atualizando Base de Dados ", pnlTitulo);
    lTitulo->setObjectName("lTitulo");
    tl->addWidget(lTitulo);
    lComando = new QLabel("Aguarde...", this);
    lComando->setObjectName("lComando");
    lComando->setWordWrap(true);
    XiProgressBar1 = new QProgressBar(this);
    XiProgressBar1->setObjectName("XiProgressBar1");
    btnFinalizar = new QPushButton("Finalizar", this);
    btnFinalizar->setObjectName("btnFinalizar");
    layout->addWidget(pnlTitulo);
    layout->addWidget(lComando);
    layout->addWidget(XiProgressBar1);
    layout->addWidget(btnFinalizar, 0, Qt::AlignRight);
    resize(480, 150);
    if (QScreen* s = QApplication::primaryScreen()) move(s->geometry().center() - rect().center());
    pnlTitulo->installEventFilter(this);
    lTitulo->installEventFilter(this);
    connect(btnFinalizar, &QPushButton::clicked, this, &TFormProgresso::btnFinalizarClick);
}

bool TFormProgresso::eventFilter(QObject* watched, QEvent* event) {
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove;
    if ((watched == pnlTitulo || watched == lTitulo) && mouse) {
        // Only a mouse event may be read as one: paint, resize and key events pass here too.
        auto* me = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            dragOffset_ = me->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        }
        if (event->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton)) {
            move(me->globalPosition().toPoint() - dragOffset_);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Ends this program only: other users' sessions on the same computer keep running.
void TFormProgresso::btnFinalizarClick() {
    os::EndCurrentProcess(0);
}

} // namespace qelt::core
