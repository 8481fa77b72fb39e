/*
 * Looks up a finished sale by one of its products and hands the sale's number back to the caller.
 * Typing in the search box reruns the query for the chosen dates and refills the grid, while a
 * parallel list keeps the sale number of each row. Moving through the grid copies the current
 * row's number into iCodVenda, the public result. Closing without confirming resets that result to
 * 0, so the caller can read it after the dialog ends.
 */
#include "pos/devolucao/screens/FrmConsProdVendaPDV.h"

#include "dados/Dados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/os/RelogioLoja.h"
#include "pos/devolucao/ServicoDevolucoes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

TfrmConsProdVendaPDV::TfrmConsProdVendaPDV(QWidget* parent) : QDialog(parent) {
    setObjectName("frmConsProdVendaPDV");
    setWindowTitle(QStringLiteral("Consulta de Produto das Vendas PDV"));
    auto* l = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* busca = new QGroupBox(QStringLiteral("Consulta por Código, Código de Barras ou Descrição"), this);
    auto* bl = new QHBoxLayout(busca);
    edtBusca = new QLineEdit(busca);
    edtBusca->setObjectName("edtBusca");
    edtBusca->setToolTip(QStringLiteral("Consulta de Produto"));
    bl->addWidget(edtBusca);
    topo->addWidget(busca, 3);
    auto* datas = new QGroupBox(QStringLiteral("Data de Emissão"), this);
    auto* dl = new QHBoxLayout(datas);
    dtInicio = new QDateEdit(datas);
    dtInicio->setObjectName("dtInicio");
    dtFim = new QDateEdit(datas);
    dtFim->setObjectName("dtFim");
    for (QDateEdit* d : {dtInicio, dtFim}) {
        d->setDisplayFormat("dd/MM/yyyy");
        d->setCalendarPopup(true);
    }
    dl->addWidget(new QLabel(QStringLiteral("De"), datas));
    dl->addWidget(dtInicio);
    dl->addWidget(new QLabel(QStringLiteral("Até"), datas));
    dl->addWidget(dtFim);
    topo->addWidget(datas, 2);
    l->addLayout(topo);
    // The nine columns follow the order of the string list built in edtBuscaChange, so a change to
    // one needs the same change in the other.
    DBGrid = new QTableWidget(0, 9, this);
    DBGrid->setObjectName("DBGrid");
    DBGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Venda"), QStringLiteral("Dt. Emissão"), QStringLiteral("Cód."),
         QStringLiteral("Produto"), QStringLiteral("Qtde"), QStringLiteral("Pr. Unit."),
         QStringLiteral("Sub Total"), QStringLiteral("Desconto"), QStringLiteral("Total")});
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->horizontalHeader()->setStretchLastSection(true);
    DBGrid->installEventFilter(this);
    l->addWidget(DBGrid);
    btnFinalizar = new QPushButton(QStringLiteral("[ F5 ] Finalizar"), this);
    btnFinalizar->setObjectName("btnFinalizar");
    // Without this, QDialog could treat the button as its default and Enter in the search box
    // would close the dialog with the current row.
    btnFinalizar->setAutoDefault(false);
    l->addWidget(btnFinalizar, 0, Qt::AlignRight);

    edtBusca->installEventFilter(this);
    // Setting the upper-case text fires this signal again, and that nested call does the search.
    // The outer call then only restores the cursor, which setText moves to the end, and returns so
    // that the query runs once: "caf" becomes "CAF" with one search.
    connect(edtBusca, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int p = edtBusca->cursorPosition();
            edtBusca->setText(t.toUpper());
            edtBusca->setCursorPosition(p);
            return;
        }
        edtBuscaChange();
    });
    // The range check matters because the table can report row -1 when it is emptied, or change
    // rows while the list is shorter; both give 0.
    connect(DBGrid, &QTableWidget::currentCellChanged, this,
            [this](int linha) { iCodVenda = linha >= 0 && linha < vendas_.size() ? vendas_[linha] : 0; });
    connect(DBGrid, &QTableWidget::cellDoubleClicked, this, [this] { Finaliza(); });
    connect(btnFinalizar, &QPushButton::clicked, this, &TfrmConsProdVendaPDV::Finaliza);
    dtInicio->setDate(os::RelogioDoProcesso().Hoje());
    dtFim->setDate(os::RelogioDoProcesso().Hoje());
}

void TfrmConsProdVendaPDV::showEvent(QShowEvent* e) {
    dtInicio->setDate(os::RelogioDoProcesso().Hoje());
    dtFim->setDate(os::RelogioDoProcesso().Hoje());
    QDialog::showEvent(e);
}

void TfrmConsProdVendaPDV::edtBuscaChange() {
    // The list goes first, so a row change signalled while the table empties finds no sale number
    // to pick up.
    vendas_.clear();
    DBGrid->setRowCount(0);
    iCodVenda = 0;
    data::TQuery q(&Dados->Conexao);
    // When no query is prepared, the grid stays empty and iCodVenda stays 0.
    if (!TServicoDevolucoes::PreparaProdutosVendidos(q, edtBusca->text(), dtInicio->date(), dtFim->date()))
        return;
    q.Open();
    // This local does not clash with the br:: calls below, since a name before :: is looked up
    // only among namespaces and types. It writes 1234.5 as "1.234,50".
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (q.First(); !q.Eof(); q.Next()) {
        const int linha = DBGrid->rowCount();
        DBGrid->insertRow(linha);
        // One entry per grid row, in the same order; a sale with two matching products appears
        // twice.
        vendas_.append(q.FieldByName("FKVENDA").AsInteger());
        const QStringList v{q.FieldByName("FKVENDA").AsString(),
                            q.FieldByName("DATA_EMISSAO").Value().toDate().toString("dd/MM/yyyy"),
                            q.FieldByName("ID_PRODUTO").AsString(),
                            q.FieldByName("DESCRICAO").AsString(),
                            br.toString(q.FieldByName("QTD").AsFloat(), 'f', 2),
                            br::FormataReais(q.FieldByName("PRECO").AsFloat()),
                            br::FormataReais(q.FieldByName("VALOR_ITEM").AsFloat()),
                            br::FormataReais(q.FieldByName("VDESCONTO").AsFloat()),
                            br::FormataReais(q.FieldByName("TOTAL").AsFloat())};
        for (int j = 0; j < v.size(); ++j)
            DBGrid->setItem(linha, j, new QTableWidgetItem(v[j]));
    }
    // Making the first row current fires currentCellChanged, which loads iCodVenda, so F5 works
    // right after a search.
    if (!vendas_.isEmpty()) DBGrid->setCurrentCell(0, 0);
}

void TfrmConsProdVendaPDV::Finaliza() {
    bFinaliza = true;
    accept();
}

// accept and reject both end here, so this one test covers Escape and the window's close button
// too. The result must be cleared before the base call, which emits the finished signals.
void TfrmConsProdVendaPDV::done(int r) {
    if (!bFinaliza) iCodVenda = 0;
    QDialog::done(r);
}

void TfrmConsProdVendaPDV::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) {
        Finaliza();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmConsProdVendaPDV::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Down leaves the search box for the results, so a sale can be picked without the mouse.
        if (o == edtBusca && k == Qt::Key_Down) {
            DBGrid->setFocus();
            return true;
        }
        if (o == DBGrid && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            Finaliza();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::pos
