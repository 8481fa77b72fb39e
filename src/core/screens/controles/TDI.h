#pragma once
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <type_traits>
#include <typeinfo>

class QMenu;

namespace qelt::core {

// A screen class as the tab manager sees it: how to make one inside a tab and how to
// tell whether a form is one (derived classes count, as with a form class reference).
struct TFormClass {
    QString Name;
    std::function<QWidget*(QWidget* owner)> Create;
    std::function<bool(const QWidget* form)> Is;
    explicit operator bool() const { return static_cast<bool>(Create); }
};

class TContextoAplicacao;

// A tab's caption from its window's title: a title made of an empty system name and " - " loses
// the dash, so the tab reads "Ordem de Serviço", not "- Ordem de Serviço".
QString LegendaAba(const QString& titulo);

template <class T> TFormClass FormClass() {
    return TFormClass{QString::fromLatin1(typeid(T).name()),
                      [](QWidget* owner) -> QWidget* { return new T(owner); },
                      [](const QWidget* f) { return dynamic_cast<const T*>(f) != nullptr; }};
}

// The same for a screen that receives the application context (any other is made as above).
template <class T> TFormClass FormClass(TContextoAplicacao& contexto) {
    if constexpr (std::is_constructible_v<T, TContextoAplicacao&, QWidget*>)
        return TFormClass{QString::fromLatin1(typeid(T).name()),
                          [&contexto](QWidget* owner) -> QWidget* { return new T(contexto, owner); },
                          [](const QWidget* f) { return dynamic_cast<const T*>(f) != nullptr; }};
    else
        return FormClass<T>();
}

// The tab strip: a close button on every tab, a middle click closes the tab under the
// cursor, a right click activates it, and a left drag moves the active tab onto the tab
// where it is dropped.
class TTabBarClose : public QTabBar {
    Q_OBJECT
public:
    explicit TTabBarClose(QWidget* parent = nullptr);

signals:
    void CloseClick();
    void Dropped(const QPoint& pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPoint pressPos_;
    bool pressed_ = false;
    bool dragging_ = false;
};

// Page control whose tabs track the tab under the mouse (the style draws the hot tab).
class TPageControlEx : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControlEx(QWidget* parent = nullptr);
};

// Page control with a close button on every tab; OnCloseClick carries the active sheet.
class TTabCloseButton : public TPageControlEx {
    Q_OBJECT
public:
    explicit TTabCloseButton(QWidget* parent = nullptr);
    TTabBarClose* Bar() const { return bar_; }

signals:
    void OnCloseClick(QWidget* sheet);
    void DropAt(const QPoint& pos);

private:
    TTabBarClose* bar_;
};

// The page control the tab manager creates.
class TPageControl : public TTabCloseButton {
    Q_OBJECT
public:
    using TTabCloseButton::TTabCloseButton;
};

// Receives the form of every tab (VisualizarAbas).
class IVisualizador {
public:
    virtual ~IVisualizador() = default;
    virtual void Visualizar(QWidget* form) = 0;
};

// The tab manager: one screen per tab inside the owner window, reuse of an open tab of
// the same class, the home screen brought back when one tab is left.
class TTDI : public QObject {
    Q_OBJECT
public:
    TTDI(QWidget* AOwner, const TFormClass& aFormPadrao);
    ~TTDI() override;

    TPageControl* PageControl() const { return FPageControl; }
    const TFormClass& FormPadrao() const { return FFormPadrao; }
    void SetFormPadrao(const TFormClass& classe);
    bool MostrarMenuPopup() const;
    void SetMostrarMenuPopup(bool mostrar);

    void MostrarFormulario(const TFormClass& Classe, bool Multi);
    template <class T> void MostrarFormulario(bool Multi) { MostrarFormulario(FormClass<T>(), Multi); }
    void Fechar(bool Todas);
    QWidget* Formulario(int Pagina) const;
    void VisualizarAbas(IVisualizador& Visualizador, const TFormClass& NaoExibir);

    // Closes tab n (the window message of the original, posted by screens that close
    // their own tab: use a queued call).
    Q_INVOKABLE void FecharAba(int n);
    // Drop of a dragged tab at a point of the page control.
    void SoltarAba(const QPoint& pos);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void novaAba(const TFormClass& Classe);
    void regraFormPadrao();
    void ajustaVisivel();
    int paginaDoFormulario(const TFormClass& Classe) const;

    QPointer<TPageControl> FPageControl;
    TFormClass FFormPadrao;
    QMenu* FPopup = nullptr;
    QWidget* owner_;
    bool destruindo_ = false;
};

} // namespace qelt::core
