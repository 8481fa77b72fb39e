#pragma once
#include "platform/data/DataSet.h"
#include "platform/report/Relatorio.h"
#include "reports/ServicoRelatoriosVendas.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace qelt::mainwindow {

// Net profit per product over a period: sales less costs, discounts and payment fees.
class TfrmParProdLiq : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParProdLiq(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* lblSubtitulo;
    QDateEdit* MaskInicio;
    QDateEdit* MaskFim;
    QPushButton* btnFiltro;
    QPushButton* btnImp; // hidden and disabled; F4 still prints
    QPushButton* bbSair;
    QPushButton* btnFechar;
    QTableWidget* grdDiario;      // two lines per product
    QTableWidget* grdDiarioTotal; // one line of six totals

    QVector<reports::TLucroProduto> qryDiario;
    reports::TLucroProduto qryDiarioTotal;
    data::TMemDataSet frxDBFPG;
    report::TRelatorio frxReport;

    void btnFiltroClick();
    void btnImpClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void filtra();
};

} // namespace qelt::mainwindow
