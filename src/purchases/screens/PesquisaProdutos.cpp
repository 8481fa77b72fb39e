/*
 * Runs a product search box over a result grid and hands the chosen product to the application
 * context. Each change of the text rebuilds and reopens the query, and the grid's current row
 * drives the query's current record, so the derived dialogs read their choice straight from the
 * query's fields. The base owns widgets, keys and search; a derived class decides in escolhe
 * whether the choice stands and in bbSairClick what leaving records. Dados must exist before a
 * dialog is built, because the query takes its connection.
 */
#include "purchases/screens/PesquisaProdutos.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "purchases/BuscaProduto.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::purchases {

using core::Dados;

TFormPesquisaProdutoBase::TFormPesquisaProdutoBase(QWidget* parent, bool soAtivos,
                                                   const QString& captionEscolha)
    : QDialog(parent), qryPesqProd(&Dados->Conexao), soAtivos_(soAtivos) {
    setWindowTitle(QStringLiteral("QELT ERP - PESQUISAR PRODUTO"));
    // A title bar without a close button: leaving goes through bbSair or Esc, so that bbSairClick
    // gets to record that nothing was chosen.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Código | Código de Barras | Descrição"), this);
    auto* fl = new QHBoxLayout(frame);
    EdtProdutoP = new QLineEdit(frame);
    EdtProdutoP->setObjectName("EdtProdutoP");
    EdtProdutoP->setMaxLength(40);
    fl->addWidget(EdtProdutoP);
    layout->addWidget(frame);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    modelo_ = new data::TDataSetModel(qryPesqProd, this);
    DBGrid1->setModel(modelo_);
    layout->addWidget(DBGrid1);
    auto* botoes = new QHBoxLayout;
    bbVincular = new QPushButton(captionEscolha, this);
    bbVincular->setObjectName("bbVincular");
    bbSair = new QPushButton(QStringLiteral("Esc | Sair"), this);
    bbSair->setObjectName("bbSair");
    for (QPushButton* b : {bbVincular, bbSair}) {
        // A focused autoDefault button takes Enter for itself; with this off, Enter reaches
        // keyPressEvent and means choosing, even from bbSair.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    resize(760, 480);

    connect(EdtProdutoP, &QLineEdit::textChanged, this, [this](const QString& t) {
        // the box is upper case, as the register keeps descriptions
        if (t != t.toUpper()) {
            const int pos = EdtProdutoP->cursorPosition();
            // setText fires this handler again with the upper-case text, and that inner call does
            // the search; the return below keeps it from running twice. Typing "ab" thus searches
            // once, for "AB". setText also sends the cursor to the end, so its place is put back.
            EdtProdutoP->setText(t.toUpper());
            EdtProdutoP->setCursorPosition(pos);
            return;
        }
        localiza();
    });
    connect(bbVincular, &QPushButton::clicked, this, [this] { bbVincularClick(); });
    connect(bbSair, &QPushButton::clicked, this, [this] { bbSairClick(); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { bbVincularClick(); });
    // Has to follow setModel, which creates the selection model connected here.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                // Rows count from 0 and records from 1, so row 0 is record 1. Without this move,
                // escolhe would read a record other than the highlighted one.
                if (i.isValid() && qryPesqProd.Active()) qryPesqProd.SetRecNo(i.row() + 1);
            });
    EdtProdutoP->installEventFilter(this);
}

// Closes the query, swaps its SQL and opens it again. A search that comes back as Vazia leaves it
// closed and without SQL, which empties the grid and makes bbVincularClick answer that nothing is
// selected.
void TFormPesquisaProdutoBase::localiza() {
    const TConsultaProduto c = MontaBuscaProduto(Dados->Conexao, EdtProdutoP->text(), soAtivos_);
    try {
        qryPesqProd.Close();
        if (c.Vazia) {
            qryPesqProd.SetSQL(QString());
            return;
        }
        qryPesqProd.SetSQL(c.Sql);
        for (auto it = c.Params.begin(); it != c.Params.end(); ++it) {
            data::TParam& p = qryPesqProd.ParamByName(it.key());
            p.Value = it.value();
            // The type is taken from the variant itself, so a parameter is bound as whatever
            // MontaBuscaProduto put in it.
            p.DataType = it.value().metaType();
        }
        qryPesqProd.Open();
        // Makes the first match current, so Enter can choose it without leaving the search box.
        if (!qryPesqProd.IsEmpty()) DBGrid1->selectRow(0);
    } catch (const std::exception& e) {
        // Caught here because the search runs from a text signal: after the message the dialog
        // stays usable and the next change of text tries again.
        ui::MessageBox(QStringLiteral("Falha na consulta de produto: ") + QString::fromUtf8(e.what()),
                       QStringLiteral("Vinculação"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
    }
}

void TFormPesquisaProdutoBase::bbVincularClick() {
    if (!qryPesqProd.Active() || qryPesqProd.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Nenhum item selecionado."));
        return;
    }
    // A false from escolhe keeps the dialog open with its results, ready for another choice.
    if (escolhe()) accept();
}

// Down in the search box moves on to the results; other keys are left to the box.
bool TFormPesquisaProdutoBase::eventFilter(QObject* o, QEvent* e) {
    if (o == EdtProdutoP && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down) {
        DBGrid1->setFocus();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFormPesquisaProdutoBase::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    EdtProdutoP->setFocus();
}

void TFormPesquisaProdutoBase::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    // Handled here because QDialog answers Esc with a plain reject, which would skip bbSairClick
    // and leave an earlier choice in the context.
    case Qt::Key_Escape:
        bbSairClick();
        return;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        bbVincularClick();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

TfrmSearchProduto::TfrmSearchProduto(core::TContextoAplicacao& contexto, QWidget* parent)
    : TFormPesquisaProdutoBase(parent, true, QStringLiteral("F2 | Selecionar")), contexto_(contexto) {
    setObjectName("frmSearchProduto");
    // Set in the constructor, before any search can open the query. It works on each opening, as a
    // new search may bring new field objects, and FindField gives null for a column the result
    // lacks, which is then skipped.
    qryPesqProd.AfterOpen = [](data::TDataSet& q) {
        const char* titulos[][2] = {{"CODIGO", "Código"},
                                    {"CODBARRA", "Cód. Barras"},
                                    {"DESCRICAO", "Descrição"},
                                    {"QTD_ATUAL", "Estoque"},
                                    {"PR_VENDA", "Preço"}};
        for (const auto& t : titulos)
            if (data::TField* f = q.FindField(QLatin1String(t[0]))) f->DisplayLabel = QString::fromUtf8(t[1]);
        for (const char* oculto : {"REFERENCIA", "GRUPO"})
            if (data::TField* f = q.FindField(QLatin1String(oculto))) f->Visible = false;
    };
}

// Copies code, description and price out of the current record for whoever opened the dialog, and
// records the code in the context too. It never refuses, so a choice here closes the dialog.
bool TfrmSearchProduto::escolhe() {
    vCodigoProduto = qryPesqProd.FieldByName("CODIGO").AsInteger();
    contexto_.EscolheProdutoCompra(vCodigoProduto);
    vDescricao = qryPesqProd.FieldByName("DESCRICAO").AsString();
    vPreco = qryPesqProd.FieldByName("PR_VENDA").AsFloat();
    return true;
}

void TfrmSearchProduto::bbSairClick() {
    // Records 0 where a choice records a product code, so that a code from an earlier search
    // doesn't linger.
    contexto_.EscolheProdutoCompra(0);
    reject();
}

TfrmPesquisaProduto::TfrmPesquisaProduto(core::TContextoAplicacao& contexto, QWidget* parent)
    : TFormPesquisaProdutoBase(parent, false, QStringLiteral("F2 | Vincular")), contexto_(contexto) {
    setObjectName("frmPesquisaProduto");
    qryPesqProd.AfterOpen = [](data::TDataSet& q) {
        const char* titulos[][2] = {{"CODIGO", "Código"},
                                    {"CODBARRA", "Cód. Barras"},
                                    {"DESCRICAO", "Descrição"},
                                    {"PR_VENDA", "Preço"}};
        for (const auto& t : titulos)
            if (data::TField* f = q.FindField(QLatin1String(t[0]))) f->DisplayLabel = QString::fromUtf8(t[1]);
        for (const char* oculto : {"REFERENCIA", "GRUPO"})
            if (data::TField* f = q.FindField(QLatin1String(oculto))) f->Visible = false;
    };
}

// Asks before replacing a link that VinculoExistente finds for this supplier and product; its
// result is the link's id, and 0 means there is none. Answering no returns false, which leaves
// both link and context as they were and the dialog open.
bool TfrmPesquisaProduto::escolhe() {
    const int produto = qryPesqProd.FieldByName("CODIGO").AsInteger();
    TServicoVinculo vinculos(contexto_.Sessao());
    if (const int vinculo = vinculos.VinculoExistente(FFornecedor, produto, FProduto)) {
        if (ui::MessageBox(QStringLiteral("Produto já está vinculado! Deseja Fazer Novo Vínculo?"),
                           QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                           ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
            return false;
        // The old link goes before the choice is recorded. No new link is stored here: the context
        // only receives the product code.
        vinculos.RemoveVinculo(vinculo);
    }
    contexto_.EscolheProduto(produto);
    return true;
}

void TfrmPesquisaProduto::bbSairClick() {
    // Uses EscolheProduto, the same entry as escolhe above, and not the EscolheProdutoCompra of
    // the other dialog; the two choices are recorded by separate calls.
    contexto_.EscolheProduto(0);
    reject();
}

} // namespace qelt::purchases
