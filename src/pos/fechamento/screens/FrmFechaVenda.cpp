/*
 * Builds the payment dialog of a sale and drives it from opening to closing. The constructor lays
 * out a stacked widget with a payment page and a finishing page, FormShow loads the sale into it,
 * and keyPressEvent sends each key to a command according to the page shown. Amounts live in
 * servico_, so handlers read totals from there instead of adding up the boxes. Ordinary ways out
 * pass through done(), which closes only when FormClose agrees. The window title doubles as the
 * record of the stage reached, and AbreFechaVenda hands the outcome back to the sale screen.
 */
#include "pos/fechamento/screens/FrmFechaVenda.h"

#include "core/Sessao.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "pos/fechamento/screens/DialogosLancaVenda.h"
#include "pos/fechamento/screens/FrmDescAcres.h"
#include "pos/fechamento/screens/FrmInsereCPF.h"
#include "pos/fechamento/screens/ImpressaoFechaVenda.h"
#include "pos/fechamento/screens/ValorFechaVenda.h"
#include "pos/venda/VendaAberta.h"
#include "pos/venda/screens/TelaVenda.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qelt::pos {

namespace {

// The flag makes the box read-only: true is for figures the screen works out, false for those the
// operator may type. Every box starts at "0,00", so it has an amount to show before the sale is
// loaded.
QLineEdit* caixaFecha(bool leitura) {
    auto* e = new QLineEdit(QStringLiteral("0,00"));
    e->setReadOnly(leitura);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

// servico_ is built from contexto_, which works because the class declares contexto_ before it;
// members are initialised in declaration order, not in the order of this list. Widgets created
// without a parent get one when their layout is attached, so the dialog deletes them. Most signals
// are connected at the end, after the starting values are set, so filling the boxes here runs no
// handler.
TfrmFechaVenda::TfrmFechaVenda(core::TContextoAplicacao& contexto, int venda, bool terminalCaixa, bool novo,
                               QWidget* parent)
    : QDialog(parent), contexto_(contexto), venda_(venda), caixa_(terminalCaixa), novo_(novo),
      servico_(contexto_.Sessao()) {
    setObjectName(novo ? QStringLiteral("TfrmFechaVenda_N") : QStringLiteral("TfrmFechaVenda"));
    InstalaDialogosLancamento(contexto_, novo);
    // FormClose compares the title with this exact text to know that the sale is still at the
    // payment stage. Change the wording here, in FormClose and in its reset together.
    setWindowTitle(QStringLiteral("Forma de Pagamento"));
    auto* raiz = new QVBoxLayout(this);

    auto* cab = new QGridLayout;
    lblCliente = new QLabel;
    lblVendedor = new QLabel;
    lblCaixa = new QLabel;
    cab->addWidget(new QLabel(QStringLiteral("Cliente:")), 0, 0);
    cab->addWidget(lblCliente, 0, 1);
    cab->addWidget(new QLabel(QStringLiteral("Vendedor:")), 1, 0);
    cab->addWidget(lblVendedor, 1, 1);
    cab->addWidget(new QLabel(QStringLiteral("Caixa:")), 2, 0);
    cab->addWidget(lblCaixa, 2, 1);
    Panel16 = new QWidget;
    auto* limite = new QHBoxLayout(Panel16);
    lblLimite = new QLabel;
    limite->addWidget(new QLabel(QStringLiteral("Limite de crédito:")));
    limite->addWidget(lblLimite);
    // The credit limit strip stays hidden until lblSelecionarClienteClick finds a limit to show.
    Panel16->hide();
    cab->addWidget(Panel16, 3, 0, 1, 2);
    raiz->addLayout(cab);

    PageControl1 = new QStackedWidget;
    TabPrecoNormal = new QWidget;
    auto* pag = new QGridLayout(TabPrecoNormal);
    lblVenda = new QLabel(QString::number(venda));
    pag->addWidget(new QLabel(QStringLiteral("Nº da Venda:")), 0, 0);
    pag->addWidget(lblVenda, 0, 1);
    edtPagar = caixaFecha(false);
    // Only the Novo variant lets the operator type the change; in the classic one the box is
    // read-only and disabled.
    edtTroco = caixaFecha(!novo);
    edtTroco->setEnabled(novo);
    Panel13 = new QWidget;
    auto* receber = new QHBoxLayout(Panel13);
    receber->setContentsMargins(0, 0, 0, 0);
    receber->addWidget(new QLabel(QStringLiteral("Valor a receber:")));
    receber->addWidget(edtPagar);
    pag->addWidget(Panel13, 1, 0, 1, 2);
    pag->addWidget(new QLabel(QStringLiteral("Troco:")), 2, 0);
    pag->addWidget(edtTroco, 2, 1);
    JVDBGrid1 = new QTableWidget(0, 4);
    JVDBGrid1->setHorizontalHeaderLabels({QStringLiteral("Tecla"), QStringLiteral("F8 Forma de Pagamento"),
                                          QStringLiteral("Valor"), QStringLiteral("Atalho")});
    // Hiding the column keeps its index, so the value is still column 2, the number used by the
    // itemChanged handler and by every setCurrentCell call in this screen.
    JVDBGrid1->setColumnHidden(0, true);
    JVDBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    JVDBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Beside the grid: what was done to the sale and what is paid per form.
    auto* detalhes = new QVBoxLayout;
    detalhes->addWidget(new QLabel(QStringLiteral("Detalhes do\nPagamento")));
    mmDetalhes = new QPlainTextEdit;
    mmDetalhes->setReadOnly(true);
    detalhes->addWidget(mmDetalhes);
    DBGrid1 = new QTableWidget(0, 2);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Forma de PGT"), QStringLiteral("Valor")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    DBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    detalhes->addWidget(DBGrid1);
    auto* grades = new QHBoxLayout;
    grades->addWidget(JVDBGrid1, 3);
    grades->addLayout(detalhes, 2);
    pag->addLayout(grades, 3, 0, 1, 2);
    lblTotal = new QLabel;
    edtVlRestante = caixaFecha(true);
    edtPago = caixaFecha(true);
    pag->addWidget(new QLabel(QStringLiteral("Total:")), 4, 0);
    pag->addWidget(lblTotal, 4, 1);
    pag->addWidget(new QLabel(QStringLiteral("Resta:")), 5, 0);
    pag->addWidget(edtVlRestante, 5, 1);
    pag->addWidget(new QLabel(QStringLiteral("Pago:")), 6, 0);
    pag->addWidget(edtPago, 6, 1);
    btnConcluir = new QPushButton(QStringLiteral("ENTER | Concluir"));
    pag->addWidget(btnConcluir, 7, 0, 1, 2);
    pag->addWidget(new QLabel(QStringLiteral("Obrigado pela Preferência!  Volte Sempre!")), 8, 0, 1, 2);
    auto* dividir = new QHBoxLayout;
    JvSpinEdit1 = new QSpinBox;
    // The lower bound of 1 keeps a split by zero people from being entered.
    JvSpinEdit1->setRange(1, 20);
    JvSpinEdit1->setValue(1);
    cxMaskEditPorPessoa = caixaFecha(true);
    dividir->addWidget(new QLabel(QStringLiteral("Dividir a conta por: ")));
    dividir->addWidget(JvSpinEdit1);
    dividir->addWidget(new QLabel(QStringLiteral("Valor por Pessoa:")));
    dividir->addWidget(cxMaskEditPorPessoa);
    pag->addLayout(dividir, 9, 0, 1, 2);
    // The pointers are taken by reference, so each call fills the members passed to it, first the
    // percentage box and then the amount box. Captions go through fromUtf8 because they arrive as
    // plain char strings and contain accents; the object names are plain ASCII.
    const auto painel = [&](QWidget*& pn, const char* nome, const char* rotulo, QLineEdit*& perc,
                            QLineEdit*& valor) {
        pn = new QWidget;
        pn->setObjectName(QLatin1String(nome));
        auto* l = new QHBoxLayout(pn);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(QString::fromUtf8(rotulo)));
        perc = caixaFecha(false);
        valor = caixaFecha(false);
        l->addWidget(perc);
        l->addWidget(new QLabel(QStringLiteral("%")));
        l->addWidget(new QLabel(QStringLiteral("R$")));
        l->addWidget(valor);
    };
    painel(PnDesconto, "PnDesconto", "F4 | Desconto:", edtPercenutal, edtDesconto);
    // F5 is the notes' key on this page; the surcharge is given in its boxes or F4's dialog
    painel(pnACrescimo, "pnACrescimo", "Acréscimo:", edtPercentualAcrescimo, edtAcrescimo);
    auto* ajustes = new QHBoxLayout;
    ajustes->addWidget(PnDesconto);
    ajustes->addWidget(pnACrescimo);
    pag->addLayout(ajustes, 10, 0, 1, 2);
    PageControl1->addWidget(TabPrecoNormal);

    TabFinaliza = new QWidget;
    auto* fin = new QGridLayout(TabFinaliza);
    lblTrocoFinal = new QLabel;
    fin->addWidget(new QLabel(QStringLiteral("Nº da Venda:")), 0, 0);
    fin->addWidget(new QLabel(QString::number(venda)), 0, 1);
    fin->addWidget(new QLabel(QStringLiteral("Troco:")), 1, 0);
    fin->addWidget(lblTrocoFinal, 1, 1);
    cxFinalizar = new QPushButton(QStringLiteral("F6 | Finalizar"));
    cxPedido = new QPushButton(QStringLiteral("F5 | Pedido"));
    cxTransmitir = new QPushButton(QStringLiteral("F4 | NFCe Online Transmitir"));
    cxOffline = new QPushButton(QStringLiteral("F3 | NFCe Offline Contingência"));
    cxNFe = new QPushButton(QStringLiteral("Gerar NF-e"));
    cxNFe->hide();
    chkEndereco = new QCheckBox(QStringLiteral("Imprimir Endereço do Cliente"));
    chkEndereco->hide();
    ProgressBar1 = new QProgressBar;
    ProgressBar1->hide();
    fin->addWidget(chkEndereco, 2, 0, 1, 2);
    // The five buttons take rows 3 to 7, the thank-you line row 8 and the progress bar row 9. A
    // button added to the list moves the last two down by itself.
    int r = 3;
    for (QPushButton* b : {cxFinalizar, cxPedido, cxTransmitir, cxOffline, cxNFe})
        fin->addWidget(b, r++, 0, 1, 2);
    fin->addWidget(new QLabel(QStringLiteral("Obrigado pela Preferência!  Volte Sempre!")), r++, 0, 1, 2);
    fin->addWidget(ProgressBar1, r, 0, 1, 2);
    PageControl1->addWidget(TabFinaliza);
    raiz->addWidget(PageControl1);

    pnvendedor = new QLabel(QStringLiteral("Selecione o Vendedor"));
    pnvendedor->hide();
    raiz->addWidget(pnvendedor);

    // The footer's clickable captions run the same commands as their keys.
    auto* rodape = new QHBoxLayout;
    // NoFocus matters here: a click on a caption leaves the focus where it was, so it neither
    // triggers the grid's leaving rule nor ends the editing of a discount box before the command
    // runs.
    const auto rotulo = [&](const char* nome, const char* texto, void (TfrmFechaVenda::*acao)()) {
        auto* b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QLatin1String(nome));
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, acao);
        rodape->addWidget(b);
        return b;
    };
    Label2 = rotulo("Label2", "F6 -  Informar CPF", &TfrmFechaVenda::actCPFExecute);
    lblSelecionarCliente =
        rotulo("lblSelecionarCliente", "F2 - Selecionar cliente", &TfrmFechaVenda::lblSelecionarClienteClick);
    Label21 = rotulo("Label21", "F3 - Selecionar vendedor", &TfrmFechaVenda::actTabelaExecute);
    lblObservacoes = rotulo("lblObservacoes", "F5 - Observações", &TfrmFechaVenda::actObsExecute);
    Label13 = rotulo("Label13", "ESC - Cancelar", &TfrmFechaVenda::btnCancelarClick);
    Label20 = rotulo("Label20", "F4 - Desconto", &TfrmFechaVenda::actDescontoExecute);
    btnCancelar = new QPushButton(QStringLiteral("ESC | Cancelar"));
    btnCancelar->hide();
    rodape->addWidget(btnCancelar);
    raiz->addLayout(rodape);
    // On the finishing page F3 to F6 are its buttons' keys and F2 does nothing: the footer names
    // only what its keys do on the page shown, one meaning per key (the seller is chosen while
    // paying).
    connect(PageControl1, &QStackedWidget::currentChanged, this, [this] {
        // Label13 is left out of the list because Escape works on both pages.
        const bool pagamento = PageControl1->currentWidget() == TabPrecoNormal;
        for (QPushButton* b : {Label2, lblSelecionarCliente, Label21, lblObservacoes, Label20})
            b->setVisible(pagamento);
    });

    // Without a till terminal the grid is hidden, and FormShow doesn't generate payment lines
    // either.
    if (!caixa_) JVDBGrid1->hide();
    connect(btnConcluir, &QPushButton::clicked, this, [this] { btnConcluirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(cxTransmitir, &QPushButton::clicked, this, [this] { cxTransmitirClick(); });
    connect(cxOffline, &QPushButton::clicked, this, [this] { cxOfflineClick(); });
    connect(cxPedido, &QPushButton::clicked, this, [this] { cxPedidoClick(); });
    connect(cxFinalizar, &QPushButton::clicked, this, [this] { cxFinalizarClick(); });
    connect(cxNFe, &QPushButton::clicked, this, [this] { cxNFeClick(); });
    // The filter is how the dialog sees F2 before the grid does, and how it learns that the grid
    // lost the focus.
    JVDBGrid1->installEventFilter(this);
    connect(JVDBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // itemChanged also fires when code fills a cell, so carregando_ must be set during a load,
        // or the loaded values would be posted back as if typed. Only column 2 holds an amount.
        if (carregando_ || it->column() != 2) return;
        EditaValor(it->row(), LeValorFechaVenda(it->text()));
    });
    connect(edtPagar, &QLineEdit::returnPressed, this, [this] { LancaValorReceberNaLinha(); });
    connect(JvSpinEdit1, &QSpinBox::valueChanged, this, [this] { JvSpinEdit1Change(); });
    // editingFinished comes on Enter as well as on loss of focus, so a rule can run while the
    // focus is still in its box. keyPressEvent counts on this and only moves the focus on.
    connect(edtPercenutal, &QLineEdit::editingFinished, this, [this] { edtPercenutalExit(); });
    connect(edtDesconto, &QLineEdit::editingFinished, this, [this] { edtDescontoExit(); });
    connect(edtPercentualAcrescimo, &QLineEdit::editingFinished, this,
            [this] { edtPercentualAcrescimoExit(); });
    connect(edtAcrescimo, &QLineEdit::editingFinished, this, [this] { edtAcrescimoExit(); });
}

void TfrmFechaVenda::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// Runs on every show event, so it resets what an earlier showing left behind: the finished flag,
// the page and the payment details.
void TfrmFechaVenda::FormShow() {
    vFinalizou = false;
    PageControl1->setCurrentWidget(TabPrecoNormal);
    if (caixa_) {
        // When this step fails, the rest of the loading is skipped. If the sale was finished
        // elsewhere, passoVenda has already queued the closing of the screen.
        if (!passoVenda([this] { servico_.GeraLinhasPagamento(venda_); })) return;
    }
    // Must come before the header is read, so that c and qryCliente reflect any customer set here.
    servico_.ClientePadraoNoShow(venda_);
    const auto c = servico_.Cabecalho(venda_);
    const TAjustesFechamento a = servico_.Ajustes();
    pagamentoDinheiro_ = a.PagamentoDinheiro;
    Memo2 = QStringList{QString()};
    qryCliente = servico_.RegistroCliente(c.Cliente);
    lblCliente->setText(QStringLiteral("CONSUMIDOR FINAL"));
    lblVendedor->setText(c.Vendedor.isEmpty() ? QStringLiteral("LOJA") : c.Vendedor);
    lblCaixa->setText(a.Caixa.isEmpty() ? QStringLiteral("CAIXA ADMINISTRATIVO") : a.Caixa);
    pnvendedor->setVisible(a.VendedorNaTela);
    cxNFe->setVisible(a.GerarNFe);
    btnConcluir->setText(QStringLiteral("ENTER\nConcluir"));
    btnCancelar->setText(QStringLiteral("ESC\nCancelar"));
    carregaLinhas();
    mostraDesconto();
    // Copied after the lines and the discount are loaded, so the amount proposed is the remainder
    // shown at that moment.
    edtPagar->setText(edtVlRestante->text());
    Panel13->setVisible(a.PagamentoDinheiro);
    // In cash mode the amount is selected whole, so the first digit typed replaces it. Otherwise a
    // till starts on the value of the first payment line.
    if (a.PagamentoDinheiro) {
        edtPagar->setFocus();
        edtPagar->selectAll();
    } else if (caixa_) {
        JVDBGrid1->setFocus();
        JVDBGrid1->setCurrentCell(0, 2);
    }
}

// reject() ends in done(), which asks FormClose first, so this click can leave the dialog open.
void TfrmFechaVenda::btnCancelarClick() {
    reject();
}

// F8 reaches this from either page, so the page test belongs here; the row test avoids selecting a
// cell in an empty grid.
void TfrmFechaVenda::actSelecionaGrid() {
    if (PageControl1->currentWidget() != TabPrecoNormal || JVDBGrid1->rowCount() == 0) return;
    JVDBGrid1->setCurrentCell(0, 2);
    JVDBGrid1->setFocus();
}

// Called from eventFilter when the grid loses the focus. With 35.50 still to pay in cash mode,
// edtPagar gets that amount and the focus; outside cash mode the focus goes where the operator
// sent it. With nothing left, the focus goes to btnConcluir.
void TfrmFechaVenda::JvDBGrid1Exit() {
    const auto t = servico_.Totais(venda_);
    if (t.Resta != 0) {
        if (pagamentoDinheiro_) {
            edtPagar->setText(br::FormataReais(t.Resta));
            edtPagar->setFocus();
            edtPagar->selectAll();
        }
    } else {
        if (pagamentoDinheiro_) edtPagar->setText(QStringLiteral("0,00"));
        // A failed check is only reported: the focus still moves to btnConcluir and the paid total
        // is still refreshed.
        try {
            servico_.VerificaPrazoConta(venda_, perguntas());
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
        }
        btnConcluir->setFocus();
    }
    edtPago->setText(br::FormataReais(t.Pago));
}

bool TfrmFechaVenda::eventFilter(QObject* o, QEvent* e) {
    // F2 is the screen's customer key, not the grid's "edit this cell"
    if (o == JVDBGrid1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2 &&
        PageControl1->currentWidget() == TabPrecoNormal) {
        lblSelecionarClienteClick();
        // Returning true stops F2 here, so the grid never opens its cell editor for it. The focus
        // event below is only observed and goes on to the base class.
        return true;
    }
    if (o == JVDBGrid1 && e->type() == QEvent::FocusOut) {
        // Focus moving to another control of the screen, not to a dialog or menu it opened.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        // JvDBGrid1Exit moves the focus and can open messages, which may send the grid another
        // FocusOut before the first has been handled; saindoGrade_ stops that second run. The
        // visibility test leaves out focus lost because the screen is closing.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && isVisible() &&
            PageControl1->currentWidget() == TabPrecoNormal && !saindoGrade_) {
            saindoGrade_ = true;
            JvDBGrid1Exit();
            saindoGrade_ = false;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Three cases, tested in order: a finished sale closes, a sale at the finishing stage returns to
// payment, and a sale at the payment stage closes after confirmation.
bool TfrmFechaVenda::FormClose() {
    if (vFinalizou) {
        try {
            // core::Dados is tested before its Lote is read. The parent may be a widget that isn't
            // a sale screen; the cast then gives null and the alert is skipped.
            if (!novo_ && core::Dados && servico_.PassouLimiteSangria(core::Dados->Lote))
                if (auto* tela = dynamic_cast<ITelaVenda*>(parentWidget())) tela->AlertaSangria(true);
            servico_.GravaHoraVenda(venda_);
            const auto c = servico_.Cabecalho(venda_);
            Label5 = "R$ " + br::FormataReais(c.Total);
            Label4 = "R$ " + br::FormataReais(c.Troco);
        } catch (const Exception& e) {
            ui::ShowError(e.Message()); // the sale is finished; the screen closes all the same
        }
        return true;
    }
    // Becomes true only as the last act of the step. Answering no, going back to payment or
    // failing in the reversal all leave it false, so the dialog stays open.
    bool fecha = false;
    passoVenda([&] {
        if (windowTitle() != QLatin1String("Forma de Pagamento")) {
            // Back from the finishing stage: what the conclusion posted goes, and the sale is
            // open for payment again.
            servico_.EstornaFinanceiro(venda_);
            // Page and title change only after the reversal has succeeded. If it throws, both
            // still show the finishing stage and the operator can try again.
            PageControl1->setCurrentWidget(TabPrecoNormal);
            setWindowTitle(QStringLiteral("Forma de Pagamento"));
            carregaLinhas();
            return;
        }
        if (ui::MessageBox(QStringLiteral("Tem certeza de que deseja sair da tela de forma de pagamento?"),
                           QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                           ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes)
            return;
        // Reversed only once the operator has confirmed leaving.
        servico_.EstornaFinanceiro(venda_);
        fecha = true;
    });
    return fecha;
}

// accept(), reject() and the window's close button all arrive here. When FormClose says no, the
// base class isn't called and the dialog simply stays up.
void TfrmFechaVenda::done(int r) {
    if (FormClose()) QDialog::done(r);
}

// The order of the tests decides the meaning of a key. F5 on the finishing page clicks cxPedido
// and never reaches the notes command, which is tested further down and only for the payment page.
void TfrmFechaVenda::keyPressEvent(QKeyEvent* e) {
    if (PageControl1->currentWidget() == TabFinaliza) {
        // the finishing commands, as their buttons show them
        if (e->key() == Qt::Key_F3 && !cxOffline->isHidden()) return cxOffline->click();
        if (e->key() == Qt::Key_F4 && !cxTransmitir->isHidden()) return cxTransmitir->click();
        if (e->key() == Qt::Key_F5 && !cxPedido->isHidden()) return cxPedido->click();
    }
    if (e->key() == Qt::Key_F4) return actDescontoExecute();
    // F6 and F8 need no page test here because their handlers make it: on the finishing page F6
    // clicks cxFinalizar and F8 does nothing.
    if (e->key() == Qt::Key_F6) return actCPFExecute();
    if (e->key() == Qt::Key_F8) return actSelecionaGrid();
    if (PageControl1->currentWidget() == TabPrecoNormal) {
        if (e->key() == Qt::Key_F2) return lblSelecionarClienteClick();
        if (e->key() == Qt::Key_F3) return actTabelaExecute();
        if (e->key() == Qt::Key_F5) return actObsExecute();
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) &&
        PageControl1->currentWidget() == TabPrecoNormal)
        return ApagaLinhaAtual();
    if (PageControl1->currentWidget() != TabPrecoNormal) {
        QDialog::keyPressEvent(e);
        return;
    }
    const QString t = e->text();
    // Only a single unaccented letter counts as a shortcut: "d" becomes Letra("D"), while "ç"
    // (231) fails the limit of 128. Letters are not shortcuts while edtPagar has the focus.
    if (t.size() == 1 && t[0].isLetter() && t[0].unicode() < 128 && !edtPagar->hasFocus()) {
        Letra(t.toUpper());
        return;
    }
    // Every branch returns before the base class, whose own Enter handling could click a default
    // button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (edtPagar->hasFocus()) return LancaValorReceberNaLinha();
        // Enter in a discount or surcharge box only leaves it (its rule ran already).
        for (QLineEdit* c : {edtPercenutal, edtDesconto, edtPercentualAcrescimo, edtAcrescimo})
            if (c->hasFocus()) return void(focusNextChild());
        // With nothing left to pay, Enter concludes from any other place on the page. Otherwise it
        // goes down one line: with three rows, row 1 leads to row 2, and on row 2 it stays, since
        // 2 + 1 is not below 3.
        if (servico_.Totais(venda_).Resta <= 0 || btnConcluir->hasFocus()) return btnConcluirClick();
        const int r = JVDBGrid1->currentRow();
        if (r + 1 < JVDBGrid1->rowCount()) JVDBGrid1->setCurrentCell(r + 1, 2);
        return;
    }
    QDialog::keyPressEvent(e);
}

// The returned function is called later, so novo is captured by value. Keys absent from the map
// read as 0 or false.
TAbreTelaVenda AbreFechaVenda(bool novo) {
    return [novo](core::TContextoAplicacao& contexto, QWidget* dono, const QVariantMap& e) {
        TfrmFechaVenda f(contexto, e.value("Venda").toInt(), e.value("Caixa").toBool(), novo, dono);
        f.Hospedagem = !novo && e.value("Hospedagem").toBool();
        // The dialog is a local object, so its results are copied into the map after the modal run
        // and before it is destroyed.
        ui::ExecModal(f);
        return QVariantMap{{"vFinalizou", f.vFinalizou},
                           {"VendaEncerrada", f.VendaEncerrada},
                           {"Label5", f.Label5},
                           {"Label4", f.Label4}};
    };
}

} // namespace qelt::pos
