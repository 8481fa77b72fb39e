#pragma once
#include <QDialog>
#include <QList>

class QPushButton;

namespace qelt::pos {

// How many instalments a credit-card line is split into (2.0 closing screen). Options
// above the payment form's count are hidden; a picked option is the count the posting
// uses, closing without one keeps the form's count.
class TfrmSelParcelas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelParcelas(QWidget* parent = nullptr);

    // p1 "Crédito a vista", p2..p12 "Crédito para Nx".
    QList<QPushButton*> p;
    QPushButton *btnConfirmar, *btnCancelar, *btnFechar;
    int vParcelas = 0; // the option picked; 0: none

    // Shows the options 1 to maximo and marks the last of them.
    void MostraAte(int maximo);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int marcada_ = 0;
};

} // namespace qelt::pos
