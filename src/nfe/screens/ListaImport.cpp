/*
 * Lets the user pick documents of a period in a grid and sends the ticked ones into the note of
 * the entry form given at construction. Showing the dialog loads the grid through the import
 * service; a click on the first column flips a row's tick, and the import button collects the
 * ticked codes for the same service. The "S" or "N" kept in the first cell's user data is the
 * state that loading, clicking, painting and importing share. Tag selects the source, so it has to
 * be set before the dialog is shown.
 */
#include "nfe/screens/ListaImport.h"

#include "dados/SessaoDados.h"
#include "nfe/screens/FrmNFe.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::nfe {

TfrmListaImport::TfrmListaImport(core::TContextoAplicacao& contexto, TfrmNFe& form, QWidget* parent)
    : QDialog(parent), contexto_(contexto), form_(form), servico_(contexto_.Sessao(), form.Servico()) {
    setObjectName(QStringLiteral("frmListaImport"));
    setWindowTitle(QStringLiteral("Listar Importação"));
    // Closing only hides the dialog, so it can be shown again; its parent or creator decides when
    // it is destroyed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* l = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    const QDate hoje = contexto_.Relogio().Hoje();
    // The period starts on the first of the current month and ends today: opened on 17 May, it
    // covers 1 to 17 May.
    edtDTini = new QDateEdit(QDate(hoje.year(), hoje.month(), 1), this);
    edtDTfim = new QDateEdit(hoje, this);
    for (QDateEdit* d : {edtDTini, edtDTfim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        topo->addWidget(d);
    }
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    btnImportar = new QPushButton(QStringLiteral("Importar"), this);
    topo->addWidget(btnPesquisar);
    topo->addStretch();
    topo->addWidget(btnImportar);
    l->addLayout(topo);
    cdsGrid = new QTableWidget(0, 5, this);
    cdsGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Código"), QStringLiteral("Data"),
                                        QStringLiteral("Cliente"), QStringLiteral("Total")});
    cdsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cdsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    cdsGrid->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    l->addWidget(cdsGrid);
    connect(btnPesquisar, &QPushButton::clicked, this, &TfrmListaImport::Carrega);
    connect(btnImportar, &QPushButton::clicked, this, &TfrmListaImport::btnImportarClick);
    connect(cdsGrid, &QTableWidget::cellClicked, this, &TfrmListaImport::cdsGridCellClick);
}

// Loading waits for the show because Tag can only be changed after construction. A new showing
// queries again, which drops earlier ticks.
void TfrmListaImport::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Carrega();
}

void TfrmListaImport::Carrega() {
    // Emptied before the query, so a failed or empty search leaves no rows of the previous period
    // that could still be imported.
    cdsGrid->setRowCount(0);
    std::vector<TDocumentoImportacao> docs;
    try {
        docs = servico_.ListaImportacao(fonte(), edtDTini->date(), edtDTfim->date());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    if (docs.empty()) {
        ui::ShowMessage(Tag == 6 ? QStringLiteral("Nenhuma O. S. encontrada!")
                                 : QStringLiteral("Nenhuma Orçamento encontrada!"));
        return;
    }
    cdsGrid->setRowCount(int(docs.size()));
    for (int i = 0; i < int(docs.size()); ++i) {
        const auto& d = docs[size_t(i)];
        auto* ativo = new QTableWidgetItem;
        ativo->setData(Qt::UserRole, QStringLiteral("N"));
        ativo->setCheckState(Qt::Unchecked);
        // Without the user-checkable flag Qt does not toggle the box by itself; cdsGridCellClick
        // changes the box and the "S"/"N" together, which keeps them in step.
        ativo->setFlags(Qt::ItemIsEnabled);
        cdsGrid->setItem(i, 0, ativo);
        auto* codigo = new QTableWidgetItem(QString::number(d.Codigo));
        codigo->setData(Qt::UserRole, d.Codigo);
        cdsGrid->setItem(i, 1, codigo);
        cdsGrid->setItem(i, 2, new QTableWidgetItem(d.Data.toString(QStringLiteral("dd/MM/yyyy"))));
        cdsGrid->setItem(i, 3, new QTableWidgetItem(d.Cliente));
        cdsGrid->setItem(i, 4, new QTableWidgetItem(br::FormataMoeda(d.Total)));
        pintaLinha(i);
    }
    cdsGrid->setCurrentCell(0, 1);
}

// Reads the mark from column 0 and styles the other columns, so the whole row must be filled
// first. Unmarked rows are red italic, marked ones upright in the palette's text colour.
void TfrmListaImport::pintaLinha(int linha) {
    const bool marcado = cdsGrid->item(linha, 0)->data(Qt::UserRole).toString() == "S";
    for (int c = 1; c < cdsGrid->columnCount(); ++c) {
        QTableWidgetItem* it = cdsGrid->item(linha, c);
        QFont f = it->font();
        f.setItalic(!marcado);
        it->setFont(f);
        it->setForeground(marcado ? palette().text() : QBrush(Qt::red));
    }
}

void TfrmListaImport::cdsGridCellClick(int linha, int coluna) {
    if (coluna != 0 || linha < 0 || linha >= cdsGrid->rowCount()) return;
    QTableWidgetItem* it = cdsGrid->item(linha, 0);
    const bool marca = it->data(Qt::UserRole).toString() != "S";
    it->setData(Qt::UserRole, marca ? QStringLiteral("S") : QStringLiteral("N"));
    it->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
    pintaLinha(linha);
}

// Codes are gathered in grid order, and with nothing ticked the service receives an empty list.
// After a failure the dialog stays open with its ticks, so the user can change the selection and
// try again.
void TfrmListaImport::btnImportarClick() {
    std::vector<int> codigos;
    for (int i = 0; i < cdsGrid->rowCount(); ++i)
        if (cdsGrid->item(i, 0)->data(Qt::UserRole).toString() == "S")
            codigos.push_back(cdsGrid->item(i, 1)->data(Qt::UserRole).toInt());
    try {
        servico_.ImportaLista(form_.Nota(), fonte(), codigos);
    } catch (const ENFe& e) {
        ui::ShowMessage(e.Message());
        return;
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    ui::ShowMessage(QStringLiteral("Importação realizada com sucesso!"));
    accept();
}

void TfrmListaImport::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) return Carrega();
    QDialog::keyPressEvent(e);
}

} // namespace qelt::nfe
