// The entry form's item grid: the older form types products, codes, quantity, price, total
// and order number in place; the main form only the codes. Every edit goes through the
// note service's item rules and the grid is reloaded from what was stored.
#include "nfe/ItemNFe.h"
#include "nfe/screens/FrmNFe.h"

#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include <QLocale>

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace qelt::nfe {

namespace {

// Positions in ColunasGradeItens, to be changed together with it: ITEM is 0, ID_PRODUTO 1 and
// VIRTUAL_PRODUTO 2.
constexpr int kColItem = 0, kColProduto = 1, kColLookup = 2;

// The product lookup column: a list of the company's active products by description; the
// chosen product's code goes into the cell's user data.
class TDelegateProdutoNFe : public QStyledItemDelegate {
public:
    // Keeps a reference to the form's produtos_, not a copy, so a list reloaded by mostraItens
    // shows up in the next editor opened.
    TDelegateProdutoNFe(const std::vector<TLinhaNFe>& produtos, QObject* pai)
        : QStyledItemDelegate(pai), produtos_(produtos) {}

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* c = new QComboBox(pai);
        for (const auto& p : produtos_)
            c->addItem(p.S("DESCRICAO"), p.I("CODIGO"));
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        auto* c = static_cast<QComboBox*>(editor);
        // A product that is not in the list gives index -1, so the editor opens with nothing
        // selected.
        c->setCurrentIndex(c->findData(indice.data(Qt::UserRole)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override {
        auto* c = static_cast<QComboBox*>(editor);
        // No selection, or the same product again, writes nothing, so no cellChanged fires and no
        // item rule runs.
        if (c->currentIndex() < 0 || c->currentData() == indice.data(Qt::UserRole)) return;
        // the code first and silently: the text change is what the form reacts to
        {
            // Unblocked, this write would fire cellChanged as well, and itemEditado would run
            // twice for one choice. The blocker must end before the text is written.
            const QSignalBlocker b(modelo);
            modelo->setData(indice, c->currentData(), Qt::UserRole);
        }
        modelo->setData(indice, c->currentText(), Qt::EditRole);
    }

private:
    const std::vector<TLinhaNFe>& produtos_;
};

} // namespace

// The order is a contract: the index is the grid column, mostraItens fills cells by it and
// itemEditado turns an edited column back into a field name.
const QStringList& ColunasGradeItens() {
    static const QStringList c{"ITEM",    "ID_PRODUTO", "VIRTUAL_PRODUTO", "CFOP",  "CST",    "CSOSN",
                               "UNIDADE", "QTD",        "PRECO",           "TOTAL", "NPEDIDO"};
    return c;
}

namespace {

// What the grid shows over its columns, and the decimals of its numbers (pt-BR).
const QStringList& TitulosGradeItens() {
    // Runs parallel to ColunasGradeItens, eleven entries in the same order; a column added there
    // needs its title at the same place here.
    static const QStringList t{QStringLiteral("Item"),  QStringLiteral("Código"),   QStringLiteral("Produto"),
                               QStringLiteral("CFOP"),  QStringLiteral("CST"),      QStringLiteral("CSOSN"),
                               QStringLiteral("Un."),   QStringLiteral("Quant."),   QStringLiteral("Preço"),
                               QStringLiteral("Total"), QStringLiteral("Nº Pedido")};
    return t;
}

int CasasGradeItens(const QString& campo) {
    if (campo == QLatin1String("QTD")) return 3;
    if (campo == QLatin1String("PRECO") || campo == QLatin1String("TOTAL")) return 2;
    // Negative means no number format: mostraItens then shows the field's own text.
    return -1;
}

} // namespace

void TfrmNFe::montaGradeItens() {
    grdItens->setHorizontalHeaderLabels(TitulosGradeItens());
    // The view does not take ownership of a delegate, so the grid is passed as its parent to
    // delete it.
    grdItens->setItemDelegateForColumn(kColLookup, new TDelegateProdutoNFe(produtos_, grdItens));
    // Hidden rather than removed, so column positions are the same in both forms.
    grdItens->setColumnHidden(int(ColunasGradeItens().indexOf("NPEDIDO")), forma_ == TFormaNFe::Principal);
    connect(grdItens, &QTableWidget::cellChanged, this, &TfrmNFe::itemEditado);
}

bool TfrmNFe::linhaNovaItens() const {
    return forma_ == TFormaNFe::Antiga && nota_.S("SITUACAO") == "1";
}

void TfrmNFe::mostraItens(const std::vector<TLinhaNFe>& itens) {
    // Saves the earlier value instead of ending with false, so a caller that had already set the
    // guard keeps it. Without the guard, each cell filled below would reach itemEditado as a
    // user's edit.
    const bool antes = carregando_;
    carregando_ = true;
    // The main form loads the products once and keeps them; the older form rereads them at every
    // refresh.
    if (produtos_.empty() || forma_ == TFormaNFe::Antiga)
        produtos_ = servico_.ProdutosDaEmpresa(nota_.V("FKEMPRESA"));
    QHash<int, QString> descricao;
    for (const auto& p : produtos_)
        descricao.insert(p.I("CODIGO"), p.S("DESCRICAO"));
    const QStringList& colunas = ColunasGradeItens();
    const QStringList& editaveis = ColunasEditaveisGrade(forma_);
    const int n = static_cast<int>(itens.size());
    // With 3 items the open older form gets 4 rows, row 3 being the empty one; otherwise there are
    // 3.
    grdItens->setRowCount(n + (linhaNovaItens() ? 1 : 0));
    for (int l = 0; l < grdItens->rowCount(); ++l) {
        const bool nova = l >= n;
        const TLinhaNFe item = nova ? TLinhaNFe() : itens[size_t(l)];
        for (int c = 0; c < colunas.size(); ++c) {
            const QString& campo = colunas[c];
            // An item whose product is no longer in the list falls back to the description stored
            // on the item.
            QString texto = campo == "VIRTUAL_PRODUTO"
                                ? descricao.value(item.I("ID_PRODUTO"), item.S("DESCRICAO"))
                                : item.S(campo);
            // A null number keeps its plain text instead of being formatted as a zero.
            if (const int casas = CasasGradeItens(campo); casas >= 0 && !nova && !item.V(campo).isNull())
                texto = br::FormataDecimal(item.N(campo), casas);
            auto* cel = new QTableWidgetItem(texto);
            // The lookup is editable exactly when ID_PRODUTO is, because a choice there is stored
            // as ID_PRODUTO.
            bool editavel = editaveis.contains(campo) ||
                            (campo == "VIRTUAL_PRODUTO" && editaveis.contains(QStringLiteral("ID_PRODUTO")));
            // an empty row takes only a product
            if (nova) editavel = c == kColProduto || c == kColLookup;
            if (!editavel) cel->setFlags(cel->flags() & ~Qt::ItemIsEditable);
            // The item's code travels in the first cell. It is 0 on the empty row, which is how
            // itemEditado tells an insertion from a change.
            if (c == kColItem) cel->setData(Qt::UserRole + 1, item.I("CODIGO"));
            if (c == kColLookup)
                cel->setData(Qt::UserRole, nova ? QVariant() : QVariant(item.I("ID_PRODUTO")));
            grdItens->setItem(l, c, cel);
        }
    }
    carregando_ = antes;
}

// Turns one edited cell into a service call, then queues a refresh that runs after the grid's
// signal has returned. Edits made by mostraItens itself are skipped through carregando_.
void TfrmNFe::itemEditado(int linha, int coluna) {
    if (carregando_) return;
    auto* cel = grdItens->item(linha, coluna);
    auto* primeira = grdItens->item(linha, kColItem);
    if (!cel || !primeira) return;
    const int codigo = primeira->data(Qt::UserRole + 1).toInt();
    QString campo = ColunasGradeItens().value(coluna);
    QVariant valor = cel->text();
    // The lookup cell shows a description, so the edit is passed on as an ID_PRODUTO change with
    // the code from the cell's user data.
    if (coluna == kColLookup) {
        campo = QStringLiteral("ID_PRODUTO");
        valor = cel->data(Qt::UserRole);
    }
    leCabecalho();
    const TLinhaNFe antes = nota_;
    int alterado = codigo;
    const bool ok = protege([&] {
        try {
            if (codigo > 0) {
                servico_.AlteraItemDigitado(nota_, codigo, campo, valor);
            } else {
                bool numero = false;
                // On the empty row the value must be a whole number: "12" inserts product 12,
                // while "abc" or blank text raises the error.
                const int produto = valor.toString().trimmed().toInt(&numero);
                if (!numero) throw ENFe(QStringLiteral("Produto não encontrado!"));
                alterado = servico_.InsereItemDigitado(nota_, produto);
            }
        } catch (...) {
            // Undoes any change to nota_ before the exception goes on to protege.
            nota_ = antes;
            throw;
        }
    });
    // the cell is replaced by the reload: not from inside its own signal
    QMetaObject::invokeMethod(
        this,
        [this, ok, alterado, linha, coluna] {
            // Done after a failure too, so refused text gives way to the stored value; only the
            // steps after the ok test need a success.
            mostraNota();
            Recarrega();
            if (!ok) return;
            cabecalhoAlterado();
            grdItens->setCurrentCell(linha, coluna);
            // Looks the item up by code, as the reload may have brought new values. The fuel panel
            // opens only when the CFOP or the product was edited; changing the price of a fuel
            // item does not reopen it.
            for (const auto& i : servico_.Itens(nota_.I("CODIGO")))
                if (i.I("CODIGO") == alterado && EhCFOPCombustivel(i.S("CFOP")) &&
                    (ColunasGradeItens().value(coluna) == "CFOP" || coluna == kColProduto ||
                     coluna == kColLookup)) {
                    itemCombustivel_ = alterado;
                    // Filled from the stored item, so confirming the panel unchanged keeps its
                    // fuel data.
                    edtCodANP->setText(i.S("COD_PROD_ANP_COMB"));
                    edtDescANP->setText(i.S("DESC_ANP_COMB"));
                    pnlCFOPComb->show();
                    edtCodANP->setFocus();
                }
        },
        Qt::QueuedConnection);
}

void TfrmNFe::proximaColunaItens() {
    // Enter moves on as Tab would: the next visible column, then the next row's first
    int l = grdItens->currentRow(), c = grdItens->currentColumn();
    // No current cell gives row -1, and there is nowhere to move from.
    if (l < 0) return;
    do {
        // In the main form, Enter on TOTAL (9) steps to the hidden NPEDIDO (10), then wraps to
        // column 0 of the next row. Past the last row it returns with the current cell unchanged.
        if (++c >= grdItens->columnCount()) {
            c = 0;
            if (++l >= grdItens->rowCount()) return;
        }
    } while (grdItens->isColumnHidden(c));
    grdItens->setCurrentCell(l, c);
}

} // namespace qelt::nfe
