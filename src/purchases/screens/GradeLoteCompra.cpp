/*
 * Two dialogs that split the quantity of one purchase item, the first over a product's grid, the
 * second over its batches. Both keep their rows in linhas_, parallel to the table, and show the
 * sum of those rows beside the item's quantity in edtQTD, which must be filled before closing
 * because the final check reads it. The grid screen keeps edits in memory and stores them all on
 * closing. The batch screen stores row by row and on closing checks what is stored. In both, done
 * has the last word: a refused check keeps the dialog open.
 */
#include "purchases/screens/GradeLoteCompra.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "purchases/Tabelas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

namespace {

QLineEdit* caixaSomenteLeitura(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
}

// Fixed decimals with a point and no thousands separator, whatever the locale: 1234.5 with 3 gives
// "1234.500". LeNumero reads such text back from the cells.
QString numeroGrade(double v, int casas) {
    return QString::number(v, 'f', casas);
}

} // namespace

TFrmGradeCo::TFrmGradeCo(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(contexto_.Sessao()) {
    setObjectName("FrmGradeCo");
    setWindowTitle(QStringLiteral("Compra | Grade de Produto"));
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QFormLayout;
    edtQTD = caixaSomenteLeitura(this, "edtQTD");
    edtTotal = caixaSomenteLeitura(this, "edtTotal");
    topo->addRow(QStringLiteral("Quantidade Item"), edtQTD);
    topo->addRow(QStringLiteral("Quantidade Grade"), edtTotal);
    layout->addLayout(topo);
    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Descrição"), QStringLiteral("Quantidade"), QStringLiteral("Preço")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGrid1);
    // Copies a typed number into linhas_ and refreshes the sum; nothing is stored yet. Every
    // column but 1 is taken as the price, which holds because the description cell cannot be
    // edited.
    connect(DBGrid1, &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (row < 0 || row >= int(linhas_.size())) return;
        const double v = LeNumero(DBGrid1->item(row, col)->text());
        linhas_[size_t(row)].Set(col == 1 ? "QTD" : "PRECO", v);
        mostraTotal();
    });
    resize(460, 360);
}

void TFrmGradeCo::GeraGrade(int produto, int compra, int item) {
    servico_.GeraGrade(produto, compra, item);
}

// Loads the item's rows and fills the table from them, so that row r of the table is linhas_[r].
void TFrmGradeCo::AbreGrade(int item) {
    linhas_ = servico_.AbreGrade(item);
    // Without the block, filling column 0 would reach the cellChanged handler, which would read
    // the description as a number and put it in PRECO.
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->setRowCount(int(linhas_.size()));
    for (int r = 0; r < int(linhas_.size()); ++r) {
        auto* d = new QTableWidgetItem(linhas_[size_t(r)].S("DESCRICAO"));
        d->setFlags(d->flags() & ~Qt::ItemIsEditable);
        DBGrid1->setItem(r, 0, d);
        DBGrid1->setItem(r, 1, new QTableWidgetItem(numeroGrade(linhas_[size_t(r)].N("QTD"), 3)));
        DBGrid1->setItem(r, 2, new QTableWidgetItem(numeroGrade(linhas_[size_t(r)].N("PRECO"), 2)));
    }
    mostraTotal();
}

void TFrmGradeCo::mostraTotal() {
    edtTotal->setText(numeroGrade(TServicoGradeLote::Soma(linhas_), 3));
}

// accept, reject and the window's close button all end here, so the rows are checked and stored
// however the dialog is left. The check comes before the write, and a refusal returns without
// calling the base, which keeps the dialog open with the typed values.
void TFrmGradeCo::done(int r) {
    try {
        TServicoGradeLote::ConfereGrade(LeNumero(edtQTD->text()), TServicoGradeLote::Soma(linhas_));
        servico_.GravaGrade(linhas_);
    } catch (const ECompra& e) {
        ui::ShowMessage(e.Message());
        return;
    }
    QDialog::done(r);
}

// The three codes are kept for novaLinha, which stamps them on a new batch, and item_ also for
// reading the stored batches again.
TFrmLoteCo::TFrmLoteCo(core::TContextoAplicacao& contexto, int compra, int item, int produto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(contexto_.Sessao()), compra_(compra), item_(item),
      produto_(produto) {
    setObjectName("FrmLoteCo");
    setWindowTitle(QStringLiteral("Compra | Lote de Produto"));
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QFormLayout;
    edtQTD = caixaSomenteLeitura(this, "edtQTD");
    edtTotal = caixaSomenteLeitura(this, "edtTotal");
    topo->addRow(QStringLiteral("Quantidade Item"), edtQTD);
    topo->addRow(QStringLiteral("Quantidade Lote"), edtTotal);
    layout->addLayout(topo);
    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Descrição"), QStringLiteral("Quantidade"), QStringLiteral("Validade")});
    DBGrid1->installEventFilter(this);
    layout->addWidget(DBGrid1);
    auto* botoes = new QHBoxLayout;
    btnGravar = new QPushButton(QStringLiteral("[F5] - Gravar"), this);
    btnGravar->setObjectName("btnGravar");
    btnCancelar = new QPushButton(QStringLiteral("[ESC] - Cancelar"), this);
    btnCancelar->setObjectName("btnCancelar");
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    // With 3 rows and none current, the last one, row 2, is taken; with no rows the index is -1,
    // which gravaLinha accepts as nothing to do. A refused row returns before the message, so
    // success is not announced for it.
    connect(btnGravar, &QPushButton::clicked, this, [this] {
        // with no saved row yet, the row being typed is saved first
        const int atual = DBGrid1->currentRow() < 0 ? DBGrid1->rowCount() - 1 : DBGrid1->currentRow();
        if (editando() && !gravaLinha(atual)) return;
        ui::MessageBox(QStringLiteral("Salvo com Sucesso!"), QStringLiteral("Compra"), ui::TMsgButtons::mbOK,
                       ui::TMsgIcon::mtInformation);
        // Tells done that this exit was confirmed, so the question about leaving without saving is
        // skipped. It has to be set before accept, which calls done.
        fechando_ = true;
        accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        if (editando()) {
            ui::MessageBox(QStringLiteral("Cancelado com Sucesso!"), QStringLiteral("Compra"),
                           ui::TMsgButtons::mbOK, ui::TMsgIcon::mtInformation);
            // Reads the stored batches again, which drops rows that were typed but not stored,
            // along with the edit marks, before done looks for them.
            AbreLote(item_);
        }
        reject();
    });
    connect(DBGrid1, &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (col == 0) {
            QTableWidgetItem* it = DBGrid1->item(row, col);
            // setText raises cellChanged once more; the nested call finds the text already in
            // capitals and goes no further, so this does not loop.
            if (it && it->text() != it->text().toUpper()) it->setText(it->text().toUpper());
        }
        // Just the mark is set here. The typed text stays in the cells until gravaLinha copies it,
        // so the sum does not move while a row is being typed.
        if (row < int(linhas_.size())) linhas_[size_t(row)].Set("EDITADO", true);
    });
    resize(520, 360);
}

void TFrmLoteCo::GeraLote(int produto, int compra, int item) {
    servico_.GeraLote(produto, compra, item);
}

void TFrmLoteCo::AbreLote(int item) {
    linhas_ = servico_.AbreLote(item);
    // Without the block, filling the cells would mark each loaded row as edited, and leaving an
    // untouched screen would raise the question in done.
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->setRowCount(int(linhas_.size()));
    for (int r = 0; r < int(linhas_.size()); ++r) {
        const TRegistro& l = linhas_[size_t(r)];
        DBGrid1->setItem(r, 0, new QTableWidgetItem(l.S("DESCRICAO")));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(numeroGrade(l.N("QTD"), 3)));
        DBGrid1->setItem(r, 2, new QTableWidgetItem(l.D("VALIDADE").toString(QStringLiteral("dd/MM/yyyy"))));
    }
    mostraTotal();
}

// A row counts as pending when it was changed since its last save or has CODIGO 0, as a row from
// novaLinha does even before anything is typed.
bool TFrmLoteCo::editando() const {
    for (const TRegistro& l : linhas_)
        if (l.V("EDITADO").toBool() || l.I("CODIGO") == 0) return true;
    return false;
}

void TFrmLoteCo::mostraTotal() {
    edtTotal->setText(numeroGrade(TServicoGradeLote::Soma(linhas_), 3));
}

// Copies the cells of a row into linhas_ and stores it. True also when there is no such row, so
// callers can treat false as a refusal that keeps the user on the row.
bool TFrmLoteCo::gravaLinha(int row) {
    if (row < 0 || row >= int(linhas_.size())) return true;
    TRegistro& l = linhas_[size_t(row)];
    const auto texto = [&](int c) {
        return DBGrid1->item(row, c) ? DBGrid1->item(row, c)->text() : QString();
    };
    l.Set("DESCRICAO", texto(0));
    l.Set("QTD", LeNumero(texto(1)));
    // Text that is no real date in this format, such as 31/02/2025, becomes an invalid QDate, and
    // that is what GravaLote receives.
    l.Set("VALIDADE", QDate::fromString(texto(2).trimmed(), QStringLiteral("dd/MM/yyyy")));
    try {
        servico_.GravaLote(l);
    } catch (const ECompra& e) {
        ui::ShowMessage(e.Message());
        return false;
    }
    // Cleared only after the store went through; a refused row keeps its mark and still counts as
    // pending.
    l.Set("EDITADO", false);
    mostraTotal();
    return true;
}

// Adds the batch to linhas_ and to the table together, to keep the indexes equal. push_back may
// move the rows, so no reference into linhas_ may be held across this call.
void TFrmLoteCo::novaLinha() {
    TRegistro l;
    l.Set("CODIGO", 0);
    l.Set("FK_COMPRA", compra_);
    l.Set("FK_ITENS_COMPRA", item_);
    l.Set("FK_PRODUTO", produto_);
    l.Set("QTD", 0.0);
    linhas_.push_back(l);
    const QSignalBlocker bloqueio(DBGrid1);
    const int r = DBGrid1->rowCount();
    DBGrid1->insertRow(r);
    for (int c = 0; c < 3; ++c)
        DBGrid1->setItem(r, c, new QTableWidgetItem(c == 1 ? QStringLiteral("0.000") : QString()));
    DBGrid1->setCurrentCell(r, 0);
}

// Makes Enter walk the row: description, quantity, validity, then store. With an item of 10 and
// batches adding up to 6, a new row opens; once another 4 is stored, 10 is not above 10 and the
// cursor returns to the start of the row. A refused row leaves the cursor where it is.
bool TFrmLoteCo::eventFilter(QObject* o, QEvent* e) {
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            const int row = DBGrid1->currentRow(), col = DBGrid1->currentColumn();
            if (col == 2) {
                // the validity closes the row: a new one while the batches do not reach the item
                if (!gravaLinha(row)) return true;
                if (LeNumero(edtQTD->text()) > TServicoGradeLote::Soma(linhas_))
                    novaLinha();
                else
                    DBGrid1->setCurrentCell(row, 0);
            } else {
                DBGrid1->setCurrentCell(row, col + 1);
            }
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The keys click the buttons, so keyboard and mouse share one path, and Escape does not reach the
// reject built into QDialog.
void TFrmLoteCo::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) {
        btnGravar->click();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        btnCancelar->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Both buttons and the window's close button pass through here. Pending rows raise the question
// unless "Gravar" has already confirmed the exit.
void TFrmLoteCo::done(int r) {
    if (!fechando_ && editando() &&
        ui::MessageBox(QStringLiteral("Deseja sair sem Salvar!?"), QStringLiteral("Compra"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    try {
        // The sum comes from the batches read again from storage, not from linhas_, so rows typed
        // but not stored do not count towards the item's quantity. Cancelling goes through this
        // check as well.
        TServicoGradeLote::ConfereLote(
            LeConfigCompra(contexto_.Sessao().Banco(), contexto_.Sessao().Empresa).VerificaQtdLote,
            LeNumero(edtQTD->text()), TServicoGradeLote::Soma(servico_.AbreLote(item_)));
    } catch (const ECompra& e) {
        ui::ShowMessage(e.Message());
        // The dialog stays open after a refusal, so the confirmation is withdrawn; otherwise a
        // later exit would skip the question about unsaved rows.
        fechando_ = false;
        return;
    }
    QDialog::done(r);
}

} // namespace qelt::purchases
