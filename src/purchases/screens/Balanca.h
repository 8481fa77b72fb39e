#pragma once
#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace qelt::core {
class TContextoAplicacao;
}

namespace qelt::purchases {

// "Configurações de Balança": the load file of a checkout scale, for the model chosen,
// written into a folder; nothing of it is kept.
class TfrmBalanca : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBalanca(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QComboBox* cbxModelo;
    QLineEdit* edtDiretorio;
    QPushButton *btnDiretorio, *btnGerar, *btnFechar;
    QLabel *lblStatus, *lblNota;
    QProgressBar* pbProgresso;
    // The folder choice behind "..."; empty: nothing chosen. Tests replace it.
    std::function<QString(QWidget*)> EscolheDiretorio;

    void btnGerarClick();
    void btnDiretorioClick();

private:
    core::TContextoAplicacao& contexto_;
};

} // namespace qelt::purchases
