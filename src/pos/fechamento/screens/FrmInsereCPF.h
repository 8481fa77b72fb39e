#pragma once
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qelt::pos {

// The buyer's CPF or CNPJ for the note, typed in a masked box. vCNPJ holds the last
// accepted entry as typed (with the mask's punctuation); a refused one leaves it as it was.
class TfrmInsereCPF : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInsereCPF(QWidget* parent = nullptr);

    QString vCNPJ;

    QGroupBox* RadioGroup1;
    QRadioButton *rbCPF, *rbCNPJ;
    QLineEdit* edtCNPJ;
    QPushButton *btnConfirmar, *btnCancelar;

    // F4/F5: the type and its mask at once.
    void SelecionaTipo(bool cnpj);
    // Leaving the radio group: the mask follows the choice and the box starts empty.
    void SaiTipo();
    // Leaving the box: the length and check digits; true when accepted (vCNPJ updated).
    bool SaiDocumento();
    void Confirma();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aplicaMascara();
};

} // namespace qelt::pos
