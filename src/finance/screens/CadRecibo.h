#pragma once
#include "platform/data/Query.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qelt::finance {

// The entry dialog of one receipt: new (codigo 0) or an existing one, which is reopened
// as "A".
class TfrmCadRecibo : public QDialog {
    Q_OBJECT
public:
    TfrmCadRecibo(int codigo, QWidget* parent = nullptr);

    data::TQuery qryRecibo;
    QLineEdit* edtCodigo;
    QLineEdit* edtEmissao;
    QLineEdit* edtNominal;
    QLineEdit* edtReferente1;
    QLineEdit* edtReferente2;
    QLineEdit* edtValor;
    QLineEdit* edtExtenso;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;

    void btnGravarClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;
};

} // namespace qelt::finance
