// The main form's product-entry panel, the item grid's keys and "Agrupar produtos".
#include "dados/Dados.h"
#include "nfe/screens/FrmNFe.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "purchases/screens/PesquisaProdutos.h"
#include "registers/produtos/screens/CadProduto.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qelt::nfe {

namespace {

QString formataPainel(double v, int casas) {
    return br::FormataDecimal(v, casas);
}

// Text that cannot be read as a number counts as 0, so an empty quantity or price box gives a
// total of 0 and no error.
double lePainel(const QLineEdit* e) {
    return br::LeDecimal(e->text()).value_or(0);
}

// Accepts unaccented letters only, in either case: "cano" passes, "cano 20" and "açúcar" do not.
// Empty text fails, so clearing the code box opens no search.
bool soLetras(const QString& t) {
    const QString u = t.toUpper();
    if (u.isEmpty()) return false;
    for (QChar c : u)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// Empty text passes, so the callers test for it first.
bool soDigitos(const QString& t) {
    for (QChar c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

void TfrmNFe::montaPainel(QLayout* raiz) {
    pnlProduto = new QGroupBox(this);
    auto* l = new QHBoxLayout(pnlProduto);
    auto caixa = [&](const char* rotulo, bool editavel) {
        l->addWidget(new QLabel(QString::fromUtf8(rotulo), pnlProduto));
        auto* e = new QLineEdit(pnlProduto);
        e->setReadOnly(!editavel);
        l->addWidget(e);
        return e;
    };
    edtCodigo = caixa("Código:", true);
    edtCoa = caixa("Qtde:", true);
    edtCob = caixa("Preço Unit.:", true);
    edtTotalProduto = caixa("Preço Total:", false);
    edtQtde = caixa("Estoque Atual:", false);
    btnOK = new QPushButton(QStringLiteral("OK"), pnlProduto);
    btnExcluir = new QPushButton(QStringLiteral("X"), pnlProduto);
    l->addWidget(btnOK);
    l->addWidget(btnExcluir);
    raiz->addWidget(pnlProduto);
    // In the other forms the panel is built but hidden, so methods such as LimpaCamposProduto can
    // use its boxes without a null test.
    pnlProduto->setVisible(forma_ == TFormaNFe::Principal);
    // textEdited is sent for typing and not for setText, so a description written by
    // mostraProdutoPainel opens no search. The first letter typed in an empty box opens it at
    // once.
    connect(edtCodigo, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (soLetras(t)) {
            editou_ = false;
            PesquisaProduto();
        }
    });
    auto recalcula = [this] {
        edtTotalProduto->setText(formataPainel(lePainel(edtCob) * lePainel(edtCoa), 2));
    };
    connect(edtCoa, &QLineEdit::editingFinished, this, recalcula);
    connect(edtCob, &QLineEdit::editingFinished, this, recalcula);
    connect(btnOK, &QPushButton::clicked, this, &TfrmNFe::btnOKClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TfrmNFe::btnExcluirClick);
    for (QLineEdit* e : {edtCodigo, edtCoa, edtCob})
        e->installEventFilter(this);
}

// Returning true consumes a key. The focus event is acted on but still handed to the base class,
// so that the box loses its focus normally.
bool TfrmNFe::eventFilter(QObject* o, QEvent* e) {
    // a typed code is looked up on Enter and on leaving the box (Tab); Enter goes no further,
    // so it never fires the window's default button
    if (o == edtCodigo && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            edtCodigoEnter();
            return true;
        }
    }
    // Enter in the quantity or price box adds the item line, as "OK" does, and no more
    if ((o == edtCoa || o == edtCob) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Enter is consumed here before the box can send editingFinished, so recalcula does
            // not run and the total has to be worked out in this place.
            edtTotalProduto->setText(formataPainel(lePainel(edtCob) * lePainel(edtCoa), 2));
            if (btnOK->isEnabled()) btnOKClick();
            return true;
        }
    }
    // Once a product is in the panel or an item is being changed, the box holds a description and
    // there is nothing to look up.
    if (o == edtCodigo && e->type() == QEvent::FocusOut && produtoPainel_ <= 0 && !editou_) {
        const QString t = edtCodigo->text().trimmed();
        if (!t.isEmpty() && soDigitos(t)) edtCodigoEnter();
    }
    // an open cell editor takes its own Enter (the delegate commits it) before the grid sees one
    if (o == grdItens && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            proximaColunaItens();
            return true;
        }
    }
    // Delete erases no single character here: in the boxes it empties the whole panel, and on the
    // grid it asks whether to delete the current item.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        if (o == edtCodigo || o == edtCoa || o == edtCob) {
            LimpaCamposProduto();
            return true;
        }
        if (o == grdItens) {
            btnExcluirClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Proposes one unit, so the total equals the price. Setting produtoPainel_ is what lets btnOKClick
// insert the product.
void TfrmNFe::mostraProdutoPainel(const TLinhaNFe& p) {
    produtoPainel_ = p.I("CODIGO");
    edtCodigo->setText(p.S("DESCRICAO"));
    edtCob->setText(formataPainel(p.N("PR_VENDA"), 2));
    edtTotalProduto->setText(formataPainel(p.N("PR_VENDA"), 2));
    edtCoa->setText(QStringLiteral("1"));
    edtQtde->setText(formataPainel(p.N("QTD_ATUAL"), 3));
}

// Text with anything but digits is ignored, so Enter on a description such as "CANO 20" looks
// nothing up. A product that is found moves the focus on to the quantity.
void TfrmNFe::edtCodigoEnter() {
    const QString t = edtCodigo->text().trimmed();
    if (t.isEmpty() || !soDigitos(t)) return;
    const TLinhaNFe p = servico_.ProdutoAtivo(t.toInt());
    if (!p.Tem("CODIGO")) {
        ui::ShowMessage(QStringLiteral("Produto não encontrado!"));
        LimpaCamposProduto();
        return;
    }
    mostraProdutoPainel(p);
    editou_ = false;
    edtCoa->setFocus();
}

// Starts the search with the text typed so far and loads the choice through ProdutoAtivo, as for a
// typed code. Closing it with no choice leaves vDescricao empty and ends in the same message and
// cleared panel as a product not found. With no customers in the list the search does not open.
void TfrmNFe::PesquisaProduto() {
    if (cbCliente->count() == 0) return;
    purchases::TfrmSearchProduto pesquisa(contexto_, this);
    pesquisa.EdtProdutoP->setText(edtCodigo->text());
    ui::ExecModal(pesquisa);
    const TLinhaNFe p =
        pesquisa.vDescricao.isEmpty() ? TLinhaNFe() : servico_.ProdutoAtivo(pesquisa.vCodigoProduto);
    if (!p.Tem("CODIGO")) {
        ui::ShowMessage(QStringLiteral("Produto não encontrado!"));
        LimpaCamposProduto();
        return;
    }
    mostraProdutoPainel(p);
    edtCoa->setFocus();
}

// editou_ decides what OK does: true updates the item of the current grid row, false inserts the
// product in produtoPainel_. With neither set there is nothing to add, and the message appears
// only if the code box has text.
void TfrmNFe::btnOKClick() {
    if (produtoPainel_ <= 0 && !editou_) {
        if (!edtCodigo->text().trimmed().isEmpty())
            ui::ShowMessage(QStringLiteral("Produto não encontrado!"));
        return;
    }
    leCabecalho();
    // Taken after leCabecalho: a failure drops the service's changes to nota_ but keeps the typed
    // header, and the panel stays filled for another try.
    const TLinhaNFe antes = nota_;
    try {
        if (editou_) {
            const int linha = grdItens->currentRow();
            const int codigo = servico_.Itens(nota_.I("CODIGO")).at(size_t(linha)).I("CODIGO");
            servico_.AlteraItemDoPainel(nota_, codigo, lePainel(edtCoa), lePainel(edtCob));
        } else {
            servico_.InsereItemDoPainel(nota_, produtoPainel_, lePainel(edtCoa), lePainel(edtCob));
        }
    } catch (const Exception& e) {
        nota_ = antes;
        ui::ShowMessage("Erro: " + e.Message());
        return;
    }
    mostraNota();
    Recarrega();
    grdItens->setCurrentCell(grdItens->rowCount() - 1, 0);
    cabecalhoAlterado();
    LimpaCamposProduto();
}

void TfrmNFe::btnExcluirClick() {
    if (grdItens->rowCount() == 0 || grdItens->currentRow() < 0) return;
    const QString pergunta = forma_ == TFormaNFe::Principal ? QStringLiteral("Tem certeza que excluir item?")
                                                            : QStringLiteral("Tem certeza que Excluir Item?");
    if (ui::MessageBox(pergunta, QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    // The item is found by position, so row n of grdItens must be element n of Itens; sorting the
    // grid would break this. The list is read after the user's answer and the row is checked
    // against it.
    const auto itens = servico_.Itens(nota_.I("CODIGO"));
    const size_t linha = size_t(grdItens->currentRow());
    if (linha >= itens.size()) return;
    const TLinhaNFe antes = nota_;
    try {
        servico_.ExcluiItem(nota_, itens[linha].I("CODIGO"));
    } catch (const Exception& e) {
        nota_ = antes;
        ui::ShowError(e.Message());
    }
    mostraNota();
    Recarrega();
}

void TfrmNFe::LimpaCamposProduto() {
    for (QLineEdit* e : {edtCodigo, edtCoa, edtCob, edtTotalProduto, edtQtde})
        e->clear();
    produtoPainel_ = 0;
    editou_ = false;
    // Double-clicking an item disables this box. It must be enabled before setFocus, as a disabled
    // widget takes no focus.
    edtCodigo->setEnabled(true);
    edtCodigo->setFocus();
}

// Loads the current item into the panel for change, with quantity from the item and price and
// stock from the product. At a current price of 12.50 and a quantity of 3 the total shown is
// 37.50, whatever price the item was stored with.
void TfrmNFe::grdItensDuploClique() {
    if (forma_ != TFormaNFe::Principal || !pnlProduto->isEnabled()) return;
    // a code cell (CFOP, CST, CSOSN) is edited in place: what is typed next is the code,
    // never the item line's quantity
    if (const QTableWidgetItem* cel = grdItens->currentItem();
        cel && (cel->flags() & Qt::ItemIsEditable) &&
        grdItens->editTriggers() != QAbstractItemView::NoEditTriggers)
        return;
    const auto itens = servico_.Itens(nota_.I("CODIGO"));
    const int linha = grdItens->currentRow();
    if (itens.empty() || linha < 0 || size_t(linha) >= itens.size()) return;
    const TLinhaNFe& item = itens[size_t(linha)];
    const TLinhaNFe p = servico_.ProdutoAtivo(item.I("ID_PRODUTO"));
    // The product is fixed during a change, as AlteraItemDoPainel takes only a new quantity and
    // price.
    edtCodigo->setEnabled(false);
    edtCodigo->setText(p.S("DESCRICAO"));
    edtCoa->setText(formataPainel(item.N("QTD"), 3));
    // the product's current price, not the item's
    edtCob->setText(formataPainel(p.N("PR_VENDA"), 2));
    edtTotalProduto->setText(formataPainel(p.N("PR_VENDA") * item.N("QTD"), 2));
    edtQtde->setText(formataPainel(p.N("QTD_ATUAL"), 3));
    produtoPainel_ = item.I("ID_PRODUTO");
    editou_ = true;
    edtCoa->setFocus();
    edtCoa->selectAll();
}

void TfrmNFe::btnNovoProdutoClick() {
    if (!btnNovoProduto->isEnabled()) return;
    registers::TFrmCadProduto::Abre(contexto_, -1, {}, this);
}

void TfrmNFe::btnAlterarProdutoClick() {
    if (core::Dados && !core::Dados->vLiberaProduto) {
        ui::ShowMessage(
            QStringLiteral("Usuário não tem permissão para alterar os dados cadastrais do produto!"));
        return;
    }
    const auto itens = servico_.Itens(nota_.I("CODIGO"));
    const int linha = grdItens->currentRow();
    if (itens.empty()) return;
    // Without a valid current row the first item is used: row -1 gives index 0. The empty list has
    // been ruled out above.
    const size_t i = linha < 0 || size_t(linha) >= itens.size() ? 0 : size_t(linha);
    registers::TFrmCadProduto::Abre(contexto_, itens[i].I("ID_PRODUTO"), {}, this);
}

// The cell carries the item's code and the column header the field's name, so one method serves
// the whole grid. carregando_ keeps cells filled by the program from being stored as edits.
void TfrmNFe::impostoEditado(int linha, int coluna) {
    if (carregando_) return;
    auto* cel = grdImpostos->item(linha, coluna);
    auto* titulo = grdImpostos->horizontalHeaderItem(coluna);
    if (!cel || !titulo) return;
    const int codigo = cel->data(Qt::UserRole).toInt();
    const QString campo = titulo->data(Qt::UserRole).toString();
    // The field decides the type: INFO_ADICIONAIS is cut at 100 characters, MOTDESICMS is an
    // integer and the rest are decimals. Text that is no number becomes 0 in both numeric cases.
    const QVariant valor = campo == "INFO_ADICIONAIS" ? QVariant(cel->text().left(100))
                           : campo == "MOTDESICMS"    ? QVariant(cel->text().toInt())
                                                      : QVariant(br::LeDecimal(cel->text()).value_or(0));
    leCabecalho();
    const TLinhaNFe antes = nota_;
    try {
        for (TLinhaNFe item : servico_.Itens(nota_.I("CODIGO")))
            if (item.I("CODIGO") == codigo) {
                item.Set(campo, valor);
                servico_.AlteraItem(nota_, item);
            }
    } catch (const Exception& e) {
        nota_ = antes;
        ui::ShowError(e.Message());
    }
    // the edited cell is replaced by the reload: not from inside its own signal
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Runs after a failed change too, so the refused value leaves the grid. With the form
            // as context object, the call is dropped if the form is destroyed first.
            mostraNota();
            Recarrega();
        },
        Qt::QueuedConnection);
}

// Both kinds of failure restore nota_, but an ENFe is shown as a plain message and ends the
// method, while another Exception is shown as an error and still goes on to the reload.
void TfrmNFe::actAgruparClick() {
    leCabecalho();
    const TLinhaNFe antes = nota_;
    try {
        servico_.AgruparProdutos(nota_);
    } catch (const ENFe& e) {
        nota_ = antes;
        ui::ShowMessage(e.Message());
        return;
    } catch (const Exception& e) {
        nota_ = antes;
        ui::ShowError(e.Message());
    }
    mostraNota();
    Recarrega();
}

} // namespace qelt::nfe
