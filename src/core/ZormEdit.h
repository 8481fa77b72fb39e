#pragma once
#include <QColor>
#include <QLineEdit>
#include <functional>

namespace qelt::core {

// A line edit painted in MudarColor while it holds the focus. CampoObrigatorio and
// Mensagem are only kept for the screens; the control tests neither.
class TZormEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZormEdit(QWidget* owner = nullptr);

    QColor MudarColor() const { return mudarColor_; }
    void SetMudarColor(const QColor& c) { mudarColor_ = c; }
    bool CampoObrigatorio() const { return campoObrigatorio_; }
    void SetCampoObrigatorio(bool v) { campoObrigatorio_ = v; }
    QString Mensagem() const { return mensagem_; }
    void SetMensagem(const QString& v) { mensagem_ = v; }

    QColor Color() const;
    void SetColor(const QColor& c);

    // The screen's own handlers, run before the control sets its colour.
    std::function<void()> OnEnter, OnExit;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    virtual void DoEnter();
    virtual void DoExit();

private:
    QColor mudarColor_;
    bool campoObrigatorio_ = false;
    QString mensagem_;
};

} // namespace qelt::core
