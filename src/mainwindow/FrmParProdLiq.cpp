/*
 * Shows profit per product for a period in a two-line grid with a totals row, and prints the same
 * figures. The filter button and the print command both go through filtra, which asks the sales
 * report service for the items, sums them per product and fills the grid, the in-memory dataset
 * frxDBFPG and the totals row. Printing then hands that dataset to the report template. The six
 * money values travel by position, so field names, value list, grid headers and totals colours
 * share one order.
 */
#include "mainwindow/FrmParProdLiq.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::mainwindow {

namespace {

// The flags leave out ItemIsEditable. The item is created without an owner; the table that
// receives it through setItem takes it over and deletes it. Vertical centring is added here, so
// callers pass just the horizontal side.
QTableWidgetItem* CelulaLucro(const QString& texto, Qt::Alignment alinhamento = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alinhamento | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Works from the session's date: with 17 March it gives 1 March of the same year.
QDate InicioDoMesLucro() {
    const QDate hoje = core::SessaoAtual().Hoje();
    return {hoje.year(), hoje.month(), 1};
}

// Dataset field names in the order in which Dinheiro returns the values. filtra pairs the two by
// index, so index 1 is SOMA_CUSTOS in both; a column added or moved here needs the same change
// there, in the headers and in the colours.
const char* const kColunasDinheiro[] = {"SOMA_TOTAL",     "SOMA_CUSTOS",    "SOMA_DESCONTOS",
                                        "SOMA_LUCROUNIT", "SOMA_VALORTAXA", "SOMALUCROLIQUIDO"};

// Turns the named sums into a list so that the same kind of loop serves a product's second line,
// its dataset row and the totals row. The list's size drives those loops, so it must not outgrow
// the names or the colours.
QVector<double> Dinheiro(const reports::TLucroProduto& p) {
    return {p.SOMA_TOTAL,     p.SOMA_CUSTOS,    p.SOMA_DESCONTOS,
            p.SOMA_LUCROUNIT, p.SOMA_VALORTAXA, p.SOMALUCROLIQUIDO};
}

} // namespace

TfrmParProdLiq::TfrmParProdLiq(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog),
      lblTitulo(new QLabel(QString::fromUtf8("Relatório de Lucratividade por Produtos"), this)),
      lblSubtitulo(new QLabel(
          QString::fromUtf8(
              "Nessa tela o sistema subtrai as taxas da forma de pagamento e os custos da mercadoria."),
          this)),
      MaskInicio(new QDateEdit(this)), MaskFim(new QDateEdit(this)),
      btnFiltro(new QPushButton(QStringLiteral("Filtrar"), this)),
      btnImp(new QPushButton(QStringLiteral("F4 | Imprimir"), this)),
      bbSair(new QPushButton(QStringLiteral("Esc | Sair"), this)),
      btnFechar(new QPushButton(QStringLiteral("X"), this)), grdDiario(new QTableWidget(0, 6, this)),
      grdDiarioTotal(new QTableWidget(1, 6, this)) {
    setWindowTitle(QString::fromUtf8("Parâmetros - Lucratividade por Produtos"));
    setObjectName(QStringLiteral("frmParProdLiq"));
    resize(900, 560);

    auto* faixa = new QWidget(this);
    faixa->setStyleSheet(QStringLiteral("background-color: #2d2d30; color: #FFFFFF;"));
    auto* faixaLayout = new QHBoxLayout(faixa);
    auto* textos = new QVBoxLayout;
    lblTitulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    textos->addWidget(lblTitulo);
    textos->addWidget(lblSubtitulo);
    faixaLayout->addLayout(textos);
    faixaLayout->addStretch();
    faixaLayout->addWidget(btnFechar);

    auto* filtro = new QGroupBox(QStringLiteral("Filtro"), this);
    auto* filtroLayout = new QHBoxLayout(filtro);
    for (QDateEdit* d : {MaskInicio, MaskFim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    filtroLayout->addWidget(new QLabel(QString::fromUtf8("Data início:"), filtro));
    filtroLayout->addWidget(MaskInicio);
    filtroLayout->addWidget(new QLabel(QStringLiteral("Data fim:"), filtro));
    filtroLayout->addWidget(MaskFim);
    filtroLayout->addWidget(btnFiltro);
    filtroLayout->addStretch();

    // first line of a record: code, description, quantity; second: the six sums
    grdDiario->setHorizontalHeaderLabels(
        {QString::fromUtf8("Código\nTotal bruto"), QString::fromUtf8("Descrição do produto\nTotal Custos"),
         QStringLiteral("\nTotal descontos"), QStringLiteral("\nTotal lucro"),
         QStringLiteral("\nTotal taxas"), QStringLiteral("Quantidade\nTotal liquido")});
    grdDiarioTotal->setHorizontalHeaderLabels(
        {QStringLiteral("Total Bruto"), QStringLiteral("Total Custos"), QStringLiteral("Total Descontos"),
         QStringLiteral("Total Lucro"), QStringLiteral("Total Taxas"), QStringLiteral("Total Liquido")});
    for (QTableWidget* g : {grdDiario, grdDiarioTotal}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Sorting moves table rows one by one and would tear the two lines of a product apart.
        g->setSortingEnabled(false);
        g->horizontalHeader()->setSectionsMovable(false);
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        g->verticalHeader()->setVisible(false);
    }
    // Leaves 30 pixels below the header for the single totals row.
    grdDiarioTotal->setFixedHeight(grdDiarioTotal->horizontalHeader()->sizeHint().height() + 30);

    btnImp->setVisible(false);
    // F4 calls btnImpClick directly and not through the button, so this state does not block
    // printing.
    btnImp->setEnabled(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImp);
    botoes->addWidget(bbSair);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(faixa);
    layout->addWidget(filtro);
    layout->addWidget(grdDiario, 1);
    layout->addWidget(grdDiarioTotal);
    layout->addLayout(botoes);

    // QDialog makes its push buttons auto-default, and Enter in a date field would then press one
    // of them.
    for (QPushButton* b : {btnFiltro, btnImp, bbSair, btnFechar})
        b->setAutoDefault(false);
    connect(btnFiltro, &QPushButton::clicked, this, [this] { btnFiltroClick(); });
    connect(btnImp, &QPushButton::clicked, this, [this] { btnImpClick(); });
    ui::InstalaTeclasDeRelatorio(*this, [this] { btnImpClick(); }); // F4 on a combo prints too
    connect(bbSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);

    // filtra looks these fields up by name when it writes a row, so the names here and there must
    // agree.
    frxDBFPG.AddField(QStringLiteral("CODIGO"), QMetaType::fromType<int>());
    frxDBFPG.AddField(QStringLiteral("DESCRICAO"), QMetaType::fromType<QString>());
    frxDBFPG.AddField(QStringLiteral("TOTAL_QTD"), QMetaType::fromType<double>());
    for (const char* c : kColunasDinheiro)
        frxDBFPG.AddField(QString::fromLatin1(c), QMetaType::fromType<double>());
    frxDBFPG.CreateDataSet();
    MaskInicio->setDate(InicioDoMesLucro());
}

void TfrmParProdLiq::showEvent(QShowEvent* e) {
    // Both dates go back to the current month on each show event, so a period typed earlier does
    // not survive hiding and showing the screen.
    MaskInicio->setDate(InicioDoMesLucro());
    MaskFim->setDate(core::SessaoAtual().Hoje());
    if (core::Dados) {
        core::Dados->GetComponentes();
    }
    QDialog::showEvent(e);
}

void TfrmParProdLiq::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (e->key() == Qt::Key_F4) {
        btnImpClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Reads the period afresh each time and rebuilds everything shown from it. The order counts: the
// totals are computed from the per-product sums, not from the single items, so qryDiario must be
// filled first.
void TfrmParProdLiq::filtra() {
    const reports::TServicoRelatoriosVendas servico(core::SessaoAtual());
    qryDiario =
        reports::TServicoRelatoriosVendas::SomaLucro(servico.ItensLucro(MaskInicio->date(), MaskFim->date()));
    qryDiarioTotal = reports::TServicoRelatoriosVendas::TotalLucro(qryDiario);

    // Emptied before the loop appends, or a second filter would print the earlier period's rows as
    // well.
    frxDBFPG.EmptyDataSet();
    // Going through zero rows drops the old items, so no cell of a longer earlier result stays
    // behind.
    grdDiario->setRowCount(0);
    grdDiario->setRowCount(qryDiario.size() * 2);
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (int i = 0; i < qryDiario.size(); ++i) {
        const reports::TLucroProduto& p = qryDiario[i];
        // Product i takes table rows 2i and 2i+1: the third product (i = 2) has its code on row 4
        // and its sums on row 5.
        const int linha = i * 2;
        grdDiario->setItem(linha, 0, CelulaLucro(QString::number(p.CODIGO)));
        grdDiario->setItem(linha, 1, CelulaLucro(p.DESCRICAO));
        // The description covers columns 1 to 4, which leaves column 5 of this line for the
        // quantity.
        grdDiario->setSpan(linha, 1, 1, 4);
        // Three decimals in Brazilian notation: 1234.5 shows as 1.234,500.
        grdDiario->setItem(linha, 5, CelulaLucro(br.toString(p.TOTAL_QTD, 'f', 3), Qt::AlignRight));
        const QVector<double> valores = Dinheiro(p);
        for (int c = 0; c < valores.size(); ++c)
            grdDiario->setItem(linha + 1, c, CelulaLucro(br::FormataMoeda(valores[c]), Qt::AlignRight));

        frxDBFPG.Append();
        frxDBFPG.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(p.CODIGO);
        frxDBFPG.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(p.DESCRICAO);
        frxDBFPG.FieldByName(QStringLiteral("TOTAL_QTD")).SetAsFloat(p.TOTAL_QTD);
        for (int c = 0; c < valores.size(); ++c)
            frxDBFPG.FieldByName(QString::fromLatin1(kColunasDinheiro[c])).SetAsFloat(valores[c]);
        frxDBFPG.Post();
    }
    // The appends leave the cursor on the last product; this puts it back on the first.
    frxDBFPG.First();

    static const char* const cores[] = {"blue", "maroon", "olive", "green", "red", "lime"};
    const QVector<double> totais = Dinheiro(qryDiarioTotal);
    for (int c = 0; c < totais.size(); ++c) {
        // a period without sales shows a totals row without values
        auto* item =
            CelulaLucro(qryDiario.isEmpty() ? QString() : br::FormataMoeda(totais[c]), Qt::AlignRight);
        item->setBackground(QColor(QString::fromLatin1(cores[c])));
        item->setForeground(Qt::white);
        QFont negrito = item->font();
        negrito.setBold(true);
        item->setFont(negrito);
        grdDiarioTotal->setItem(0, c, item);
    }
}

void TfrmParProdLiq::btnFiltroClick() {
    filtra();
}

void TfrmParProdLiq::btnImpClick() {
    // Filters again, so the printed rows follow the dates now on screen even when the filter
    // button was not pressed after changing them.
    filtra();
    // A new report object, so variables and datasets registered for an earlier print are not
    // carried over.
    frxReport = report::TRelatorio();
    frxReport.Variavel(QStringLiteral("PARAMETRO"), reports::TServicoRelatoriosVendas::ParametroLucro(
                                                        MaskInicio->date(), MaskFim->date()));
    if (core::Dados) frxReport.RegistrarDataSet(QStringLiteral("frxDBEmpresa"), core::Dados->qryEmpresa);
    frxReport.RegistrarDataSet(QStringLiteral("frxDBFPG"), frxDBFPG);
    // The variable and the datasets are registered before the template is loaded. On a failed load
    // nothing is shown or printed, but the grid already holds the new period.
    if (!frxReport.LoadFromFile(QStringLiteral("\\Relatorio\\RelVendasFpgT.fr3"))) {
        ui::ShowError(
            QStringLiteral("Modelo de relatório \"RelVendasFpgT.fr3\" não encontrado na pasta Relatorio do "
                           "programa."));
        return;
    }
    frxReport.ShowReport();
}

} // namespace qelt::mainwindow
