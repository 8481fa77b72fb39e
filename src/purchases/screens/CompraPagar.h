#pragma once
#include "core/ContextoAplicacao.h"
#include "purchases/PlanoParcelas.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qelt::purchases {

// "Contas à Pagar - Parcelas": the instalments and cash down payment of a purchase being
// finished. It edits a pending plan; the finish writes it once the dialog concludes.
class TfrmCPParcela : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmCPParcela(core::TContextoAplicacao& contexto, int idCompra, double vValor, QWidget* parent = nullptr);

    int idCompra;
    double vValor;
    QLineEdit* edtSubtotal;
    QLineEdit* edtTotal;
    QLineEdit* edtParcela;
    QLineEdit* edtIntervalo;
    QLineEdit* edtEntrada;
    QTableWidget* DBGrid1;
    QLabel* lblTotalParcelas;
    QPushButton* cxGerar;
    QPushButton* cxExcluir;
    QPushButton* cxVoltar;
    QPushButton* cxAvancar;

    // The plan when concluded; empty when cancelled.
    const std::optional<TPlanoParcelas>& Plano() const { return concluido_; }
    TPlanoParcelas& PlanoPendente() { return plano_; }

    void cxGerarClick();
    void cxExcluirClick();
    void cxVoltarClick();
    void cxAvancarClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void mostraParcelas();
    void leGrade();
    TPlanoParcelas plano_;
    std::optional<TPlanoParcelas> concluido_;
};

} // namespace qelt::purchases
