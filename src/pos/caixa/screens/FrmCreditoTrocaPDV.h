#pragma once
#include "core/ContextoAplicacao.h"
#include "pos/caixa/ServicoCreditoCliente.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

namespace qelt::pos {

// Adds an amount to a customer's credit balance and prints the credit receipt
// ("credito.txt"). The caller sets rValorTroca and edtVlrCredito, optionally a customer
// code in edtBusca, shows the dialog and reads bFinalizou.
class TfrmCreditoTrocaPDV : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCreditoTrocaPDV(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    double rValorTroca = 0;
    bool bFinalizou = false;
    QLineEdit *edtBusca, *edtVlrCredito;
    QTableWidget* DBGrid;
    QPushButton *btnFinalizar, *btnCancelar;

    // Records the credit for the chosen customer and returns the customer as stored
    // (the return entry finalises the whole return here). Default: the credit alone.
    std::function<TClienteCredito(int cliente)> GravaCredito;

    void edtBuscaChange();
    void btnFinalizarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void imprimeRecibo(const TClienteCredito& c);
    QList<TClienteCredito> linhas_;
};

} // namespace qelt::pos
