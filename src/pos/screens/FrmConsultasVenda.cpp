/*
 * Search dialogs that let the operator pick a person or a client for a sale. TFrmConsPessoaVenda
 * holds the shared behaviour, and its seller and courier variants supply the query through busca
 * and receive the code through escolhido. TfrmConsCliente is a separate dialog that searches by
 * whichever column heading was clicked. In both, a show or a text change runs Pesquisa, which
 * refills linhas_ and the grid in the same order. A grid row number is therefore an index into
 * linhas_, and the two must always be rebuilt together.
 */
#include "pos/screens/FrmConsultasVenda.h"

#include "core/dados/Dados.h"
#include "core/dados/SessaoDados.h"
#include "platform/Exception.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qelt::pos {

namespace {

// The grid starts without rows, is read-only and selects one whole row at a time, which is what
// lets the dialogs treat the current row as the choice.
QTableWidget* gradeConsulta(QWidget* pai, const QStringList& titulos) {
    auto* g = new QTableWidget(0, titulos.size(), pai);
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->setAlternatingRowColors(true);
    g->setStyleSheet("QTableWidget { background: #E7ECF1; alternate-background-color: #F5F8FA; } "
                     "QTableWidget::item:selected { background: #C0C0C0; color: black; font-weight: bold; }");
    return g;
}

void maiusculas(QLineEdit* e) {
    // textEdited is emitted for the user's typing and not for setText, so the correction does not
    // call itself again. The edit is also the context object, so the connection ends with it.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t != t.toUpper()) e->setText(t.toUpper());
    });
}

} // namespace

// No search runs here: while the base constructor is executing, the derived class's busca cannot
// be reached yet. The first search waits for showEvent.
TFrmConsPessoaVenda::TFrmConsPessoaVenda(QWidget* parent, const QString& titulo, bool tituloColuna)
    : QDialog(parent) {
    setWindowTitle(titulo);
    auto* l = new QVBoxLayout(this);
    edtLoc = new QLineEdit(this);
    edtLoc->setPlaceholderText(QStringLiteral("pesquisar..."));
    maiusculas(edtLoc);
    DBGrid1 = gradeConsulta(this, {QStringLiteral("Nome")});
    DBGrid1->horizontalHeader()->setVisible(tituloColuna);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(edtLoc);
    l->addWidget(DBGrid1, 1);
    // The filter lets the arrow keys move the grid's selection while the focus, and so the typing,
    // stays in the search box.
    edtLoc->installEventFilter(this);
    connect(edtLoc, &QLineEdit::textChanged, this, [this] { Pesquisa(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Escolhe(); });
}

void TFrmConsPessoaVenda::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Pesquisa();
}

void TFrmConsPessoaVenda::Pesquisa() {
    linhas_ = busca(edtLoc->text());
    // Dropping all rows first keeps row numbers equal to positions in linhas_.
    DBGrid1->setRowCount(0);
    for (const TPessoaConsulta& p : linhas_) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        DBGrid1->setItem(r, 0, new QTableWidgetItem(p.Nome));
    }
    // With the first row selected, Enter straight after typing takes the first match.
    if (!linhas_.isEmpty()) DBGrid1->selectRow(0);
}

void TFrmConsPessoaVenda::Escolhe() {
    const int r = DBGrid1->currentRow();
    // Without a valid row the choice is code 0 and an empty name, and the dialog is still
    // accepted. Callers have to test the code, not only the dialog's result.
    const bool ha = r >= 0 && r < linhas_.size();
    escolhido(ha ? linhas_[r].Codigo : 0);
    vNome = ha ? linhas_[r].Nome : QString();
    accept();
}

bool TFrmConsPessoaVenda::eventFilter(QObject* o, QEvent* e) {
    if (o == edtLoc && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            const int r =
                qBound(0, DBGrid1->currentRow() + (k == Qt::Key_Up ? -1 : 1), DBGrid1->rowCount() - 1);
            if (DBGrid1->rowCount() > 0) DBGrid1->selectRow(r);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFrmConsPessoaVenda::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Escolhe();
        return;
    }
    QDialog::keyPressEvent(e); // Esc rejects without a row
}

TFrmConsVendedor::TFrmConsVendedor(QWidget* parent)
    : TFrmConsPessoaVenda(parent, QStringLiteral("Lista de Vendedores"), true) {
    setObjectName("FrmConsVendedor");
}

QList<TPessoaConsulta> TFrmConsVendedor::busca(const QString& texto) const {
    // The service is created for each search on the session current at that moment, so the dialog
    // keeps no session of its own.
    return TServicoConsultasVenda(core::SessaoAtual()).Vendedores(texto);
}

TFrmConsEntregador::TFrmConsEntregador(QWidget* parent)
    : TFrmConsPessoaVenda(parent, QStringLiteral("Lista de Entregadores"), false) {
    setObjectName("FrmConsEntregador");
    // Drops the colours that the base constructor gave the grid.
    DBGrid1->setStyleSheet(QString());
}

QList<TPessoaConsulta> TFrmConsEntregador::busca(const QString& texto) const {
    return TServicoConsultasVenda(core::SessaoAtual()).Entregadores(texto);
}

namespace {
const QStringList kTitulosCliente{"Código", "Razão/Nome", "Fantasia/Apelido", "CPF/CNPJ",
                                  "IE",     "Endereço",   "Município",        "UF"};
}

TfrmConsCliente::TfrmConsCliente(QWidget* parent) : QDialog(parent) {
    setObjectName("frmConsCliente");
    setWindowTitle(QStringLiteral("Consulta Cliente"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("PRÉ VENDA - CONSULTA DE CLIENTES"), this));
    l->addWidget(new QLabel(QStringLiteral("CLIENTES"), this));
    // The company name is left blank when the shared data module is absent or its company query is
    // closed.
    l->addWidget(new QLabel(core::Dados && core::Dados->qryEmpresa.Active()
                                ? core::Dados->qryEmpresa.FieldByName("FANTASIA").AsString()
                                : QString(),
                            this));
    grpLoc = new QGroupBox(this);
    auto* gl = new QVBoxLayout(grpLoc);
    edtLoc = new QLineEdit(grpLoc);
    edtLoc->setMaxLength(35);
    maiusculas(edtLoc);
    gl->addWidget(edtLoc);
    l->addWidget(grpLoc);
    DBGrid1 = gradeConsulta(this, kTitulosCliente);
    DBGrid1->setStyleSheet(
        "QTableWidget { background: #E7ECF1; alternate-background-color: #F5F8FA; } "
        "QTableWidget::item:selected { background: #808080; color: white; font-weight: bold; }");
    // These widths, kTitulosCliente and the values listed in Pesquisa share one column order and
    // the count of eight; a new column has to be added to all three and to the loops.
    const int larguras[] = {70, 180, 180, 110, 100, 150, 100, 30};
    for (int i = 0; i < 8; ++i)
        DBGrid1->setColumnWidth(i, larguras[i]);
    l->addWidget(DBGrid1, 1);
    l->addWidget(new QLabel(QStringLiteral("Sair [ESC]"), this));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { TituloClicado(c); });
    connect(edtLoc, &QLineEdit::textChanged, this, [this] { Pesquisa(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int r) {
        // A row whose code is not positive cannot be chosen, by double click here or by Enter in
        // keyPressEvent.
        if (r >= 0 && r < linhas_.size() && linhas_[r].Codigo > 0) accept();
    });
}

void TfrmConsCliente::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Each showing starts over with an empty search on the first column.
    TituloClicado(0);
}

void TfrmConsCliente::TituloClicado(int coluna) {
    // Clearing the box would otherwise fire textChanged and search with the old column still in
    // idx. With signals blocked there is a single search, at the end, with the new column.
    edtLoc->blockSignals(true);
    edtLoc->clear();
    edtLoc->blockSignals(false);
    idx = coluna;
    for (int i = 0; i < 8; ++i) {
        auto* t = new QTableWidgetItem(i == coluna ? ">>" + kTitulosCliente[i] : kTitulosCliente[i]);
        QFont f = t->font();
        f.setBold(i == coluna);
        t->setFont(f);
        DBGrid1->setHorizontalHeaderItem(i, t);
    }
    grpLoc->setTitle("F6 | Localizar <<" + kTitulosCliente[coluna] + ">>");
    // The box follows the column searched: a 180 pixel column gives a 230 pixel box.
    edtLoc->setFixedWidth(DBGrid1->columnWidth(coluna) + 50);
    edtLoc->setFocus();
    Pesquisa();
}

void TfrmConsCliente::Pesquisa() {
    try {
        linhas_ = TServicoConsultasVenda(core::SessaoAtual()).Clientes(idx, edtLoc->text());
    } catch (const Exception&) {
        linhas_.clear(); // a failed search leaves the list empty
    }
    DBGrid1->setRowCount(0);
    for (const TClienteConsulta& c : linhas_) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        // The order must match kTitulosCliente, as the position in this list is the column number.
        const QStringList v{
            QString::number(c.Codigo), c.Razao, c.Fantasia, c.Cnpj, c.Ie, c.Endereco, c.Municipio, c.Uf};
        for (int i = 0; i < 8; ++i)
            DBGrid1->setItem(r, i, new QTableWidgetItem(v[i]));
    }
    if (!linhas_.isEmpty()) DBGrid1->selectRow(0);
}

void TfrmConsCliente::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F6:
        edtLoc->setFocus();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int r = DBGrid1->currentRow();
        if (r >= 0 && r < linhas_.size() && linhas_[r].Codigo > 0) accept();
        return;
    }
    default:
        QDialog::keyPressEvent(e);
    }
}

// Both accept and reject end in done, so the client fields are filled on either outcome and only
// the dialog's result tells them apart. With no current row the first one is used; an empty list
// leaves the fields as they were.
void TfrmConsCliente::done(int r) {
    const int linha = DBGrid1->currentRow() >= 0 ? DBGrid1->currentRow() : 0;
    if (linha < linhas_.size()) {
        iCodCliente = linhas_[linha].Codigo;
        sRazao = linhas_[linha].Razao;
        sFantasia = linhas_[linha].Fantasia;
    }
    QDialog::done(r);
}

} // namespace qelt::pos
