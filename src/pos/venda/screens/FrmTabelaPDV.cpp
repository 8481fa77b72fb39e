/*
 * Shows the active price tables in a one-column grid and hands back the chosen one in idTabela and
 * vNome. Each showing reads tabelas_ again and fills the grid in the same order, so a grid row is
 * also an index into tabelas_. Moving the current cell repaints the rows through pinta, while
 * Enter or a double click ends in Escolhe.
 */
#include "pos/venda/screens/FrmTabelaPDV.h"

#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace qelt::pos {

TfrmTabelaPDV::TfrmTabelaPDV(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmTabelaPDV");
    setWindowTitle(QStringLiteral("Tabelas de Preço"));
    // No title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* l = new QVBoxLayout(this);
    DBGrid1 = new QTableWidget(0, 1, this);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Descrição")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(DBGrid1, 1);
    auto* faixa = new QWidget(this);
    faixa->setFixedHeight(4);
    faixa->setStyleSheet("background-color: #003D7A;");
    l->addWidget(faixa);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Escolhe(); });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { pinta(); });
}

void TfrmTabelaPDV::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    try {
        tabelas_ = TServicoReimpressao(contexto_.Sessao()).TabelasAtivas();
    } catch (const Exception& x) {
        ui::ShowError(x.Message());
    }
    // After a failed read tabelas_ keeps what it held, which on a first showing is an empty list;
    // the grid is rebuilt from it either way.
    DBGrid1->setRowCount(0);
    for (const TTabelaPrecoPDV& t : tabelas_) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        DBGrid1->setItem(r, 0, new QTableWidgetItem(t.Descricao));
    }
    if (!tabelas_.isEmpty()) DBGrid1->setCurrentCell(0, 0);
    pinta();
}

void TfrmTabelaPDV::pinta() {
    // Odd record numbers #E7ECF1, even #F5F8FA; the selected row bold black on #C0C0C0.
    for (int r = 0; r < DBGrid1->rowCount(); ++r) {
        QTableWidgetItem* i = DBGrid1->item(r, 0);
        // A row exists from insertRow on but has no item until setItem, and a signal may call
        // pinta in between.
        if (!i) continue;
        const bool atual = r == DBGrid1->currentRow();
        QFont f = i->font();
        f.setBold(atual);
        i->setFont(f);
        i->setForeground(Qt::black);
        // Rows count from 0 and records from 1, so an even r is an odd record: r = 0 is record 1
        // and gets #E7ECF1, r = 1 is record 2 and gets #F5F8FA.
        i->setBackground(QColor(atual ? "#C0C0C0" : (r % 2 == 0 ? "#E7ECF1" : "#F5F8FA")));
    }
}

// Copies the choice out before accepting. With no current row the dialog still closes as accepted,
// and idTabela keeps its initial 0, the same value a cancelled dialog leaves.
void TfrmTabelaPDV::Escolhe() {
    const int r = DBGrid1->currentRow();
    if (r >= 0 && r < tabelas_.size()) {
        idTabela = tabelas_[r].Codigo;
        vNome = tabelas_[r].Descricao;
    }
    accept();
}

void TfrmTabelaPDV::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Escolhe();
        return;
    }
    QDialog::keyPressEvent(e); // Esc: no choice
}

} // namespace qelt::pos
