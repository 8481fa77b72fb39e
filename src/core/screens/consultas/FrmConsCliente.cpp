#include "core/screens/consultas/FrmConsCliente.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/Exception.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace qelt::core {

namespace {

const QStringList kTitulosConsCliente{"Código", "Razão/Nome", "Fantasia/Apelido", "CPF/CNPJ",
                                      "IE",     "Endereço",   "Município",        "UF"};

} // namespace

TfrmConsCliente::TfrmConsCliente(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmConsCliente");
    setWindowTitle(QStringLiteral("Consulta Cliente"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("PRÉ VENDA - CONSULTA DE CLIENTES"), this));
    l->addWidget(new QLabel(QStringLiteral("CLIENTES"), this));
    l->addWidget(new QLabel(Dados && Dados->qryEmpresa.Active()
                                ? Dados->qryEmpresa.FieldByName("FANTASIA").AsString()
                                : QString(),
                            this));
    grpLoc = new QGroupBox(this);
    auto* gl = new QVBoxLayout(grpLoc);
    edtLoc = new QLineEdit(grpLoc);
    edtLoc->setMaxLength(35);
    connect(edtLoc, &QLineEdit::textEdited, edtLoc, [this](const QString& t) {
        if (t != t.toUpper()) edtLoc->setText(t.toUpper());
    });
    gl->addWidget(edtLoc);
    l->addWidget(grpLoc);
    DBGrid1 = new QTableWidget(0, kTitulosConsCliente.size(), this);
    DBGrid1->setHorizontalHeaderLabels(kTitulosConsCliente);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->setStyleSheet(
        "QTableWidget { background: #E7ECF1; alternate-background-color: #F5F8FA; } "
        "QTableWidget::item:selected { background: #808080; color: white; font-weight: bold; }");
    const int larguras[] = {70, 180, 180, 110, 100, 150, 100, 30};
    for (int i = 0; i < 8; ++i)
        DBGrid1->setColumnWidth(i, larguras[i]);
    l->addWidget(DBGrid1, 1);
    l->addWidget(new QLabel(QStringLiteral("Sair [ESC]"), this));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { TituloClicado(c); });
    connect(edtLoc, &QLineEdit::textChanged, this, [this] { Pesquisa(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int r) {
        if (r >= 0 && r < linhas_.size() && linhas_[r].Codigo > 0) accept();
    });
}

void TfrmConsCliente::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    TituloClicado(0);
}

void TfrmConsCliente::TituloClicado(int coluna) {
    if (coluna < 0 || coluna >= kTitulosConsCliente.size()) return;
    edtLoc->blockSignals(true);
    edtLoc->clear();
    edtLoc->blockSignals(false);
    idx = coluna;
    for (int i = 0; i < 8; ++i) {
        auto* t = new QTableWidgetItem(i == coluna ? ">>" + kTitulosConsCliente[i] : kTitulosConsCliente[i]);
        QFont f = t->font();
        f.setBold(i == coluna);
        t->setFont(f);
        DBGrid1->setHorizontalHeaderItem(i, t);
    }
    grpLoc->setTitle("F6 | Localizar <<" + kTitulosConsCliente[coluna] + ">>");
    edtLoc->setFixedWidth(DBGrid1->columnWidth(coluna) + 50);
    edtLoc->setFocus();
    Pesquisa();
}

void TfrmConsCliente::Pesquisa() {
    try {
        linhas_ = TServicoConsultaCliente(contexto_.Sessao()).Clientes(idx, edtLoc->text());
    } catch (const Exception&) {
        linhas_.clear(); // a failed search leaves the list empty
    }
    DBGrid1->setRowCount(0);
    for (const TClienteConsulta& c : linhas_) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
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

void TfrmConsCliente::done(int r) {
    const int linha = DBGrid1->currentRow() >= 0 ? DBGrid1->currentRow() : 0;
    if (linha < linhas_.size()) {
        iCodCliente = linhas_[linha].Codigo;
        sRazao = linhas_[linha].Razao;
        sFantasia = linhas_[linha].Fantasia;
    }
    QDialog::done(r);
}

} // namespace qelt::core
