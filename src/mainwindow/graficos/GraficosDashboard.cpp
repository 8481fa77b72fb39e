/*
 * Draws the dashboard's line, pie and two bar charts from figures already gathered in `d`. The
 * exported function at the end has helpers turn lists of label and value into Qt series, puts
 * these in a chart, wraps the chart in a view and writes the view to `g`. Each view then goes into
 * a frame on the caller's grid. Ownership passes along the same path: chart to view, view to
 * frame, frame to `pai`, so nothing here is deleted by hand.
 */
#include "mainwindow/graficos/GraficosDashboard.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGridLayout>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QLocale>
#include <QPieSeries>
#include <QVBoxLayout>
#include <QValueAxis>

namespace qelt::mainwindow {

namespace {

const QColor kCorSerie1(253, 202, 0);
const QColor kCorSerie2(57, 57, 57);
const QColor kFundoGrafico(0x11, 0x11, 0x11);

QChartView* VistaGrafico(QWidget* pai, QChart* grafico, const QString& nome, bool fundoEscuro) {
    // the axes' amounts with a decimal comma: the chart's own labels are C-locale
    grafico->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The locale reaches the axis labels only with this flag on; 0.5 is then shown as 0,5.
    grafico->setLocalizeNumbers(true);
    if (fundoEscuro) {
        grafico->setBackgroundBrush(kFundoGrafico);
        grafico->legend()->setLabelColor(Qt::white);
    }
    auto* vista = new QChartView(grafico, pai);
    vista->setObjectName(nome);
    vista->setRenderHint(QPainter::Antialiasing);
    return vista;
}

void PintaSerie(QBarSet* s, const QColor& cor) {
    s->setColor(cor);
    s->setBorderColor(cor);
}
// Two bar sets over the labels of both series, in the order they first appear.
QChart* GraficoBarras(QAbstractBarSeries* barras, const QString& titulo1,
                      const QVector<core::TPontoDashboard>& s1, const QString& titulo2,
                      const QVector<core::TPontoDashboard>& s2, bool horizontal) {
    // Order of first appearance, not sorted: series with labels 1, 3 and 2, 3 give 1, 3, 2.
    QStringList rotulos;
    for (const auto* s : {&s1, &s2})
        for (const auto& p : *s)
            if (!rotulos.contains(p.Rotulo)) rotulos << p.Rotulo;
    // Bars match categories by position alone, so each set must hold exactly one value per label,
    // in the order of `rotulos`.
    auto preenche = [&](const QString& titulo, const QVector<core::TPontoDashboard>& s, const QColor& cor) {
        auto* conjunto = new QBarSet(titulo);
        for (const QString& r : rotulos) {
            // A label missing from this series stays 0, and repeated labels are summed. With
            // labels 1, 3, 2, the points (1, 10), (3, 5), (3, 7) give 10, 12, 0.
            double v = 0;
            for (const auto& p : s)
                if (p.Rotulo == r) v += p.Valor;
            *conjunto << v;
        }
        PintaSerie(conjunto, cor);
        barras->append(conjunto);
    };
    preenche(titulo1, s1, kCorSerie1);
    preenche(titulo2, s2, kCorSerie2);
    auto* grafico = new QChart;
    grafico->addSeries(barras);
    auto* categorias = new QBarCategoryAxis;
    categorias->append(rotulos);
    categorias->setLabelsColor(Qt::white);
    auto* valores = new QValueAxis;
    valores->setLabelsColor(Qt::white);
    // Horizontal bars swap the sides: labels on the left, amounts at the bottom.
    grafico->addAxis(categorias, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    grafico->addAxis(valores, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    // An axis can be attached only when it and the series belong to the same chart, hence after
    // addSeries and addAxis.
    barras->attachAxis(categorias);
    barras->attachAxis(valores);
    return grafico;
}

// The label itself is the horizontal position, so it must be a number: "7" gives 7, while text
// that does not parse gives 0. Points are joined in the order received.
QLineSeries* SerieLinha(const QString& titulo, const QVector<core::TPontoDashboard>& pontos,
                        const QColor& cor) {
    auto* s = new QLineSeries;
    s->setName(titulo);
    for (const auto& p : pontos)
        s->append(p.Rotulo.toDouble(), p.Valor);
    s->setColor(cor);
    return s;
}

QPieSeries* SeriePizza(const QString& titulo, const QVector<core::TPontoDashboard>& pontos, const QColor& cor,
                       double furo, double tamanho) {
    auto* s = new QPieSeries;
    s->setName(titulo);
    for (const auto& p : pontos) {
        QPieSlice* fatia = s->append(p.Rotulo, p.Valor);
        // Slice and border share one colour, so the slices of a series merge into a single band
        // showing no divisions.
        fatia->setColor(cor);
        fatia->setBorderColor(cor);
    }
    // Qt counts pie angles clockwise from the top, so -90 to 90 is the upper half.
    s->setPieStartAngle(-90); // a half circle
    s->setPieEndAngle(90);
    s->setHoleSize(furo);
    s->setPieSize(tamanho);
    return s;
}

} // namespace

} // namespace qelt::mainwindow

// The module's one entry, opened by name.
extern "C" __attribute__((visibility("default"))) void
qelt_monta_graficos_dashboard(const qelt::core::TDadosDashboard& d, QWidget* pai, QGridLayout* grade,
                              qelt::mainwindow::TGraficosDashboard& g) {
    using namespace qelt::mainwindow;
    auto* linha = new QChart;
    linha->addSeries(SerieLinha(QString::fromUtf8("Vendas - Mês Atual"), d.VendaDiaAtual, kCorSerie1));
    linha->addSeries(SerieLinha(QString::fromUtf8("Vendas - Mês Anterior"), d.VendaDiaAnterior, kCorSerie2));
    // Builds the axes from the series already in the chart, so both must be added first.
    linha->createDefaultAxes();
    // the horizontal axis counts days of the month
    for (QAbstractAxis* eixo : linha->axes(Qt::Horizontal))
        if (auto* dias = qobject_cast<QValueAxis*>(eixo)) dias->setLabelFormat(QStringLiteral("%.0f"));
    g.Linha = VistaGrafico(pai, linha, QStringLiteral("GraficoLine"), true);
    g.Linha->setMinimumHeight(120);
    auto* caixaLinha = new QFrame(pai);
    caixaLinha->setProperty("classe", QStringLiteral("box graphic"));
    (new QVBoxLayout(caixaLinha))->addWidget(g.Linha);
    // Columns 4 to 11 of row 1; columns 0 to 3 are left to other content.
    grade->addWidget(caixaLinha, 1, 4, 1, 8);

    // row 3: pie, vertical bars, horizontal bars
    auto* pizza = new QChart;
    // Two concentric half pies: the inner one is solid up to 0.5 of the available size, the outer
    // one a ring from 0.55 to 0.9, which leaves a gap of 0.05 between them. Changing one size
    // means checking the other.
    pizza->addSeries(SeriePizza(QStringLiteral("Entradas"), d.EntradasHoje, kCorSerie1, 0, 0.5));
    pizza->addSeries(SeriePizza(QString::fromUtf8("Saídas"), d.SaidasHoje, kCorSerie2, 0.55, 0.9));
    pizza->legend()->hide();
    pizza->setTitle(QString::fromUtf8("Caixa Geral - Entrada/Saída de Hoje"));
    pizza->setTitleBrush(QColor(QStringLiteral("#a6a7aa")));
    QFont fonte = pizza->titleFont();
    fonte.setPixelSize(16);
    pizza->setTitleFont(fonte);
    pizza->setMargins(QMargins(10, 10, 10, 10));
    g.Pizza = VistaGrafico(pai, pizza, QStringLiteral("GraficoPie"), false);
    g.BarraVertical =
        VistaGrafico(pai,
                     GraficoBarras(new QBarSeries, QString::fromUtf8("Vendas - Mês Atual"), d.VendaDiaAtual,
                                   QString::fromUtf8("Vendas - Mês Anterior"), d.VendaDiaAnterior, false),
                     QStringLiteral("GraficoBarraVertical"), true);
    g.BarraHorizontal =
        VistaGrafico(pai,
                     GraficoBarras(new QHorizontalBarSeries, QString::fromUtf8("Contas a Receber"), d.Receber,
                                   QString::fromUtf8("Contas a Pagar"), d.Pagar, true),
                     QStringLiteral("GraficoBarraHorizontal"), true);
    // Each box spans 4 columns, so they start at 0, 4 and 8 and fill the same 12 columns that the
    // line chart's row reaches.
    int coluna = 0;
    for (QChartView* v : {g.Pizza, g.BarraVertical, g.BarraHorizontal}) {
        auto* caixa = new QFrame(pai);
        caixa->setProperty("classe", QStringLiteral("box"));
        (new QVBoxLayout(caixa))->addWidget(v);
        grade->addWidget(caixa, 2, coluna, 1, 4);
        coluna += 4;
    }
}
// The function is looked up by name, which carries no type. This stops the build if its signature
// drifts from the pointer type the caller uses.
static_assert(std::is_same_v<decltype(&qelt_monta_graficos_dashboard), qelt::mainwindow::TMontaGraficos>);
