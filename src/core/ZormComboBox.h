#pragma once
#include <QColor>
#include <QComboBox>
#include <functional>

namespace qelt::core {

// A combo box painted in MudarColor while it holds the focus.
class TZormComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TZormComboBox(QWidget* owner = nullptr);

    QColor MudarColor() const { return mudarColor_; }
    void SetMudarColor(const QColor& c) { mudarColor_ = c; }
    QColor Color() const;
    void SetColor(const QColor& c);

    std::function<void()> OnEnter, OnExit;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    virtual void DoEnter();
    virtual void DoExit();

private:
    QColor mudarColor_;
};

} // namespace qelt::core
