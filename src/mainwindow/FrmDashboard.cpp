/*
 * Builds the dashboard page once, in the constructor: GeraDados reads the figures into Dados, then
 * MontaPagina lays them out on a grid of twelve columns. The figure boxes come from one helper
 * that hands back the label to fill. The charts live in a separate shared library, loaded at first
 * use and called through a function pointer, which receives the same data, page and grid. A
 * failure to read the data or to open that library leaves the constructor as an exception, so no
 * half-built page remains.
 */
#include "mainwindow/FrmDashboard.h"

#include "dados/SessaoDados.h"
#include "mainwindow/graficos/GraficosDashboard.h"
#include "platform/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLibrary>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>

namespace qelt::mainwindow {

namespace {

// The ~= selectors match one word of a space-separated property, so a frame whose classe is "box
// primary" takes both the box and the primary rules. The words must stay equal to those passed to
// CaixaFigura.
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
    // The style rules select on this property. It is set before the box is first styled; changing
    // it later would need the widget to be polished again.
    caixa->setProperty("classe", QString::fromLatin1(classe));
    auto* layout = new QVBoxLayout(caixa);
    auto* topo = new QLabel(titulo, caixa);
    topo->setProperty("classe", QStringLiteral("count_top"));
    topo->setProperty("icone", QString::fromLatin1(icone));
    // Handed back through the reference parameter, so the caller's member points at the label and
    // can set its text afterwards.
    figura = new QLabel(caixa);
    figura->setProperty("classe", QStringLiteral("count"));
    // The end of the icon class picks the arrow: "fa fa-angle-up" gives ▲, any other ending gives
    // ▼.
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

// The charts' module, beside the program (or where the build made it), opened once.
TMontaGraficos MontaGraficos() {
    // The static is initialised by the first call that succeeds. If the lambda throws, it stays
    // uninitialised and the next call searches the folders again.
    static const TMontaGraficos monta = [] {
        QString erro;
        for (const QString& pasta :
             {QCoreApplication::applicationDirPath(), QStringLiteral(QELT_MODULOS_DIR)}) {
            // The QLibrary object dies at the end of each pass, but its destructor does not unload
            // the library, so the returned pointer stays valid.
            QLibrary modulo(QDir(pasta).filePath(QStringLiteral("libqelt_graficos.so")));
            if (auto f = reinterpret_cast<TMontaGraficos>(modulo.resolve("qelt_monta_graficos_dashboard")))
                return f;
            // Overwritten on each pass, so the message reports the last folder tried.
            erro = modulo.errorString();
        }
        throw Exception(QString::fromUtf8("Não foi possível abrir os gráficos do painel: ") + erro);
    }();
    return monta;
}

} // namespace

Tfrm_dashboard::Tfrm_dashboard(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QString::fromUtf8("Painel Comercial"));
    setObjectName(QStringLiteral("frm_dashboard"));
    // Must come first: MontaPagina reads its texts, list and charts from Dados.
    GeraDados();
    MontaPagina();
}

// A null total converts to 0, and 1234.5 comes out as R$ 1.234,50.
QString Tfrm_dashboard::TextoValor(const QVariant& total) {
    // a month with no purchase shows R$ 0,00, not a blank card
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toCurrencyString(total.toDouble(), QStringLiteral("R$"));
}

void Tfrm_dashboard::GeraDados() {
    // The reference day is the session's Hoje(), not a clock read here.
    Dados = core::TServicoDashboard(core::SessaoAtual()).GeraDados(core::SessaoAtual().Hoje());
}

void Tfrm_dashboard::MontaPagina() {
    setStyleSheet(QString::fromLatin1(kEstilo));
    auto* grade = new QGridLayout(this);
    // Equal stretch makes the spans proportional: six boxes of 2 columns fill the 12, and the
    // customer list below takes 4, leaving 8 on its row.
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
    // The label pointers are null until the CaixaFigura calls above have set them, so the texts
    // can only go in from here on.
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
    TGraficosDashboard graficos;
    // The module gets the page and its grid to work on and returns the four chart views in
    // graficos, from which the members are copied.
    MontaGraficos()(Dados, this, grade, graficos);
    GraficoLine = graficos.Linha;
    GraficoPie = graficos.Pizza;
    GraficoBarraVertical = graficos.BarraVertical;
    GraficoBarraHorizontal = graficos.BarraHorizontal;
}

} // namespace qelt::mainwindow
