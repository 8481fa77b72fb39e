/*
 * Shows the inventory lines in a grid, where the quantity can be corrected and lines deleted, and
 * generates and prints the book. The changes go through a TServicoInventario built on the current
 * session, after which AbreLista reads the lines again, so the grid shows what is stored and not
 * what was typed. ids_ ties each grid row to its record, and mostrando_ keeps the filling of the
 * grid from being taken for user edits. Printing reuses the query behind the grid.
 */
#include "purchases/screens/Inventario.h"

#include "core/ContextoAplicacao.h"
#include "dados/Dados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListaPeriodo.h"
#include "purchases/Tabelas.h"
#include "purchases/estoque/ServicoInventario.h"
#include "purchases/screens/TelaLista.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

namespace {

// Position of "Qtd" in the header labels and in the textos array of AbreLista; the three must move
// together.
constexpr int kColunaQtd = 3;

QString Numero(double v, int casas) {
    return br::FormataDecimal(v, casas);
}

} // namespace

TFrmInventario::TFrmInventario(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName(QStringLiteral("FrmInventario"));
    // Qt object aside, the title depends on the parameter record: a blank TITULO_SISTEMA gives the
    // plain title, while "Loja" gives "Loja - Livro de Inventário".
    const QString sistema =
        core::Dados->qryParametro.FieldByName(QStringLiteral("TITULO_SISTEMA")).AsString().trimmed();
    setWindowTitle(sistema.isEmpty() ? QStringLiteral("Livro de Inventário")
                                     : sistema + QStringLiteral(" - Livro de Inventário"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edtData = new QDateEdit(TServicoInventario::DataPadrao(contexto_.Relogio().Hoje()), this);
    edtData->setObjectName(QStringLiteral("edtData"));
    edtData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtLivro = new QLineEdit(this);
    edtLivro->setObjectName(QStringLiteral("edtLivro"));
    // Up to nine digits, or nothing at all: the number may stay blank and is then printed blank.
    edtLivro->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edtLivro));
    edtLocalizar = new QLineEdit(this);
    edtLocalizar->setObjectName(QStringLiteral("edtLocalizar"));
    edtLocalizar->setMaxLength(TServicoInventario::TamanhoPesquisa);
    f->addRow(QStringLiteral("Data"), edtData);
    f->addRow(QStringLiteral("Livro"), edtLivro);
    f->addRow(QStringLiteral("Localizar Produto (Descrição)"), edtLocalizar);
    l->addLayout(f);
    DBGrid1 = GradeCompras(5, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"),
                                        QStringLiteral("Pr.Custo"), QStringLiteral("Qtd"),
                                        QStringLiteral("Total")});
    // Opens editing for the grid as a whole; AbreLista takes the editable flag off the cells
    // outside "Qtd".
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    l->addWidget(DBGrid1, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    l->addWidget(ProgressBar1);
    auto* b = new QHBoxLayout;
    btnGerar = ui::BotaoComando(b, QStringLiteral("F3 | Gerar Inventário"), this, "btnGerar");
    btnImprimir = ui::BotaoComando(b, QStringLiteral("F4 | Imprimir"), this, "btnImprimir");
    b->addStretch(1);
    l->addLayout(b);
    connect(btnGerar, &QPushButton::clicked, this, &TFrmInventario::btnGerarClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TFrmInventario::btnImprimirClick);
    connect(edtLocalizar, &QLineEdit::textChanged, this, [this] { AbreLista(); });
    connect(DBGrid1, &QTableWidget::cellChanged, this, &TFrmInventario::celulaAlterada);
    // Needed to see Delete before the grid does, since AnyKeyPressed lets keys start an edit.
    DBGrid1->installEventFilter(this);
    // Comes last because it reads edtLocalizar and fills DBGrid1.
    AbreLista();
}

// Rebuilds the grid from the query for the current search text. It runs on each change of that
// text and after an edit, a deletion or a generation, so the current row is lost unless the caller
// restores it.
void TFrmInventario::AbreLista() {
    ComBotao(nullptr, [&] {
        TServicoInventario(contexto_.Sessao()).PreparaLista(qryInventario, edtLocalizar->text());
        qryInventario.Open();
        // setItem fires cellChanged; without this flag, filling the "Qtd" column would write each
        // quantity straight back through celulaAlterada.
        mostrando_ = true;
        ids_.clear();
        DBGrid1->setRowCount(0);
        for (qryInventario.First(); !qryInventario.Eof(); qryInventario.Next()) {
            const int r = DBGrid1->rowCount();
            DBGrid1->insertRow(r);
            // Appended in the same pass as the row, so ids_[r] is the record of row r. Sorting or
            // moving rows in the grid alone would make edits and deletions hit the wrong record.
            ids_ << qryInventario.FieldByName(QStringLiteral("ID")).AsInteger();
            const QString textos[] = {
                qryInventario.FieldByName(QStringLiteral("FK_PRODUTO")).AsString(),
                qryInventario.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                Numero(qryInventario.FieldByName(QStringLiteral("PR_CUSTO")).AsFloat(), 4),
                Numero(qryInventario.FieldByName(QStringLiteral("QTD")).AsFloat(), 4),
                Numero(qryInventario.FieldByName(QStringLiteral("TOTAL")).AsFloat(), 2)};
            for (int c = 0; c < 5; ++c) {
                auto* it = new QTableWidgetItem(textos[c]);
                if (c != kColunaQtd) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
                DBGrid1->setItem(r, c, it);
            }
            PintaLinha(DBGrid1, r);
        }
        mostrando_ = false;
    });
    // Cleared once more outside the lambda: if an error ends the lambda early and ComBotao
    // returns, a flag left up would make celulaAlterada ignore later edits.
    mostrando_ = false;
}

void TFrmInventario::celulaAlterada(int r, int c) {
    // Lets through only a user's change to "Qtd" in a row that has a record.
    if (mostrando_ || c != kColunaQtd || r < 0 || r >= ids_.size()) return;
    bool ok = false;
    const double qtd = LeNumero(DBGrid1->item(r, c)->text(), &ok);
    ComBotao(nullptr, [&] {
        // Thrown inside the lambda so that a text that is no number takes the same route as an
        // error from GravaQuantidade.
        if (!ok)
            throw ECompra(QStringLiteral("'") + DBGrid1->item(r, c)->text() +
                          QStringLiteral("' não é um valor numérico válido"));
        TServicoInventario(contexto_.Sessao()).GravaQuantidade(ids_[r], qtd);
    });
    const int linha = r;
    // Reloading also undoes a refused entry, as the cell gets the stored quantity again.
    AbreLista();
    // The rebuilt list may be shorter than before, hence the check before going back to the same
    // row.
    if (linha < DBGrid1->rowCount()) DBGrid1->setCurrentCell(linha, kColunaQtd);
}

void TFrmInventario::btnGerarClick() {
    if (!ui::AskYesNo(TServicoInventario::Pergunta(), QStringLiteral("Confirmação"))) return;
    ComBotao(btnGerar, [&] {
        const int linhas =
            TServicoInventario(contexto_.Sessao()).Gera(edtData->date(), [this](int feito, int total) {
                // The total is known only once Gera reports it, so the range is set along with
                // each step; pumping events lets the bar repaint meanwhile.
                ProgressBar1->setRange(0, total);
                ProgressBar1->setValue(feito);
                QCoreApplication::processEvents();
            });
        ui::ShowMessage(TServicoInventario::MensagemGerado(linhas, edtData->date()));
    });
    AbreLista();
}

void TFrmInventario::btnImprimirClick() {
    ComBotao(btnImprimir, [&] {
        TServicoInventario s(contexto_.Sessao());
        s.PreparaTotais(qryTotal);
        qryTotal.Open();
        // Reopens qryInventario for the current search text, so the report gets the same rows as
        // the grid.
        AbreLista();
        report::TRelatorio rel;
        // The layout is loaded first; the names registered below are those by which it can find
        // its data and variables.
        CarregaRelatorio(rel, QStringLiteral("RelInventario"));
        rel.RegistrarDataSet(QStringLiteral("frxDBInventario"), qryInventario);
        rel.RegistrarDataSet(QStringLiteral("frxDBTotal"), qryTotal);
        const QString data = edtData->date().toString(QStringLiteral("dd/MM/yyyy"));
        rel.Variavel(QStringLiteral("PARAMETRO"), QStringLiteral("ESTOQUE EXISTENTE EM ") + data);
        rel.Variavel(QStringLiteral("DATA"), data);
        rel.Variavel(QStringLiteral("LIVRO"), edtLivro->text());
        rel.ShowReport();
    });
}

void TFrmInventario::ExcluiLinha() {
    const int r = DBGrid1->currentRow();
    // currentRow is -1 when no row is current, as in an empty grid.
    if (r < 0 || r >= ids_.size()) return;
    if (!ui::AskYesNo(QStringLiteral("Excluir registro?"), QStringLiteral("Confirmação"))) return;
    // Exclui gets the record's id, not the row number.
    ComBotao(nullptr, [&] { TServicoInventario(contexto_.Sessao()).Exclui(ids_[r]); });
    AbreLista();
}

void TFrmInventario::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F3:
        btnGerarClick();
        break;
    case Qt::Key_F4:
        btnImprimirClick();
        break;
    default:
        // Other keys keep the dialog's own handling, such as Esc to close, and return before the
        // accept below.
        QDialog::keyPressEvent(e);
        return;
    }
    e->accept();
}

bool TFrmInventario::eventFilter(QObject* o, QEvent* e) {
    if (o == DBGrid1 && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        ExcluiLinha();
        // Swallows the key, so that Delete neither reaches the grid nor starts an edit.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::purchases
