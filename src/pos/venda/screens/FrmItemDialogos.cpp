/*
 * Builds the small dialogs a sale uses for its items: picking a grid row, removing by bar code,
 * giving a discount, taking a serial number and replacing products that lack fiscal stock. The
 * grid, discount and serial dialogs leave their result in public fields or boxes, to be read once
 * they close; DescontoItemVenda shows the full round, from query to fields, dialog, limit check
 * and write. The removal and fiscal stock dialogs work through their services while still open.
 * What those services throw on a write is caught and shown here, so callers learn the outcome from
 * a return value or from the dialog's state.
 */
#include "pos/venda/screens/FrmItemDialogos.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "pos/fiscal/ServicoEstoqueFiscal.h"
#include "pos/venda/RegrasVenda.h"
#include "pos/venda/ServicoComandosVenda.h"
#include "pos/venda/ServicoVenda.h"
#include "pos/venda/screens/TelaVenda.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <cmath>

namespace qelt::pos {

using core::Dados;

namespace {

// The cell has no parent yet: setItem hands it to the table, which then owns and deletes it. With
// numero the text is aligned right, so that the decimals of a column stand under each other.
QTableWidgetItem* celulaItem(const QString& t, bool numero = false) {
    auto* i = new QTableWidgetItem(t);
    if (numero) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

// Loads the product's grid rows once, in order of description. The first cell of a row carries
// what the other methods need: the row's CODIGO under UserRole and its unformatted price under
// UserRole + 1, so nothing has to be parsed back from the formatted columns.
TFrmGrade::TFrmGrade(ITelaVenda* tela, int produto, QWidget* parent) : QDialog(parent), tela_(tela) {
    setObjectName("FrmGrade");
    resize(380, 380);
    auto* l = new QVBoxLayout(this);
    grid = new QTableWidget(0, 3, this);
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("Descrição"), QStringLiteral("Preço"), QStringLiteral("Qtde")});
    grid->setColumnWidth(0, 185);
    grid->setColumnWidth(1, 86);
    grid->setColumnWidth(2, 60);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(grid);
    data::TQuery q(&Dados->Conexao);
    q.SetSQL("select CODIGO, FK_PRODUTO, DESCRICAO, QTD, PRECO from produto_grade where fk_produto=:produto "
             "order by "
             "descricao");
    q.ParamByName("produto").SetAsInteger(produto);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const int r = grid->rowCount();
        grid->insertRow(r);
        auto* d = celulaItem(q.FieldByName("DESCRICAO").AsString());
        d->setData(Qt::UserRole, q.FieldByName("CODIGO").AsInteger());
        d->setData(Qt::UserRole + 1, q.FieldByName("PRECO").AsFloat());
        grid->setItem(r, 0, d);
        grid->setItem(r, 1, celulaItem(br::FormataReais(q.FieldByName("PRECO").AsFloat()), true));
        grid->setItem(r, 2, celulaItem(br::FormataReais(q.FieldByName("QTD").AsFloat()), true));
    }
    // Connected before the first row is made current below, so linhaMudou already sends that row's
    // price to the sale screen while the dialog is being built. With an empty grid no row becomes
    // current and the sale screen's price stays untouched.
    connect(grid, &QTableWidget::currentCellChanged, this, [this] { linhaMudou(); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
    if (grid->rowCount() > 0) grid->setCurrentCell(0, 0);
}

void TFrmGrade::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    setWindowTitle(Dados->qryParametro.FieldByName("TITULO_SISTEMA").AsString() + " - Grade de Produto");
    grid->setFocus();
}

// Previews the highlighted row on the sale screen: its unit price, and that price times the
// quantity typed there. With 3 typed and a row at 12.50 the screen gets 12.50 and 37.50. Nothing
// is chosen yet, idGrade changes only in escolhe.
void TFrmGrade::linhaMudou() {
    const int r = grid->currentRow();
    if (r < 0 || !tela_) return;
    const double preco = grid->item(r, 0)->data(Qt::UserRole + 1).toDouble();
    const double q = LerNumero(tela_->QuantidadeDigitada(), 1);
    tela_->PrecoDaGrade(br::FormataReaisSemMilhar(preco), br::FormataReais(q * preco));
}

// Shared by Enter and the double click. idGrade keeps its initial 0 when the dialog is closed in
// another way or the grid has no rows, so 0 tells the opener that no row was picked.
void TFrmGrade::escolhe() {
    const int r = grid->currentRow();
    if (r < 0) return;
    idGrade = grid->item(r, 0)->data(Qt::UserRole).toInt();
    accept();
}

void TFrmGrade::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        escolhe();
        return;
    }
    QDialog::keyPressEvent(e);
}

TFrmRemoveProduto::TFrmRemoveProduto(TServicoVenda& servico, int venda, std::function<void()> atualiza,
                                     QWidget* parent)
    : QDialog(parent), servico_(servico), venda_(venda), atualiza_(std::move(atualiza)) {
    setObjectName("FrmRemoveProduto");
    setWindowTitle(QStringLiteral("Remover item da venda"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral(" Passe o Código de Barras "), this);
    auto* gl = new QVBoxLayout(g);
    edtCodigo = new QLineEdit(g);
    gl->addWidget(edtCodigo);
    l->addWidget(g);
    // textEdited is raised by typing and not by setText, so putting the upper-case text back does
    // not call this handler again.
    connect(edtCodigo, &QLineEdit::textEdited, edtCodigo,
            [this](const QString& t) { edtCodigo->setText(t.toUpper()); });
}

void TFrmRemoveProduto::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Remove();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Looks the typed code up among the items of this sale, reading them afresh on each call because
// the previous removal changed them. The dialog stays open afterwards with an empty box, ready for
// the next code.
void TFrmRemoveProduto::Remove() {
    data::TQuery itens(&Dados->Conexao);
    itens.SetSQL("SELECT CODIGO, COD_BARRA FROM VENDAS_DETALHE WHERE FKVENDA = :V ORDER BY ITEM");
    itens.ParamByName("V").SetAsInteger(venda_);
    itens.Open();
    int achado = 0;
    for (itens.First(); !itens.Eof() && achado == 0; itens.Next())
        if (itens.FieldByName("COD_BARRA").AsString() == edtCodigo->text())
            achado = itens.FieldByName("CODIGO").AsInteger();
    if (achado == 0) {
        ui::ShowMessage(QStringLiteral(" Produto não encontrado "));
        edtCodigo->clear();
        return;
    }
    try {
        servico_.RemoveItem(achado);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // Runs after a failed removal too, so the opener's list is refreshed from what is really
    // stored. The callback may be empty, hence the test.
    if (atualiza_) atualiza_();
    edtCodigo->clear();
}

TfrmDesconhecido::TfrmDesconhecido(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDesconhecido");
    setWindowTitle(QStringLiteral("Alterar Preço do Produto"));
    auto* g = new QGridLayout(this);
    lblItem = new QLabel(this);
    lblProduto = new QLabel(this);
    g->addWidget(new QLabel(QStringLiteral("Item"), this), 0, 0);
    g->addWidget(lblItem, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Produto"), this), 1, 0);
    g->addWidget(lblProduto, 1, 1);
    // Makes one labelled row of the form. The boxes that can be typed in take digits, dots and
    // commas, and may also be left empty; the handlers pass 0 as the second argument of LerNumero
    // for that case.
    const auto caixa = [&](const char* rotulo, int linha, bool somenteLeitura) {
        auto* e = new QLineEdit(this);
        e->setReadOnly(somenteLeitura);
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), this), linha, 0);
        g->addWidget(e, linha, 1);
        if (!somenteLeitura)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.,]*"), e));
        return e;
    };
    edtQuantidade = caixa("Quantidade", 2, true);
    edtUnitario = caixa("Unitário", 3, true);
    edtTotal = caixa("Total", 4, true);
    EdtPorcentagem = caixa("Desconto (%)", 5, false);
    edtPreco = caixa("Desconto (R$)", 6, false);
    btnConcluir = new QPushButton(QStringLiteral("[F10] Concluir"), this);
    btnSair = new QPushButton(QStringLiteral("[Esc] Sair"), this);
    g->addWidget(btnConcluir, 7, 0);
    g->addWidget(btnSair, 7, 1);
    connect(btnConcluir, &QPushButton::clicked, this, &TfrmDesconhecido::fechar);
    connect(btnSair, &QPushButton::clicked, this, &TfrmDesconhecido::fechar);
    // The two discount boxes rewrite each other. Listening to textEdited, which setText does not
    // raise, keeps one handler from setting off the other in an endless exchange.
    connect(EdtPorcentagem, &QLineEdit::textEdited, this, [this] { porcentagemMudou(); });
    connect(edtPreco, &QLineEdit::textEdited, this, [this] { valorMudou(); });
    setFixedSize(sizeHint());
}

// Copies the public fields into the boxes, so the opener has to fill them before the dialog is
// shown. fecha is lowered again here, which lets the same dialog object be shown more than once.
void TfrmDesconhecido::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    edtQuantidade->setText(br::FormataReais(Qtde));
    edtPreco->setText(br::FormataReais(DescontoV));
    EdtPorcentagem->setText(br::FormataReais(DescontoP));
    edtUnitario->setText(br::FormataReais(ValorItem));
    edtTotal->setText(br::FormataReais(ValorTotal));
    fecha = false;
    EdtPorcentagem->setFocus();
}

// Takes the percentage as the source and derives value and total from it. With a SubTotal of 80
// and 12.5 typed, DescontoV becomes 10.00 and ValorTotal 70.00; an empty box or 0 brings the total
// back to SubTotal.
void TfrmDesconhecido::porcentagemMudou() {
    DescontoV = 0;
    DescontoP = LerNumero(EdtPorcentagem->text(), 0);
    if (DescontoP == 0) {
        DescontoV = 0;
        ValorTotal = SubTotal;
    } else {
        // to the centavo, as it is stored: the total shown is the one the item gets
        DescontoV = br::ArredondaReais(DescontoP * SubTotal / 100);
        ValorTotal = SubTotal - DescontoV;
    }
    edtPreco->setText(br::FormataReaisSemMilhar(DescontoV));
    edtTotal->setText(br::FormataReaisSemMilhar(ValorTotal));
}

// The reverse of porcentagemMudou: the value is the source and the percentage is derived. With a
// SubTotal of 60 and 15 typed, DescontoP becomes 25 and ValorTotal 45.
void TfrmDesconhecido::valorMudou() {
    DescontoP = 0;
    DescontoV = br::ArredondaReais(LerNumero(edtPreco->text(), 0));
    // With nothing to discount from the percentage stays 0 rather than dividing by zero.
    if (DescontoV > 0 && SubTotal != 0) {
        DescontoP = DescontoV / SubTotal * 100;
        ValorTotal = SubTotal - DescontoV;
    } else {
        DescontoP = 0;
        ValorTotal = SubTotal - (DescontoV > 0 ? DescontoV : 0);
    }
    EdtPorcentagem->setText(br::FormataReaisSemMilhar(DescontoP));
    edtTotal->setText(br::FormataReaisSemMilhar(ValorTotal));
}

// The one way out of the dialog. fecha is raised before accept because closeEvent refuses to close
// while it is down, which is also why the window's own close button does nothing.
void TfrmDesconhecido::fechar() {
    fecha = true;
    accept();
}

void TfrmDesconhecido::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F3:
        edtPreco->setFocus();
        return;
    case Qt::Key_F4:
        EdtPorcentagem->setFocus();
        return;
    case Qt::Key_F10:
        fechar();
        return;
    case Qt::Key_Escape:
        fechar();
        return;
    // Enter walks from the percentage to the value and from there closes the dialog. It returns
    // without calling the base class, whose own Enter handling would click a default button and
    // end the dialog too early.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (EdtPorcentagem->hasFocus())
            edtPreco->setFocus();
        else if (edtPreco->hasFocus())
            fechar();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TfrmDesconhecido::closeEvent(QCloseEvent* e) {
    if (!fecha) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Collects the text and nothing more: the opener reads edtSerial after the dialog closes.
// Confirmar accepts the box as it stands, also when it is empty.
TfrmSerial::TfrmSerial(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSerial");
    setWindowTitle(QStringLiteral("Serial"));
    setWindowFlag(Qt::Tool);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Informe o Serial do Produto"), this));
    edtSerial = new QLineEdit(this);
    l->addWidget(edtSerial);
    auto* ok = new QPushButton(QStringLiteral("Confirmar"), this);
    l->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    edtSerial->setFocus();
}

// The list is read once, here, so Itens() already gives the right count before the dialog is shown
// and an opener can use it to decide whether to show it at all.
TfrmEstoque_FI_Insuficiente::TfrmEstoque_FI_Insuficiente(core::TContextoAplicacao& contexto, int venda,
                                                         QWidget* parent)
    : QDialog(parent), contexto_(contexto), venda_(venda) {
    setObjectName("frmEstoque_FI_Insuficiente");
    setWindowTitle(QStringLiteral("Lista de Produtos com Estoque Fiscal Insuficiente"));
    auto* l = new QVBoxLayout(this);
    DBGrid1 = new QTableWidget(0, 7, this);
    DBGrid1->setHorizontalHeaderLabels(
        {"Item", "Código", "Descrição", "Qtd", "Qtd.Fiscal", "Preço", "Total"});
    for (int c : {0, 1, 3, 4, 5, 6})
        DBGrid1->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(DBGrid1);
    btnCorrigir = new QPushButton(QStringLiteral("F5  Corrigir Produtos"), this);
    l->addWidget(btnCorrigir);
    connect(btnCorrigir, &QPushButton::clicked, this, &TfrmEstoque_FI_Insuficiente::btnCorrigirClick);
    for (const TItemSemFiscal& i : TServicoEstoqueFiscal(contexto_.Sessao()).Itens(venda_)) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        DBGrid1->setItem(r, 0, celulaItem(QString::number(i.Item), true));
        DBGrid1->setItem(r, 1, celulaItem(QString::number(i.IdProduto), true));
        DBGrid1->setItem(r, 2, celulaItem(i.Descricao));
        DBGrid1->setItem(r, 3, celulaItem(br::FormataReais(i.Qtd), true));
        DBGrid1->setItem(r, 4, celulaItem(br::FormataReais(i.QtdFiscal), true));
        DBGrid1->setItem(r, 5, celulaItem(br::FormataReais(i.Preco), true));
        DBGrid1->setItem(r, 6, celulaItem(br::FormataReais(i.Total), true));
    }
}

void TfrmEstoque_FI_Insuficiente::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5) {
        btnCorrigirClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Lets the service replace the products and hands its answer to the context, which is told the
// outcome on the failing path as well, so that no earlier result lingers. The dialog closes only
// when the change went through; otherwise it stays open with the button enabled for another
// attempt.
void TfrmEstoque_FI_Insuficiente::btnCorrigirClick() {
    // Disabled while the service works and enabled again on both the failing and the normal path;
    // a new early return has to do the same.
    btnCorrigir->setEnabled(false);
    try {
        contexto_.MudouEstoque(TServicoEstoqueFiscal(contexto_.Sessao()).CorrigeProdutos(venda_));
    } catch (const Exception& e) {
        contexto_.MudouEstoque(false);
        btnCorrigir->setEnabled(true);
        ui::ShowError(e.Message());
        return;
    }
    btnCorrigir->setEnabled(true);
    if (!Dados->vMudouEstoque) {
        // Items no product covers stay listed as they were.
        ui::ShowMessage(QStringLiteral("Existem produtos sem estoque fiscal!"));
        return;
    }
    ui::ShowMessage(QStringLiteral("Produtos alterados com sucesso!"));
    accept();
}

// Runs in a fixed order: read the item, show the dialog, check the limit, then write. Any return
// before DescontoItem leaves the stored item as it was. The column shown as the product is picked
// from two constants, while the item's code goes in as a parameter; the left join keeps the line
// readable even if its product row is gone.
bool DescontoItemVenda(core::TContextoAplicacao& contexto, QWidget* dono, int item, bool textoDaLinha,
                       double descontoMaximo, const std::function<bool(bool)>& aprovado) {
    data::TQuery q(&Dados->Conexao);
    q.SetSQL(QStringLiteral("SELECT vd.ITEM, %1 AS PRODUTO, vd.TOTAL, vd.PRECO, vd.QTD, vd.VDESCONTO, "
                            "vd.PDESCONTO, vd.VALOR_ITEM FROM VENDAS_DETALHE vd LEFT JOIN PRODUTO p ON "
                            "p.CODIGO = vd.ID_PRODUTO WHERE vd.CODIGO = :C")
                 .arg(textoDaLinha ? QStringLiteral("vd.PRODUTO") : QStringLiteral("p.DESCRICAO")));
    q.ParamByName("C").SetAsInteger(item);
    q.Open();
    TfrmDesconhecido d(dono);
    d.lblItem->setText(q.FieldByName("ITEM").AsString());
    d.lblProduto->setText(q.FieldByName("PRODUTO").AsString());
    // the item's price times quantity, which a discount never changes
    d.SubTotal = q.FieldByName("VALOR_ITEM").AsFloat();
    d.ValorItem = q.FieldByName("PRECO").AsFloat();
    d.Qtde = q.FieldByName("QTD").AsFloat();
    d.DescontoV = q.FieldByName("VDESCONTO").AsFloat();
    d.DescontoP = q.FieldByName("PDESCONTO").AsFloat();
    // Worked out here instead of taken from TOTAL, so that the first figure shown follows the same
    // rule as the two change handlers, SubTotal minus the discount.
    d.ValorTotal = d.SubTotal - d.DescontoV;
    ui::ExecModal(d);
    const double percentual = LerNumero(d.EdtPorcentagem->text(), 0),
                 valor = LerNumero(d.edtPreco->text(), 0);
    // the share of the value given counts too: a value with the percentage left at 0 is no way round
    const double parte = d.SubTotal > 0 ? valor / d.SubTotal * 100 : 0;
    // The larger of the two readings is compared. On a SubTotal of 200, a percentage of 5 beside a
    // value of 30 counts as 15, since 30 is 15% of 200. The share is rounded to two places first,
    // so a tiny binary remainder does not push it over the limit; a SubTotal of 0 gives a share of
    // 0.
    if (TServicoComandosVenda::DescontoAcimaDoMaximo(std::max(percentual, br::ArredondaReais(parte)),
                                                     descontoMaximo)) {
        ui::ShowMessage(QStringLiteral("ATENÇÃO! Desconto maior que o máximo permitido!"));
        if (!aprovado(true)) {
            ui::ShowMessage(QStringLiteral("Falha na Autorização"));
            return false;
        }
    }
    try {
        TServicoComandosVenda(contexto.Sessao()).DescontoItem(item, percentual, valor);
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message());
        return false;
    }
    return true;
}

} // namespace qelt::pos
