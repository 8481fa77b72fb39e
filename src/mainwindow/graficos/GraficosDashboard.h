#pragma once
// The dashboard's four charts, drawn by a module of their own (libqelt_graficos) that the
// program opens the first time the dashboard opens: the chart library and the graphics
// libraries it brings are then not loaded at every start.
#include "core/ServicoDashboard.h"

class QChartView;
class QGridLayout;
class QWidget;

namespace qelt::mainwindow {

struct TGraficosDashboard {
    QChartView* Linha = nullptr;
    QChartView* Pizza = nullptr;
    QChartView* BarraVertical = nullptr;
    QChartView* BarraHorizontal = nullptr;
};

// Puts the charts of `dados` on `grade` of `pai`: the line chart beside the customers on
// row 1, the pie and both bar charts on row 2.
using TMontaGraficos = void (*)(const core::TDadosDashboard& dados, QWidget* pai, QGridLayout* grade,
                                TGraficosDashboard& graficos);

} // namespace qelt::mainwindow
