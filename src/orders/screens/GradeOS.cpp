/*
 * Lets the user pick one grade of a product by double click or Enter. The caller loads the grades
 * with AbreGrade, runs the dialog and reads idGrade and aPreco after it is accepted.
 */
#include "orders/screens/GradeOS.h"

#include "dados/SessaoDados.h"
#include "orders/ConsultasOS.h"
#include "platform/brasil/Dinheiro.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::orders {

TFrmGradeOS::TFrmGradeOS(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName(QStringLiteral("FrmGradeOS"));
    setWindowTitle(QStringLiteral("Grade de Produto"));
    grdGrade = new QTableWidget(0, 2, this);
    grdGrade->setHorizontalHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Preço")});
    grdGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdGrade->horizontalHeader()->setStretchLastSection(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdGrade);
    connect(grdGrade, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
}

// Row i of the grid is linhas_[i], and escolhe relies on it, so the grid must not be sorted on its
// own.
void TFrmGradeOS::AbreGrade(int produto) {
    linhas_ = TConsultasOS(contexto_.Sessao()).Grades(produto);
    grdGrade->setRowCount(int(linhas_.size()));
    for (int i = 0; i < int(linhas_.size()); ++i) {
        grdGrade->setItem(i, 0, new QTableWidgetItem(linhas_[size_t(i)].value("DESCRICAO").toString()));
        grdGrade->setItem(
            i, 1, new QTableWidgetItem(br::FormataReais(linhas_[size_t(i)].value("PRECO").toDouble())));
    }
    // Selecting the first row lets Enter choose at once. With no grades there is no current row
    // and escolhe leaves the dialog open.
    if (!linhas_.empty()) grdGrade->setCurrentCell(0, 0);
}

void TFrmGradeOS::escolhe() {
    const int r = grdGrade->currentRow();
    if (r < 0 || r >= int(linhas_.size())) return;
    idGrade = linhas_[size_t(r)].value("CODIGO").toInt();
    // The price comes from the loaded row, not from the formatted cell, so no rounding or parsing
    // of text gets in.
    aPreco = linhas_[size_t(r)].value("PRECO").toDouble();
    accept();
}

void TFrmGradeOS::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        escolhe();
        return;
    }
    // Other keys keep the dialog's usual meaning, such as Esc to close without a choice.
    QDialog::keyPressEvent(e);
}

} // namespace qelt::orders
