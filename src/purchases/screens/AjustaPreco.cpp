/*
 * Lets the user edit product prices directly in a grid and stores them one row at a time. The
 * records in linhas_ follow the grid's row order and the cells are a formatted view of them: an
 * edit is parsed into the record, dependent prices are recalculated and the row is drawn again. At
 * most one row, editada_, holds unsaved edits, and leaving it, searching, changing the search
 * column or closing goes through GravaLinha first. If the service refuses the row, the action is
 * dropped and the cursor goes back to it.
 */
#include "purchases/screens/AjustaPreco.h"

#include "core/ContextoAplicacao.h"
#include "dados/Dados.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"
#include "purchases/Tabelas.h"
#include "purchases/screens/TelaLista.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

namespace {

// What the search box looks in, said in the box itself: the code takes digits only.
QString DicaBusca(int coluna) {
    switch (coluna) {
    case cplCodigo:
        return QString::fromUtf8("Busca pelo código (só números); clique no título de outra coluna para "
                                 "buscar por ela");
    case cplReferencia:
        return QString::fromUtf8("Busca pela referência");
    case cplCodBarra:
        return QString::fromUtf8("Busca pelo código de barras");
    case cplDescricao:
        return QString::fromUtf8("Busca pela descrição");
    default:
        return QString::fromUtf8("Clique no título de uma coluna para buscar por ela");
    }
}

} // namespace

namespace {

// Grid positions, in the same order as kTitulosPreco and the textos array in mostraLinha; the
// three have to change together. A header click also stores one of the first four directly as the
// search column, so these must agree with the cpl constants.
enum {
    cCodigo,
    cReferencia,
    cCodBarra,
    cDescricao,
    cPrCompra,
    cPercCusto,
    cPrCusto,
    cMargem,
    cPrVenda,
    cColunas
};
const char* const kTitulosPreco[] = {"Código",  "Referência", "Cód. Barras", "Descrição", "Pr.Compra",
                                     "% Custo", "Pr. Custo",  "Margem",      "Pr.Venda"};
// the titles a search-column click resets
const char* const kTitulosPesquisaPreco[] = {"Código", "Referência", "Cód.Barras", "Descrição"};

} // namespace

TFrmAjustaPreco::TFrmAjustaPreco(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(contexto.Sessao()) {
    setObjectName(QStringLiteral("FrmAjustaPreco"));
    setWindowTitle(QString::fromUtf8("Qelt ERP - Ajusta Preço"));
    auto* l = new QVBoxLayout(this);
    lblNota = new QLabel(
        QStringLiteral("Ajusta os valores de Preço de Custo e Preço de venda em lote. Basta editar os "
                       "valores direto na grade e clicar ENTER para ir no próximo item!"),
        this);
    lblNota->setWordWrap(true);
    l->addWidget(lblNota);
    grpLocalizar = new QGroupBox(QStringLiteral("F6 | Localizar "), this);
    auto* g = new QHBoxLayout(grpLocalizar);
    edtLocalizar = new QLineEdit(grpLocalizar);
    edtLocalizar->setObjectName(QStringLiteral("edtLocalizar"));
    edtLocalizar->setPlaceholderText(DicaBusca(coluna_));
    g->addWidget(edtLocalizar);
    l->addWidget(grpLocalizar);
    DBGrid1 = new QTableWidget(0, cColunas, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    QStringList titulos;
    for (const char* t : kTitulosPreco)
        titulos << QString::fromUtf8(t);
    DBGrid1->setHorizontalHeaderLabels(titulos);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    l->addWidget(DBGrid1, 1);
    resize(1000, 560);

    contexto_.UsaMenu(QStringLiteral("MnAjustaPreco"));
    core::Dados->Habilitacoes(QStringLiteral("MnAjustaPreco"), objectName());
    const auto sessao = contexto_.Sessao();
    // An empty Permite function counts as a refusal. Without the right the grid can still be
    // searched and read, but no cell opens for editing.
    if (!(sessao.Permite && sessao.Permite(QStringLiteral("EDITAR"))))
        DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(DBGrid1, &QTableWidget::cellChanged, this, &TFrmAjustaPreco::celulaAlterada);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int anterior, int) { linhaMudou(r, c, anterior); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFrmAjustaPreco::TituloClicado);
    // setText moves the cursor to the end, so its position is restored; otherwise typing in the
    // middle of the text would jump after each letter.
    connect(edtLocalizar, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtLocalizar->cursorPosition();
        edtLocalizar->setText(t.toUpper());
        edtLocalizar->setCursorPosition(pos);
    });
    connect(edtLocalizar, &QLineEdit::textChanged, this, [this] { Lista(); });
    // Both widgets get key presses before the dialog does, so Enter, the arrows and the digit
    // check have to be caught in an event filter.
    edtLocalizar->installEventFilter(this);
    DBGrid1->installEventFilter(this);
    Lista();
}

void TFrmAjustaPreco::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // One share per grid column, in column order; the nine add up to 100.
    ui::LargurasProporcionais(DBGrid1, {7, 10, 12, 31, 8, 8, 8, 8, 8}, width());
    edtLocalizar->setFocus();
}

void TFrmAjustaPreco::Lista() {
    // The pending row is stored before the list is replaced, because editada_ is an index into
    // linhas_ and would point at another product after the reload.
    if (!GravaLinha()) return;
    try {
        // If the query throws, the assignment does not happen and both the list and the grid keep
        // their previous rows.
        linhas_ = servico_.Lista(coluna_, edtLocalizar->text());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    // Filling the cells would emit cellChanged and be taken for typing; the blocker also keeps the
    // selection of the first row from reaching linhaMudou.
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->setRowCount(int(linhas_.size()));
    for (int r = 0; r < int(linhas_.size()); ++r)
        mostraLinha(r);
    if (!linhas_.isEmpty()) DBGrid1->setCurrentCell(0, cPrCompra);
}

void TFrmAjustaPreco::mostraLinha(int r) {
    // Needed here as well, since celulaAlterada calls this with the signals on. Inside Lista the
    // nested blocker restores the blocked state it found.
    const QSignalBlocker bloqueio(DBGrid1);
    const TPrecoLote& p = linhas_[r];
    // In column order. Despite the names, PR_CUSTO is what the grid shows as purchase price and
    // PR_CUSTO2 is the cost.
    const QString textos[] = {QString::number(p.CODIGO),
                              p.REFERENCIA,
                              p.CODBARRA,
                              p.DESCRICAO,
                              br::FormataReais(p.PR_CUSTO),
                              br::FormataReais(p.PERC_CUSTO),
                              br::FormataReais(p.PR_CUSTO2),
                              br::FormataReais(p.MARGEM),
                              br::FormataReais(p.PR_VENDA)};
    for (int c = 0; c < cColunas; ++c) {
        auto* item = new QTableWidgetItem(textos[c]);
        // The cost price is shown but not typed, like the identification columns; celulaAlterada
        // has no case for it.
        const bool editavel = c == cPrCompra || c == cPercCusto || c == cMargem || c == cPrVenda;
        if (!editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        if (c >= cPrCompra || c == cCodigo) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(r, c, item);
    }
}

void TFrmAjustaPreco::celulaAlterada(int r, int c) {
    if (r < 0 || r >= linhas_.size()) return;
    TPrecoLote& p = linhas_[r];
    // The first edit in a row makes it the pending one, after any other pending row has been
    // stored. The sale price is noted before the new value goes in: changing 10,00 to 12,00 leaves
    // 10,00 in vendaInicial_ for Grava to receive.
    if (editada_ != r) {
        if (!GravaLinha()) {
            mostraLinha(r); // the refused row is corrected first
            return;
        }
        editada_ = r;
        vendaInicial_ = p.PR_VENDA;
    }
    const double valor = LeNumero(DBGrid1->item(r, c)->text());
    switch (c) {
    case cPrCompra:
        p.PR_CUSTO = valor;
        break;
    case cPercCusto:
        p.PERC_CUSTO = valor;
        break;
    case cMargem:
        p.MARGEM = valor;
        break;
    case cPrVenda:
        p.PR_VENDA = valor;
        break;
    default:
        return;
    }
    // A typed sale price stays as typed, while the other three values trigger the recalculation.
    if (c != cPrVenda) TServicoAjustaPreco::Recalcula(p);
    // Drawing the whole row again puts the typed text into money format and shows the recalculated
    // values next to it.
    mostraLinha(r);
}

bool TFrmAjustaPreco::GravaLinha() {
    // No pending row, or an index outside the list, counts as success, so callers can go on
    // without checking first.
    if (editada_ < 0 || editada_ >= linhas_.size()) {
        editada_ = -1;
        return true;
    }
    try {
        servico_.Grava(linhas_[editada_], vendaInicial_);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        const int r = editada_;
        // setCurrentCell emits currentCellChanged at once; the flag makes linhaMudou ignore this
        // move instead of treating it as the user leaving a row.
        voltando_ = true;
        DBGrid1->setCurrentCell(r, cPrCompra);
        voltando_ = false;
        return false;
    }
    editada_ = -1;
    return true;
}

void TFrmAjustaPreco::linhaMudou(int linha, int, int anterior) {
    // Only leaving the row with edits stores it. With editada_ at 3, going from row 3 to 4 does;
    // moving between columns of row 3, or from row 7 to 8, does not.
    if (voltando_ || linha == anterior || anterior != editada_) return;
    GravaLinha();
}

void TFrmAjustaPreco::TituloClicado(int coluna) {
    if (!GravaLinha()) return;
    // A click on a price title selects no search column, as only the first four columns can be
    // searched.
    coluna_ = coluna >= cCodigo && coluna <= cDescricao ? coluna : cplNenhuma;
    if (coluna_ != cplNenhuma) {
        QStringList titulos;
        for (const char* t : kTitulosPesquisaPreco)
            titulos << QString::fromUtf8(t);
        // Clicking the fourth title gives ">>Descrição" in the header and "F6 | Localizar
        // <<Descrição>>" on the box, and the other three return to their plain titles.
        for (int c = 0; c < 4; ++c)
            DBGrid1->horizontalHeaderItem(c)->setText((c == coluna_ ? QStringLiteral(">>") : QString()) +
                                                      titulos[c]);
        grpLocalizar->setTitle(QStringLiteral("F6 | Localizar <<") + titulos[coluna_] + QStringLiteral(">>"));
    }
    edtLocalizar->setPlaceholderText(DicaBusca(coluna_));
    // Clearing the box would reload through textChanged; with the signal blocked there is one
    // reload, the call below, which also happens when the box was already empty.
    const QSignalBlocker bloqueio(edtLocalizar);
    edtLocalizar->clear();
    edtLocalizar->setFocus();
    Lista();
}

void TFrmAjustaPreco::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F6) {
        edtLocalizar->setFocus();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFrmAjustaPreco::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == edtLocalizar) {
        // Gives the arrow helper the key first, so the grid can be moved through while the focus
        // stays in the search box.
        if (ui::SetaNaGrade(DBGrid1, k)) return true;
        // the code column takes digits and the editing keys only
        if (coluna_ == cplCodigo && !k->text().isEmpty() && !k->text().at(0).isDigit() &&
            k->key() != Qt::Key_Backspace && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Return &&
            k->key() != Qt::Key_Enter && k->key() != Qt::Key_Escape)
            return true;
    } else if (o == DBGrid1 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        // next cell, then the next row's first price
        const int r = DBGrid1->currentRow(), c = DBGrid1->currentColumn();
        // Enter on Pr.Compra of row 2 goes to % Custo, and on Pr.Venda to Pr.Compra of row 3,
        // which stores row 2 through linhaMudou. On the last cell of the last row nothing moves,
        // so its edits wait until another action stores them.
        if (c < cPrVenda)
            DBGrid1->setCurrentCell(r, c + 1);
        else if (r + 1 < DBGrid1->rowCount())
            DBGrid1->setCurrentCell(r + 1, cPrCompra);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFrmAjustaPreco::reject() {
    // Escape and the window's close button also end up here in a QDialog, so a refused row keeps
    // the screen open.
    if (GravaLinha()) QDialog::reject();
}

} // namespace qelt::purchases
