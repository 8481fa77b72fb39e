#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qelt::core {

// Connection repair form: the user reviews the connection settings and saves them to
// Banco.ini; the program then ends and uses them at the next start.
class TfrmRevisaoConexaoDadosLocal : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRevisaoConexaoDadosLocal(QString defaultPassword, QWidget* parent = nullptr);

    QLineEdit* edtUser;
    QLineEdit* edtPass;
    QLineEdit* edtServer;
    QLineEdit* edtPorta;
    QLineEdit* edtBancoDados;
    QPushButton* btnBancoDados;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;

    void FormShow();
    void btnGravarClick();
    void btnCancelarClick();
    void btnBancoDadosClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString defaultPassword_;
    bool shown_ = false;
};

} // namespace qelt::core
