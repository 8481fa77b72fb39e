/*
 * Runs the exchange screen of an open sale with two dialogs: one asks how many units came back,
 * the other searches products, lists the exchange lines and concludes or cancels them. The data
 * work goes through troca_. After a line is added, changed or cleared, mostraResumo rebuilds the
 * summary grid and refreshes rValorPagar, the total that the conclusion works from. Accepting,
 * rejecting and closing all end in done, which cancels an exchange that was not concluded.
 * AbreTrocaPDV wraps the screen for the sale screen and hands the result back as a map.
 */
#include "pos/devolucao/screens/FrmTrocaPDV.h"
#include "dados/Dados.h"

#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/screens/FrmCreditoTrocaPDV.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

namespace qelt::pos {

namespace {} // namespace

// The caller learns the outcome from the fields and not from the dialog's result code: sTipo stays
// empty until Confirmar sets it to "E", and rQtde then holds the quantity read from the box.
TfrmEntradaSaidaTroca::TfrmEntradaSaidaTroca(QWidget* parent) : QDialog(parent) {
    setObjectName("frmEntradaSaidaTroca");
    setWindowTitle(QStringLiteral("Entra/Saída Troca"));
    // CustomizeWindowHint with the title hint alone leaves the title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* l = new QVBoxLayout(this);
    auto* grp = new QGroupBox(QStringLiteral("Quantidade"), this);
    auto* gl = new QVBoxLayout(grp);
    EdtQuantidade = new QLineEdit(QStringLiteral("1"), grp);
    EdtQuantidade->setObjectName("EdtQuantidade");
    EdtQuantidade->setAlignment(Qt::AlignCenter);
    // The filter sees each key before the line edit does, which is how unwanted characters are
    // kept out of the box.
    EdtQuantidade->installEventFilter(this);
    gl->addWidget(EdtQuantidade);
    btnEntrada = new QPushButton(QStringLiteral("Confirmar"), grp);
    btnEntrada->setObjectName("btnEntrada");
    btnEntrada->setMinimumHeight(48);
    gl->addWidget(btnEntrada);
    l->addWidget(grp);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName("btnCancelar");
    l->addWidget(btnCancelar);
    connect(btnEntrada, &QPushButton::clicked, this, [this] {
        sTipo = QStringLiteral("E");
        rQtde = QuantidadeTroca(EdtQuantidade->text());
        accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Clears the previous answer on every show, so a dialog shown again and then cancelled cannot hand
// back an old quantity. The text in EdtQuantidade is left as it was.
void TfrmEntradaSaidaTroca::showEvent(QShowEvent* e) {
    rQtde = 1;
    sTipo.clear();
    QDialog::showEvent(e);
}

// Returning true swallows the key, returning false lets the line edit handle it. Digits, the
// comma, Backspace and Tab pass. Escape is swallowed too, so it closes the dialog only while the
// focus is outside the quantity box.
bool TfrmEntradaSaidaTroca::eventFilter(QObject* o, QEvent* e) {
    if (o == EdtQuantidade && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter moves to the button instead of confirming, so the operator presses Enter a
            // second time to accept the quantity.
            if (btnEntrada->isEnabled()) btnEntrada->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab) return false;
        const QString t = k->text();
        if (t.size() == 1 && (t[0].isDigit() || t[0] == ',')) return false;
        return true; // every other key is dropped
    }
    return QDialog::eventFilter(o, e);
}

// contexto_ is declared before troca_ in the class and so is initialised first; troca_ needs it to
// obtain the session. Moving troca_ above it in the header would break this.
TfrmTrocaPDV::TfrmTrocaPDV(core::TContextoAplicacao& contexto, int venda, int troca, bool novo,
                           QWidget* parent)
    : QDialog(parent), contexto_(contexto), vFK_VENDA(venda), troca_(contexto_.Sessao(), venda, troca),
      novo_(novo) {
    setObjectName(novo ? "frmTrocaPDV_N" : "frmTrocaPDV");
    setWindowTitle(QStringLiteral("Troca"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* l = new QVBoxLayout(this);
    auto* busca =
        new QGroupBox(QStringLiteral("F12  Código | Código de Barras | Descrição | Referência"), this);
    auto* bl = new QVBoxLayout(busca);
    EdtProdutoP = new QLineEdit(busca);
    EdtProdutoP->setObjectName("EdtProdutoP");
    EdtProdutoP->setMaxLength(40);
    bl->addWidget(EdtProdutoP);
    l->addWidget(busca);
    auto* prods = new QGroupBox(QStringLiteral("Produtos"), this);
    auto* pl = new QVBoxLayout(prods);
    GridProd = new QTableWidget(0, 5, prods);
    GridProd->setObjectName("GridProd");
    GridProd->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"),
                                         QStringLiteral("Cód. Barras"), QStringLiteral("Refêrencia"),
                                         QStringLiteral("Preço")});
    pl->addWidget(GridProd);
    l->addWidget(prods);
    auto* resumo = new QGroupBox(QStringLiteral("Resumo"), this);
    auto* rl = new QVBoxLayout(resumo);
    btnLimpar = new QPushButton(QStringLiteral("Limpar"), resumo);
    btnLimpar->setObjectName("btnLimpar");
    rl->addWidget(btnLimpar);
    DBGrid1 = new QTableWidget(0, 4, resumo);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Cód. Prod."), QStringLiteral("Tipo"),
                                        QStringLiteral("Qtde"), QStringLiteral("Valor")});
    rl->addWidget(DBGrid1);
    l->addWidget(resumo);
    // Both grids are read-only lists with one whole row selected at a time, because the handlers
    // work from currentRow. The event filter gives them the Enter key.
    for (QTableWidget* g : {GridProd, DBGrid1}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setStretchLastSection(true);
        g->installEventFilter(this);
    }
    auto* tot = new QGroupBox(QStringLiteral("Totalizador"), this);
    auto* tl = new QHBoxLayout(tot);
    tl->addWidget(new QLabel(QStringLiteral("Valor da Troca"), tot));
    lblVlrTroca = new QLabel(QStringLiteral("0,00"), tot);
    lblVlrTroca->setObjectName("lblVlrTroca");
    tl->addWidget(lblVlrTroca);
    tl->addWidget(new QLabel(QStringLiteral("Valor a Pagar"), tot));
    lblVlrPagar = new QLabel(QStringLiteral("0,00"), tot);
    lblVlrPagar->setObjectName("lblVlrPagar");
    tl->addWidget(lblVlrPagar);
    btnFPG = new QPushButton(QStringLiteral("[ F3 ] Concluir"), tot);
    btnFPG->setObjectName("btnFPG");
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), tot);
    btnCancelar->setObjectName("btnCancelar");
    tl->addWidget(btnFPG);
    tl->addWidget(btnCancelar);
    l->addWidget(tot);

    EdtProdutoP->installEventFilter(this);
    connect(EdtProdutoP, &QLineEdit::textChanged, this, [this](const QString& t) {
        // setText emits textChanged again, and that nested call, now with upper-case text, does
        // the search. The return keeps the outer call from searching a second time. setText also
        // moves the cursor to the end, so its place is put back for edits in the middle of the
        // text.
        if (t != t.toUpper()) {
            const int p = EdtProdutoP->cursorPosition();
            EdtProdutoP->setText(t.toUpper());
            EdtProdutoP->setCursorPosition(p);
            return;
        }
        EdtProdutoPChange();
    });
    // The cell's row and column are ignored here; the handler reads currentRow, so a double click
    // and the Enter key share one path.
    connect(GridProd, &QTableWidget::cellDoubleClicked, this, [this] { GridProdDblClick(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });
    connect(btnLimpar, &QPushButton::clicked, this, &TfrmTrocaPDV::btnLimparClick);
    connect(btnFPG, &QPushButton::clicked, this, &TfrmTrocaPDV::btnFPGClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmTrocaPDV::btnCancelarClick);
}

// Reads the sale-wide value from troca_, while rValorPagar covers the exchange on this screen, so
// the two can differ after a repeated exchange. novo_ changes only the number format.
QString TfrmTrocaPDV::TextoValorTroca() const {
    // The sale's whole exchange value: a repeated exchange adds to the earlier one.
    const double v = troca_.ValorTrocaVenda();
    if (novo_) return br::FormataReais(v);
    return br::FormataReaisSemMilhar(v);
}

void TfrmTrocaPDV::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape:
        reject(); // leaving takes the lines' goods back out of stock (done)
        return;
    case Qt::Key_F3:
        btnFPGClick();
        return;
    case Qt::Key_F12:
        EdtProdutoP->setFocus();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// Lets the keyboard do what the mouse does: Down goes from the search box to the results, Enter in
// a grid acts as a double click. Returning true also keeps Enter from reaching the dialog, where
// it could press a default button.
bool TfrmTrocaPDV::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        if (o == EdtProdutoP && k == Qt::Key_Down) {
            GridProd->setFocus();
            // A row that is already current stays selected; the first row is taken only when there
            // is none.
            if (GridProd->rowCount() > 0 && GridProd->currentRow() < 0) GridProd->selectRow(0);
            return true;
        }
        if (o == GridProd && enter) {
            GridProdDblClick();
            return true;
        }
        if (o == DBGrid1 && enter) {
            DBGrid1DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// produtos_ and the rows of GridProd share their indexes, and GridProdDblClick depends on that.
// Both are emptied before the query, so blank text or a failed search leaves both empty and no old
// row can be picked.
void TfrmTrocaPDV::EdtProdutoPChange() {
    produtos_.clear();
    GridProd->setRowCount(0);
    if (EdtProdutoP->text().trimmed().isEmpty()) return;
    try {
        produtos_ = troca_.PesquisaProdutos(EdtProdutoP->text());
    } catch (const Exception& e) {
        ui::MessageBox(QStringLiteral("Falha na consulta de produto: ") + e.Message(),
                       QStringLiteral("Troca"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
        return;
    }
    GridProd->setRowCount(int(produtos_.size()));
    for (int i = 0; i < produtos_.size(); ++i) {
        const TProdutoTroca& p = produtos_[i];
        // The order of the values follows the column headers set in the constructor.
        const QStringList v{QString::number(p.Codigo), p.Descricao, p.CodBarra, p.Referencia,
                            br::FormataReais(p.PrVenda)};
        for (int j = 0; j < v.size(); ++j)
            GridProd->setItem(i, j, new QTableWidgetItem(v[j]));
    }
    // The best placed row is the first one, so Down and then Enter are enough to pick it.
    if (!produtos_.isEmpty()) GridProd->selectRow(0);
}

// Adds the selected product: the quantity is asked for first, then troca_ takes the line, then the
// summary is redrawn.
void TfrmTrocaPDV::GridProdDblClick() {
    const int linha = GridProd->currentRow();
    // currentRow is -1 when nothing is selected, which is also the case with an empty result list.
    if (linha < 0 || linha >= produtos_.size()) return;
    TfrmEntradaSaidaTroca dlg(this);
    ui::ExecModal(dlg);
    // An empty sTipo means that the quantity was not confirmed, so nothing is added.
    if (dlg.sTipo.isEmpty()) return;
    try {
        troca_.Adiciona(produtos_[linha], dlg.rQtde);
    } catch (const Exception& e) {
        ui::MessageBox(QStringLiteral("Falha: ") + e.Message(), QStringLiteral("Troca"),
                       ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
        return;
    }
    mostraResumo();
    ui::ShowMessage(QStringLiteral("Inserido com Sucesso."));
    // With the old text selected, the next code typed or scanned replaces it.
    EdtProdutoP->selectAll();
    EdtProdutoP->setFocus();
}

// Changes the value of one summary line. The row number is used directly as the index into
// troca_.Resumo(), which works because mostraResumo fills the grid in that same order.
void TfrmTrocaPDV::DBGrid1DblClick() {
    const int linha = DBGrid1->currentRow();
    if (linha < 0 || linha >= troca_.Resumo().size()) return;
    const QString resposta =
        ui::Messages().InputBox(QStringLiteral("Troca"), QStringLiteral(" Qual o valor? "),
                                br::FormataReais(troca_.Resumo()[linha].Valor), false);
    try {
        troca_.AlteraValor(linha, ValorDigitadoTroca(resposta));
    } catch (const Exception& e) {
        // Parsing and storing share this handler. The message is compared by its exact text:
        // "Valor invalido" is shown as it is, anything else gets the prefix. Rewording the thrown
        // message would change which branch it takes.
        ui::ShowMessage(e.Message() == QStringLiteral("Valor invalido")
                            ? e.Message()
                            : "Falha em alterar valor: " + e.Message());
        return;
    }
    mostraResumo();
    ui::ShowMessage(QStringLiteral("Valor Atualizado com sucesso!"));
}

void TfrmTrocaPDV::mostraResumo() {
    const auto& r = troca_.Resumo();
    // Read before the rows are rebuilt, so the operator's place in the list can be restored below.
    const int atual = DBGrid1->currentRow();
    DBGrid1->setRowCount(int(r.size()));
    for (int i = 0; i < r.size(); ++i) {
        const QStringList v{QString::number(r[i].Produto), r[i].Tipo, br::FormataReais(r[i].Qtd),
                            br::FormataReais(r[i].Valor)};
        for (int j = 0; j < v.size(); ++j)
            DBGrid1->setItem(i, j, new QTableWidgetItem(v[j]));
    }
    // Keeps the same row if it still exists, otherwise takes the last one. With row 2 current and
    // two rows left, index 2 is out of range and row 1 is selected.
    if (!r.isEmpty()) DBGrid1->selectRow(atual >= 0 && atual < r.size() ? atual : int(r.size()) - 1);
    // btnFPGClick concludes with this stored total, so any change to the lines must be followed by
    // mostraResumo.
    rValorPagar = troca_.Total();
    lblVlrTroca->setText(br::FormataReais(rValorPagar));
    lblVlrPagar->setText(br::FormataReais(rValorPagar));
}

// The summary is redrawn even when clearing fails, so the screen shows the lines troca_ really
// holds.
void TfrmTrocaPDV::btnLimparClick() {
    try {
        troca_.Limpar();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    mostraResumo();
}

// Compares the exchange with the sale's balance in whole cents and asks about a credit only when
// there is an excess. With 150.00 returned against a balance of 100.00, the credit offered is
// 50.00.
void TfrmTrocaPDV::btnFPGClick() {
    const double total = troca_.SaldoVenda();
    if (br::Centavos(rValorPagar) > br::Centavos(total) &&
        ui::MessageBox(QStringLiteral("Deseja adicionar o restante do valor como credito para o cliente?"),
                       QStringLiteral("Troca PDV"), ui::TMsgButtons::mbYesNo,
                       ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes) {
        TfrmCreditoTrocaPDV credito(contexto_, this);
        credito.rValorTroca = br::ArredondaReais(rValorPagar - total);
        credito.edtVlrCredito->setText(br::FormataReais(credito.rValorTroca));
        // The credit and the exchange are stored together.
        credito.GravaCredito = [this, &credito, total](int cliente) {
            // The callback holds credito by reference; this is valid because the dialog lives on
            // this stack frame until ExecModal has returned. The amount is read when the callback
            // runs.
            troca_.ConcluiComCredito(total, cliente, credito.rValorTroca);
            return TServicoCreditoCliente(contexto_.Sessao()).Cliente(cliente);
        };
        ui::ExecModal(credito);
        if (credito.bFinalizou) {
            // The excess went to the customer, so the caller is given only the part that pays for
            // the sale. Conclui is skipped because the callback stores the exchange through
            // ConcluiComCredito.
            rValorPagar = total;
            accept();
            return;
        }
        // Without a recorded credit the excess stays on the exchange.
    }
    try {
        // Reached without an excess, or with one that was not turned into a credit; rValorPagar is
        // then passed whole. If this fails the dialog stays open with its lines, and the operator
        // can try again or cancel.
        troca_.Conclui(rValorPagar);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    accept();
}

void TfrmTrocaPDV::btnCancelarClick() {
    reject();
}

// QDialog sends accept, reject and the window's close through here, so this one place covers each
// way out. It asks troca_ whether the exchange was concluded and does not trust the result code. A
// failed cancel is reported and the dialog still closes.
void TfrmTrocaPDV::done(int r) {
    if (!troca_.Concluida()) {
        try {
            troca_.Cancela();
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
        }
    }
    QDialog::done(r);
}

// Returns a function that outlives this call, so novo is captured by value. An empty map tells the
// caller that no exchange was concluded.
TAbreTelaVenda AbreTrocaPDV(bool novo) {
    return [novo](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap& entrada) {
        TfrmTrocaPDV tela(contexto, entrada.value("Venda").toInt(), entrada.value("Troca").toInt(), novo,
                          dono);
        ui::ExecModal(tela);
        if (!tela.Concluida()) return QVariantMap{};
        if (dono) {
            // The sale screen's exchange box, made on first use.
            auto* GrpTroca = dono->findChild<QGroupBox*>("GrpTroca");
            // The box is found again by its object name, so a second exchange in the same sale
            // updates the existing label instead of adding another box.
            if (!GrpTroca) {
                GrpTroca = new QGroupBox(QStringLiteral("Troca"), dono);
                GrpTroca->setObjectName("GrpTroca");
                auto* gl = new QHBoxLayout(GrpTroca);
                auto* lbl = new QLabel(GrpTroca);
                lbl->setObjectName("lblValor_Troca");
                gl->addWidget(lbl);
                if (dono->layout()) dono->layout()->addWidget(GrpTroca);
            }
            if (auto* lbl = GrpTroca->findChild<QLabel*>("lblValor_Troca"))
                lbl->setText(tela.TextoValorTroca());
            GrpTroca->setVisible(true);
            // Gives the focus back to the first visible product box and stops there, ready for the
            // next item.
            for (auto* e : dono->findChildren<QLineEdit*>())
                if (e->objectName().startsWith("EdtProduto") && e->isVisible()) {
                    e->setFocus();
                    break;
                }
        }
        // The number is the value of this exchange; the text is the sale-wide value as the label
        // shows it.
        return QVariantMap{{"ValorTroca", tela.rValorPagar}, {"lblValor_Troca", tela.TextoValorTroca()}};
    };
}

} // namespace qelt::pos
