#pragma once
#include "core/ContextoAplicacao.h"
#include "finance/Transferencia.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qelt::finance {

// Moves an amount from one account to another (two cash rows, one unit of work).
class TfrmTransferencia : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmTransferencia(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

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
