/*
 * Lists the frozen sales, shows the items of the current one and, on request, restores a sale
 * through TServicoImportacao. Showing the dialog calls Atualiza, which refills vendas_ and the
 * upper grid; a change of current cell calls mostraItens, which reads that sale's items. Row r of
 * the grid stands for vendas_[r], so the two are rebuilt together and the grid must not be sorted
 * or filtered on its own. btnVendaGravadaClick leaves its outcome in public fields, and
 * AbreRecCongelar copies them into a map once the modal loop ends.
 */
#include "pos/venda/screens/FrmRecCongelar.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

namespace {

QTableWidget* gradeCongelada(QWidget* pai, const QStringList& titulos) {
    auto* g = new QTableWidget(0, titulos.size(), pai);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// The grid takes ownership of the new item. numero only right-aligns the text, which arrives
// already formatted.
void celulaCongelada(QTableWidget* g, int r, int c, const QString& texto, bool numero = false) {
    auto* it = new QTableWidgetItem(texto);
    if (numero) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, c, it);
}

} // namespace

TfrmRecCongelar::TfrmRecCongelar(core::TContextoAplicacao& contexto, QWidget* parent, TVendaTela venda)
    : QDialog(parent), contexto_(contexto), venda_(std::move(venda)) {
    setObjectName(venda_.Novo ? "frmRecCongelar_N" : "frmRecCongelar");
    setWindowTitle(QStringLiteral("Importar"));
    auto* l = new QVBoxLayout(this);
    auto* pagina = new QGroupBox(QStringLiteral("Venda Gravada"), this);
    auto* pl = new QVBoxLayout(pagina);
    // Kept from the form as it was drawn: never shown, filters nothing.
    gbFiltro = new QGroupBox(QStringLiteral("Filtrar"), pagina);
    auto* fl = new QHBoxLayout(gbFiltro);
    for (const char* n : {"maskInicio", "maskFim", "edtCliente"}) {
        auto* e = new QLineEdit(gbFiltro);
        e->setObjectName(QLatin1String(n));
        fl->addWidget(e);
    }
    gbFiltro->hide();
    pl->addWidget(gbFiltro);
    pl->addWidget(new QLabel(
        QStringLiteral(
            "Só serão exibidos pedidos gravados na pesquisa - Pressione F5 para atualizar a lista."),
        pagina));
    grdVendas = gradeCongelada(pagina, {"Número", "Data", "Vendedor", "Total"});
    grdVendas->setColumnWidth(0, 82);
    grdVendas->setColumnWidth(1, 100);
    grdVendas->setColumnWidth(3, 180);
    // The grid holds the focus after showEvent, so its key presses pass through eventFilter first,
    // where F5 is picked out.
    grdVendas->installEventFilter(this);
    pl->addWidget(grdVendas, 1);
    gbItens = new QGroupBox(QStringLiteral("Itens do Pedido"), pagina);
    auto* il = new QVBoxLayout(gbItens);
    grdItens = gradeCongelada(
        gbItens, {"Ord", "Cód.", "Descrição", "Qtade.", "Valor", "Sub Total", "Desconto", "Total"});
    il->addWidget(grdItens);
    pl->addWidget(gbItens, 1);
    auto* botoes = new QHBoxLayout;
    btnVendaGravada = new QPushButton(QStringLiteral("F6 | Importar"), pagina);
    btnVendaGravada->setObjectName("btnVendaGravada");
    btnFiltrar = new QPushButton(QStringLiteral("F5 |  Atualizar"), pagina);
    btnFiltrar->setObjectName("btnFiltrar");
    for (QPushButton* b : {btnVendaGravada, btnFiltrar}) {
        // A focused auto-default button takes Enter as its own click. With this off, Enter is left
        // for keyPressEvent, which imports.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    pl->addLayout(botoes);
    l->addWidget(pagina);
    connect(btnFiltrar, &QPushButton::clicked, this, [this] { Atualiza(); });
    connect(btnVendaGravada, &QPushButton::clicked, this, [this] { btnVendaGravadaClick(); });
    connect(grdVendas, &QTableWidget::currentCellChanged, this, [this] { mostraItens(); });
}

void TfrmRecCongelar::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (Dados) {
        Dados->GetComponentes();
    }
    Atualiza();
    grdVendas->setFocus();
}

// Replaces the whole list and puts the selection back on the first row, whatever was selected
// before. A failed read clears vendas_, so both grids end up blank rather than offering sales from
// an earlier read.
void TfrmRecCongelar::Atualiza() {
    try {
        vendas_ = TServicoImportacao(contexto_.Sessao()).VendasCongeladas();
    } catch (const Exception& x) {
        vendas_.clear();
        ui::ShowError(x.Message());
    }
    // Holds back currentCellChanged until the function returns. Otherwise filling the rows and
    // setting the current cell would each be able to trigger mostraItens and its query; the single
    // call at the end does that once.
    const QSignalBlocker b(grdVendas);
    grdVendas->setRowCount(0);
    for (const TLinhaImportacao& v : vendas_) {
        const int r = grdVendas->rowCount();
        grdVendas->insertRow(r);
        celulaCongelada(grdVendas, r, 0, QString::number(v.Codigo));
        celulaCongelada(grdVendas, r, 1, v.Data.toString(QStringLiteral("dd/MM/yyyy")));
        celulaCongelada(grdVendas, r, 2, v.Vendedor);
        celulaCongelada(grdVendas, r, 3, br::FormataReais(v.Total), true);
    }
    if (!vendas_.isEmpty()) grdVendas->setCurrentCell(0, 0);
    mostraItens();
}

void TfrmRecCongelar::mostraItens() {
    // Emptied before the early exits below, so items of another sale do not linger when no row is
    // current or the read fails.
    grdItens->setRowCount(0);
    const int r = grdVendas->currentRow();
    if (vendas_.isEmpty() || r < 0 || r >= vendas_.size()) return;
    QList<TItemCongelado> itens;
    try {
        itens = TServicoImportacao(contexto_.Sessao()).ItensCongelados(vendas_[r].Codigo);
    } catch (const Exception& x) {
        ui::ShowError(x.Message());
        return;
    }
    for (const TItemCongelado& i : itens) {
        const int n = grdItens->rowCount();
        grdItens->insertRow(n);
        celulaCongelada(grdItens, n, 0, QString::number(i.Item));
        celulaCongelada(grdItens, n, 1, QString::number(i.Produto));
        celulaCongelada(grdItens, n, 2, i.Descricao);
        int c = 3;
        // The order of this list must follow the column titles: c starts at 3, so Qtd lands under
        // "Qtade.", Preco under "Valor" and so on up to Total in column 7.
        for (double v : {i.Qtd, i.Preco, i.ValorItem, i.Desconto, i.Total})
            celulaCongelada(grdItens, n, c++, br::FormataReais(v), true);
    }
}

void TfrmRecCongelar::btnVendaGravadaClick() {
    const int r = grdVendas->currentRow();
    if (vendas_.isEmpty()) return;
    // Falls back to the first sale when no row is current: with three sales, row 2 takes
    // vendas_[2], while row -1 takes vendas_[0]. The empty list has already been ruled out, so
    // index 0 exists.
    const TLinhaImportacao v = vendas_[r >= 0 && r < vendas_.size() ? r : 0];
    try {
        const QString tela =
            TServicoImportacao(contexto_.Sessao())
                .RecuperaVenda(v.Codigo, v.Situacao, {Dados ? Dados->idCaixa : 0, Dados ? Dados->Lote : 0});
        // Reached only if RecuperaVenda did not throw, so a failed attempt leaves the result
        // fields as they were.
        VendaRecuperada = v.Codigo;
        Exibe = tela == venda_.Tela;
    } catch (const Exception& x) {
        // The dialog stays open after a failure, with the list read again before the message
        // appears, so the next choice is made from fresh rows.
        Atualiza();
        ui::ShowError(x.Message());
        return;
    }
    ui::ShowMessage(QStringLiteral("Importação realizada com sucesso!"));
    Recuperou = true;
    accept();
}

bool TfrmRecCongelar::eventFilter(QObject* o, QEvent* e) {
    if (o == grdVendas && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F5) {
        Atualiza();
        // Returning true ends the handling of the key here; the grid does not see it as well.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmRecCongelar::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F9:
        Atualiza();
        return;
    case Qt::Key_F6: // as its button says
    case Qt::Key_Return:
    case Qt::Key_Enter:
        btnVendaGravadaClick();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

TAbreTelaVenda AbreRecCongelar(bool novo) {
    // novo is captured by value because the returned function is kept and run long after this call
    // has ended.
    return [novo](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap& e) {
        TfrmRecCongelar d(contexto, dono, {0, e.value("Tela", TelaVendaAtual()).toString(), novo});
        d.Recuperou = false;
        ui::ExecModal(d);
        // Read while d still exists. After a cancel this gives Recuperou false, Venda 0 and Exibe
        // false, since those fields change only on a successful restore.
        return QVariantMap{{"Recuperou", d.Recuperou}, {"Venda", d.VendaRecuperada}, {"Exibe", d.Exibe}};
    };
}

} // namespace qelt::pos
