#include "mainwindow/FrmDashboard.h"

#include "core/dados/SessaoDados.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGridLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPieSeries>
#include <QVBoxLayout>
#include <QValueAxis>

namespace qelt::mainwindow {

namespace {

const QColor kCorSerie1(253, 202, 0);
const QColor kCorSerie2(57, 57, 57);
const QColor kFundoGrafico(0x11, 0x11, 0x11);

const char* const kEstilo =
    "Tfrm_dashboard, QWidget#pagina { background-color: #F8F8FA; color: #585858; }"
    "QFrame[classe~=\"box\"] { background-color: #FFFFFF; border-radius: 2px; padding: 0.75em; }"
    "QFrame[classe~=\"primary\"] { background-color: #393939; }"
    "QFrame[classe~=\"secundary\"] { background-color: #fdca00; }"
    "QFrame[classe~=\"primary\"] QLabel, QFrame[classe~=\"secundary\"] QLabel { color: #FFFFFF; }"
    "QLabel[classe=\"count\"] { font-size: 20px; }"
    "QListWidget[classe=\"list-group\"] { background-color: #FFFFFF; border-radius: 2px; }"
    "QListWidget[classe=\"list-group\"]::item { padding: 5%; }";

// A figure box: caption with its icon class, the figure, and the subtitle under an arrow.
QFrame* CaixaFigura(QWidget* pai, const char* classe, const char* icone, const QString& titulo,
                    QLabel*& figura, const char* seta, const QString& subtitulo) {
    auto* caixa = new QFrame(pai);
    caixa->setProperty("classe", QString::fromLatin1(classe));
    auto* layout = new QVBoxLayout(caixa);
    auto* topo = new QLabel(titulo, caixa);
    topo->setProperty("classe", QStringLiteral("count_top"));
    topo->setProperty("icone", QString::fromLatin1(icone));
    figura = new QLabel(caixa);
    figura->setProperty("classe", QStringLiteral("count"));
    auto* rodape =
        new QLabel(QString::fromUtf8(QByteArray(seta).endsWith("up") ? "▲ " : "▼ ") + subtitulo, caixa);
    rodape->setProperty("classe", QStringLiteral("count_bottom"));
    rodape->setProperty("icone", QString::fromLatin1(seta));
    for (QLabel* l : {topo, figura, rodape}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    return caixa;
}

QChartView* VistaGrafico(QWidget* pai, QChart* grafico, const QString& nome, bool fundoEscuro) {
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
    QStringList rotulos;
    for (const auto* s : {&s1, &s2})
        for (const auto& p : *s)
            if (!rotulos.contains(p.Rotulo)) rotulos << p.Rotulo;
    auto preenche = [&](const QString& titulo, const QVector<core::TPontoDashboard>& s, const QColor& cor) {
        auto* conjunto = new QBarSet(titulo);
        for (const QString& r : rotulos) {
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
    grafico->addAxis(categorias, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    grafico->addAxis(valores, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    barras->attachAxis(categorias);
    barras->attachAxis(valores);
    return grafico;
}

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
        fatia->setColor(cor);
        fatia->setBorderColor(cor);
    }
    s->setPieStartAngle(-90); // a half circle
    s->setPieEndAngle(90);
    s->setHoleSize(furo);
    s->setPieSize(tamanho);
    return s;
}

} // namespace

Tfrm_dashboard::Tfrm_dashboard(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("DashBoard"));
    setObjectName(QStringLiteral("frm_dashboard"));
    GeraDados();
    MontaPagina();
}

QString Tfrm_dashboard::TextoValor(const QVariant& total) {
    if (total.isNull()) return {};
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toCurrencyString(total.toDouble(), QStringLiteral("R$"));
}

void Tfrm_dashboard::GeraDados() {
    Dados = core::TServicoDashboard(core::SessaoAtual()).GeraDados(QDate::currentDate());
}

void Tfrm_dashboard::MontaPagina() {
    setStyleSheet(QString::fromLatin1(kEstilo));
    auto* grade = new QGridLayout(this);
    for (int c = 0; c < 12; ++c)
        grade->setColumnStretch(c, 1);

    // row 1: six boxes of two columns
    const QString atual = QString::fromUtf8("Mês Atual"), anterior = QString::fromUtf8("Mês Anterior");
    grade->addWidget(CaixaFigura(this, "box primary", "fa fa-shopping-cart", "Total de Compras",
                                 DBEditCompraAtual, "fa fa-angle-up", atual),
                     0, 0, 1, 2);
    grade->addWidget(CaixaFigura(this, "box secundary", "fa fa-shopping-cart", "Total de Compras",
                                 DBEditCompraAnterior, "fa fa-angle-down", anterior),
                     0, 2, 1, 2);
    grade->addWidget(CaixaFigura(this, "box primary", "fa fa-barcode", "Total de Vendas", DBEditVendaAtual,
                                 "fa fa-angle-up", atual),
                     0, 4, 1, 2);
    grade->addWidget(CaixaFigura(this, "box secundary", "fa fa-barcode", "Total de Vendas",
                                 DBEditVendaAnterior, "fa fa-angle-down", anterior),
                     0, 6, 1, 2);
    grade->addWidget(CaixaFigura(this, "box primary", "fa fa-archive", "Itens Cadastrados", DBEditItensCad,
                                 "fa fa-angle-up", QStringLiteral("Ativos")),
                     0, 8, 1, 2);
    grade->addWidget(CaixaFigura(this, "box secundary", "fa fa-exclamation-triangle", "Erros de Estoque",
                                 DBEditItensNegativo, "fa fa-angle-down", QStringLiteral("Estoque Negativo")),
                     0, 10, 1, 2);
    DBEditCompraAtual->setText(TextoValor(Dados.CompraAtual));
    DBEditCompraAnterior->setText(TextoValor(Dados.CompraAnterior));
    DBEditVendaAtual->setText(TextoValor(Dados.VendaAtual));
    DBEditVendaAnterior->setText(TextoValor(Dados.VendaAnterior));
    DBEditItensCad->setText(QString::number(Dados.ItensCadastrados) + QStringLiteral(" Produto(s)"));
    DBEditItensNegativo->setText(QString::number(Dados.ItensNegativos) + QStringLiteral(" Produto(s)"));

    // row 2: the newest customers, then the line chart
    ListaClientes = new QListWidget(this);
    ListaClientes->setProperty("classe", QStringLiteral("list-group"));
    ListaClientes->addItems(Dados.Clientes);
    grade->addWidget(ListaClientes, 1, 0, 1, 4);
    auto* linha = new QChart;
    linha->addSeries(SerieLinha(QString::fromUtf8("Vendas - Mês Atual"), Dados.VendaDiaAtual, kCorSerie1));
    linha->addSeries(
        SerieLinha(QString::fromUtf8("Vendas - Mês Anterior"), Dados.VendaDiaAnterior, kCorSerie2));
    linha->createDefaultAxes();
    GraficoLine = VistaGrafico(this, linha, QStringLiteral("GraficoLine"), true);
    GraficoLine->setMinimumHeight(120);
    auto* caixaLinha = new QFrame(this);
    caixaLinha->setProperty("classe", QStringLiteral("box graphic"));
    (new QVBoxLayout(caixaLinha))->addWidget(GraficoLine);
    grade->addWidget(caixaLinha, 1, 4, 1, 8);

    // row 3: pie, vertical bars, horizontal bars
    auto* pizza = new QChart;
    pizza->addSeries(SeriePizza(QStringLiteral("Entradas"), Dados.EntradasHoje, kCorSerie1, 0, 0.5));
    pizza->addSeries(SeriePizza(QString::fromUtf8("Saídas"), Dados.SaidasHoje, kCorSerie2, 0.55, 0.9));
    pizza->legend()->hide();
    pizza->setTitle(QString::fromUtf8("Caixa Geral - Entrada/Saída de Hoje"));
    pizza->setTitleBrush(QColor(QStringLiteral("#a6a7aa")));
    QFont fonte = pizza->titleFont();
    fonte.setPixelSize(16);
    pizza->setTitleFont(fonte);
    pizza->setMargins(QMargins(10, 10, 10, 10));
    GraficoPie = VistaGrafico(this, pizza, QStringLiteral("GraficoPie"), false);
    GraficoBarraVertical = VistaGrafico(
        this,
        GraficoBarras(new QBarSeries, QString::fromUtf8("Vendas - Mês Atual"), Dados.VendaDiaAtual,
                      QString::fromUtf8("Vendas - Mês Anterior"), Dados.VendaDiaAnterior, false),
        QStringLiteral("GraficoBarraVertical"), true);
    GraficoBarraHorizontal =
        VistaGrafico(this,
                     GraficoBarras(new QHorizontalBarSeries, QString::fromUtf8("Contas á Receber"),
                                   Dados.Receber, QString::fromUtf8("Contas á Pagar"), Dados.Pagar, true),
                     QStringLiteral("GraficoBarraHorizontal"), true);
    int coluna = 0;
    for (QChartView* v : {GraficoPie, GraficoBarraVertical, GraficoBarraHorizontal}) {
        auto* caixa = new QFrame(this);
        caixa->setProperty("classe", QStringLiteral("box"));
        (new QVBoxLayout(caixa))->addWidget(v);
        grade->addWidget(caixa, 2, coluna, 1, 4);
        coluna += 4;
    }
}

} // namespace qelt::mainwindow
