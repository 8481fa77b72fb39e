#include "core/screens/controles/TDI.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace qelt::core {

// ---- tab strip ----

TTabBarClose::TTabBarClose(QWidget* parent) : QTabBar(parent) {
    setTabsClosable(true);
    setMovable(false); // tabs move through our own drop rule
    setMouseTracking(true);
}

QString LegendaAba(const QString& titulo) {
    QString t = titulo.trimmed();
    if (t.startsWith(QLatin1Char('-'))) t = t.mid(1).trimmed();
    return t;
}

void TTabBarClose::mousePressEvent(QMouseEvent* e) {
    const int under = tabAt(e->position().toPoint());
    if (e->button() == Qt::RightButton || e->button() == Qt::MiddleButton) {
        if (under >= 0 && under != currentIndex()) setCurrentIndex(under);
        e->accept();
        return;
    }
    if (e->button() == Qt::LeftButton) {
        pressed_ = true;
        dragging_ = false;
        pressPos_ = e->position().toPoint();
    }
    QTabBar::mousePressEvent(e);
}

void TTabBarClose::mouseMoveEvent(QMouseEvent* e) {
    if (pressed_ && (e->buttons() & Qt::LeftButton) &&
        (e->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance())
        dragging_ = true;
    QTabBar::mouseMoveEvent(e);
}

void TTabBarClose::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        if (currentIndex() >= 0) emit CloseClick();
        e->accept();
        return;
    }
    if (e->button() == Qt::LeftButton) {
        const bool drop = dragging_;
        pressed_ = dragging_ = false;
        QTabBar::mouseReleaseEvent(e);
        if (drop) emit Dropped(e->position().toPoint());
        return;
    }
    QTabBar::mouseReleaseEvent(e);
}

// ---- page controls ----

TPageControlEx::TPageControlEx(QWidget* parent) : QTabWidget(parent) {}

TTabCloseButton::TTabCloseButton(QWidget* parent) : TPageControlEx(parent), bar_(new TTabBarClose(this)) {
    setTabBar(bar_);
    setDocumentMode(true);
    // The close button of a tab makes it the active one, then closes the active tab.
    connect(bar_, &QTabBar::tabCloseRequested, this, [this](int index) {
        if (index != currentIndex()) setCurrentIndex(index);
        emit OnCloseClick(currentWidget());
    });
    connect(bar_, &TTabBarClose::CloseClick, this, [this] { emit OnCloseClick(currentWidget()); });
    connect(bar_, &TTabBarClose::Dropped, this, &TTabCloseButton::DropAt);
}

// ---- tab manager ----

TTDI::TTDI(QWidget* AOwner, const TFormClass& aFormPadrao) : QObject(AOwner), owner_(AOwner) {
    FPageControl = new TPageControl(AOwner);
    FPageControl->setObjectName("PageControl");
    FPageControl->hide();
    if (AOwner->layout())
        AOwner->layout()->addWidget(FPageControl);
    else {
        FPageControl->setGeometry(AOwner->rect());
        AOwner->installEventFilter(this);
    }
    connect(FPageControl, &TTabCloseButton::OnCloseClick, this, [this](QWidget*) { Fechar(false); });
    connect(FPageControl, &TTabCloseButton::DropAt, this, &TTDI::SoltarAba);
    FFormPadrao = aFormPadrao;
    if (FFormPadrao) MostrarFormulario(FFormPadrao, false);
}

TTDI::~TTDI() {
    destruindo_ = true; // no home screen comes back while everything closes
    if (FPageControl) {
        Fechar(true);
        delete FPageControl;
    }
    if (owner_) owner_->removeEventFilter(this);
}

bool TTDI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_ && event->type() == QEvent::Resize && FPageControl)
        FPageControl->setGeometry(owner_->rect());
    return QObject::eventFilter(watched, event);
}

void TTDI::SetFormPadrao(const TFormClass& classe) {
    FFormPadrao = classe;
    if (FFormPadrao && FPageControl->currentIndex() < 0) MostrarFormulario(FFormPadrao, false);
}

bool TTDI::MostrarMenuPopup() const {
    return FPopup != nullptr && FPageControl->contextMenuPolicy() == Qt::CustomContextMenu;
}

void TTDI::SetMostrarMenuPopup(bool mostrar) {
    if (mostrar == MostrarMenuPopup()) return;
    if (!mostrar) {
        delete FPopup;
        FPopup = nullptr;
        FPageControl->setContextMenuPolicy(Qt::DefaultContextMenu);
        return;
    }
    FPopup = new QMenu(FPageControl);
    FPopup->setObjectName("pop");
    QAction* umaAba = FPopup->addAction(QStringLiteral("Fechar janela"), this, [this] { Fechar(false); });
    umaAba->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    umaAba->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    FPageControl->addAction(umaAba);
    FPopup->addAction(QStringLiteral("Fechar todas as janelas"), this, [this] { Fechar(true); });
    FPageControl->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FPageControl, &QWidget::customContextMenuRequested, FPopup,
            [this](const QPoint& p) { FPopup->popup(FPageControl->mapToGlobal(p)); });
}

QWidget* TTDI::Formulario(int Pagina) const {
    if (!FPageControl || Pagina < 0 || Pagina >= FPageControl->count()) return nullptr;
    QWidget* sheet = FPageControl->widget(Pagina);
    const QList<QWidget*> filhos = sheet->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return filhos.isEmpty() ? nullptr : filhos.first();
}

int TTDI::paginaDoFormulario(const TFormClass& Classe) const {
    const int ativa = FPageControl->currentIndex();
    auto eDaClasse = [&](int i) {
        QWidget* f = Formulario(i);
        return f != nullptr && Classe.Is(f);
    };
    const int inicio = (ativa >= 0 && eDaClasse(ativa)) ? ativa : 0;
    bool ativaServe = false;
    for (int i = inicio; i < FPageControl->count(); ++i) {
        if (!eDaClasse(i)) continue;
        if (i != ativa) return i;
        ativaServe = true;
    }
    return ativaServe ? ativa : -1;
}

void TTDI::MostrarFormulario(const TFormClass& Classe, bool Multi) {
    if (!Multi) {
        const int achada = paginaDoFormulario(Classe);
        if (achada >= 0) {
            FPageControl->setCurrentIndex(achada); // the change notification fires when it differs
            return;
        }
    }
    novaAba(Classe);
}

void TTDI::novaAba(const TFormClass& Classe) {
    auto* sheet = new QWidget;
    sheet->setObjectName("TabSheet");
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    const int n = FPageControl->addTab(sheet, QStringLiteral("Carregando..."));
    FPageControl->setVisible(true);
    FPageControl->setCurrentIndex(n);

    QWidget* form = Classe.Create(sheet);
    if (form->isWindow()) form->setWindowFlags(Qt::Widget); // a dialog class embedded in a tab
    form->setParent(sheet);
    layout->addWidget(form);
    FPageControl->setTabText(FPageControl->indexOf(sheet),
                             LegendaAba(form->windowTitle()) + QStringLiteral("      "));
    form->show();
    try {
        QWidget* primeiro = form;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (w->isEnabled() && w->isVisibleTo(form) && (w->focusPolicy() & Qt::TabFocus)) {
                primeiro = w;
                break;
            }
        }
        primeiro->setFocus(Qt::TabFocusReason);
    } catch (...) {
        // the screen works without the focus in its first control
    }
}

void TTDI::Fechar(bool Todas) {
    if (!FPageControl || FPageControl->currentIndex() < 0) return;
    if (!Todas) {
        FecharAba(FPageControl->currentIndex());
        return;
    }
    for (int i = FPageControl->count() - 1; i >= 0; --i)
        if (i < FPageControl->count()) FecharAba(i);
}

void TTDI::FecharAba(int n) {
    if (!FPageControl || n < 0 || n >= FPageControl->count()) return;
    QPointer<QWidget> sheet = FPageControl->widget(n);
    QPointer<QWidget> form = Formulario(n);
    if (form) {
        if (form->close() && form) delete form.data(); // a refused close keeps the tab
        if (!Formulario(FPageControl->indexOf(sheet))) {
            FPageControl->removeTab(FPageControl->indexOf(sheet));
            delete sheet.data();
            ajustaVisivel();
            regraFormPadrao(); // the sheet is hidden once it left the page control
        }
    }
    ajustaVisivel();
}

void TTDI::regraFormPadrao() {
    if (destruindo_ || !FFormPadrao || FPageControl->count() != 1) return;
    MostrarFormulario(FFormPadrao, false);
}

void TTDI::ajustaVisivel() {
    FPageControl->setVisible(FPageControl->count() > 0);
}

void TTDI::VisualizarAbas(IVisualizador& Visualizador, const TFormClass& NaoExibir) {
    for (int i = 0; i < FPageControl->count(); ++i) {
        QWidget* f = Formulario(i);
        if (!f) continue;
        // only the exact class is left out, not its descendants
        if (NaoExibir && QString::fromLatin1(typeid(*f).name()) == NaoExibir.Name) continue;
        Visualizador.Visualizar(f);
    }
}

void TTDI::SoltarAba(const QPoint& pos) {
    QTabBar* bar = FPageControl->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->tabRect(i).contains(pos)) continue;
        if (i != bar->currentIndex()) bar->moveTab(bar->currentIndex(), i);
        return;
    }
}

} // namespace qelt::core
