#pragma once
#include <QColor>
#include <QComboBox>
#include <QFocusEvent>
#include <QWidget>
#include <functional>
#include <type_traits>

namespace qelt::core {

// The focus colours shared by the own edit controls: cream while focused, the window
// colour of the platform after leaving.
constexpr QRgb kZormCorPadrao = 0xFFFEF4D6; // 14087422 as red 254, green 244, blue 214

QColor ZormCorJanela();
QColor ZormCorAtual(const QWidget& w);
void ZormDefineCor(QWidget& w, const QColor& cor);

// What every own edit control does with the focus: the screen's OnEnter/OnExit run first,
// then the control takes MudarColor on entering and the window colour on leaving.
template <class Base> class TZormFoco : public Base {
public:
    explicit TZormFoco(QWidget* owner) : Base(owner), mudarColor_(QColor::fromRgb(kZormCorPadrao)) {}

    QColor MudarColor() const { return mudarColor_; }
    void SetMudarColor(const QColor& c) { mudarColor_ = c; }
    QColor Color() const { return ZormCorAtual(*this); }
    void SetColor(const QColor& c) { ZormDefineCor(*this, c); }

    std::function<void()> OnEnter, OnExit;

protected:
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        DoEnter();
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        // a drop-down's open list takes the focus for a moment: that is no exit
        if constexpr (std::is_base_of_v<QComboBox, Base>)
            if (e->reason() == Qt::PopupFocusReason) return;
        DoExit();
    }
    virtual void DoEnter() {
        if (OnEnter) OnEnter();
        SetColor(mudarColor_);
    }
    virtual void DoExit() {
        if (OnExit) OnExit();
        SetColor(ZormCorJanela());
    }

private:
    QColor mudarColor_;
};

} // namespace qelt::core
