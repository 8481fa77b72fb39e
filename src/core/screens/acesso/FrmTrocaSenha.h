#pragma once
#include "core/ContextoAplicacao.h"
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qelt::core {

// The signed-in user changes his own password.
class TFrmTrocaSenha : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmTrocaSenha(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QLineEdit* edtSenhaAtual;
    QLineEdit* edtNovaSenha;
    QLineEdit* edtConfirmar;
    QPushButton* btnAlterar;
    QPushButton* btnSair;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void btnAlterarClick();
    void btnSairClick();
};

} // namespace qelt::core
