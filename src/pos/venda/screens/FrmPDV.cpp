/*
 * Runs the sale screen, whose four tabs (counter, tables, rooms, delivery) are built alike by
 * criaPagina and share one current sale, venda_, and one search list, busca_. Showing the window
 * or switching tabs leads to FormShow, which reloads the configuration, applies the terminal's
 * rights, looks up the operator's till and then finds or creates the sale of the current page.
 * Keys pass through eventFilter before the edit boxes see them. The till must be known before the
 * sale is looked up, because a sale taken up again is stamped with the session's till and lot.
 */
#include "pos/venda/screens/FrmPDV.h"

#include "pos/mesas/ServicoMesas.h"
#include "pos/venda/ConsultasTelaVenda.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/ServicoCaixaPDV.h"
#include "pos/caixa/screens/FrmAbreCaixa.h"
#include "pos/caixa/screens/FrmSuprimentoSangria.h"
#include "pos/mesas/screens/PaginasMesas.h"
#include "pos/venda/Balanca.h"
#include "pos/venda/RegrasVenda.h"
#include "pos/venda/screens/FrmItemDialogos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

namespace {

// Common look of the item and search grids: whole rows, one at a time, not editable.
QTableWidget* gradePDV(QWidget* pai, const QStringList& titulos) {
    auto* g = new QTableWidget(0, titulos.size(), pai);
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->setAlternatingRowColors(true);
    // the description takes the width the figures leave, so the grid is filled and the
    // description not cut
    const int descricao = titulos.indexOf(QStringLiteral("Descrição"));
    // Found by its exact heading, so a grid whose titles lack that word simply keeps its default
    // column widths, and renaming the heading loses the stretch.
    if (descricao >= 0) g->horizontalHeader()->setSectionResizeMode(descricao, QHeaderView::Stretch);
    return g;
}

} // namespace

// Builds the widgets first, then the service, then the visible tabs. The work that depends on the
// till or the sale is left to FormShow, which runs when the window is shown, so nothing is written
// to a sale while the screen is being built.
TFrmPDV::TFrmPDV(core::TContextoAplicacao& contexto, QWidget* parent) : QDialog(parent), contexto_(contexto) {
    setObjectName("FrmPDV");
    setWindowTitle(QStringLiteral("PDV"));
    setWindowFlag(Qt::FramelessWindowHint);
    // 1-2: rights of the screen, whole screen, tabs hidden.
    Dados->Habilitacoes(Dados->aMenu, QStringLiteral("FrmPDV"));
    if (QScreen* s = QApplication::primaryScreen()) setGeometry(s->geometry());

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    lbl_StatusCaixa = new QLabel(QStringLiteral("CAIXA FECHADO"), this);
    lbl_StatusCaixa->setObjectName("lbl_StatusCaixa");
    topo->addWidget(lbl_StatusCaixa, 1);
    raiz->addLayout(topo);
    PageControl2 = new QTabWidget(this);
    TabPDV = criaPagina("PDV", "PDV", "Código | Código de Barras | Descrição | Referência", 0);
    tabRestaurante = criaPagina("RESTAURANTE", "Mesas", "F12 Código de Barras | Descrição | Referência", 150);
    TabHospedagem = criaPagina("HOSPEDAGEM", "Hospedagem", "Código de Barras | Descrição | Referência", 40);
    tabDelivery = criaPagina("DELIVERY", "Delivery", "F12 Código de Barras | Descrição | Referência", 200);
    raiz->addWidget(PageControl2, 1);

    auto* botoes = new QGridLayout;
    // The buttons refuse the focus, so a mouse click leaves the cursor in the product box and the
    // operator can go on typing or scanning.
    const auto botao = [&](const QString& nome, const QString& texto, int l, int c) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(b, l, c);
        return b;
    };
    btnAbrir = botao("btnAbrir", "ABRIR CAIXA\r\nF2", 0, 0);
    cxButton5 = botao("cxButton5", "PAGAMENTO\r\nF7", 0, 1);
    cxButton12 = botao("cxButton12", "CANCELAR VENDA\r\nF6", 0, 2);
    cxButton6 = botao("cxButton6", "DESCONTO\r\nCTRL+D", 0, 3);
    cxButton8 = botao("cxButton8", "CLIENTES\r\nCTRL+C", 0, 4);
    cxButton9 = botao("cxButton9", "CONTAS A RECEBER", 0, 5);
    cxButton14 = botao("cxButton14", "BUSCA SIMPLES\r\nF3", 1, 0);
    cxButton22 = botao("cxButton22", "SUPRIMENTO\r\nF10", 1, 1);
    cxButton23 = botao("cxButton23", "SANGRIA\r\nF9", 1, 2);
    cxButton3 = botao("cxButton3", "CONGELAR VENDA\r\nF5", 1, 3);
    cxButton7 = botao("cxButton7", "RECUPERAR VENDA\r\nF1", 1, 4);
    raiz->addLayout(botoes);
    pnlTroco = new QLabel(QStringLiteral("TROCO"), this);
    pnlTroco->hide();
    Panel7 = new QWidget(this);
    Panel7->hide();
    connect(btnAbrir, &QPushButton::clicked, this, [this] { AbrirCaixa(); });
    connect(cxButton22, &QPushButton::clicked, this, [this] { Suprimento("2"); });
    connect(cxButton23, &QPushButton::clicked, this, [this] { Suprimento("1"); });

    dxStatusBar1 = new QStatusBar(this);
    stConta = new QLabel(this);
    stUsuario = new QLabel(this);
    stVendedor = new QLabel(this);
    stData = new QLabel(this);
    for (QLabel* l : {stConta, stUsuario, stVendedor, stData})
        dxStatusBar1->addWidget(l, 1);
    raiz->addWidget(dxStatusBar1);

    // 3-6: the product search, the terminal, the mode's pages, price tables and quick till.
    servico_ = std::make_unique<TServicoVenda>(contexto_.Sessao());
    vSql = servico_->SqlPesquisa();
    // The query is closed before its parameter changes and opened again after it, so the row held
    // in the shared data module is the one of this terminal.
    Dados->qryTerminal.Close();
    Dados->qryTerminal.ParamByName("NOME").SetAsString(Dados->NomeTerminal);
    Dados->qryTerminal.Open();
    const QString modo = Dados->FTIpoPDV;
    const auto mostra = [&](TPaginaVenda& p, bool sim) {
        PageControl2->setTabVisible(PageControl2->indexOf(p.Aba), sim);
    };
    // Everything is hidden first, and the branches below then show what the mode needs. A new mode
    // therefore starts with no tabs instead of inheriting some.
    for (TPaginaVenda* p : {&TabPDV, &tabRestaurante, &TabHospedagem, &tabDelivery})
        mostra(*p, false);
    // The mode's own page is shown without a condition and opens first; the others depend on
    // configuration flags. A delivery terminal with Pdv at "S" and Restaurante at "N" shows the
    // Delivery and PDV tabs and starts on Delivery.
    if (modo == "DELIVERY") {
        mostra(tabDelivery, true);
        mostra(TabPDV, servico_->Config().Pdv == "S");
        mostra(tabRestaurante, servico_->Config().Restaurante == "S");
        PageControl2->setCurrentWidget(tabDelivery.Aba);
    } else if (modo == "RESTAURANTE") {
        mostra(tabRestaurante, true);
        // the rooms the room list made are sold from here as the tables are (no menu opens the
        // hotel mode of its own)
        mostra(TabHospedagem, TServicoMesas(contexto_.Sessao()).TemQuartos());
        mostra(TabPDV, servico_->Config().Pdv == "S");
        mostra(tabDelivery, servico_->Config().Delivery == "S");
        PageControl2->setCurrentWidget(tabRestaurante.Aba);
    } else if (modo == "HOSPEDAGEM") {
        mostra(TabHospedagem, true);
        mostra(TabPDV, true);
        PageControl2->setCurrentWidget(TabHospedagem.Aba);
    } else {
        PageControl2->setCurrentWidget(TabPDV.Aba);
    }
    // In counter mode no tab row shows.
    PageControl2->tabBar()->setVisible(modo != "PDV" && modo != "");
    Dados->qryConfig.Close();
    Dados->qryConfig.ParamByName("EMPRESA").SetAsInteger(Dados->EmpresaAtual());
    Dados->qryConfig.Open();
    // Read once, when the screen is built. FormShow reloads the rest of the configuration but goes
    // on using this copy for the price and quantity policy.
    ehCaixaRapido = servico_->Config().CaixaRapido;
    // Connected after the starting page was chosen, so that choice does not set it off. On a later
    // switch the context learns the new page's mode first, because FormShow consults that mode and
    // then looks for the sale belonging to the page. While the window is hidden the second step is
    // left to showEvent.
    connect(PageControl2, &QTabWidget::currentChanged, this, [this](int) {
        contexto_.UsaModoVenda(Pagina().Modo);
        if (isVisible()) FormShow();
    });
    connect(&Timer1, &QTimer::timeout, this, [this] {
        stData->setText("Data/Hora :" +
                        QLocale().toString(contexto_.Relogio().AgoraLocal(), QLocale::ShortFormat));
    });
    Timer1.start(1000);
    criaComandos();
    // Made last because it receives the finished screen. habilitacampos and mostraItens test the
    // pointer and can therefore run without it.
    mesas_ = std::make_unique<TPaginasMesas>(contexto_, *this);
}

// Defaulted here, where PaginasMesas.h is included, since destroying mesas_ needs the complete
// type.
TFrmPDV::~TFrmPDV() = default;

// Builds one tab and returns its set of widgets by value. The handlers below must not hold on to
// the local p, which is gone after the return; they ask Pagina() for the current page when they
// run. An obs of 0 gives a page without a notes box, otherwise it is the most characters the box
// takes.
TPaginaVenda TFrmPDV::criaPagina(const QString& modo, const QString& caption, const QString& grupo, int obs) {
    TPaginaVenda p;
    p.Modo = modo;
    p.Aba = new QWidget(PageControl2);
    p.Painel = p.Aba;
    auto* l = new QVBoxLayout(p.Aba);
    p.Itens =
        gradePDV(p.Aba, {"Item", "Código", "Descrição", "Qtd", "Und.", "Preço R$", "Desc. R$", "Total R$"});
    p.Busca = gradePDV(p.Aba, {"Código", "Descrição", "Preço", "Estoque", "Und", "Local", "Est.Fiscal"});
    p.Busca->hide();
    l->addWidget(p.Itens, 1);
    l->addWidget(p.Busca, 1);
    auto* g = new QGroupBox(grupo, p.Aba);
    auto* gl = new QHBoxLayout(g);
    p.Produto = new QLineEdit(g);
    p.Produto->setObjectName("EdtProduto" + modo);
    p.Produto->setMaxLength(40);
    gl->addWidget(p.Produto, 3);
    if (obs > 0) {
        p.Obs = new QLineEdit(g);
        p.Obs->setMaxLength(obs);
        gl->addWidget(p.Obs, 2);
    }
    p.Qtd = new QLineEdit(QStringLiteral("1"), g);
    p.Qtd->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9,]*"), p.Qtd));
    p.Preco = new QLineEdit(QStringLiteral("0,00"), g);
    p.Preco->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9,.]*"), p.Preco));
    p.Total = new QLabel(QStringLiteral("0,00"), g);
    p.TotalVenda = new QLabel(QStringLiteral("0,00"), g);
    // Both boxes start locked and can be reached by mouse only; FormShow unlocks them according to
    // the configuration.
    for (QLineEdit* e : {p.Qtd, p.Preco}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
    }
    gl->addWidget(new QLabel(QStringLiteral("Qtd"), g));
    gl->addWidget(p.Qtd, 1);
    gl->addWidget(new QLabel(QStringLiteral("Preço"), g));
    gl->addWidget(p.Preco, 1);
    gl->addWidget(new QLabel(QStringLiteral("Total do Item"), g));
    gl->addWidget(p.Total, 1);
    gl->addWidget(new QLabel(QStringLiteral("Total "), g));
    gl->addWidget(p.TotalVenda, 1);
    l->addWidget(g);
    PageControl2->addTab(p.Aba, caption);
    // Reaching the bottom of the scroll bar asks for the next block of results, so a long search
    // is loaded in parts as the operator goes down.
    connect(p.Busca->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        TPaginaVenda& pg = Pagina();
        if (v == pg.Busca->verticalScrollBar()->maximum()) maisLinhas(pg);
    });
    // A pick from the search grid: the quantity typed before "*" stays, the description follows.
    connect(p.Busca, &QTableWidget::cellDoubleClicked, this, [this](int linha) {
        TPaginaVenda& pg = Pagina();
        if (linha < 0 || linha >= busca_.size()) return;
        linhaBusca_ = linha;
        const QString t = pg.Produto->text();
        const int asterisco = t.indexOf('*');
        // setText raises textChanged at once, so the flag has to be lowered before the call and
        // raised right after it. With "3*CO" typed and "COLA LATA" picked, the box becomes "3*COLA
        // LATA": the part up to the asterisk is kept.
        PesquisaProduto = false;
        pg.Produto->setText((asterisco >= 0 ? t.left(asterisco + 1) : QString()) + busca_[linha].Descricao);
        PesquisaProduto = true;
        pg.Produto->setFocus();
    });
    p.Produto->installEventFilter(this);
    p.Qtd->installEventFilter(this);
    p.Preco->installEventFilter(this);
    if (p.Obs) p.Obs->installEventFilter(this);
    connect(p.Produto, &QLineEdit::textChanged, this, [this, modo](const QString& t) {
        TPaginaVenda& pg = Pagina();
        // Ignores text changed on a page that is not the current one, since pg is the current page
        // and not necessarily the owner of the box.
        if (pg.Modo != modo) return;
        // Putting the upper-case text back raises textChanged a second time. That inner round does
        // the search and this one returns, so typing "a" searches once, for "A".
        if (t != t.toUpper()) {
            pg.Produto->setText(t.toUpper());
            return;
        }
        // Caught here because an exception must not travel through Qt's signal delivery.
        try {
            buscaViva(pg);
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
        }
    });
    return p;
}

// Gives a reference to the member itself, so callers change the real page. Any tab that is not one
// of the three listed counts as the counter.
TPaginaVenda& TFrmPDV::Pagina() {
    QWidget* w = PageControl2->currentWidget();
    for (TPaginaVenda* p : {&tabRestaurante, &TabHospedagem, &tabDelivery})
        if (p->Aba == w) return *p;
    return TabPDV;
}

QVariant TFrmPDV::mesaAtual() const {
    // The current table or room of the shared lists; the counter and delivery have none.
    const QString modo = PageControl2->currentWidget() == tabRestaurante.Aba  ? QStringLiteral("R")
                         : PageControl2->currentWidget() == TabHospedagem.Aba ? QStringLiteral("H")
                                                                              : QString();
    if (modo.isEmpty()) return {};
    const data::TQuery& lista = modo == "R" ? Dados->qryMesas : Dados->qryQuartos;
    // A list FormShow could not open stays closed and ends here like an empty one: the sale is
    // then looked up and created without a table or room.
    if (!lista.Active() || lista.IsEmpty()) return {};
    return lista.FieldByName("CODIGO").AsInteger();
}

void TFrmPDV::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// Prepares the page for selling and is meant to be repeated: it runs at each showing and at each
// change of tab while the window is visible. The captions are therefore set back first and changed
// again afterwards for an order terminal. fechou stops a second run once the terminal was found
// missing and the screen is about to close.
void TFrmPDV::FormShow() {
    if (fechou) return;
    // 1: receipt layouts written 0 when empty.
    ZeraLayoutsTerminal(Dados->Conexao, Dados->NomeTerminal);
    // 2: captions.
    cxButton6->setText("DESCONTO\r\nCTRL+D");
    cxButton8->setText("CLIENTES\r\nCTRL+C");
    cxButton3->setText("CONGELAR VENDA\r\nF5");
    cxButton14->setText("BUSCA SIMPLES\r\nF3");
    cxButton12->setText("CANCELAR VENDA\r\nF6");
    // on the delivery page F1 is the phone box: the button keeps only its click
    cxButton7->setText(contexto_.Estado().ModoVenda == "DELIVERY" && &Pagina() == &tabDelivery
                           ? "RECUPERAR VENDA"
                           : "RECUPERAR VENDA\r\nF1");
    cxButton5->setText("PAGAMENTO\r\nF7");
    contexto_.UsaTelaVenda(QStringLiteral("PDV"));
    PesquisaProduto = true;
    // Loaded before anything below is decided, so settings changed since the last showing take
    // effect without building the screen anew.
    servico_->DefineConfig(TServicoVenda::CarregaConfig(contexto_.Sessao()));
    const TConfigPDV& cfg = servico_->Config();
    // 4: an order terminal takes no money.
    const bool pedido = cfg.TermPedido == "S";
    if (pedido) {
        for (QPushButton* b : {btnAbrir, cxButton23, cxButton6, cxButton22, cxButton9})
            b->setEnabled(false);
        cxButton5->setText("FINALIZAR\r\nF7");
        cxButton3->setText("CONGELAR PEDIDO\r\nF5");
        cxButton7->setText("RECUPERAR PEDIDO\r\nF1");
        cxButton12->setText("CANCELAR PEDIDO\r\nF6");
        dxStatusBar1->setStyleSheet("background-color: rgb(0, 60, 122); color: white;");
    }
    // 6: the fiscal stock column.
    for (TPaginaVenda* p : {&TabPDV, &tabDelivery})
        p->Busca->setColumnHidden(6, cfg.ExibeEstoqueFiscal != "S");
    // 7: price and quantity policy.
    for (TPaginaVenda* p : {&TabPDV, &tabRestaurante, &tabDelivery}) {
        // "N" opens both boxes. Any other value leaves the quantity as it was and lets
        // BloquearPreco decide the price alone: with "S" it is read-only and reached by mouse,
        // otherwise it can be typed in and reached by Tab. The rooms page is not in this loop.
        if (ehCaixaRapido == "N") {
            for (QLineEdit* e : {p->Qtd, p->Preco}) {
                e->setReadOnly(false);
                e->setFocusPolicy(Qt::StrongFocus);
            }
        } else {
            p->Preco->setReadOnly(cfg.BloquearPreco == "S");
            p->Preco->setFocusPolicy(cfg.BloquearPreco == "S" ? Qt::ClickFocus : Qt::StrongFocus);
        }
    }
    // 8: the terminal.
    if (!cfg.TerminalExiste) {
        ui::ShowError(QStringLiteral("Terminal não cadastrado!"));
        fechou = true;
        // Queued because FormShow may be running inside showEvent: the dialog is rejected once the
        // event loop is back in control, not in the middle of being shown.
        QMetaObject::invokeMethod(
            this, [this] { reject(); }, Qt::QueuedConnection);
        return;
    }
    // Has to come before the till lookup, which branches on Dados->TerminalCaixa, and before
    // inserevenda, which picks the sale type from the same flag.
    contexto_.DefineTerminalCaixa(cfg.EhCaixa == "S");
    try {
        // 9: the table and room lists; a database without them sells on the counter.
        for (data::TQuery* lista : {&Dados->qryMesas, &Dados->qryQuartos}) {
            lista->Close();
            // Each list has its own try, so a failure on the tables does not keep the rooms from
            // opening or stop the rest of the preparation.
            try {
                lista->Open();
            } catch (const Exception&) {
                lista->Close();
            }
        }
        // 10-11: the operator's till.
        if (Dados->TerminalCaixa) {
            // An open till is one with a code above 0. Its code and lot go to the context and to
            // the service before VendaExiste runs, so a sale found again or newly created belongs
            // to this till. btnCaixaTag follows the caption: 2 while the button offers closing, 1
            // while it offers opening.
            const TCaixaPDV c = TServicoCaixaPDV(contexto_.Sessao()).CaixaAberto();
            CaixaAberto = c.Codigo > 0;
            if (CaixaAberto) {
                contexto_.UsaCaixa(c.Codigo, c.Lote);
                servico_->UsaCaixa(c.Codigo, c.Lote);
                habilitacampos(true);
                btnAbrir->setText("FECHAR CAIXA\r\nF2");
                btnCaixaTag = 2;
                lbl_StatusCaixa->setText(pedido ? "PRE-VENDA" : "CAIXA ABERTO");
            } else {
                btnAbrir->setText("ABRIR CAIXA\r\nF2");
                btnCaixaTag = 1;
                habilitacampos(false);
                lbl_StatusCaixa->setText("CAIXA FECHADO");
            }
        } else {
            setWindowTitle("PV - Pedido de Venda");
            stConta->setText(QStringLiteral("PRÉ-VENDA"));
            stUsuario->setText("Usuário:" + Dados->vUsuario);
            habilitacampos(true);
        }
        // 12: the page's open sale.
        VendaExiste();
        // 13: the till opening is offered while the operator holds no open till.
        if (!CaixaAberto) {
            // Offered after the sale was found, so venda_ is already set and CaixaFoiAberto can
            // carry that sale into the till just opened.
            TfrmAbreCaixa abre(contexto_, this, this);
            abre.iTipo = 1;
            contexto_.UsaTelaVenda(QStringLiteral("PDV"));
            ui::ExecModal(abre);
        }
    } catch (const Exception& e) {
        // An error in the lists, the till or the sale is shown and the method goes on, so the
        // scale, the table pages, the title and the focus are still set up.
        ui::ShowError(e.Message());
    }
    ConfiguraBalanca();
    try {
        mesas_->Atualiza();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // 14: whatever happened above.
    MostraCaixa();
    Pagina().Produto->setFocus();
}

// Reads the till again instead of relying on CaixaAberto, so the title and status bar follow what
// is stored. Without an open till the texts are blanked and the shared vConta is emptied with
// them.
void TFrmPDV::MostraCaixa() {
    const TCaixaPDV c = TServicoCaixaPDV(contexto_.Sessao()).CaixaAberto();
    if (c.Codigo == 0) {
        setWindowTitle(QStringLiteral(" "));
        stConta->clear();
        stUsuario->clear();
        stData->clear();
        Dados->vConta.clear();
        return;
    }
    // the title names the screen's own mode: delivery, tables and rooms are no counter sale
    const QString modo = Dados->FTIpoPDV;
    setWindowTitle(modo == "DELIVERY"      ? QStringLiteral("PDV - Delivery")
                   : modo == "RESTAURANTE" ? QStringLiteral("PDV - Mesas")
                   : modo == "HOSPEDAGEM"  ? QStringLiteral("PDV - Hospedagem")
                                           : QStringLiteral("PDV - Venda de Balcão"));
    stConta->setText("Conta:" + c.Descricao);
    stUsuario->setText("Usuário:" + Dados->vUsuario);
    contexto_.DescreveCaixa(c.Descricao);
}

// Switches the screen between selling and waiting for a till. Hiding the buttons also matters
// beyond their look: Suprimento checks for a hidden button before it opens its dialog.
void TFrmPDV::habilitacampos(bool Value) {
    for (QPushButton* b : {cxButton22, cxButton23, cxButton5, cxButton12, cxButton9, cxButton6})
        b->setVisible(Value);
    TabPDV.Painel->setEnabled(Value);
    tabRestaurante.Painel->setEnabled(Value);
    tabDelivery.Painel->setEnabled(Value);
    if (mesas_) mesas_->MostraGrupoMesas();
}

// The open sale goes on in the session's till, dated by the shop's clock.
void TFrmPDV::retomaNoCaixa() {
    const core::TSessao s = contexto_.Sessao();
    RetomaVenda(s.Banco(), venda_, s.Caixa, s.Lote, s.Hoje());
}

void TFrmPDV::CaixaFoiAberto() {
    // the sale begun before the opening is this till's, and so is every one after it
    servico_->UsaCaixa(Dados->idCaixa, Dados->Lote);
    // A venda_ of 0 means no sale has been found or created yet, so there is nothing to move into
    // the new till.
    if (venda_ > 0) retomaNoCaixa();
    habilitacampos(true);
    btnAbrir->setText(QStringLiteral("FECHAR CAIXA | F2"));
    btnCaixaTag = 2;
    lbl_StatusCaixa->setText(QStringLiteral("CAIXA ABERTO"));
    // The sale screen sells at once: its open-till state follows the opening.
    CaixaAberto = true;
    MostraCaixa();
    Pagina().Produto->setFocus();
}

void TFrmPDV::caixaFechadoFora(const QString& mensagem) {
    // the open sale stays as it is: the next opening takes it over (CaixaFoiAberto)
    CaixaAberto = false;
    btnAbrir->setText(QStringLiteral("ABRIR CAIXA\r\nF2"));
    btnCaixaTag = 1;
    habilitacampos(false);
    lbl_StatusCaixa->setText(QStringLiteral("CAIXA FECHADO"));
    MostraCaixa();
    // Comes last, so the screen already shows the closed till while the operator reads the
    // message.
    ui::ShowError(mensagem);
}

void TFrmPDV::AlertaSangria(bool visivel) {
    // the cash above the company's level marks the one withdrawal button, never a second one
    cxButton23->setProperty("alerta", visivel);
    cxButton23->setText(visivel ? QStringLiteral("SANGRIA!\r\nF9") : QStringLiteral("SANGRIA\r\nF9"));
    cxButton23->setStyleSheet(visivel ? QStringLiteral("color: #b00000; font-weight: bold;") : QString());
}

QString TFrmPDV::QuantidadeDigitada() const {
    return TabPDV.Qtd->text();
}

// Receives the preview from the product grid dialog as ready-made text: with a quantity of 2 and a
// grid row at 12.50, the price box shows 12.50 and the item total 25.00. Nothing is stored by
// this.
void TFrmPDV::PrecoDaGrade(const QString& preco, const QString& total) {
    TabPDV.Preco->setText(preco);
    TabPDV.Total->setText(total);
}

// Makes sure the page has a current sale: it takes up the open one of this mode and table, or
// creates one when the search gives 0. Unless something throws, venda_ names a sale afterwards and
// the item grid shows it.
void TFrmPDV::VendaExiste() {
    const int v =
        servico_->BuscaVendaAberta(Dados->FTIpoPDV.isEmpty() ? "PDV" : Dados->FTIpoPDV, mesaAtual());
    if (v == 0) {
        inserevenda();
        return;
    }
    // Set before the two calls below, as both work on venda_ and not on the number just found.
    venda_ = v;
    retomaNoCaixa();
    mostraItens();
}

void TFrmPDV::ProximaVenda() {
    // The paid table or room is free again; the search below opens its next, empty sale.
    mesas_->AposPagamento();
    // A left-over open sale is taken up as it is: stamping it finished would record a sale
    // nobody paid.
    VendaExiste();
}

void TFrmPDV::FecharPrevenda() {
    const core::TSessao s = contexto_.Sessao();
    FechaPrevendaPDV(s.Banco(), venda_, s.Caixa, s.Lote, s.Hoje());
}

// Clears the page and creates the sale. Tela comes from the terminal's mode and Tipo from the
// page, so they can differ: on a delivery terminal the counter tab gives Tela "DELIVERY" with Tipo
// "V", or "P" when the terminal is no till. An empty mode becomes "PDV", the same fallback
// VendaExiste searches with; if the two differed, the new sale would not be found again.
void TFrmPDV::inserevenda() {
    TPaginaVenda& p = Pagina();
    limpa(p);
    TNovaVenda n;
    n.Tela = Dados->FTIpoPDV.isEmpty() ? QStringLiteral("PDV") : Dados->FTIpoPDV;
    if (p.Modo == "PDV")
        n.Tipo = Dados->TerminalCaixa ? "V" : "P";
    else if (p.Modo == "RESTAURANTE")
        n.Tipo = "R";
    else if (p.Modo == "HOSPEDAGEM")
        n.Tipo = "H";
    else
        n.Tipo = "D";
    // An invalid value on the counter and delivery pages, which have no table or room.
    n.FkMesa = mesaAtual();
    n.Caixa = Dados->idCaixa;
    n.Lote = Dados->Lote;
    venda_ = servico_->InsereVenda(n);
    mostraItens();
    if (isVisible()) ConfiguraBalanca();
}

// Rebuilds the grid of the current page from the database, so it can be called after any change to
// the items without tracking what changed. The left join keeps a line visible even when its
// product row is missing. Seller, sale total and the table pages are refreshed in the same pass,
// so they stay in step with the items.
void TFrmPDV::mostraItens() {
    TPaginaVenda& p = Pagina();
    data::TQuery q(&Dados->Conexao);
    q.SetSQL("SELECT vd.CODIGO, vd.ITEM, vd.ID_PRODUTO, p.DESCRICAO, vd.QTD, vd.UNIDADE, vd.PRECO, "
             "COALESCE(vd.VDESCONTO, 0) AS VDESCONTO, vd.VALOR_ITEM FROM "
             "VENDAS_DETALHE vd LEFT JOIN PRODUTO p ON p.CODIGO = vd.ID_PRODUTO WHERE vd.FKVENDA = :CODIGO "
             "ORDER BY "
             "vd.ITEM");
    q.ParamByName("CODIGO").SetAsInteger(venda_);
    q.Open();
    p.Itens->setRowCount(0);
    for (q.First(); !q.Eof(); q.Next()) {
        const int r = p.Itens->rowCount();
        p.Itens->insertRow(r);
        auto* item = new QTableWidgetItem(q.FieldByName("ITEM").AsString());
        // The hidden key of the line. The visible number is the position within the sale, while
        // the CODIGO kept here identifies the stored record.
        item->setData(Qt::UserRole, q.FieldByName("CODIGO").AsInteger());
        p.Itens->setItem(r, 0, item);
        p.Itens->setItem(r, 1, new QTableWidgetItem(q.FieldByName("ID_PRODUTO").AsString()));
        p.Itens->setItem(r, 2, new QTableWidgetItem(q.FieldByName("DESCRICAO").AsString()));
        p.Itens->setItem(r, 3, new QTableWidgetItem(br::FormataDecimal(q.FieldByName("QTD").AsFloat(), 3)));
        p.Itens->setItem(r, 4, new QTableWidgetItem(q.FieldByName("UNIDADE").AsString()));
        p.Itens->setItem(r, 5, new QTableWidgetItem(br::FormataReais(q.FieldByName("PRECO").AsFloat())));
        // a line's own discount beside its quantity x price
        p.Itens->setItem(r, 6, new QTableWidgetItem(br::FormataReais(q.FieldByName("VDESCONTO").AsFloat())));
        p.Itens->setItem(r, 7, new QTableWidgetItem(br::FormataReais(q.FieldByName("VALOR_ITEM").AsFloat())));
    }
    // Items come in ITEM order, so selecting the last row highlights the one with the highest
    // number and scrolls to it.
    if (p.Itens->rowCount() > 0) p.Itens->selectRow(p.Itens->rowCount() - 1);
    stVendedor->setText("Vendedor:" + NomeVendedorVenda(Dados->Conexao, venda_));
    const double total = servico_->TotalNaTela(venda_, p.Modo);
    p.TotalVenda->setText(p.Modo == "PDV" ? br::FormataReais(total) : br::FormataReaisSemMilhar(total));
    if (mesas_) mesas_->AposItens();
}

// Keeps busca_ and the grid in parallel: row i of the grid is busca_[i], which the double click
// and the arrow keys rely on. A new search replaces both; a further block is added to both. With
// 50 rows present, an added block starts at row 50 and the selected row stays where it was.
void TFrmPDV::preencheBusca(TPaginaVenda& p, const QList<TProdutoVenda>& r, bool acrescenta) {
    if (acrescenta) {
        busca_ += r;
    } else {
        busca_ = r;
        // -1 marks an empty result, so no row is selected below and there is no current product in
        // the list.
        linhaBusca_ = r.isEmpty() ? -1 : 0;
        p.Busca->setRowCount(0);
    }
    for (const TProdutoVenda& v : r) {
        const int i = p.Busca->rowCount();
        p.Busca->insertRow(i);
        p.Busca->setItem(i, 0, new QTableWidgetItem(QString::number(v.Codigo)));
        p.Busca->setItem(i, 1, new QTableWidgetItem(v.Descricao));
        p.Busca->setItem(i, 2, new QTableWidgetItem(br::FormataReais(v.VirtualPreco)));
        p.Busca->setItem(i, 3, new QTableWidgetItem(br::FormataDecimal(v.QtdAtual, 3)));
        p.Busca->setItem(i, 4, new QTableWidgetItem(v.Unidade));
        p.Busca->setItem(i, 5, new QTableWidgetItem(v.Localizacao));
        p.Busca->setItem(i, 6, new QTableWidgetItem(br::FormataDecimal(v.QtdFiscal, 3)));
    }
    if (linhaBusca_ >= 0 && !acrescenta) p.Busca->selectRow(0);
}

// Opens the till only while the tag is 1. With 2 the button stands for closing and this method
// does nothing. The enabled test is repeated here because a direct call, unlike a click, would get
// past the button an order terminal has disabled.
void TFrmPDV::AbrirCaixa() {
    if (btnCaixaTag != 1 || !btnAbrir->isEnabled()) return;
    TfrmAbreCaixa abre(contexto_, this, this);
    contexto_.UsaTelaVenda(QStringLiteral("PDV"));
    ui::ExecModal(abre);
}

void TFrmPDV::Suprimento(const QString& tipo) {
    // Serves both tipos, "1" from the withdrawal button and "2" from the supply button. Testing
    // one button is enough, as habilitacampos hides the two together and FormShow disables them
    // together. isHidden looks at the button's own state and not at whether the window is on
    // screen.
    if (cxButton22->isHidden() || !cxButton22->isEnabled()) return;
    contexto_.Autoriza(true);
    TFrmSuprimento_Sangria s(contexto_, this, this);
    s.vTipo = tipo;
    ui::ExecModal(s);
}

// Sees the keys of the product, quantity, price and notes boxes before the boxes do. Returning
// true swallows the key; whatever is not handled here goes on to the box as usual.
bool TFrmPDV::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // The screen's keys come before the control's own (Ctrl+C opens the customer register).
    if (teclaComando(o, k)) return true;
    TPaginaVenda& p = Pagina();
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == p.Produto) {
        // After a leading "*" only the digits 1 to 9 and the editing keys pass.
        if (p.Produto->text().startsWith('*') && !k->text().isEmpty() && k->text()[0].isPrint() &&
            !(k->text()[0] >= '1' && k->text()[0] <= '9'))
            return true;
        if (enter) {
            EnterProduto();
            return true;
        }
        // The arrows move through the search list while the cursor stays in the product box. Down
        // on the last row asks for more rows before the index moves: with 50 rows and index 49, a
        // new block lets it go to 50, and if none arrives qBound holds it at 49. Up on the first
        // row stays at 0 in the same way.
        if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && !p.Busca->isHidden() &&
            !busca_.isEmpty()) {
            if (k->key() == Qt::Key_Down && linhaBusca_ == busca_.size() - 1) maisLinhas(p);
            linhaBusca_ = qBound(0, linhaBusca_ + (k->key() == Qt::Key_Up ? -1 : 1), int(busca_.size()) - 1);
            p.Busca->selectRow(linhaBusca_);
            // An exception must not leave an event filter, so the error is shown here and the key
            // still counts as handled.
            try {
                preenche(p);
            } catch (const Exception& x) {
                ui::ShowError(x.Message());
            }
            return true;
        }
    } else if (o == p.Qtd && enter) {
        // Enter leads through an item in order: quantity, then price, then SaiPreco, which the
        // notes box reaches as well.
        p.Preco->setFocus();
        return true;
    } else if ((o == p.Preco || (p.Obs && o == p.Obs)) && enter) {
        // the table's and room's notes are the last step of an item: Enter adds it
        SaiPreco();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Covers keys that arrive at the dialog itself, when the focus is on none of the filtered boxes or
// a box left the key unused. The screen's commands come first here too, ahead of the dialog's own
// meaning of Enter and Escape.
void TFrmPDV::keyPressEvent(QKeyEvent* e) {
    if (!teclaComando(this, e)) QDialog::keyPressEvent(e);
}

void TFrmPDV::closeEvent(QCloseEvent* e) {
    // The open sale stays "X" and is found again by the next opening.
    Timer1.stop();
    QDialog::closeEvent(e);
}

} // namespace qelt::pos
