#pragma once
#include "platform/report/Relatorio.h"
#include "reports/ServicoRelatoriosVendas.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

namespace qelt::mainwindow {

// Parameters of the sales-per-salesperson report: company, salesperson and period.
class TfrmRelatorioVendedor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelatorioVendedor(QWidget* parent = nullptr);

    QComboBox* cbEmpresa;
    QComboBox* DBLookupComboboxEh1; // salesperson
    QComboBox* cbUsuario;           // hidden
    QCheckBox* chkPeriodo;
    QDateEdit* MaskInicio;
    QDateEdit* MaskFim;
    QPushButton* btnImp;
    QPushButton* bbSair;

    reports::TConsultasVendedor Consultas;
    report::TRelatorio frxReport;

    void btnImpClick();
    // Opens the queries and hands the template its datasets and variables.
    void GeraRelatorio();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace qelt::mainwindow
