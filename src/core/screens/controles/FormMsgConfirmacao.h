#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace qelt::core {

// The yes/no question shared by many screens: the caller sets lbl_pergunta and
// lbl_texto, shows it modally and reads bResposta (1 confirmed, 0 cancelled).
class Tform_msg_confirmacao : public QDialog {
    Q_OBJECT
public:
    explicit Tform_msg_confirmacao(QWidget* parent = nullptr);

    QLabel* lbl_titulo;
    QLabel* lbl_pergunta;
    QLabel* lbl_texto;
    QPushButton* btn_confirmar;
    QPushButton* btn_cancelar;
    unsigned char bResposta = 0;

    // Creates the dialog, asks and returns true when confirmed.
    static bool Pergunta(const QString& pergunta, const QString& texto, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void btn_confirmarClick();
    void btn_cancelarClick();
};

} // namespace qelt::core
