#pragma once
#include "core/instalacao/Instalacao.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qelt::core {

// Connection repair form: the user reviews the connection settings of Banco.ini as they
// stand (no server: the local database) and saves them back, the password enciphered;
// the program then ends and uses them at the next start.
class TfrmRevisaoConexaoDadosLocal : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRevisaoConexaoDadosLocal(TInstalacao instalacao, QWidget* parent = nullptr);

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
    TInstalacao instalacao_;
    bool shown_ = false;
};

} // namespace qelt::core
