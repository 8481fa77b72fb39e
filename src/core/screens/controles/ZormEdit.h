#pragma once
#include "core/screens/controles/ZormCor.h"

#include <QLineEdit>

namespace qelt::core {

// A line edit painted in MudarColor while it holds the focus. CampoObrigatorio and
// Mensagem are only kept for the screens; the control tests neither.
class TZormEdit : public TZormFoco<QLineEdit> {
    Q_OBJECT
public:
    explicit TZormEdit(QWidget* owner = nullptr) : TZormFoco<QLineEdit>(owner) {}

    bool CampoObrigatorio() const { return campoObrigatorio_; }
    void SetCampoObrigatorio(bool v) { campoObrigatorio_ = v; }
    QString Mensagem() const { return mensagem_; }
    void SetMensagem(const QString& v) { mensagem_ = v; }

private:
    bool campoObrigatorio_ = false;
    QString mensagem_;
};

} // namespace qelt::core
