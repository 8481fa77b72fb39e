#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qelt::core {

// The signed-in user changes his own password.
class TFrmTrocaSenha : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTrocaSenha(QWidget* parent = nullptr);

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
