#pragma once
#include "finance/Transferencia.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qelt::finance {

// Moves an amount from one account to another (two cash rows, one unit of work).
class TfrmTransferencia : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTransferencia(QWidget* parent = nullptr);

    QComboBox* cbOrigem;
    QComboBox* cbDestino;
    QLineEdit* edtData;
    QLineEdit* edtValor;
    QPushButton* btnTransferir;
    QPushButton* btnSair;

    void btnTransferirClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void carregaOrigem();
    void cbOrigemChange();
    TPedidoTransferencia pedido() const;
};

} // namespace qelt::finance
