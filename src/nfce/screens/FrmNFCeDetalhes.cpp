// The NFC-e list's pages beside "Vendas": "Detalhes" (corrections in place), "Itens" with its
// totals, "Detalhe Item", the product edit from an item and the note grid's pop-up menu.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "nfce/DetalhesNFCe.h"
#include "nfce/screens/FrmNFCe.h"
#include "platform/Exception.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Dialogs.h"
#include "registers/produtos/screens/CadProduto.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValidator>

namespace qelt::nfce {

namespace {

// One grid column: the dataset field it shows, matched without regard to case, and its heading,
// read as UTF-8. Both pointers are kept, not copied, so they must be string literals or live as
// long as the grid model.
struct TColunaGradeNFCe {
    const char* Campo;
    const char* Titulo;
    // Necessary but not sufficient: TGradeNFCe also needs a Grava function and the consent of
    // PodeEditar for the row.
    bool Editavel = false;
};

// One grid's columns over a dataset's model: its own fields, order and titles, while every
// grid of the dataset shares the rows (and fetches them on demand through the one model).
class TGradeNFCe : public QAbstractTableModel {
public:
    using TGrava = std::function<bool(int linha, const QString& campo, const QVariant& valor)>;
    using TPode = std::function<bool(int linha)>;

    // The source model becomes the parent, so it owns this one and the reference to it stays
    // valid. Each structural signal of the source is repeated as the matching begin or end call,
    // which keeps views and selections in step.
    TGradeNFCe(data::TDataSetModel& fonte, std::vector<TColunaGradeNFCe> colunas)
        : QAbstractTableModel(&fonte), fonte_(fonte), colunas_(std::move(colunas)) {
        mapeia();
        connect(&fonte_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(&fonte_, &QAbstractItemModel::modelReset, this, [this] {
            // The fields may have changed with the reset, so the columns are mapped again before
            // endResetModel() lets the views read.
            mapeia();
            endResetModel();
        });
        // rowCount() reads the source live, so the begin call must come while the source still has
        // its old count and the end call after it has the new one.
        connect(&fonte_, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex&, int a, int b) { beginInsertRows({}, a, b); });
        connect(&fonte_, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
        connect(&fonte_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int a, int b) { beginRemoveRows({}, a, b); });
        connect(&fonte_, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
        connect(&fonte_, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& a, const QModelIndex& b) {
                    // Column numbers differ between the two models, so the change is widened to
                    // the full width of the affected rows.
                    emit dataChanged(index(a.row(), 0), index(b.row(), columnCount() - 1));
                });
    }

    // Set after construction. Without Grava no cell can be edited; without PodeEditar every row
    // accepts edits in its editable columns.
    TGrava Grava;
    TPode PodeEditar;

    // A flat table: a valid parent has no children, hence zero.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : fonte_.rowCount(); }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : static_cast<int>(colunas_.size());
    }
    QVariant data(const QModelIndex& i, int role) const override {
        // A field the dataset lacks is mapped to -1 and shows as a blank cell.
        const int c = origem_.at(static_cast<size_t>(i.column()));
        if (c < 0) return {};
        return fonte_.data(fonte_.index(i.row(), c), role);
    }
    QVariant headerData(int secao, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && secao >= 0 && secao < columnCount())
            return QString::fromUtf8(colunas_[static_cast<size_t>(secao)].Titulo);
        return fonte_.headerData(secao, o, role);
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        if (i.isValid() && colunas_[static_cast<size_t>(i.column())].Editavel && Grava &&
            (!PodeEditar || PodeEditar(i.row())))
            f |= Qt::ItemIsEditable;
        return f;
    }
    // The flags are tested again, so a write to a locked cell is refused and Grava is known to be
    // set when called. No dataChanged is emitted here: the writer is expected to refresh the
    // source, as GravaDetalhe does through localiza().
    bool setData(const QModelIndex& i, const QVariant& v, int role) override {
        if (role != Qt::EditRole || !(flags(i) & Qt::ItemIsEditable)) return false;
        return Grava(i.row(), QString::fromLatin1(colunas_[static_cast<size_t>(i.column())].Campo), v);
    }
    // Fetching is passed on to the source, so rows loaded by scrolling one grid appear in the
    // others through the insert signals.
    bool canFetchMore(const QModelIndex& p) const override { return fonte_.canFetchMore(p); }
    void fetchMore(const QModelIndex& p) override { fonte_.fetchMore(p); }

private:
    // Fills origem_ with the source column of each grid column, the first match winning. With
    // source fields ITEM, QTD, TOTAL and grid columns QTD, NCM the result is 1, -1.
    void mapeia() {
        origem_.assign(colunas_.size(), -1);
        for (size_t i = 0; i < colunas_.size(); ++i)
            for (int c = 0; c < fonte_.columnCount(); ++c)
                if (fonte_.FieldOfColumn(c).FieldName().compare(QLatin1String(colunas_[i].Campo),
                                                                Qt::CaseInsensitive) == 0) {
                    origem_[i] = c;
                    break;
                }
    }
    data::TDataSetModel& fonte_;
    std::vector<TColunaGradeNFCe> colunas_;
    // Parallel to colunas_: the same size and the same index.
    std::vector<int> origem_;
};

// The search field holds upper case, whatever is typed or pasted.
class TMaiusculasNFCe : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and accepts everything, so no key or paste is refused.
    State validate(QString& texto, int&) const override {
        texto = texto.toUpper();
        return Acceptable;
    }
};

// Each activation of the screen makes it the data module's current form.
class TAtivacaoNFCe : public QObject {
public:
    using QObject::QObject;
    // Returns false so that the activation event goes on to the screen as usual.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowActivate && core::Dados) {
            core::Dados->GetComponentes();
        }
        return false;
    }
};

// Single selection of whole rows is what lets two grids mirror one current note. Turning the edit
// triggers off leaves the double click free to open the product register.
void preparaGradeNFCe(QTableView* g, bool editavel) {
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(editavel ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed
                                : QAbstractItemView::NoEditTriggers);
}

} // namespace

// Needs edtLoc, PageControl, both grids and both dataset models to exist, and DBGrid1 to have its
// model already, because its selection model is connected here.
void TfrmNFCe::montaDetalhes() {
    edtLoc->setValidator(new TMaiusculasNFCe(edtLoc));
    installEventFilter(new TAtivacaoNFCe(this));

    // "Detalhes": the notes again, corrected in place where the user and the note allow it
    DBGridEh1 = new QTableView;
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    preparaGradeNFCe(DBGridEh1, true);
    auto* detalhes = new TGradeNFCe(*modeloVenda_, {{"CODIGO", "Código"},
                                                    {"NUMERO", "Número", true},
                                                    {"CHAVE", "Chave"},
                                                    {"SERIE", "Série", true},
                                                    {"CPF_NOTA", "CPF", true},
                                                    {"SITUACAO", "Situação", true},
                                                    {"TOTAL", "Total"}});
    detalhes->PodeEditar = [this](int linha) {
        // The row may lie beyond what has been fetched, so the bound is tested before the value is
        // read. The answer is about the row asked for, not the current note.
        if (!podeEditar_ || !qryVenda.Active() || linha >= qryVenda.FetchedCount()) return false;
        return NotaEditavelNFCe(
            qryVenda.RowValue(linha, qryVenda.FieldByName(QStringLiteral("SITUACAO")).Index()).toString());
    };
    detalhes->Grava = [this](int linha, const QString& campo, const QVariant& valor) {
        return GravaDetalhe(linha, campo, valor);
    };
    // Must precede the connections below: setModel() gives the view a new selection model, and a
    // connection to the old one would no longer follow the grid.
    DBGridEh1->setModel(detalhes);
    PageControl->insertTab(1, DBGridEh1, QStringLiteral("Detalhes"));
    // both grids show the same selected note
    connect(DBGridEh1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                // The comparison ends the exchange between the two grids. Selecting row 4 here
                // selects row 4 in DBGrid1, whose own signal then finds the rows equal and stops.
                if (i.isValid() && DBGrid1->currentIndex().row() != i.row()) DBGrid1->selectRow(i.row());
            });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid() && DBGridEh1->currentIndex().row() != i.row()) DBGridEh1->selectRow(i.row());
            });

    // "Itens": the item grid with its columns and the two totals under it
    const int itens = PageControl->indexOf(DBGrid2);
    // removeTab() does not delete the grid; the layout below gives it a new parent.
    PageControl->removeTab(itens);
    auto* paginaItens = new QWidget;
    auto* caixaItens = new QVBoxLayout(paginaItens);
    caixaItens->setContentsMargins(0, 0, 0, 0);
    caixaItens->addWidget(DBGrid2, 1);
    auto* totais = new QHBoxLayout;
    lblTotalItens = new QLabel(QStringLiteral("Total Items (Sem Desconto)>>"), paginaItens);
    lblTotalNota = new QLabel(QStringLiteral("Total (Sem Desconto)>>"), paginaItens);
    totais->addStretch();
    totais->addWidget(lblTotalItens);
    totais->addWidget(lblTotalNota);
    caixaItens->addLayout(totais);
    // Inserted one place after the grid's former index. insertTab() appends when the index is past
    // the end, for example index 3 with two pages left.
    PageControl->insertTab(itens + 1, paginaItens, QStringLiteral("Itens"));
    // VALOR_ITEM and TOTAL carry the same heading but are different fields; TOTAL is the one
    // summed by atualizaTotaisItens.
    DBGrid2->setModel(new TGradeNFCe(*modeloItem_, {{"ITEM", "Item"},
                                                    {"COD_BARRA", "Cód.Barra"},
                                                    {"ID_PRODUTO", "Cód."},
                                                    {"DESCRICAO", "Descrição"},
                                                    {"QTD", "Quantidade"},
                                                    {"UNIDADE", "Und."},
                                                    {"PRECO", "Preço"},
                                                    {"VALOR_ITEM", "Total"},
                                                    {"VDESCONTO", "Desconto"},
                                                    {"TOTAL", "Total"}}));
    connect(DBGrid2, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { EditaProdutoItem(i.row()); });
    connect(&qryItem, &data::TDataSet::Opened, this, [this] { atualizaTotaisItens(); });
    // Closing the items counts as a change too: the item total then goes back to zero instead of
    // keeping the previous note's sum.
    connect(&qryItem, &data::TDataSet::Closed, this, [this] { atualizaTotaisItens(); });
    // no note and no item is ever deleted from these grids
    const auto recusa = [](data::TDataSet&) { throw EAbort(); };
    qryVenda.BeforeDelete = recusa;
    qryItem.BeforeDelete = recusa;
    // In the monitor DBGridEh2, PopupMenu1 and its actions therefore stay null, and other code
    // must test them before use.
    if (Monitor) return; // the monitor has neither "Detalhe Item" nor the pop-up menu

    // "Detalhe Item": the items' fiscal codes
    DBGridEh2 = new QTableView;
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    preparaGradeNFCe(DBGridEh2, false);
    DBGridEh2->setModel(new TGradeNFCe(*modeloItem_, {{"ITEM", "Item"},
                                                      {"COD_BARRA", "Código Barras"},
                                                      {"ID_PRODUTO", "Código"},
                                                      {"DESCRICAO", "Descrição"},
                                                      {"NCM", "NCM"},
                                                      {"CEST", "CEST"},
                                                      {"UNIDADE", "Unidade"},
                                                      {"VALOR_ITEM", "Preço"}}));
    PageControl->addTab(DBGridEh2, QStringLiteral("Detalhe Item"));
    connect(DBGridEh2, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { EditaProdutoItem(i.row()); });

    // the note grid's pop-up menu; "Editar venda" only for a note that may still change
    PopupMenu1 = new QMenu(this);
    CorrigirTroco1 = PopupMenu1->addAction(QStringLiteral("Corrigir troco"));
    PopupMenu1->addSeparator();
    EditarVenda1 = PopupMenu1->addAction(QStringLiteral("Editar venda"));
    // Without this policy Qt does not emit customContextMenuRequested, and the menu would not
    // open.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Decided each time the menu opens, since the current note and its situation change between
    // openings.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { EditarVenda1->setEnabled(PodeEditarNota()); });
    connect(EditarVenda1, &QAction::triggered, this, [this] { EditarVendaClick(); });
    // The point arrives in viewport coordinates, so it is the viewport that maps it to the screen.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });
}

// The same rule as the PodeEditar function of "Detalhes", applied to the current note instead of a
// given row.
bool TfrmNFCe::PodeEditarNota() const {
    return podeEditar_ && NotaEditavelNFCe(campoAtual(QStringLiteral("SITUACAO")).toString());
}

// Called by the grid model when a cell edit is committed; the result becomes that of setData(). A
// row outside the fetched ones is refused without a message.
bool TfrmNFCe::GravaDetalhe(int linha, const QString& campo, const QVariant& valor) {
    if (!core::Dados || !qryVenda.Active() || linha < 0 || linha >= qryVenda.FetchedCount()) return false;
    // The note's code is taken from the edited row, which need not be the current record.
    const int codigo =
        qryVenda.RowValue(linha, qryVenda.FieldByName(QStringLiteral("CODIGO")).Index()).toInt();
    try {
        // The user's right is passed along with the value, and a refusal comes back as an
        // exception whose text is shown.
        TServicoDetalhesNFCe(contexto_.Sessao()).GravaCampo(codigo, campo, valor, podeEditar_);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return false;
    }
    localiza(); // the list shows the row as stored
    return true;
}

void TfrmNFCe::EditaProdutoItem(int linha) {
    if (!core::Dados) return;
    // The product right is separate from the screen's edit right, and is tested before the item is
    // even looked at.
    if (!core::Dados->vLiberaProduto) {
        ui::ShowMessage(
            QStringLiteral("Usuário não tem permissão para alterar os dados cadastrais do produto!"));
        return;
    }
    if (!qryItem.Active() || qryItem.IsEmpty()) return;
    // Grid rows count from 0 and records from 1, so row 0 is record 1. The dataset is moved there
    // because the product is read from its current record.
    if (linha >= 0 && linha < qryItem.FetchedCount()) qryItem.SetRecNo(linha + 1);
    const int produto = qryItem.FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger();
    registers::TFrmCadProduto::Abre(contexto_, produto, {}, this);
    abreItens(); // a changed description, NCM or CEST shows at once
}

// Recomputes both footer labels whenever the item query opens or closes. The labels may not exist
// yet at that moment, hence the first test.
void TfrmNFCe::atualizaTotaisItens() {
    if (!lblTotalItens) return;
    double itens = 0;
    if (qryItem.Active()) {
        // The field position is looked up once, and rows are then read by number. Items of 10.00
        // and 5.50 give 15.50.
        const int campo = qryItem.FieldByName(QStringLiteral("TOTAL")).Index();
        const int linhas = qryItem.RecordCount();
        for (int i = 0; i < linhas; ++i)
            itens += qryItem.RowValue(i, campo).toDouble();
    }
    lblTotalItens->setText(QStringLiteral("Total Items (Sem Desconto)>> ") + br::FormataReais(itens));
    // This figure is the current note's stored TOTAL, not a sum of the items, so the two labels
    // can differ. Without a valid value it converts to zero.
    lblTotalNota->setText(QStringLiteral("Total (Sem Desconto)>> ") +
                          br::FormataReais(campoAtual(QStringLiteral("TOTAL")).toDouble()));
}

} // namespace qelt::nfce
