// The quote entry's two roads for items: the product box and the item grid.
#include "core/ContextoAplicacao.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "orders/screens/CadOrcamento.h"
#include "orders/screens/PesqProdOrc.h"
#include "platform/ui/Dialogs.h"
#include "registers/produtos/screens/CadProduto.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace qelt::orders {

namespace {

// The values are positions in cbTipoBuscaProd: its currentIndex() is compared with them and also
// handed as it stands to BuscaProduto, so the combo's entries must keep this order.
enum { kTipoCodigo, kTipoBarras, kTipoReferencia, kTipoDescricao };
// Grid columns 0 and 1. They must stay in step with the order of textos in mostraItens.
enum { kColCodigo, kColDescricao };

bool ehEnter(int k) {
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

// "#0.00#####": two decimals at least, up to seven.
QString percentualTexto(double v) {
    QString t = Valor(v, 7);
    // Stops when two decimals are left, even if they are zeros: "12,5000000" loses five characters
    // and ends as "12,50", where the comma's index 2 is no longer below 5 - 3. "33,3333333" does
    // not end in a zero and stays whole.
    while (t.endsWith(QLatin1Char('0')) && t.indexOf(QLatin1Char(',')) < t.size() - 3)
        t.chop(1);
    return t;
}

} // namespace

// Reads the stored items again and rebuilds the grid so that row r is itens_[r]; the handlers
// below index itens_ with the grid row and depend on this. With three items, rows 0 to 2 hold them
// and row 3 is the blank line that linhaNova() names. A quote that EhNovo reports as new gets just
// the blank line.
void TfrmCadOrcamento::mostraItens() {
    // The previous state is put back at the end instead of plain false, so a caller that had
    // already set mostrando_ keeps it set.
    const bool antes = mostrando_;
    mostrando_ = true;
    itens_ = TServicoOrcamento::EhNovo(orc_) ? std::vector<TLinhaOrc>{} : servico_.Itens(codigo());
    // the last row is blank: a new line
    DBGridEh1->setRowCount(int(itens_.size()) + 1);
    for (int r = 0; r <= int(itens_.size()); ++r) {
        const TLinhaOrc i = r < int(itens_.size()) ? itens_[size_t(r)] : TLinhaOrc{};
        const auto n = [&](const char* c) { return i.isEmpty() ? QString() : Valor(i.value(c).toDouble()); };
        const QString descricao = config_.PesquisaPorParte ? i.value("DESCRICAO").toString()
                                                           : i.value("VIRTUAL_PRODUTO").toString();
        const QString textos[] = {i.value("FK_PRODUTO").toString(),
                                  descricao,
                                  i.isEmpty() ? QString() : Valor(i.value("QTD").toDouble(), 3),
                                  i.value("VIRTUAL_UNIDADE").toString(),
                                  n("PRECO"),
                                  n("TOTAL"),
                                  n("DESCONTO"),
                                  n("VIRTUAL_TOT_C_DESC"),
                                  i.value("VIRTUAL_GRADE").toString(),
                                  i.value("VIRTUAL_LOCAL").toString()};
        for (int c = 0; c < 10; ++c) {
            auto* it = new QTableWidgetItem(textos[c]);
            // The code column can be edited, and just while PesquisaPorParte is off. With it on,
            // no cell is editable and the letters typed reach DigitaNaGrade through eventFilter.
            if (c != kColCodigo || config_.PesquisaPorParte) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            DBGridEh1->setItem(r, c, it);
        }
    }
    mostrando_ = antes;
}

// The height goes to 0 along with the hiding because edtBuscaProdEnter and eventFilter test
// height() > 0 to know whether the results are open. Change both together.
void TfrmCadOrcamento::ExibeBuscaProduto(bool mostra) {
    DBGridBuscaProd->setFixedHeight(mostra ? 57 : 0);
    DBGridBuscaProd->setVisible(mostra);
}

// Resets quantity and discounts for the next product. A price of 0 means an empty box: the
// description goes too and the focus returns to the search field, which is how cancelling and a
// finished insertion use it.
void TfrmCadOrcamento::LimpaProduto(double preco) {
    edtQtdProd->setText(QStringLiteral("1,00"));
    edtVlUnitarioProd->setText(Valor(preco));
    edtDesPProd->setText(QStringLiteral("0,00"));
    edtDesVProd->setText(QStringLiteral("0,00"));
    if (preco == 0) {
        edtDescProd->clear();
        edtBuscaProd->setFocus();
    }
    bPermissaoDesconto = false;
}

// Searches while typing in description mode; the other modes wait for Enter, handled by
// edtBuscaProdEnter, so here they just close the results.
void TfrmCadOrcamento::edtBuscaProdChange(const QString& texto) {
    if (cbTipoBuscaProd->currentIndex() != kTipoDescricao) {
        ExibeBuscaProduto(false);
        return;
    }
    if (texto.isEmpty()) return;
    // Kept in the same order as the result rows, because DBGridBuscaProdEscolhe picks the product
    // by row number.
    produtosBusca_ = servico_.ProdutosPorDescricao(texto);
    DBGridBuscaProd->setRowCount(int(produtosBusca_.size()));
    for (int i = 0; i < int(produtosBusca_.size()); ++i)
        DBGridBuscaProd->setItem(
            i, 0, new QTableWidgetItem(produtosBusca_[size_t(i)].value("DESCRICAO").toString()));
    if (!produtosBusca_.empty()) DBGridBuscaProd->setCurrentCell(0, 0);
    ExibeBuscaProduto(!produtosBusca_.empty());
}

void TfrmCadOrcamento::escolheProdutoBox(const TLinhaOrc& produto) {
    produtoBox_ = produto;
    edtDescProd->setText(produto.value("DESCRICAO").toString());
    LimpaProduto(produto.value("PR_VENDA").toDouble());
    // Emptying the search text would otherwise emit textChanged, the signal for a new search, just
    // after the product was chosen.
    const QSignalBlocker b(edtBuscaProd);
    edtBuscaProd->clear();
    edtQtdProd->setFocus();
}

// Enter in the search field. In description mode a text leads to the open results, and an empty
// field opens the advanced search; in the other modes the text must identify one product, which
// goes straight into the box.
void TfrmCadOrcamento::edtBuscaProdEnter() {
    const QString texto = edtBuscaProd->text().trimmed();
    const int tipo = cbTipoBuscaProd->currentIndex();
    if (tipo == kTipoDescricao) {
        if (!texto.isEmpty()) {
            if (DBGridBuscaProd->isVisible() || DBGridBuscaProd->height() > 0) DBGridBuscaProd->setFocus();
            return;
        }
        TfrmPesqProdOrc pesquisa(contexto_, qryPesProdAvanc, sSQLBuscaAvancada, this);
        ui::ExecModal(pesquisa);
        // The dialog was given the screen's own query, so the row it stopped on can still be read
        // after it closes. The product is then fetched by its CODIGO, giving the box the same kind
        // of row as the other searches.
        if (!qryPesProdAvanc.Active() || qryPesProdAvanc.IsEmpty()) return;
        const TLinhaOrc p = servico_.ProdutoPorCodigo(qryPesProdAvanc.FieldByName("CODIGO").AsInteger());
        if (p.isEmpty()) return;
        escolheProdutoBox(p);
        ExibeBuscaProduto(false);
        return;
    }
    if (texto.isEmpty()) return;
    edtDescProd->clear();
    const TLinhaOrc p = servico_.BuscaProduto(tipo, texto);
    if (p.isEmpty()) {
        // Forgets the product chosen before, so that btnConfirmarProdClick cannot insert it after
        // a failed search.
        produtoBox_.clear();
        ui::ShowMessage(QStringLiteral("Produto não encontrado!"));
        edtBuscaProd->clear();
        edtBuscaProd->setFocus();
        return;
    }
    escolheProdutoBox(p);
}

void TfrmCadOrcamento::DBGridBuscaProdEscolhe() {
    const int r = DBGridBuscaProd->currentRow();
    if (r < 0 || r >= int(produtosBusca_.size())) return;
    escolheProdutoBox(produtosBusca_[size_t(r)]);
    ExibeBuscaProduto(false);
}

// A quantity of zero or less becomes 1,00. The error and the return to the field come just when a
// product is described; with an empty box the user may leave freely. A valid quantity sends the
// focus to the percentage, wherever the user was heading.
void TfrmCadOrcamento::edtQtdProdExit() {
    if (LeValor(edtQtdProd->text()) <= 0) {
        edtQtdProd->setText(QStringLiteral("1,00"));
        if (!edtDescProd->text().isEmpty()) {
            ui::MessageBox(QStringLiteral("Valor Invalido!"), QStringLiteral("Quantidade"),
                           ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
            edtQtdProd->setFocus();
        }
        return;
    }
    calculaProduto();
    edtDesPProd->setFocus();
}

// Copies the fields into a TCaixaProduto, which CalculaProduto changes in place, and writes the
// results back. The two previous discounts come from the Enter handlers, so they hold what the
// fields showed when the focus arrived.
void TfrmCadOrcamento::calculaProduto() {
    TCaixaProduto c;
    c.Preco = LeValor(edtVlUnitarioProd->text());
    c.Qtd = LeValor(edtQtdProd->text());
    c.Percentual = LeValor(edtDesPProd->text());
    c.Valor = LeValor(edtDesVProd->text());
    c.PercentualAnterior = FDescontoPercentualAnterior;
    c.ValorAnterior = FDescontoValorAnterior;
    TServicoOrcamento::CalculaProduto(c);
    edtDesVProd->setText(Valor(c.Valor));
    // The longer percentage matters: edtDesVProdExit reads this text back to test it against the
    // maximum discount.
    edtDesPProd->setText(percentualTexto(c.Percentual));
    edSubTotalProduto->setText(Valor(c.SubTotal));
    edTotalLiquidoProduto->setText(Valor(c.Liquido));
}

void TfrmCadOrcamento::edtDesPProdEnter() {
    FDescontoPercentualAnterior = LeValor(edtDesPProd->text());
}

void TfrmCadOrcamento::edtDesVProdEnter() {
    FDescontoValorAnterior = LeValor(edtDesVProd->text());
}

void TfrmCadOrcamento::edtDesPProdExit() {
    if (LeValor(edtDesVProd->text()) != 0) return; // an amount typed rules
    // The limit is checked before calculating, since the percentage was typed directly. When it is
    // refused both discounts return to zero.
    if (VerificaDescontoMaximo(LeValor(edtDesPProd->text()))) {
        bPermissaoDesconto = true;
        calculaProduto();
    } else {
        edtDesPProd->setText(QStringLiteral("0,00"));
        edtDesVProd->setText(QStringLiteral("0,00"));
    }
}

// The limit is tested as a percentage, so calculaProduto has to run first to bring that field up
// to date with the amount. If the discount is accepted, leaving this field also inserts the item,
// without a press of the confirm button.
void TfrmCadOrcamento::edtDesVProdExit() {
    calculaProduto();
    if (VerificaDescontoMaximo(LeValor(edtDesPProd->text()))) {
        bPermissaoDesconto = true;
        btnConfirmarProdClick();
    } else {
        edtDesPProd->setText(QStringLiteral("0,00"));
        edtDesVProd->setText(QStringLiteral("0,00"));
    }
}

void TfrmCadOrcamento::btnConfirmarProdClick() {
    // An incomplete box is ignored without a message, because edtDesVProdExit also comes through
    // here. After an insertion the price is 0,00 and produtoBox_ is empty, so a confirm click that
    // follows does not add the product twice.
    if (LeValor(edtVlUnitarioProd->text()) <= 0 || LeValor(edtQtdProd->text()) <= 0 ||
        edtDescProd->text().isEmpty() || produtoBox_.isEmpty())
        return;
    Protege([this] { InsereItemProduto(); });
}

void TfrmCadOrcamento::btnCancelarProdClick() {
    produtoBox_.clear();
    LimpaProduto(0);
}

void TfrmCadOrcamento::InsereItemProduto() {
    // Must come before codigo(), which reads the key from orc_: the item is stored under that
    // quote.
    garanteOrcamento();
    servico_.InsereItem(codigo(), produtoBox_.value("CODIGO").toInt(), edtDescProd->text(),
                        LeValor(edtQtdProd->text()), LeValor(edtVlUnitarioProd->text()),
                        LeValor(edtDesVProd->text()));
    mostraItens();
    // The last stored item, not the blank line below it: with three items this is row 2.
    DBGridEh1->setCurrentCell(int(itens_.size()) - 1, kColCodigo);
    // This is the public MostraTotais; the class also declares a private mostraTotais, which
    // differs just in its first letter.
    MostraTotais();
    edtDesPProd->clear();
    edtDesVProd->clear();
    produtoBox_.clear();
    LimpaProduto(0);
}

// Takes its input from vPesquisa and vQtd, which PesquisaNaGrade must have set before the call.
void TfrmCadOrcamento::InsereItemCodigoBarras() {
    garanteOrcamento();
    servico_.InsereItemCodigoBarras(codigo(), vPesquisa, vQtd);
    mostraItens();
    DBGridEh1->setCurrentCell(int(itens_.size()) - 1, kColCodigo);
    MostraTotais();
}

// Accepts a stored row or the blank line, where row equals itens_.size(). A text that is not a
// positive whole number is ignored.
void TfrmCadOrcamento::GravaCodigoDaGrade(int row) {
    if (row < 0 || row > int(itens_.size()) || config_.PesquisaPorParte) return;
    bool ok = false;
    const int produto = DBGridEh1->item(row, kColCodigo)->text().trimmed().toInt(&ok);
    if (!ok || produto <= 0) return;
    Protege([&] {
        // The blank line may belong to a quote not stored yet, so the quote is ensured before
        // NovoItem(codigo()) uses its key. A stored row already has one.
        if (row == linhaNova()) garanteOrcamento();
        // Works on a copy; itens_ changes when mostraItens reads the stored rows again.
        TLinhaOrc item = row < int(itens_.size()) ? itens_[size_t(row)] : servico_.NovoItem(codigo());
        servico_.AplicaProduto(item, produto);
        servico_.GravaItem(item);
        MostraTotais();
    });
    mostraItens();
}

// Opens the product search for a line without product, starting from the text in its description
// cell. A line that already has one is left alone.
void TfrmCadOrcamento::PesquisaNaGrade(int row) {
    if (row < 0 || row > int(itens_.size())) return;
    if (row < int(itens_.size()) && itens_[size_t(row)].value("FK_PRODUTO").toInt() > 0) return;
    vQtd = 1;
    // Read before mostraItens, which replaces the cell items and with them the text typed.
    vPesquisa = DBGridEh1->item(row, kColDescricao) ? DBGridEh1->item(row, kColDescricao)->text() : QString();
    mostraItens(); // the line typed is given up
    TfrmPesqProdOrc pesquisa(contexto_, qryPesProdAvanc, sSQLBuscaAvancada, this);
    pesquisa.edtBusca->setText(vPesquisa);
    ui::ExecModal(pesquisa);
    if (pesquisa.bSelecionado && qryPesProdAvanc.Active() && !qryPesProdAvanc.IsEmpty()) {
        // vPesquisa changes its role here: it held the search text and now carries the bar code
        // that InsereItemCodigoBarras reads.
        vPesquisa = qryPesProdAvanc.FieldByName("CODBARRA").AsString();
        Protege([this] { InsereItemCodigoBarras(); });
    }
    // currentRow() is -1 when no cell is current, hence the lower bound of 0.
    DBGridEh1->setCurrentCell(std::max(0, DBGridEh1->currentRow()), kColCodigo);
    DBGridEh1->setFocus();
}

// Gathers the letters typed in vletras and looks for a product after each key, writing the line as
// soon as one matches. With three items, "P" on blank row 3 can store a fourth; the cursor stays
// on row 3, so a following "A" searches "PA" and changes that item instead of adding another.
void TfrmCadOrcamento::DigitaNaGrade(int row, const QString& tecla, bool apaga) {
    if (!config_.PesquisaPorParte || row < 0 || row > int(itens_.size())) return;
    static const QString recusados = QStringLiteral("\"',<>\\^_`|~");
    if (apaga) {
        vletras.chop(1);
    } else if (tecla.size() == 1 && tecla[0].unicode() >= 32 && tecla[0].unicode() <= 126 &&
               !recusados.contains(tecla[0]) && vletras.size() < 100) {
        vletras += tecla.toUpper();
    }
    if (vletras.isEmpty()) return;
    Protege([&] {
        const int produto = servico_.ProdutoDigitado(vletras);
        // Leaves the lambda, not the method: the grid is still redrawn and the cursor put back,
        // and the letters stay for the next key.
        if (produto <= 0) return;
        if (row == linhaNova()) garanteOrcamento();
        TLinhaOrc item = row < int(itens_.size()) ? itens_[size_t(row)] : servico_.NovoItem(codigo());
        servico_.AplicaProduto(item, produto);
        servico_.GravaItem(item);
        MostraTotais();
    });
    mostraItens();
    DBGridEh1->setCurrentCell(row, kColDescricao);
}

void TfrmCadOrcamento::ExcluiItemAtual() {
    const int r = DBGridEh1->currentRow();
    if (r < 0 || r >= int(itens_.size())) return;
    if (ui::MessageBox(QStringLiteral("Deseja Excluir Produto?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    Protege([&] {
        // CODIGO is the item's own key; the product's is FK_PRODUTO.
        servico_.ExcluiItem(itens_[size_t(r)].value("CODIGO").toInt());
        MostraTotais();
    });
    mostraItens();
}

void TfrmCadOrcamento::AbreProdutoAtual() {
    const int r = DBGridEh1->currentRow();
    if (r < 0 || r >= int(itens_.size())) return;
    if (!contexto_.Estado().LiberaProduto) {
        ui::ShowMessage(
            QStringLiteral("Usuário não tem permissão para alterar os dados cadastrais do produto!"));
        return;
    }
    const int produto = itens_[size_t(r)].value("FK_PRODUTO").toInt();
    Protege([&] { registers::TFrmCadProduto::Abre(contexto_, produto, {}, this); });
    // The register may have changed what the grid shows of the product, so the items are read
    // again.
    mostraItens();
}

// Asks for a new unit price for the current stored item and writes it at once. The button stays
// disabled while the windows are open and is enabled again after the try block, on success and
// after a handled failure.
void TfrmCadOrcamento::btnEditarValorProdutoClick() {
    const int r = DBGridEh1->currentRow();
    if (r < 0 || r >= int(itens_.size())) return;
    const TLinhaOrc item = itens_[size_t(r)];
    if (item.value("CODIGO").toInt() <= 0) return;
    btnEditarValorProduto->setEnabled(false);
    try {
        QString resposta;
        for (;;) {
            resposta = ui::Messages()
                           .InputBox(QStringLiteral("Orçamento"), QStringLiteral("Digite Novo Valor!"),
                                     Valor(item.value("PRECO").toDouble()), false)
                           .trimmed();
            bool ok = false;
            QString(resposta)
                .remove(QLatin1Char('.'))
                .replace(QLatin1Char(','), QLatin1Char('.'))
                .toDouble(&ok);
            if (ok || resposta.isEmpty()) break;
        }
        if (resposta.isEmpty()) throw EOrcamento(QStringLiteral("'' não é um valor numérico válido"));
        const double preco = LeValor(resposta);
        // a price cut deeper than the maximum discount is the supervisor's
        if (servico_.PrecoPedeSupervisor(item.value("CODIGO").toInt(), preco)) {
            ui::ShowMessage(QStringLiteral("ATENÇÃO! Desconto maior que o máximo permitido!"));
            if (!core::TFrmSupervisor::Libera(contexto_, btnEditarValorProduto))
                throw EOrcamento(QStringLiteral("Desconto não autorizado!"));
        }
        servico_.AlteraPreco(item.value("CODIGO").toInt(), preco);
        mostraItens();
        MostraTotais();
        ui::MessageBox(QStringLiteral("Valor alterado! "), QStringLiteral("Orçamento"), ui::TMsgButtons::mbOK,
                       ui::TMsgIcon::mtInformation);
    } catch (const Exception& e) {
        ui::MessageBox(QStringLiteral("Falha: ") + e.Message(), QStringLiteral("Orçamento"),
                       ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
    }
    btnEditarValorProduto->setEnabled(true);
}

// Turns focus and key events of the watched widgets into calls of the handlers above. Returning
// true consumes the key; for Enter this also keeps QDialog from pressing its default button.
bool TfrmCadOrcamento::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        // a message box or the supervisor's window taking the focus is no leaving of the field
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(e)->reason();
        // Exit handlers move the focus themselves, and saindo_ keeps that from running a second
        // one. Example: a click from the quantity into the discount amount runs edtQtdProdExit,
        // which sends the focus to the percentage; the amount field then loses it, and without the
        // flag edtDesVProdExit would run and could insert the item.
        if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason ||
            (saindo_ && e->type() == QEvent::FocusOut))
            return QDialog::eventFilter(o, e);
    }
    if (e->type() == QEvent::FocusIn) {
        if (o == edtDesPProd) edtDesPProdEnter();
        if (o == edtDesVProd) edtDesVProdEnter();
    } else if (e->type() == QEvent::FocusOut) {
        // During FocusOut Qt already reports the widget that receives the focus.
        const QWidget* destino = QApplication::focusWidget();
        saindo_ = true;
        // Resets the flag in a destructor, so an exception from a handler cannot leave the exits
        // switched off.
        struct TVolta {
            bool& b;
            ~TVolta() { b = false; }
        } volta{saindo_};
        if (o == edtQtdProd) edtQtdProdExit();
        if (o == edtDesPProd) edtDesPProdExit();
        if (o == edtDesVProd) edtDesVProdExit();
        if (o == edtPercentual) edtPercentualExit();
        if (o == edtDesconto) edtDescontoExit();
        // The name field and its results count as one panel: moving between them is not leaving
        // it.
        if ((o == DBEdit27 || o == DBGridPessooa) && destino != DBEdit27 && destino != DBGridPessooa)
            pnPessoaExit();
        if (o == edtValidade) {
            PageControl1->setCurrentIndex(0);
            edtBuscaProd->setFocus();
        }
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int tecla = k->key();
        if (o == DBEdit27 && (tecla == Qt::Key_Up || tecla == Qt::Key_Down) &&
            DBGridPessooa->rowCount() > 0) {
            // Moves the highlight while the focus stays in the name field. With no current row
            // (-1) Down gives 0, and on the last of five rows it stays at 4.
            const int r = std::clamp(DBGridPessooa->currentRow() + (tecla == Qt::Key_Down ? 1 : -1), 0,
                                     DBGridPessooa->rowCount() - 1);
            DBGridPessooa->setCurrentCell(r, 0);
            return true;
        }
        // Enter in the name box takes the highlighted match, as in the service order
        if (o == DBEdit27 && ehEnter(tecla) && !DBGridPessooa->isHidden()) {
            pnPessoaExit();
            focusNextChild();
            return true;
        }
        if (o == DBGridPessooa && ehEnter(tecla)) {
            EscolheCliente(DBGridPessooa->currentRow());
            return true;
        }
        if (o == edtBuscaProd) {
            if (ehEnter(tecla)) {
                edtBuscaProdEnter();
                return true;
            }
            if (tecla == Qt::Key_Down && cbTipoBuscaProd->currentIndex() == kTipoDescricao &&
                DBGridBuscaProd->height() > 0) {
                DBGridBuscaProd->setFocus();
                return true;
            }
        }
        if (o == DBGridBuscaProd && ehEnter(tecla)) {
            DBGridBuscaProdEscolhe();
            return true;
        }
        if (o == DBGridEh1) {
            const int r = DBGridEh1->currentRow(), c = DBGridEh1->currentColumn();
            if (tecla == Qt::Key_Delete) {
                // Ctrl+Delete deletes nothing but is consumed all the same.
                if (!(k->modifiers() & Qt::ControlModifier)) ExcluiItemAtual();
                return true;
            }
            if ((ehEnter(tecla) || tecla == Qt::Key_Tab) && c == kColDescricao &&
                (r >= int(itens_.size()) || itens_[size_t(r)].value("FK_PRODUTO").toInt() <= 0)) {
                PesquisaNaGrade(r);
                return true;
            }
            if (c == kColDescricao && config_.PesquisaPorParte && !ehEnter(tecla) && tecla != Qt::Key_Tab &&
                tecla != Qt::Key_Up && tecla != Qt::Key_Down && tecla != Qt::Key_Escape) {
                DigitaNaGrade(r, k->text(), tecla == Qt::Key_Backspace);
                return true;
            }
            // A key pressed in another column ends the word being typed, so the next search in the
            // description starts afresh.
            if (c != kColDescricao) vletras.clear();
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace qelt::orders
