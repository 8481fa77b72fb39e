/*
 * Shows and edits one sale return in a dialog, leaving the rules and the storage to `dev_`.
 * Actions that use the header copy the typed fields into `dev_` first, call it, and then redraw or
 * report the result. `itens_` holds the rows as last drawn, at the same index as the grid, which
 * is how a grid row leads to an item's code. While the grid is being filled, `preenchendo_` keeps
 * the program's own cell changes from being handled as edits. Refusals raised by `dev_` during an
 * action are caught in its handler and shown, so the dialog stays open.
 */
#include "pos/devolucao/screens/FrmCadDevolucao.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/ServicoCreditoCliente.h"
#include "pos/caixa/screens/FrmCreditoTrocaPDV.h"
#include "pos/devolucao/screens/FrmConsProdVendaPDV.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

namespace {

QString formataDevolucao(double v, int casas = 2) {
    return br::FormataDecimal(v, casas);
}

// Reads "1.234,5" as 1234.5. On failure the number is 0, so `ok` is what tells a typed zero from
// bad text.
double leNumeroDevolucao(const QString& t, bool* ok) {
    QString s = t.trimmed();
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(s, ok);
}

} // namespace

// Builds the widgets and connects them; no return is loaded until Abre is called.
TfrmCadDevolucao::TfrmCadDevolucao(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), dev_(contexto_.Sessao()) {
    setObjectName("frmCadDevolucao");
    setWindowTitle(QStringLiteral("Devolução de Venda"));
    auto* l = new QVBoxLayout(this);
    auto* cab = new QWidget(this);
    // Abre finds this panel by its name to enable or disable the whole header, so the name must
    // match there.
    cab->setObjectName("pnlCabecalho");
    auto* f = new QFormLayout(cab);
    DBEdit3 = new QLineEdit(cab);
    DBEdit3->setObjectName("DBEdit3");
    cbTipo = new QComboBox(cab);
    cbTipo->setObjectName("cbTipo");
    // The blank entry at index 0 stands for no kind chosen, and mostra falls back to it.
    cbTipo->addItem(QString());
    cbTipo->addItems(TiposDevolucao());
    edtCliente = new QLineEdit(cab);
    edtCliente->setObjectName("edtCliente");
    edtCliente->setReadOnly(true);
    edtVendedor = new QLineEdit(cab);
    edtVendedor->setObjectName("edtVendedor");
    edtVendedor->setReadOnly(true);
    dtData = new QDateEdit(cab);
    dtData->setObjectName("dtData");
    dtData->setDisplayFormat("dd/MM/yyyy");
    dtData->setCalendarPopup(true);
    edtObs = new QLineEdit(cab);
    edtObs->setObjectName("edtObs");
    edtObs->setMaxLength(50);
    // textEdited fires for typing but not for setText, so the handler does not call itself.
    // setText moves the cursor to the end, so its position is saved and put back, letting the user
    // type in the middle of the text.
    connect(edtObs, &QLineEdit::textEdited, edtObs, [this](const QString& t) {
        const int p = edtObs->cursorPosition();
        edtObs->setText(t.toUpper());
        edtObs->setCursorPosition(p);
    });
    btnImporta = new QPushButton(QStringLiteral("Importar Venda"), cab);
    btnImporta->setObjectName("btnImporta");
    Button1 = new QPushButton(QStringLiteral("Pesq. Produto"), cab);
    Button1->setObjectName("Button1");
    auto* venda = new QHBoxLayout;
    venda->addWidget(DBEdit3);
    venda->addWidget(btnImporta);
    venda->addWidget(Button1);
    f->addRow(QStringLiteral("Venda nº"), venda);
    f->addRow(QStringLiteral("Tipo de Devolução"), cbTipo);
    f->addRow(QStringLiteral("Cliente"), edtCliente);
    f->addRow(QStringLiteral("Vendedor"), edtVendedor);
    f->addRow(QStringLiteral("Data"), dtData);
    f->addRow(QStringLiteral("Observação"), edtObs);
    l->addWidget(cab);
    l->addWidget(new QLabel(QStringLiteral("     Clique nas teclas CTRL + Delete para excluir ITEM"), this));
    // The ten columns follow the order of the value list in mostraItens, and `kColPreco` and
    // `kColQtd` index into the same order. A new column has to be added in all these places.
    DBGridEh1 = new QTableWidget(0, 10, this);
    DBGridEh1->setObjectName("DBGridEh1");
    DBGridEh1->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Código"),
                                          QStringLiteral("Produto"), QStringLiteral("Vlr Prod."),
                                          QStringLiteral("Desconto Venda"), QStringLiteral("Preço"),
                                          QStringLiteral("Qtd.Vendida"), QStringLiteral("Qtd.Devolvida"),
                                          QStringLiteral("Preço"), QStringLiteral("Total Devolvido")});
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGridEh1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridEh1->horizontalHeader()->setStretchLastSection(true);
    // The grid gets its keys before the dialog does, so Ctrl+Delete and Enter are caught through
    // this filter.
    DBGridEh1->installEventFilter(this);
    l->addWidget(DBGridEh1);
    auto* tot = new QHBoxLayout;
    tot->addStretch();
    tot->addWidget(new QLabel(QStringLiteral("TOTAL  |"), this));
    lblTotal = new QLabel(QStringLiteral("0,00"), this);
    lblTotal->setObjectName("lblTotal");
    tot->addWidget(lblTotal);
    l->addLayout(tot);
    auto* rodape = new QHBoxLayout;
    btnGravar = new QPushButton(QStringLiteral("F2 | Gravar"), this);
    btnGravar->setObjectName("btnGravar");
    btnSair = new QPushButton(QStringLiteral("F12 | Sair"), this);
    btnSair->setObjectName("btnSair");
    lblSituacao = new QLabel(this);
    lblSituacao->setObjectName("lblSituacao");
    btnFinalizar = new QPushButton(QStringLiteral("F3 - Finalizar"), this);
    btnFinalizar->setObjectName("btnFinalizar");
    rodape->addWidget(btnGravar);
    rodape->addWidget(btnSair);
    rodape->addStretch();
    rodape->addWidget(lblSituacao);
    rodape->addWidget(btnFinalizar);
    l->addLayout(rodape);
    // With autoDefault on, Enter would click the focused button. Off, the key travels up to
    // keyPressEvent, which moves the focus on.
    for (QPushButton* b : {btnImporta, Button1, btnGravar, btnSair, btnFinalizar})
        b->setAutoDefault(false);

    connect(btnImporta, &QPushButton::clicked, this, &TfrmCadDevolucao::btnImportaClick);
    connect(Button1, &QPushButton::clicked, this, &TfrmCadDevolucao::Button1Click);
    connect(btnGravar, &QPushButton::clicked, this, &TfrmCadDevolucao::btnGravarClick);
    connect(btnFinalizar, &QPushButton::clicked, this, &TfrmCadDevolucao::btnFinalizarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfrmCadDevolucao::btnSairClick);
    // cellChanged also fires when the program fills cells, which is why celulaAlterada tests
    // `preenchendo_`.
    connect(DBGridEh1, &QTableWidget::cellChanged, this, &TfrmCadDevolucao::celulaAlterada);
    Dados->GetComponentes();
}

// Loads the return before the rights to edit are worked out, since they depend on its situation as
// well as on the mode.
void TfrmCadDevolucao::Abre(TModo modo, int codigo) {
    modo_ = modo;
    if (modo == TModo::Novo)
        dev_.Nova();
    else
        dev_.Abre(codigo);
    // A finalised return opens read-only even in an editing mode.
    const bool edita = modo != TModo::Visualizacao && !dev_.Finalizada();
    btnGravar->setEnabled(edita);
    btnFinalizar->setEnabled(edita);
    findChild<QWidget*>("pnlCabecalho")->setEnabled(edita);
    DBGridEh1->setEditTriggers(edita ? QAbstractItemView::AllEditTriggers
                                     : QAbstractItemView::NoEditTriggers);
    mostra();
    DBEdit3->setFocus();
}

// Copies from `dev_` to the widgets, overwriting whatever was typed and not yet taken by
// leCabecalho.
void TfrmCadDevolucao::mostra() {
    const TCabecalhoDevolucao& c = dev_.Cabecalho();
    DBEdit3->setText(c.Venda > 0 ? QString::number(c.Venda) : QString());
    // findText gives -1 for a kind not in the list; qMax turns that into 0, the blank entry.
    cbTipo->setCurrentIndex(qMax(0, cbTipo->findText(c.Tipo)));
    edtCliente->setText(c.VirtualCliente);
    edtVendedor->setText(c.VirtualVendedor);
    // A return with no date shows today's. It reaches the header only when leCabecalho next runs.
    dtData->setDate(c.Data.isValid() ? c.Data : contexto_.Relogio().Hoje());
    edtObs->setText(c.Obs);
    lblSituacao->setText(VirtualSituacaoDevolucao(c.Situacao));
    mostraItens();
}

// Reads the items again and rebuilds all the cells. The read comes before the flag is raised, so
// an error there cannot leave edits ignored.
void TfrmCadDevolucao::mostraItens() {
    itens_ = dev_.Itens();
    preenchendo_ = true;
    // Taken before the row count changes, because shrinking the table can move the current cell.
    const int linhaAtual = DBGridEh1->currentRow(), colunaAtual = DBGridEh1->currentColumn();
    DBGridEh1->setRowCount(int(itens_.size()));
    for (int i = 0; i < itens_.size(); ++i) {
        const TItemDevolucao& it = itens_[i];
        const QStringList v{QString::number(it.Item),
                            QString::number(it.Produto),
                            it.Descricao,
                            formataDevolucao(it.PrecoVenda),
                            formataDevolucao(it.DescontoVenda),
                            formataDevolucao(it.Preco),
                            formataDevolucao(it.QtdVendida, 3),
                            formataDevolucao(it.Qtd, 3),
                            formataDevolucao(it.Preco),
                            formataDevolucao(it.Total)};
        for (int j = 0; j < v.size(); ++j) {
            auto* item = new QTableWidgetItem(v[j]);
            // Only the returned quantity and one price column can be edited. The unit price is
            // shown in two columns, and the other stays locked.
            if (j != kColPreco && j != kColQtd) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (j >= 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item from here on and deletes the one it replaces.
            DBGridEh1->setItem(i, j, item);
        }
    }
    // After the last row is deleted its old index is past the end, so no cell is restored.
    if (linhaAtual >= 0 && linhaAtual < itens_.size()) DBGridEh1->setCurrentCell(linhaAtual, colunaAtual);
    preenchendo_ = false;
    lblTotal->setText(formataDevolucao(dev_.Cabecalho().Total));
}

// Moves the typed header into `dev_` in memory; nothing is stored by this step itself.
void TfrmCadDevolucao::leCabecalho() {
    TCabecalhoDevolucao& c = dev_.Cabecalho();
    bool ok = false;
    const int venda = DBEdit3->text().trimmed().toInt(&ok);
    // Blank or unreadable text keeps the sale number the header already had.
    if (ok) c.Venda = venda;
    c.Tipo = cbTipo->currentText();
    c.Data = dtData->date();
    // Raised to capitals again because text placed by setText does not pass through the typing
    // handler.
    c.Obs = edtObs->text().toUpper();
}

// Sends the edited cell together with the row's other value: for quantity 2 at 10,00, typing 3 as
// quantity calls AlteraItem with 3 and 10.
void TfrmCadDevolucao::celulaAlterada(int linha, int coluna) {
    if (preenchendo_ || linha < 0 || linha >= itens_.size() || (coluna != kColPreco && coluna != kColQtd))
        return;
    const TItemDevolucao& it = itens_[linha];
    bool ok = false;
    const double valor = leNumeroDevolucao(DBGridEh1->item(linha, coluna)->text(), &ok);
    // Text that is no number counts as 0. The value not edited comes from `itens_`, not from its
    // cell, where it is rounded for display.
    const double qtd = coluna == kColQtd ? (ok ? valor : 0) : it.Qtd;
    const double preco = coluna == kColPreco ? (ok ? valor : 0) : it.Preco;
    try {
        leCabecalho();
        dev_.AlteraItem(it.Codigo, qtd, preco);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // Runs after a refusal too, putting the stored value back in the cell. It replaces `itens_`,
    // so `it` must not be used past this point.
    mostraItens();
}

void TfrmCadDevolucao::ImportarVenda(const QString& numero) {
    // Off during the import, so a second click cannot start another. The fields are redrawn only
    // on success; after a refusal the typed ones remain.
    btnImporta->setEnabled(false);
    try {
        leCabecalho();
        dev_.ImportarVenda(numero);
        mostra();
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message());
    }
    btnImporta->setEnabled(true);
}

void TfrmCadDevolucao::btnImportaClick() {
    ImportarVenda(DBEdit3->text());
}

void TfrmCadDevolucao::Button1Click() {
    TfrmConsProdVendaPDV cons(this);
    ui::ExecModal(cons);
    // No sale was picked in the search, so the number already typed is left alone.
    if (cons.iCodVenda <= 0) return;
    DBEdit3->setText(QString::number(cons.iCodVenda));
    // If the operator answers no, the number stays in its field with the focus on the import
    // button, ready for later.
    btnImporta->setFocus();
    if (ui::MessageBox(QStringLiteral("Deseja Importar Venda: ") + QString::number(cons.iCodVenda),
                       QStringLiteral("Devolução Venda"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes)
        btnImportaClick();
}

void TfrmCadDevolucao::btnGravarClick() {
    // F2 calls this method directly, past the button, so a disabled button has to be checked here.
    if (!btnGravar->isEnabled()) return;
    btnGravar->setEnabled(false);
    try {
        leCabecalho();
        dev_.Grava();
        ui::ShowMessage(QStringLiteral("Devolução salva com sucesso!"));
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message());
    }
    btnGravar->setEnabled(true);
}

// Closing stores nothing: header fields typed since the last save are lost, hence the question.
void TfrmCadDevolucao::btnSairClick() {
    if (ui::MessageBox(QStringLiteral("Tem Certeza de que deseja sair da tela?"),
                       QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes)
        accept();
}

void TfrmCadDevolucao::btnFinalizarClick() {
    if (!btnFinalizar->isEnabled()) return;
    // F3 does not move the focus by itself. Taking it from the grid closes an open cell editor, so
    // its value reaches celulaAlterada before the checks run.
    edtObs->setFocus();
    btnFinalizar->setEnabled(false);
    bool fechar = false;
    try {
        fechar = finaliza();
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message());
    }
    // After a refusal or a "no" the button comes back for another try; once finalised it stays
    // off.
    btnFinalizar->setEnabled(!dev_.Finalizada());
    if (fechar) accept();
}

// Returns true when the return was finalised and the dialog may close, false when the operator
// declined a question. Failed checks leave by exception and are shown by btnFinalizarClick.
bool TfrmCadDevolucao::finaliza() {
    leCabecalho();
    dev_.ChecaItens();
    // A sum of zero is a question rather than an error; having no items at all was already refused
    // above.
    if (dev_.SomaQuantidades() == 0 &&
        ui::MessageBox(QStringLiteral("Nenhuma quantidade devolvida, deseja continuar?"),
                       QStringLiteral("Devolução de Venda"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return false;
    dev_.ChecaTipo();
    if (ui::MessageBox(QStringLiteral("Tem certeza que FINALIZAR DEVOLUÇÃO?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return false;
    // The money checks run only after the operator has confirmed, and before the credit question,
    // so credit is not offered for a return they refuse.
    dev_.ChecaValores();
    if (dev_.PedeCredito() &&
        ui::MessageBox(QStringLiteral("Deseja adicionar o valor da Devolução como credito para o cliente?"),
                       QStringLiteral("Devolução de Venda"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes) {
        TfrmCreditoTrocaPDV credito(contexto_, this);
        credito.rValorTroca = dev_.Cabecalho().Total;
        credito.edtVlrCredito->setText(formataDevolucao(credito.rValorTroca));
        // The credit is recorded with the whole return, in its one transaction.
        credito.GravaCredito = [this](int cliente) {
            // Runs when the credit screen calls back with the chosen customer, and finalises the
            // return there. That is why this path returns without reaching the Finaliza at the
            // end.
            dev_.Finaliza(cliente);
            return TServicoCreditoCliente(contexto_.Sessao()).Cliente(cliente);
        };
        const int cliente = dev_.ClienteParaCredito();
        // With 0, the walk-in customer, the search starts blank and the operator has to find
        // someone.
        if (cliente > 0) credito.edtBusca->setText(QString::number(cliente));
        ui::ExecModal(credito);
        // Leaving the credit screen unfinished counts as a refusal: the error goes up to the
        // button's handler and the dialog stays open.
        if (!credito.bFinalizou) throw EDevolucao(QStringLiteral("Solicitação de Credito cancelada!"));
        return true;
    }
    // Reached when the kind gives no credit or the operator declined it; the default customer 0
    // adds none.
    dev_.Finaliza();
    return true;
}

// The viewing mode and an empty selection are ignored without a message. The grid is redrawn even
// after a refusal, so it shows what is stored.
void TfrmCadDevolucao::ExcluiItem() {
    const int linha = DBGridEh1->currentRow();
    if (modo_ == TModo::Visualizacao || linha < 0 || linha >= itens_.size()) return;
    try {
        dev_.ExcluiItem(itens_[linha].Codigo);
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message());
    }
    mostraItens();
}

// The function keys repeat the buttons, and F12 is ignored while the grid itself has the focus.
// Enter acts like Tab.
void TfrmCadDevolucao::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        btnGravarClick();
        return;
    case Qt::Key_F3:
        btnFinalizarClick();
        return;
    case Qt::Key_F12:
        if (!DBGridEh1->hasFocus()) btnSairClick();
        return;
    case Qt::Key_Escape:
        // Passing Escape on to QDialog would close the window without the question.
        return; // leaving goes through "F12 | Sair"
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// Returning true stops a key here, so the grid does not act on it and the dialog does not see it.
bool TfrmCadDevolucao::eventFilter(QObject* o, QEvent* e) {
    if (o == DBGridEh1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete && k->modifiers().testFlag(Qt::ControlModifier)) {
            ExcluiItem();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const int c = DBGridEh1->currentColumn();
            // Enter goes one cell to the right. In the last column it stays put but is still
            // consumed, or keyPressEvent would move the focus out of the grid.
            if (c + 1 < DBGridEh1->columnCount()) DBGridEh1->setCurrentCell(DBGridEh1->currentRow(), c + 1);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::pos
