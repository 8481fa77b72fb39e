/*
 * Looks up people by name for a sale and hands back the code and name of the row taken. The base
 * dialog owns the search box, the grid and the choice; each derived class supplies the query
 * through busca and keeps the code through escolhido. A change of text, or showing the window,
 * runs Pesquisa, which refills linhas_ and the grid together so that one row number indexes both.
 * Escolhe reads that index, stores the result and accepts.
 */
#include "pos/venda/screens/FrmConsultasVenda.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/Exception.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qelt::pos {

namespace {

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

// textEdited fires for typing but not for setText, so the correction does not call itself. setText
// still emits textChanged, which runs the search with the capitals.
void maiusculas(QLineEdit* e) {
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t != t.toUpper()) e->setText(t.toUpper());
    });
}

} // namespace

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
    edtLoc->installEventFilter(this);
    connect(edtLoc, &QLineEdit::textChanged, this, [this] { Pesquisa(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Escolhe(); });
}

// The first search waits for the show because busca is pure virtual and cannot be reached from the
// base constructor.
void TFrmConsPessoaVenda::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Pesquisa();
}

void TFrmConsPessoaVenda::Pesquisa() {
    linhas_ = busca(edtLoc->text());
    DBGrid1->setRowCount(0);
    for (const TPessoaConsulta& p : linhas_) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        DBGrid1->setItem(r, 0, new QTableWidgetItem(p.Nome));
    }
    if (!linhas_.isEmpty()) DBGrid1->selectRow(0);
}

// With no current row it still accepts, with code 0 and an empty name: Enter on an empty list
// overwrites a preset idEntregador with 0, while Esc leaves it as it was.
void TFrmConsPessoaVenda::Escolhe() {
    const int r = DBGrid1->currentRow();
    const bool ha = r >= 0 && r < linhas_.size();
    escolhido(ha ? linhas_[r].Codigo : 0);
    vNome = ha ? linhas_[r].Nome : QString();
    accept();
}

bool TFrmConsPessoaVenda::eventFilter(QObject* o, QEvent* e) {
    if (o == edtLoc && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Moves the selection while the cursor stays in the search box. The bounds hold it at the
        // ends: of 5 rows, Down on row 4 stays on 4.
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

TFrmConsVendedor::TFrmConsVendedor(core::TContextoAplicacao& contexto, QWidget* parent)
    : TFrmConsPessoaVenda(parent, QStringLiteral("Lista de Vendedores"), true), contexto_(contexto) {
    setObjectName("FrmConsVendedor");
}

QList<TPessoaConsulta> TFrmConsVendedor::busca(const QString& texto) const {
    return TServicoConsultasVenda(contexto_.Sessao()).Vendedores(texto);
}

TFrmConsEntregador::TFrmConsEntregador(core::TContextoAplicacao& contexto, QWidget* parent)
    : TFrmConsPessoaVenda(parent, QStringLiteral("Lista de Entregadores"), false), contexto_(contexto) {
    setObjectName("FrmConsEntregador");
    // Drops the colours gradeConsulta set; the base constructor has already built the grid by now.
    DBGrid1->setStyleSheet(QString());
}

QList<TPessoaConsulta> TFrmConsEntregador::busca(const QString& texto) const {
    return TServicoConsultasVenda(contexto_.Sessao()).Entregadores(texto);
}

} // namespace qelt::pos
