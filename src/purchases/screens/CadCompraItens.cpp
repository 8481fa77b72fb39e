// The purchase entry's items: the grid, the type-ahead search, the product box, the grid
// and batch steps, the margin, and the finish with its instalment dialog and labels.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "purchases/BuscaProduto.h"
#include "purchases/ServicoFinalizaCompra.h"
#include "purchases/ServicoGradeLote.h"
#include "purchases/Tabelas.h"
#include "purchases/screens/CadCompra.h"
#include "purchases/screens/CadCompraColunas.h"
#include "purchases/screens/CompraPagar.h"
#include "purchases/screens/GradeLoteCompra.h"
#include "purchases/screens/PesquisaProdutos.h"
#include "purchases/screens/ReajustePreco.h"
#include "registers/produtos/screens/CadProduto.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace qelt::purchases {

using core::Dados;

namespace {

// What the type-ahead takes: printable ASCII but the characters that would upset a search.
bool letraDaBusca(QChar c) {
    // The range 32 to 126 lets the space through but no accented letter, so typing "Ç" isn't added
    // to the search.
    return c.unicode() >= 32 && c.unicode() < 127 && !QStringLiteral("\"',<>\\^_`|~").contains(c);
}

} // namespace

// Redraws the whole grid from itens_. Signals are held back so that filling cells isn't taken for
// typing and sent on to be saved.
void TfrmCadCompra::mostraItens() {
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->setRowCount(int(itens_.size()));
    for (int r = 0; r < int(itens_.size()); ++r)
        mostraItem(r);
    // A purchase read from XML, or one opened for viewing, shows the same cells but none can be
    // edited.
    const bool editavel = digitado() && !visualizando_;
    DBGrid1->setEditTriggers(editavel ? QAbstractItemView::AllEditTriggers
                                      : QAbstractItemView::NoEditTriggers);
}

void TfrmCadCompra::mostraItem(int r) {
    // Needed here too, because single rows are redrawn outside mostraItens. The blocker restores
    // the earlier state when it ends, so nesting the two doesn't let signals through early.
    const QSignalBlocker bloqueio(DBGrid1);
    const TRegistro& i = itens_[size_t(r)];
    const bool porParte = servico_.Config().PesquisaPorParte;
    for (int c = 0; c < int(std::size(kColunasItens)); ++c) {
        const TColunaItem& col = kColunasItens[c];
        const QString campo = QLatin1String(col.campo);
        QString texto = col.casas < 0 ? i.S(campo) : QString::number(i.N(campo), 'f', col.casas);
        // The product code and item number are the two columns with 0 decimals; on a new row they
        // appear empty instead of "0".
        if (col.casas == 0 && i.I(campo) == 0) texto.clear();
        auto* item = new QTableWidgetItem(texto);
        // The total and the item number can't be typed. The code is locked as well when searching
        // by part of the name is on, since the product is then chosen in the description column.
        bool editavel = c != kColTotal && c != kColItem;
        if (c == kColCodigo) editavel = !porParte;
        if (!editavel) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        DBGrid1->setItem(r, c, item);
    }
}

// The header has to be saved before a row is added; if that is refused, nothing changes. itens_
// and pendente_ grow together, because both are indexed by grid row.
void TfrmCadCompra::NovoItem() {
    if (!digitado() || visualizando_) return;
    protege([this] {
        if (!gravaCabecalho(true)) return;
        itens_.push_back(servico_.ItemNovo(compra_));
        pendente_.push_back(true);
        DBGrid1->setRowCount(int(itens_.size()));
        mostraItem(int(itens_.size()) - 1);
        // The cursor lands on the column where the product can be entered: the description when
        // searching by part, otherwise the code.
        DBGrid1->setCurrentCell(int(itens_.size()) - 1,
                                servico_.Config().PesquisaPorParte ? kColDescricao : kColCodigo);
    });
}

// Takes a typed cell into the item record. A code or description just fills in the product and
// marks the row pending, to be saved later with Enter; any other column is saved at once through
// gravaItem.
void TfrmCadCompra::itemAlterado(int row, int col) {
    if (row < 0 || row >= int(itens_.size()) || !digitado()) return;
    TRegistro& item = itens_[size_t(row)];
    const QString texto = DBGrid1->item(row, col)->text().trimmed();
    const QString campo = QLatin1String(kColunasItens[col].campo);
    try {
        if (col == kColCodigo) {
            servico_.AplicaProduto(item, texto.toInt());
            pendente_[size_t(row)] = true;
        } else if (col == kColDescricao) {
            // lookup mode: the typed text picks the first product it starts
            const auto p = LeLinha(
                contexto_.Sessao().Banco(),
                QStringLiteral("SELECT FIRST 1 CODIGO FROM PRODUTO WHERE EMPRESA = :E AND ATIVO = 'S' "
                               "AND DESCRICAO LIKE :D ORDER BY DESCRICAO"),
                {{"E", contexto_.Sessao().Empresa}, {"D", texto.toUpper() + '%'}});
            // Typing "caf" searches for "CAF%" and takes the first match in alphabetical order.
            // Without a match the text itself, in capitals, stays as the description.
            if (p)
                servico_.AplicaProduto(item, p->I("CODIGO"));
            else
                item.Set("DESCRICAO", texto.toUpper());
            pendente_[size_t(row)] = true;
        } else if (kColunasItens[col].casas < 0) {
            item.Set(campo, texto);
            // Returns without redrawing the row, as gravaItem has already redrawn it whether the
            // save worked or failed.
            gravaItem(row, false);
            return;
        } else {
            item.Set(campo, LeNumero(texto));
            // The check comes before the save, so an exception here skips gravaItem and ends in
            // the error message below. A new margin or ICMS rate has its dependent values worked
            // out first, so that they are saved along with it.
            if (col == kColQtd || col == kColPreco) TServicoCompra::ValidaQtdPreco(item);
            if (campo == QLatin1String("PR_MARGEM")) TServicoCompra::AplicaMargemItem(item);
            if (campo == QLatin1String("ALIQ_ICMS")) TServicoCompra::CalculaIcms(item);
            // the batch step follows a quantity typed in its own column
            gravaItem(row, col == kColQtd);
            return;
        }
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
    mostraItem(row);
}

// Saves one row, then runs the batch and grid steps and reloads. It gives false for a row out of
// range or a save that threw; in the second case a pending mark stays set, so Enter tries the same
// row again.
bool TfrmCadCompra::gravaItem(int row, bool comLote) {
    if (row < 0 || row >= int(itens_.size())) return false;
    TRegistro& item = itens_[size_t(row)];
    try {
        servico_.GravaItem(compra_, item);
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
        mostraItem(row);
        return false;
    }
    pendente_[size_t(row)] = false;
    vLetras.clear();
    // the item has its key before its breakdown rows are made
    if (comLote) protege([&] { passoLote(item); });
    protege([&] { passoGrade(item); });
    const int atual = row;
    // The reload comes last because item is a reference into itens_, which it may replace; item
    // must not be used after this call.
    protege([this] { recarrega(); });
    // Puts the cursor back on the saved row, unless the list has become shorter than that.
    if (atual < DBGrid1->rowCount()) DBGrid1->setCurrentCell(atual, DBGrid1->currentColumn());
    return true;
}

// Does nothing for a product without a grid. The breakdown rows are generated before they are
// opened, and the dialog's result is ignored: the item is already saved, so closing the dialog
// doesn't undo it.
void TfrmCadCompra::passoGrade(const TRegistro& item) {
    TServicoGradeLote g(contexto_.Sessao());
    if (!g.UsaGrade(item.I("FK_PRODUTO"))) return;
    TFrmGradeCo dlg(contexto_, this);
    dlg.GeraGrade(item.I("FK_PRODUTO"), compra_.I("ID"), item.I("ID"));
    dlg.AbreGrade(item.I("ID"));
    dlg.edtQTD->setText(br::FormataDecimalSemMilhar(item.N("QTD"), 3));
    ui::ExecModal(dlg);
}

// Same sequence as passoGrade, for products kept by batch. It runs when a quantity is typed in its
// column; saving a pending row with Enter passes false and skips it.
void TfrmCadCompra::passoLote(const TRegistro& item) {
    TServicoGradeLote g(contexto_.Sessao());
    if (!g.UsaLote(item.I("FK_PRODUTO"))) return;
    TFrmLoteCo dlg(contexto_, compra_.I("ID"), item.I("ID"), item.I("FK_PRODUTO"), this);
    dlg.GeraLote(item.I("FK_PRODUTO"), compra_.I("ID"), item.I("ID"));
    dlg.AbreLote(item.I("ID"));
    dlg.edtQTD->setText(br::FormataDecimalSemMilhar(item.N("QTD"), 3));
    ui::ExecModal(dlg);
}

void TfrmCadCompra::excluiItem() {
    const int r = DBGrid1->currentRow();
    if (!digitado() || r < 0 || r >= int(itens_.size())) return;
    if (ui::MessageBox(QStringLiteral("Deseja Excluir Produto?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    protege([&] {
        // A row whose ID is still 0 has no stored item to delete, so it is left to the reload to
        // drop it.
        if (itens_[size_t(r)].I("ID") > 0) servico_.ExcluiItem(compra_, itens_[size_t(r)].I("ID"));
        recarrega();
    });
}

void TfrmCadCompra::aplicaProdutoFiltrado(int row) {
    const int produto =
        ProdutoDigitadoCompra(contexto_.Sessao().Banco(), contexto_.Sessao().Empresa, vLetras);
    // Runs after each accepted key, and a search without a result leaves the row alone: if "CAF"
    // found a product and "CAFX" finds none, the row keeps the one found for "CAF".
    if (produto <= 0) return;
    protege([&] {
        servico_.AplicaProduto(itens_[size_t(row)], produto);
        pendente_[size_t(row)] = true;
        mostraItem(row);
    });
}

// Gathers the search in vLetras instead of the cell. Returning true consumes the key, so the
// cell's own editor doesn't open over the search; false hands the key back to eventFilter.
bool TfrmCadCompra::teclaDescricao(QKeyEvent* k) {
    const int row = DBGrid1->currentRow();
    if (!servico_.Config().PesquisaPorParte || !digitado() || DBGrid1->currentColumn() != kColDescricao ||
        row < 0 || row >= int(itens_.size()))
        return false;
    if (k->key() == Qt::Key_Backspace) {
        vLetras.chop(1);
    } else if (k->text().size() == 1 && letraDaBusca(k->text().at(0))) {
        vLetras += k->text().toUpper();
    } else {
        return false;
    }
    aplicaProdutoFiltrado(row);
    return true;
}

bool TfrmCadCompra::eventFilter(QObject* o, QEvent* e) {
    if (o == DBGrid1 && e->type() == QEvent::FocusIn) FPodeAlterar = true;
    if (o == DBGrid1 && e->type() == QEvent::FocusOut) {
        FPodeAlterar = false;
        // The typed letters belong to one stay in the grid; without this, the next search would
        // continue the old one.
        vLetras.clear();
    }
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) {
            excluiItem();
            return true;
        }
        // Down on the last row adds an item. It also works on an empty grid, where the current row
        // is -1 and the row count less one is -1 too.
        if (k->key() == Qt::Key_Insert ||
            (k->key() == Qt::Key_Down && DBGrid1->currentRow() == DBGrid1->rowCount() - 1)) {
            NovoItem();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter saves a pending row; on any other row it moves one column to the right and
            // stops at the last.
            const int r = DBGrid1->currentRow();
            if (r >= 0 && r < int(pendente_.size()) && pendente_[size_t(r)])
                gravaItem(r, false);
            else
                DBGrid1->setCurrentCell(r,
                                        std::min(DBGrid1->currentColumn() + 1, DBGrid1->columnCount() - 1));
            return true;
        }
        if (k->key() == Qt::Key_Escape) return false;
        if (teclaDescricao(k)) return true;
        vLetras.clear();
    }
    // The arrows move through the visible supplier list while the focus stays in the text field,
    // so typing can go on. At either end of the list the key takes its normal course.
    if (o == edtFornecedor && e->type() == QEvent::KeyPress && grdFornecedor->isVisible()) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int r = grdFornecedor->currentRow();
        if (k->key() == Qt::Key_Down && r + 1 < grdFornecedor->rowCount()) {
            grdFornecedor->setCurrentCell(r + 1, 0);
            return true;
        }
        if (k->key() == Qt::Key_Up && r > 0) {
            grdFornecedor->setCurrentCell(r - 1, 0);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmCadCompra::EdtProdutoEnter() {
    if (!digitado() || visualizando_ || !pnlCabecalho->isEnabled()) return;
    protege([this] {
        if (!gravaCabecalho(true)) return;
        const QString texto = EdtProduto->text();
        TfrmSearchProduto busca(contexto_, this);
        // "3*CAFE": the quantity before the star, the search after it
        busca.EdtProdutoP->setText(texto.contains('*') ? texto.mid(texto.indexOf('*') + 1) : texto);
        // Clears the earlier choice before the search opens, so that leaving it without picking a
        // product ends at the test for CodProd below instead of adding the previous one again.
        contexto_.EscolheProdutoCompra(0);
        ui::ExecModal(busca);
        CodProd = Dados->vCodProduto2;
        if (CodProd <= 0) return;
        FPrecoCusto = servico_.CustoProduto(CodProd);
        FPrecoVenda = busca.vPreco;
        // Gets the whole text, with "3*" still in front, because the quantity was cut off just for
        // the search box.
        servico_.AdicionaPelaCaixa(compra_, texto, CodProd);
        recarrega();
        if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentCell(DBGrid1->rowCount() - 1, 0);
        EdtProduto->clear();
        EdtProduto->setFocus();
    });
}

void TfrmCadCompra::DBGrid1DblClick() {
    if (!Dados->vLiberaProduto) {
        ui::ShowMessage(
            QStringLiteral("Usuário não tem permissão para alterar os dados cadastrais do produto!"));
        return;
    }
    const int r = DBGrid1->currentRow();
    // A row that has no product yet has no register to open.
    if (r < 0 || r >= int(itens_.size()) || itens_[size_t(r)].I("FK_PRODUTO") <= 0) return;
    registers::TFrmCadProduto::Abre(contexto_, itens_[size_t(r)].I("FK_PRODUTO"), {}, this);
}

void TfrmCadCompra::btnAplicarMargemClick() {
    if (!rbItemSelecionado->isChecked() && !rbTodos->isChecked()) {
        ui::ShowMessage(QStringLiteral("Escolha como deseja aplicar a margem."));
        return;
    }
    protege([this] {
        const int r = DBGrid1->currentRow();
        const int item =
            rbTodos->isChecked() || r < 0 || r >= int(itens_.size()) ? 0 : itens_[size_t(r)].I("ID");
        if (rbItemSelecionado->isChecked() && itens_.empty()) throw ECompra(QStringLiteral("Sem itens."));
        // The items are read again for each returned ID, so the grid step gets them as stored
        // after the margin was applied, not the older copies in itens_.
        for (int id : servico_.AplicaMargem(compra_, item, edtMargemLucro->text()))
            for (const TRegistro& i : servico_.Itens(compra_.I("ID")))
                if (i.I("ID") == id) passoGrade(i);
        recarrega();
    });
}

void TfrmCadCompra::btnReajusteClick() {
    TFrmReajustePrecoC dlg(contexto_, this);
    protege([&] {
        dlg.Abre(compra_.I("ID"));
        ui::ExecModal(dlg);
        recarrega();
    });
}

// Errors are shown here and not passed on, so a label failure at the end of btnFinalizarClick
// doesn't keep the screen from closing.
void TfrmCadCompra::btnEtiquetaClick() {
    try {
        if (itens_.empty()) return;
        TServicoFinalizaCompra(contexto_.Sessao()).Etiquetas(compra_.I("ID"), Dados->cdsProduto);
    } catch (const std::exception& e) {
        ui::ShowMessage(QStringLiteral("Falha: \r\n") + QString::fromUtf8(e.what()));
    }
}

void TfrmCadCompra::AjustaPreco_Estoque() {
    protege([this] { TServicoFinalizaCompra(contexto_.Sessao()).AjustaPrecos(compra_.I("ID")); });
}

// Validates, asks for confirmation, settles the payment terms, and then finishes the purchase.
// Every return before Finaliza leaves it unfinished with the screen open, though the header may
// already have been saved.
void TfrmCadCompra::btnFinalizarClick() {
    btnFinalizar->setEnabled(false);
    // Its destructor turns the button back on at whichever return is taken, or if an exception
    // leaves the method.
    struct TReabilita {
        QPushButton* b;
        ~TReabilita() { b->setEnabled(true); }
    } reabilita{btnFinalizar};
    TServicoFinalizaCompra finaliza(contexto_.Sessao());
    try {
        if (digitado()) gravaCabecalho(false);
        leCabecalho();
        // A stored purchase is read again after the header is saved, so validation works on the
        // stored values. One with ID 0 keeps what leCabecalho took from the screen.
        if (compra_.I("ID") > 0) compra_ = servico_.Compra(compra_.I("ID"));
        finaliza.Valida(compra_, edtNota->text());
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (ui::MessageBox(QStringLiteral("Tem certeza que FINALIZAR COMPRA?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
        return;
    const bool gerar = chkGeraCP->isChecked();
    std::optional<TPlanoParcelas> plano;
    const TPassoFinanceiro passo = finaliza.PassoFinanceiro(compra_, gerar);
    // the invoice's duplicates are the usual terms, but the purchase may have been paid otherwise
    const bool outrosTermos =
        passo == TPassoFinanceiro::Duplicatas &&
        ui::MessageBox(QStringLiteral("As contas a pagar desta compra são as duplicatas da nota. Manter as "
                                      "duplicatas?\r\n(Não: informar outra condição de pagamento, como a "
                                      "entrada total em dinheiro.)"),
                       QStringLiteral("Condição de Pagamento"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrNo;
    if (passo == TPassoFinanceiro::Dialogo || outrosTermos) {
        TfrmCPParcela dlg(contexto_, compra_.I("ID"), compra_.N("TOTAL"), this);
        // Both flags are lowered first, so a value left from an earlier purchase can't count as
        // consent. Going on takes the raised flag and a plan from the dialog together.
        contexto_.PodeFecharCompra(false);
        contexto_.ChamaImpressao(false);
        ui::ExecModal(dlg);
        if (!Dados->vPodeFecharCompra || !dlg.Plano()) return; // the purchase stays as it was
        plano = dlg.Plano();
    } else {
        contexto_.PodeFecharCompra(true);
    }
    try {
        finaliza.Finaliza(compra_.I("ID"), gerar, plano);
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
        return;
    }
    // Comes after the finish has succeeded, so neither answer affects it.
    if (ui::MessageBox(QStringLiteral("Deseja gerar etiquetas?"),
                       QStringLiteral("Entrada de nota - Finalização"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes)
        btnEtiquetaClick();
    accept();
}

} // namespace qelt::purchases
