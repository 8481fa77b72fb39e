#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qelt::mainwindow {

// Batch promotion: one text (with an optional picture and validity) queued for WhatsApp to
// the customers of the ticked code ranges.
class TfrmPromocao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPromocao(QWidget* parent = nullptr);

    QCheckBox* chkGrupo[6];
    QCheckBox* chkValidade;
    QPlainTextEdit* Memo2;
    QLabel* Image1;
    QLineEdit* edtCaminho;
    QPlainTextEdit* Memo1;
    QPushButton* btnEnviar;
    QLabel* lblCanal;         // where the message goes
    QLabel* lblDestinatarios; // to whom, before it is sent

    void btnEnviarClick();
    // Shows the picture when the file exists; the path goes to edtCaminho either way.
    void EscolheImagem(const QString& arquivo);
    // Names the ticked groups' recipients: how many customers, how many the queue will take.
    void AtualizaDestinatarios();

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;
};

} // namespace qelt::mainwindow
