#pragma once
#include "core/ServicoDashboard.h"

#include <QWidget>

class QLabel;
class QListWidget;

class QChartView;

namespace qelt::mainwindow {

// The month at a glance, a tab of the main window: six figure boxes, the newest customers
// and four charts. Read once when the tab opens; nothing refreshes it while it stays open.
class Tfrm_dashboard : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_dashboard(QWidget* parent = nullptr);

    core::TDadosDashboard Dados;
    QLabel* DBEditCompraAtual = nullptr;
    QLabel* DBEditCompraAnterior = nullptr;
    QLabel* DBEditVendaAtual = nullptr;
    QLabel* DBEditVendaAnterior = nullptr;
    QLabel* DBEditItensCad = nullptr;
    QLabel* DBEditItensNegativo = nullptr;
    QListWidget* ListaClientes = nullptr;
    QChartView* GraficoLine = nullptr;
    QChartView* GraficoPie = nullptr;
    QChartView* GraficoBarraVertical = nullptr;
    QChartView* GraficoBarraHorizontal = nullptr;

    // The text a figure box shows: money as currency, nothing for an empty period.
    static QString TextoValor(const QVariant& total);

private:
    void GeraDados();
    void MontaPagina();
};

} // namespace qelt::mainwindow
