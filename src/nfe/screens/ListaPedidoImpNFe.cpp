/*
 * Searches closed sales, shows the items and payments of the current one, and lets the user mark
 * those to import. Filtra reads the period, search text and sort state into a filter, replaces
 * vendas_ with the result and rebuilds the grid from it; a title click changes the sort state and
 * then calls Filtra. Row numbers in the sales grid are indexes into vendas_, whose CHK field holds
 * the marks that the total and VendasMarcadas read. Nothing is imported here: after the dialog
 * closes, bImporta tells whether the user confirmed, and VendasMarcadas gives the codes.
 */
#include "nfe/screens/ListaPedidoImpNFe.h"

#include "dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::nfe {

namespace {

// The two arrays run in parallel: position 2 is titled "Data" and filled from DATA_EMISSAO. The
// same position is the grid column and the idx sent to the service as the filter's column, so a
// reordering must touch both arrays and the test for the date column in TituloClick.
const char* const kTitulosVendasNFe[] = {"X", "Número", "Data", "Clientes", "Caixa", "Vendedor", "Total"};
const char* const kColunasVendasNFe[] = {"CHK", "CODIGO", "DATA_EMISSAO", "RAZAO", "CONTA", "NOME", "TOTAL"};

// Formats by the variant's actual type: only QDate and double get a special form, so integers,
// date-times and text fall through to a trimmed toString.
QString textoCampoNFe(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::Double) return br::FormataReaisSemMilhar(v.toDouble());
    return v.toString().trimmed();
}

QTableWidget* gradeNFe(const QStringList& titulos, QWidget* pai) {
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// Resizes the grid to the rows given and puts a new item in each cell, so nothing of the earlier
// content remains. The order of `colunas` must match the titles the grid was created with.
void preencheNFe(QTableWidget* g, const std::vector<TLinhaNFe>& linhas, const QStringList& colunas) {
    g->setRowCount(int(linhas.size()));
    for (int l = 0; l < int(linhas.size()); ++l)
        for (int c = 0; c < int(colunas.size()); ++c)
            g->setItem(l, c, new QTableWidgetItem(textoCampoNFe(linhas[size_t(l)].V(colunas[c]))));
}

// The parts are percentages of `largura`, with integer division: 12 of a width of 805 gives 96.
// They need not add up to 100; the sales grid uses 91.
void largurasNFe(QTableWidget* g, std::initializer_list<int> partes, int largura) {
    int c = 0;
    for (int p : partes)
        g->setColumnWidth(c++, largura * p / 100);
}

} // namespace

// servico_ is built on notas_, so notas_ must stay declared before it in the class: members are
// initialised in declaration order, whatever this list says.
TfrmListaPedidoImpNFe::TfrmListaPedidoImpNFe(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), vOrdem(QStringLiteral(" ASC")), notas_(contexto_.Sessao()),
      servico_(contexto_.Sessao(), notas_) {
    setObjectName(QStringLiteral("frmListaPedidoImpNFe"));
    setWindowTitle(QStringLiteral("Lista Pedidos Importação NFe"));
    auto* l = new QVBoxLayout(this);
    auto* filtros = new QHBoxLayout;
    auto* gbPeriodo = new QGroupBox(QStringLiteral("Período"), this);
    auto* lp = new QHBoxLayout(gbPeriodo);
    const QDate hoje = contexto_.Relogio().Hoje();
    // Goes back to Monday, since dayOfWeek counts from Monday as 1: on a Wednesday (3) it adds -2
    // days, and on a Monday 0.
    edtDTini =
        new QLineEdit(hoje.addDays(1 - hoje.dayOfWeek()).toString(QStringLiteral("dd/MM/yyyy")), gbPeriodo);
    edtDTfim = new QLineEdit(hoje.toString(QStringLiteral("dd/MM/yyyy")), gbPeriodo);
    for (QLineEdit* e : {edtDTini, edtDTfim}) {
        // The mask fixes only the digit positions; it still lets through an incomplete date or one
        // such as 31/02, which is why Filtra checks both fields.
        e->setInputMask(QStringLiteral("99/99/0000;_"));
        lp->addWidget(e);
    }
    gbLocalizar = new QGroupBox(QStringLiteral("F5 | Localizar"), this);
    auto* ll = new QHBoxLayout(gbLocalizar);
    edtLoc = new QLineEdit(gbLocalizar);
    ll->addWidget(edtLoc);
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar"), this);
    filtros->addWidget(gbPeriodo);
    filtros->addWidget(gbLocalizar);
    filtros->addWidget(btnFiltrar);
    l->addLayout(filtros);

    pgcVendas = new QTabWidget(this);
    auto* tabVendas = new QWidget(pgcVendas);
    auto* lv = new QVBoxLayout(tabVendas);
    lDica = new QLabel(QStringLiteral(">>Duplo clique para selecionar."), tabVendas);
    ChckSeleciona = new QCheckBox(QStringLiteral("Selecionar todos"), tabVendas);
    QStringList titulos;
    for (const char* t : kTitulosVendasNFe)
        titulos << QString::fromUtf8(t);
    grdVendas = gradeNFe(titulos, tabVendas);
    grdVendas->setStyleSheet(QStringLiteral(
        "QTableWidget::item:selected { background-color: #C0C0C0; color: black; font-weight: bold; }"));
    lv->addWidget(lDica);
    lv->addWidget(ChckSeleciona);
    lv->addWidget(grdVendas);
    pgcVendas->addTab(tabVendas, QStringLiteral("Vendas"));
    grdItens = gradeNFe({QStringLiteral("Item"), QStringLiteral("Código"), QStringLiteral("Produto"),
                         QStringLiteral("Qtd"), QStringLiteral("Preço"), QStringLiteral("Valor Item"),
                         QStringLiteral("Desconto"), QStringLiteral("TOTAL")},
                        pgcVendas);
    pgcVendas->addTab(grdItens, QStringLiteral("Itens"));
    grdPagamentos =
        gradeNFe({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("VALOR")}, pgcVendas);
    pgcVendas->addTab(grdPagamentos, QStringLiteral("Forma de Pagamento"));
    l->addWidget(pgcVendas);

    auto* rodape = new QHBoxLayout;
    lTotalMarcadoAtual = new QLabel(QStringLiteral("0,00"), this);
    btnImportar = new QPushButton(QStringLiteral("F3\nImportar"), this);
    btnCancelar = new QPushButton(QStringLiteral("F4\nCancelar"), this);
    // With auto-default off, Enter on a focused button does not press it but reaches
    // keyPressEvent, which moves the focus on.
    for (QPushButton* b : {btnImportar, btnCancelar})
        b->setAutoDefault(false);
    btnFiltrar->setAutoDefault(false);
    rodape->addWidget(lTotalMarcadoAtual);
    rodape->addStretch();
    rodape->addWidget(btnImportar);
    rodape->addWidget(btnCancelar);
    l->addLayout(rodape);

    connect(btnFiltrar, &QPushButton::clicked, this, &TfrmListaPedidoImpNFe::Filtra);
    connect(grdVendas->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmListaPedidoImpNFe::TituloClick);
    connect(grdVendas, &QTableWidget::cellDoubleClicked, this, &TfrmListaPedidoImpNFe::grdVendasDblClick);
    connect(grdVendas, &QTableWidget::currentCellChanged, this, &TfrmListaPedidoImpNFe::vendaAtual);
    // `clicked` fires for the user's action and not for a setChecked in code, so changing the box
    // from code would not re-mark the sales.
    connect(ChckSeleciona, &QCheckBox::clicked, this, &TfrmListaPedidoImpNFe::ChckSelecionaClick);
    // bImporta is set before accept, so it is already right when the opener regains control.
    connect(btnImportar, &QPushButton::clicked, this, [this] {
        bImporta = true;
        accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        bImporta = false;
        reject();
    });
}

// Column widths are set here because they are shares of the tab's width, which is not laid out
// during construction. Clearing bImporta keeps a confirmation from an earlier showing from
// counting when this one is closed with Esc or the window button. No search runs here; the grid
// waits for the filter button or a title click.
void TfrmListaPedidoImpNFe::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pgcVendas->setCurrentIndex(0);
    gbLocalizar->show();
    bImporta = false;
    const int w = pgcVendas->width();
    largurasNFe(grdVendas, {5, 10, 12, 30, 13, 13, 8}, w);
    largurasNFe(grdItens, {5, 5, 40, 8, 8, 8, 8, 8}, w);
    largurasNFe(grdPagamentos, {5, 60, 25}, w);
}

// Runs the search in steps that protect the current list: both dates are checked before the query,
// and vendas_ is assigned only when the service returns, so an invalid date or an exception leaves
// grid and marks untouched.
void TfrmListaPedidoImpNFe::Filtra() {
    TFiltroVendasNFe f;
    const QString ini = edtDTini->text(), fim = edtDTfim->text();
    f.Inicio = QDate::fromString(ini, QStringLiteral("dd/MM/yyyy"));
    f.Fim = QDate::fromString(fim, QStringLiteral("dd/MM/yyyy"));
    // the list keeps what it showed
    for (const QString& t : {ini, fim})
        if (!QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid()) {
            ui::ShowError(QStringLiteral("'%1' não é uma data válida").arg(t));
            return;
        }
    f.Coluna = idx;
    f.Texto = edtLoc->text();
    f.Descendente = vOrdem == QLatin1String(" DESC");
    try {
        vendas_ = servico_.Vendas(f);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    QStringList colunas;
    for (const char* c : kColunasVendasNFe)
        colunas << QString::fromLatin1(c);
    // Keeps the grid from announcing cell changes until the method ends; otherwise vendaAtual
    // could query details while rows are half rebuilt. Its signal being silenced, vendaAtual is
    // called by hand at the end, which also clears the detail grids when no sale was found.
    const QSignalBlocker b(grdVendas);
    preencheNFe(grdVendas, vendas_, colunas);
    // Each loaded sale starts unmarked, so a new search, including one caused by sorting, discards
    // the earlier marks.
    for (int i = 0; i < int(vendas_.size()); ++i)
        marca(i, false);
    pintaVendas();
    somaMarcados();
    if (!vendas_.empty()) grdVendas->setCurrentCell(0, 1);
    vendaAtual();
}

// Picks the column to sort and search by. Clicking the current column flips the direction, another
// one starts ascending: "Data" once gives ASC, twice DESC. The check column cannot be sorted by
// and counts as "Número".
void TfrmListaPedidoImpNFe::TituloClick(int coluna) {
    // The text was typed for the previous column and would filter the new one wrongly.
    edtLoc->clear();
    const int nova = coluna == 0 ? 1 : coluna;
    if (nova == idx)
        vOrdem = vOrdem == QLatin1String(" ASC") ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    else
        vOrdem = QStringLiteral(" ASC");
    idx = nova;
    // Titles are rebuilt from the constant array instead of edited, so the ">>" marker does not
    // pile up and leaves the column that had it.
    for (int c = 0; c < grdVendas->columnCount(); ++c) {
        auto* h = new QTableWidgetItem((c == idx ? QStringLiteral(">>") : QString()) +
                                       QString::fromUtf8(kTitulosVendasNFe[c]));
        QFont f = h->font();
        f.setBold(c == idx);
        h->setFont(f);
        grdVendas->setHorizontalHeaderItem(c, h);
    }
    gbLocalizar->setTitle(QStringLiteral("F5 | Localizar <<") + grdVendas->horizontalHeaderItem(idx)->text() +
                          QStringLiteral(">>"));
    edtLoc->setFixedWidth(grdVendas->columnWidth(idx) + 50);
    // Column 2 is the date, which the period fields already filter, so the text search is hidden
    // and the focus goes to the start date.
    if (idx == 2) {
        gbLocalizar->hide();
        edtDTini->setFocus();
    } else {
        gbLocalizar->show();
        edtLoc->setFocus();
    }
    Filtra();
}

// Changes the record and its cell together, so `linha` must be valid in both. The text is blanked
// because preencheNFe wrote the CHK value there, and leaving out the user-checkable flag stops Qt
// from toggling the box without updating the record.
void TfrmListaPedidoImpNFe::marca(int linha, bool marcado) {
    vendas_[size_t(linha)].Set("CHK", marcado ? QStringLiteral("S") : QStringLiteral("N"));
    QTableWidgetItem* it = grdVendas->item(linha, 0);
    it->setText(QString());
    it->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

// Adds up from zero at each call instead of adjusting the old total, so callers may change several
// marks first and call it once.
void TfrmListaPedidoImpNFe::somaMarcados() {
    vTotalMarcadoAtual = 0;
    for (const auto& v : vendas_)
        if (v.S("CHK") == "S") vTotalMarcadoAtual += v.N("TOTAL");
    lTotalMarcadoAtual->setText(br::FormataReaisSemMilhar(vTotalMarcadoAtual));
}

// Even rows get a light tint and odd rows white. It touches cells directly, so it must run after
// the grid is filled.
void TfrmListaPedidoImpNFe::pintaVendas() {
    for (int l = 0; l < grdVendas->rowCount(); ++l)
        for (int c = 0; c < grdVendas->columnCount(); ++c)
            grdVendas->item(l, c)->setBackground(l % 2 == 0 ? QColor(0xE7, 0xEC, 0xF1) : QColor(Qt::white));
}

// The first press of the double click has already made the row current, so the row comes from the
// grid; the range check covers a grid with no current row, where it is -1.
void TfrmListaPedidoImpNFe::grdVendasDblClick() {
    const int l = grdVendas->currentRow();
    if (l < 0 || l >= int(vendas_.size())) return;
    marca(l, vendas_[size_t(l)].S("CHK") != "S");
    somaMarcados();
}

// Applies the box's state to all loaded sales, overriding marks made one by one, then puts the
// current row back.
void TfrmListaPedidoImpNFe::ChckSelecionaClick() {
    const int atual = grdVendas->currentRow();
    for (int i = 0; i < int(vendas_.size()); ++i)
        marca(i, ChckSeleciona->isChecked());
    somaMarcados();
    if (atual >= 0) grdVendas->setCurrentCell(atual, grdVendas->currentColumn());
}

// Runs when the current cell changes and at the end of Filtra. With no current sale the row is -1
// and both detail grids are emptied; otherwise the sale's code drives the two queries.
void TfrmListaPedidoImpNFe::vendaAtual() {
    const int l = grdVendas->currentRow();
    if (l < 0 || l >= int(vendas_.size())) {
        grdItens->setRowCount(0);
        grdPagamentos->setRowCount(0);
        return;
    }
    const int venda = vendas_[size_t(l)].I("CODIGO");
    try {
        preencheNFe(grdItens, servico_.ItensVenda(venda),
                    {"ITEM", "ID_PRODUTO", "PRODUTO", "QTD", "PRECO", "VALOR_ITEM", "VDESCONTO", "TOTAL"});
        preencheNFe(grdPagamentos, servico_.PagamentosVenda(venda), {"ID_FORMA", "DESCRICAO", "VALOR"});
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
}

// Cancelling does not clear the marks, so the caller must look at bImporta before using this list.
std::vector<int> TfrmListaPedidoImpNFe::VendasMarcadas() const {
    std::vector<int> r;
    for (const auto& v : vendas_)
        if (v.S("CHK") == "S") r.push_back(v.I("CODIGO"));
    return r;
}

// The function keys go through click(), so they follow the same path as the mouse and do nothing
// while a button is disabled. Enter acts like Tab and does not close the dialog.
void TfrmListaPedidoImpNFe::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F3:
        btnImportar->click();
        return;
    case Qt::Key_F4:
        btnCancelar->click();
        return;
    case Qt::Key_F5:
        edtLoc->setFocus();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace qelt::nfe
