// The commands of the classic sale screen: the key map's dispatch, the buttons, the
// corrections, the pay hand-off and the till close. The rules are the engine's.
#include "core/MensagemImpressora.h"
#include "core/screens/acesso/FrmSupervisor.h"
#include "dados/DMImpressao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "finance/screens/ConsReceber.h"
#include "platform/data/Query.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "pos/caixa/screens/FrmResumoCaixa.h"
#include "pos/devolucao/screens/FrmTrocaPDV.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/mesas/ServicoDelivery.h"
#include "pos/mesas/screens/PaginasMesas.h"
#include "pos/venda/Balanca.h"
#include "pos/venda/ConsultasTelaVenda.h"
#include "pos/venda/VendaAberta.h"
#include "pos/venda/screens/DispositivosPDV.h"
#include "pos/venda/screens/FrmBuscaPreco.h"
#include "pos/venda/screens/FrmConsultasVenda.h"
#include "pos/venda/screens/FrmItemDialogos.h"
#include "pos/venda/screens/FrmPDV.h"
#include "pos/venda/screens/TelasVenda.h"
#include "registers/pessoas/screens/Pessoas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPrinter>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

namespace {} // namespace

// Builds the more-options row, the delete and price-table widgets and the top bar, then wires the
// buttons. It uses layout() and the buttons declared in the class (btnAbrir, cxButton5, cxButton9
// and so on) without creating them, so these must exist before it runs. Most clicks go through
// Executa, so a button and its key meet the same checks.
void TFrmPDV::criaComandos() {
    // The raw bytes of the reading are dropped. UltimoPesoLido is read from the scale object at
    // the moment of the event and handed on as the second argument.
    connect(&VIZeBAL1, &devices::TVizeBalanca::LePesoTerminado, this,
            [this](double peso, const QByteArray&) { PesoLido(peso, VIZeBAL1.UltimoPesoLido); });
    pnl_more = new QWidget(this);
    pnl_more->setObjectName("pnl_more");
    auto* l = new QHBoxLayout(pnl_more);
    const auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, pnl_more);
        b->setObjectName(QLatin1String(nome));
        // Without a focus policy a click leaves the keyboard focus where it was. EstadoTeclas and
        // itemAtual look at the focused widget and the grid's current row, so a button that took
        // the focus would change what the next key means.
        b->setFocusPolicy(Qt::NoFocus);
        l->addWidget(b);
        return b;
    };
    auto* cxButton10 = botao("cxButton10", "    BUSCA AVANÇADA");
    cxButton15 = botao("cxButton15", " ABRIR GAVETA");
    cxButton16 = botao("cxButton16", "REIMPRIMIR NFC-E");
    cxButton20 = botao("cxButton20", "LISTAR VENDAS");
    cxButton26 = botao("cxButton26", "  SELEC VENDEDOR | F4");
    cxButton24 = botao("cxButton24", " IMPORTAR");
    cxTroca = botao("cxTroca", "TROCA SIMPLIFICADA");
    cxOrcamento = botao("cxOrcamento", "IMPRIMIR ORÇAMENTO");
    // only "MAIS OPÇÕES" (F12) shows and hides the row, and its place is kept while it is hidden:
    // the boxes below never move under the cursor
    QSizePolicy reserva = pnl_more->sizePolicy();
    reserva.setRetainSizeWhenHidden(true);
    pnl_more->setSizePolicy(reserva);
    pnl_more->hide();
    layout()->addWidget(pnl_more);
    cxButton11 = new QPushButton(QStringLiteral("EXCLUIR ITEM\r\nDEL"), this);
    cxButton11->setObjectName("cxButton11");
    cxButton11->setFocusPolicy(Qt::NoFocus);
    layout()->addWidget(cxButton11);
    Label6 = new QLabel(QStringLiteral("A VISTA"), this);
    Label6->setObjectName("Label6");
    layout()->addWidget(Label6);

    // The top bar: close, minimise, settings; and the more-options toggle of the left column.
    auto* barra = new QHBoxLayout;
    const auto topo = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(b);
        return b;
    };
    auto* cxMore = topo("cxMore", QStringLiteral("MAIS OPÇÕES | F12"));
    auto* cxButton19 = topo("cxButton19", QStringLiteral("CONFIGURAÇÕES"));
    auto* cxButton2 = topo("cxButton2", QStringLiteral("_"));
    auto* cxButton1 = topo("cxButton1", QStringLiteral("X"));
    layout()->addItem(barra);
    connect(cxMore, &QPushButton::clicked, this, [this] { AlternaMais(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { Executa(TComandoPDV::Sair); });
    connect(cxButton2, &QPushButton::clicked, this, [this] { window()->showMinimized(); });
    connect(cxButton19, &QPushButton::clicked, this, [this] {
        // A logged-in supervisor passes aprovado() without a prompt; another user gets the
        // supervisor dialog first, and a refusal leaves the settings closed.
        if (aprovado()) AbreTelaVenda(contexto_, "TfrmConfig_PDV", this);
    });

    // every button names its function beside its key
    cxButton9->setText(QStringLiteral("CONTAS A RECEBER\r\nCTRL+R"));
    // Drops whatever these three buttons already had connected to this screen. The connections
    // below are added, not replaced, so an older one left in place would run a second handler on
    // the same click.
    for (QPushButton* b : {btnAbrir, cxButton22, cxButton23})
        b->disconnect(this);
    connect(btnAbrir, &QPushButton::clicked, this, [this] { Executa(TComandoPDV::Caixa); });
    // The command is captured by value because the lambda outlives this function; a reference to
    // the parameter would dangle at the first click.
    const auto liga = [this](QPushButton* b, TComandoPDV c) {
        connect(b, &QPushButton::clicked, this, [this, c] { Executa(c); });
    };
    liga(cxButton23, TComandoPDV::Sangria);
    liga(cxButton22, TComandoPDV::Suprimento);
    liga(cxButton5, TComandoPDV::Pagar);
    liga(cxButton12, TComandoPDV::Cancelar);
    liga(cxButton6, TComandoPDV::Desconto);
    liga(cxButton8, TComandoPDV::Cliente);
    liga(cxButton9, TComandoPDV::Receber);
    liga(cxButton14, TComandoPDV::BuscaPreco);
    liga(cxButton3, TComandoPDV::Congelar);
    liga(cxButton7, TComandoPDV::Recuperar);
    liga(cxButton11, TComandoPDV::ExcluirItem);
    liga(cxButton15, TComandoPDV::Gaveta);
    liga(cxButton26, TComandoPDV::Vendedor);
    connect(cxOrcamento, &QPushButton::clicked, this, [this] { Orcamento(); });
    // The search dialog hands back a description, which goes into the product field of the active
    // page with the focus. EnterProduto is not called here, so no item is added by this step. A
    // blank or spaces-only description leaves the field as it was.
    connect(cxButton10, &QPushButton::clicked, this, [this] {
        FechaMais();
        TfrmPesquisa p(contexto_, this);
        ui::ExecModal(p);
        if (!p.vDescricao.trimmed().isEmpty()) {
            Pagina().Produto->setText(p.vDescricao);
            Pagina().Produto->setFocus();
        }
    });
    // One handler serves four screens and tells them apart by name. The name is copied into the
    // lambda as a QString, since the loop's own variables are gone when a click arrives.
    for (auto [b, tela] : {std::pair{cxButton16, "TfrmReimprimir"}, std::pair{cxButton20, "TfrmPedidoVenda"},
                           std::pair{cxButton24, "TfrmImportarPDV"}, std::pair{cxTroca, "TfrmTrocaPDV"}})
        connect(b, &QPushButton::clicked, this, [this, t = QString::fromLatin1(tela)] {
            FechaMais();
            // An exchange is built over the items of the current sale, so an empty sale stops
            // here, before NovaTroca can create anything.
            if (t == "TfrmTrocaPDV" && qtdItens() == 0) {
                ui::ShowMessage(QStringLiteral("Primeiro lance os itens no PDV!"));
                focaProduto();
                return;
            }
            QVariantMap entrada{{"Venda", venda_},
                                {"Tela", Dados->FTIpoPDV.isEmpty() ? "PDV" : Dados->FTIpoPDV}};
            if (t == "TfrmTrocaPDV") {
                if (!TelaVendaDisponivel(t)) {
                    AbreTelaVenda(contexto_, t,
                                  this); // says it is not available yet; no exchange row is left
                    return;
                }
                // The exchange is created before its screen opens, because the screen receives its
                // value in the "Troca" entry.
                entrada["Troca"] =
                    TServicoComandosVenda(contexto_.Sessao()).NovaTroca(venda_, Dados->Lote, Dados->idCaixa);
            }
            const QVariantMap r = AbreTelaVenda(contexto_, t, this, entrada);
            // The imported items, or the reopened sale when this mode shows it.
            if (t == "TfrmImportarPDV" && r.value("Importou").toBool()) {
                // A positive sale number moves this screen to that sale. With 0 or no number the
                // import went on without changing the sale shown, and mostraItens just reloads the
                // grid.
                if (r.value("Venda").toInt() > 0) venda_ = r.value("Venda").toInt();
                mostraItens();
            }
        });
}

// Takes a fresh snapshot of the screen for ComandoDaTecla, so the key map decides from plain flags
// and never touches widgets. It is rebuilt for each key that passes the filter in teclaComando,
// and the USA_TEF flag is looked up through the connection each time.
TEstadoTeclas TFrmPDV::EstadoTeclas() const {
    TEstadoTeclas e;
    const TConfigPDV& cfg = servico_->Config();
    e.TermPedido = cfg.TermPedido == "S";
    // Anything but "S", an empty value included, counts as order mode.
    e.ModoPedido = cfg.EhCaixa != "S";
    // The cancel button doubles as the sign that a sale is under way; the guards below test it the
    // same way. isHidden() reports an explicit hide, so the answer does not change when the whole
    // window is merely not on screen, as it would with isVisible().
    e.Vendendo = !cxButton12->isHidden();
    e.UsaTef = CampoTerminalPDV(Dados->Conexao, Dados->NomeTerminal, "USA_TEF") == "S";
    // Pagina() is not const because it hands out a modifiable page; the cast is for reading alone.
    const TPaginaVenda& p = const_cast<TFrmPDV*>(this)->Pagina();
    e.Contador = p.Modo == "PDV";
    e.BuscaVisivel = !TabPDV.Busca->isHidden();
    e.MesasOuDelivery =
        Dados->FTIpoPDV == "DELIVERY" || Dados->FTIpoPDV == "RESTAURANTE" || Dados->FTIpoPDV == "HOSPEDAGEM";
    e.CongelarHabilitado = cxButton3->isEnabled();
    QWidget* foco = QApplication::focusWidget();
    // Delete may remove an item from the item grid, or from the product field while it is empty.
    // With "12" typed in the field the flag is false and the key can go on editing the text.
    e.ExcluirNoFoco = (foco && qobject_cast<QAbstractItemView*>(foco) && foco == p.Itens) ||
                      (foco == p.Produto && p.Produto->text().isEmpty());
    return e;
}

// Returns true when the key was consumed here and false when the control under the focus should
// still get it.
bool TFrmPDV::teclaComando(QObject* alvo, QKeyEvent* e) {
    const int k = e->key();
    const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    const bool funcao = (k >= Qt::Key_F1 && k <= Qt::Key_F12) || k == Qt::Key_Escape || k == Qt::Key_Delete;
    // Ordinary typing leaves at once, before EstadoTeclas makes its lookup. A plain "A" returns
    // false here, while Ctrl+A, F4, Esc and Delete go on.
    if (!funcao && !(ctrl && k >= Qt::Key_A && k <= Qt::Key_Z)) return false;
    Q_UNUSED(alvo);
    // Esc over the search grid and Delete in a field with text map to nothing: the control's.
    const TComandoPDV c = ComandoDaTecla(k, e->modifiers(), EstadoTeclas());
    if (c == TComandoPDV::Nenhum) {
        // An action's shortcut is taken by its action even when it refuses to run.
        static const QString atalhos = QStringLiteral("ARLCITDSEBMNO");
        // Ctrl+C with no command for the present state is still swallowed, whereas Ctrl+V is not
        // in the list and reaches the field, so pasting works. Adding a letter to the list takes
        // that shortcut away from the edit controls.
        return ctrl && !funcao && atalhos.contains(QChar(k));
    }
    try {
        // An error raised by a command is shown here instead of escaping into Qt's event dispatch.
        // The key still counts as consumed.
        Executa(c);
    } catch (const Exception& x) {
        ui::ShowError(x.Message());
    }
    return true;
}

// The common entry for keys and buttons. The conditions for a command sit in its case or in the
// method it calls, not in the caller, because a button click has not gone through the key map.
void TFrmPDV::Executa(TComandoPDV c) {
    switch (c) {
    case TComandoPDV::Nenhum:
        return;
    case TComandoPDV::Sair:
        if (qtdItens() > 0) {
            // a sale with an issued NFC-e that the user chose not to cancel stays on screen
            const bool nfce = !TServicoComandosVenda(contexto_.Sessao())
                                   .AvisoNfce(venda_, TModoAvisoNfce::CancelaVenda)
                                   .isEmpty();
            // Answering no to the cancel has two outcomes: with no NFC-e warning the screen closes
            // and the sale is left uncancelled, with a warning the screen stays. A successful
            // cancel goes on to close.
            if (!btnCancVendaClick() && nfce) return;
        }
        close();
        return;
    case TComandoPDV::Recuperar:
        // "F1 | Celular" on the delivery page: the phone box, nothing more
        if (Dados->FTIpoPDV == "DELIVERY" && &Pagina() == &tabDelivery) {
            if (tabDelivery.Painel->isEnabled()) mesas_->edtFone->setFocus();
            return;
        }
        FechaMais();
        if (cxButton7->isEnabled()) cxButton7Click();
        return;
    case TComandoPDV::Caixa:
        Caixa();
        return;
    case TComandoPDV::BuscaPreco:
        // The price search opens during a sale; otherwise the key does nothing and shows no
        // message.
        if (!cxButton12->isHidden()) AbreTelaVenda(contexto_, "TFrmBuscaPreco", this);
        return;
    case TComandoPDV::Vendedor:
        FechaMais();
        Vendedor();
        return;
    case TComandoPDV::Congelar:
        cxButton3Click();
        return;
    case TComandoPDV::Cancelar:
        btnCancVendaClick();
        return;
    case TComandoPDV::Pagar:
        Pagar();
        return;
    case TComandoPDV::Disponivel:
        Disponivel();
        return;
    case TComandoPDV::Sangria:
        Dados->Conexao.CommitRetaining();   // a commit first, always
        if (cxButton12->isHidden()) return; // not selling
        // The company's EXCLUI_PDV setting puts a supervisor in front of this step. The same test
        // guards the till supply, the cancel, the freeze and the item removal.
        if (empresaPDV("EXCLUI_PDV") == "S" && !aprovado()) return;
        // Withdrawal and supply share one routine and differ in the type passed: "1" here, "2" in
        // the next case.
        Suprimento("1");
        return;
    case TComandoPDV::Suprimento:
        if (cxButton12->isHidden()) return;
        if (empresaPDV("EXCLUI_PDV") == "S" && !aprovado()) return;
        Suprimento("2");
        return;
    case TComandoPDV::TabelaPreco:
        TabelaPreco();
        return;
    case TComandoPDV::Mais:
        AlternaMais();
        return;
    case TComandoPDV::FocoProduto:
        // A disabled panel cannot take the focus, so the key is consumed without effect while the
        // page is locked.
        if (Pagina().Painel->isEnabled()) {
            Pagina().Produto->setFocus();
            Pagina().Produto->selectAll();
        }
        return;
    case TComandoPDV::ExcluirItem:
        btnDelItemClick();
        return;
    case TComandoPDV::Gaveta:
        Gaveta();
        return;
    case TComandoPDV::Desconto:
        btnDescontoClick();
        return;
    case TComandoPDV::Orcamento:
        FechaMais();
        Orcamento();
        return;
    case TComandoPDV::Receber: {
        if (cxButton12->isHidden() || servico_->Config().TermPedido == "S") return;
        // The object must keep its name: an unnamed temporary would be destroyed at the end of
        // this line, before the receivables screen opens. The braces of the case give it its
        // scope.
        const auto noCaixa = contexto_.LancaNoCaixa(); // ends also when the screen fails
        AbreTelaVenda(contexto_, "TfrmConsReceber", this);
        return;
    }
    case TComandoPDV::Cliente:
        // On a delivery terminal the command opens the quick customer register; elsewhere it picks
        // a customer for the open sale.
        if (Dados->FTIpoPDV == "DELIVERY") {
            AbreTelaVenda(contexto_, "TfrmCadPessoaRapido", this);
            return;
        }
        EscolheCliente();
        return;
    case TComandoPDV::Reimprimir:
        FechaMais();
        AbreTelaVenda(contexto_, "TfrmReimprimir", this);
        return;
    case TComandoPDV::Tef:
        AbreTelaVenda(contexto_, "TFrmTEF", this);
        return;
    case TComandoPDV::ImprimePedido:
    case TComandoPDV::ImprimeItem: {
        // The question is this screen's; the tables' screen only prints (the current item,
        // the table's order or the delivery order).
        const bool item = c == TComandoPDV::ImprimeItem;
        if (qtdItens() == 0) return;
        if (!ui::AskYesNo(item ? QStringLiteral("Deseja Imprimir Item")
                               : QStringLiteral("Deseja Imprimir Pedido?"),
                          QStringLiteral(" Confirmação ")))
            return;
        if (item ? qtdItens() == 0 : Pagina().Modo == "HOSPEDAGEM") return;
        // The command travels as its integer value. "Item" is 0 when the grid has no usable row,
        // as itemAtual defines it.
        AbreTelaVenda(contexto_, "TfrmMesas", this,
                      {{"Comando", int(c)}, {"Venda", venda_}, {"Item", itemAtual()}});
        return;
    }
    case TComandoPDV::TransfereMesa:
    case TComandoPDV::AtualizaMesa:
    case TComandoPDV::AbrirMesa:
        AbreTelaVenda(contexto_, "TfrmMesas", this, {{"Comando", int(c)}, {"Venda", venda_}});
        return;
    }
}

// Writes the chosen customer straight to the stored sale through TServicoFechaVenda, so a sale
// must exist first; venda_ at 0 or below means none does.
void TFrmPDV::EscolheCliente() {
    // "CLIENTES": the sale's customer, chosen from the register's lookup
    if (venda_ <= 0) {
        ui::ShowMessage(QStringLiteral("Primeiro lance os itens no PDV!"));
        focaProduto();
        return;
    }
    const QVariantMap r = AbreTelaVenda(contexto_, QStringLiteral("TfrmConsCliForNFe"), this);
    const int codigo = r.value("vCodigo").toInt();
    // A lookup closed without a choice returns no "vCodigo", which reads as 0, and the sale keeps
    // the customer it had.
    if (codigo > 0) {
        TServicoFechaVenda(contexto_.Sessao())
            .DefineCliente(venda_, codigo, r.value("vNome").toString(), r.value("vCNPJ").toString());
        dxStatusBar1->showMessage(QStringLiteral("Cliente: ") + r.value("vNome").toString());
    }
    focaProduto();
}

void TFrmPDV::AlternaMais() {
    // Tests isHidden() and not isVisible(), so the toggle follows the row's own state and not that
    // of the window around it.
    pnl_more->setVisible(pnl_more->isHidden());
}

void TFrmPDV::FechaMais() {
    pnl_more->hide();
}

// Gives the id kept in the UserRole data of the row's first cell, or 0 for none; callers treat 0
// as nothing to act on. Without a selected row the last one is taken: with 3 rows and currentRow()
// at -1 it reads row 2. An empty grid gives row -1 and so returns 0.
int TFrmPDV::itemAtual() const {
    QTableWidget* g = const_cast<TFrmPDV*>(this)->Pagina().Itens;
    const int r = g->currentRow() >= 0 ? g->currentRow() : g->rowCount() - 1;
    if (r < 0 || !g->item(r, 0)) return 0;
    return g->item(r, 0)->data(Qt::UserRole).toInt();
}

// Counts through the database connection, not by the rows of the grid, so the answer does not
// depend on mostraItens having run.
int TFrmPDV::qtdItens() const {
    return QtdItensVenda(Dados->Conexao, venda_);
}

// Nothing is kept here between calls, so a test sees the company's setting as the lookup returns
// it at that moment. Flags are compared with "S", and another value counts as off.
QString TFrmPDV::empresaPDV(const char* coluna) const {
    return CampoEmpresaPDV(Dados->Conexao, Dados->EmpresaAtual(), coluna);
}

// The answer is read from Dados->vAutorizar. A supervisor passes at once unless sempre is true,
// which asks for the dialog even then. The approval is withdrawn before the dialog opens, so
// closing it without approving cannot leave the earlier one standing.
bool TFrmPDV::aprovado(bool sempre) {
    contexto_.Autoriza(true);
    if (sempre || !Dados->eSupervisor) {
        contexto_.Autoriza(false);
        core::TFrmSupervisor supervisor(contexto_, this);
        ui::ExecModal(supervisor);
    }
    return Dados->vAutorizar;
}

void TFrmPDV::focaProduto() {
    TPaginaVenda& p = Pagina();
    // The delivery page starts from the customer's phone.
    if (p.Painel->isEnabled())
        (p.Modo == "DELIVERY" ? static_cast<QWidget*>(mesas_->edtFone) : p.Produto)->setFocus();
}

// Clears with tudo set to false and returns to the product field on all pages, delivery included,
// unlike focaProduto. The selected text is replaced by the next key typed.
void TFrmPDV::resetaCampos() {
    TPaginaVenda& p = Pagina();
    limpa(p, false);
    if (p.Painel->isEnabled()) {
        p.Produto->setFocus();
        p.Produto->selectAll();
    }
}

// Opens or locks the entry fields of the restaurant page by the state of the current table: "O"
// enables them, another state disables them. On other pages, or with no table chosen, the panel is
// left alone.
void TFrmPDV::HabilitaMesa() {
    const QVariant mesa = mesaAtual();
    if (Pagina().Modo != "RESTAURANTE" || mesa.isNull()) return;
    tabRestaurante.Painel->setEnabled(SituacaoMesa(Dados->Conexao, mesa) == "O");
}

void TFrmPDV::imprimeVenda(const QString& modelo) {
    ImprimeTicketVenda(contexto_, venda_, modelo);
}

// Ends the sale for pre-sales and quotes: question, optional approval, storage, ticket, then
// screen refresh. False means the sale was not touched; a ticket that fails to print still returns
// true.
bool TFrmPDV::encerra(TDestinoVenda destino, const QString& pergunta, bool supervisor) {
    if (!ui::AskYesNo(pergunta, QStringLiteral("Confirmação"))) return false;
    if (supervisor && empresaPDV("EXCLUI_PDV") == "S" && !aprovado()) return false;
    // Counter and delivery sales have no table, so a null value is passed instead of whatever
    // mesaAtual would give.
    const QVariant mesa = Pagina().Modo == "PDV" || Pagina().Modo == "DELIVERY" ? QVariant() : mesaAtual();
    // A result other than 0 is a document number the user has to be told about; 0 skips the
    // message.
    if (const int n = TServicoComandosVenda(contexto_.Sessao()).EncerraVenda(venda_, destino, mesa))
        ui::ShowMessage(TServicoComandosVenda::MensagemNumeroAInutilizar(n));
    // The ticket prints venda_, so it must come while that still names the sale just ended, ahead
    // of VendaExiste below.
    if (destino == TDestinoVenda::PreVenda || destino == TDestinoVenda::Orcamento) {
        try {
            imprimeVenda(destino == TDestinoVenda::PreVenda ? QStringLiteral("RelPrevenda80mm")
                                                            : QStringLiteral("RelOrcamento80mm"));
        } catch (const Exception& e) {
            // the sale is stored; only its ticket failed
            ui::MessageBox(core::MensagemImpressora(e.Message()), QStringLiteral("Impressão"),
                           ui::TMsgButtons::mbOK, ui::TMsgIcon::mtWarning);
        }
    }
    if (Pagina().Modo == "HOSPEDAGEM" && destino == TDestinoVenda::Cancelada)
        TabHospedagem.Painel->setEnabled(false);
    // For a restaurant quote the refresh is left to Orcamento, which calls VendaExiste itself
    // after this method returns.
    if (!(destino == TDestinoVenda::Orcamento && Pagina().Modo == "RESTAURANTE")) VendaExiste();
    resetaCampos();
    return true;
}

bool TFrmPDV::encerraComAviso(TDestinoVenda destino, const TPerguntasModo& perguntas) {
    // With no sale under way there is nothing to keep, so the answer is true and an exit that
    // depends on it can go on.
    if (cxButton12->isHidden()) return true;
    // The warning is appended to the question, so an empty one leaves the plain question. It is
    // asked for with the cancel mode when freezing too.
    const QString aviso =
        TServicoComandosVenda(contexto_.Sessao()).AvisoNfce(venda_, TModoAvisoNfce::CancelaVenda);
    const QString modo = Pagina().Modo;
    const QString pergunta = modo == "RESTAURANTE"  ? perguntas.Mesa
                             : modo == "HOSPEDAGEM" ? perguntas.Apartamento
                             : modo == "DELIVERY"   ? perguntas.Pedido
                                                    : perguntas.Venda;
    // A no changes nothing in the sale, but the page and the table's lock are still brought up to
    // date before returning.
    if (!ui::AskYesNo(pergunta + aviso, QStringLiteral("Confirmação"))) {
        VendaExiste();
        HabilitaMesa();
        return false;
    }
    if (empresaPDV("EXCLUI_PDV") == "S" && !aprovado()) return false;
    const QVariant mesa = modo == "PDV" || modo == "DELIVERY" ? QVariant() : mesaAtual();
    if (const int n = TServicoComandosVenda(contexto_.Sessao()).EncerraVenda(venda_, destino, mesa))
        ui::ShowMessage(TServicoComandosVenda::MensagemNumeroAInutilizar(n));
    VendaExiste();
    resetaCampos();
    VendaExiste();
    // the freed table's row said OCUPADA until the next refresh
    if (modo == "RESTAURANTE") mesas_->AtualizaMesas();
    // Comes last because it reads the table's state, which ending the sale may have changed, and
    // unlocks or locks the entry fields by it.
    HabilitaMesa();
    return true;
}

// The four texts fill TPerguntasModo by position: table, room, order, sale. Swapping two would put
// the wrong question on a page without any compile error. The result matters to the exit command,
// which may stay open on false.
bool TFrmPDV::btnCancVendaClick() {
    return encerraComAviso(TDestinoVenda::Cancelada,
                           {"Deseja Cancelar Mesa?\r\n", "Deseja Cancelar Apartamento?\r\n",
                            "Deseja Cancelar Pedido?\r\n", "Deseja Cancelar Venda?\r\n"});
}

// Shares the whole path of the cancel; the destination passed and the texts are what differ. The
// result is not needed, since nothing follows.
void TFrmPDV::cxButton3Click() {
    pnl_more->hide();
    encerraComAviso(TDestinoVenda::Congelada,
                    {"Deseja congelar Mesa?\r\n", "Deseja congelar apartamento?\r\n",
                     "Deseja congelar Pedido?\r\n", "Deseja congelar a venda?\r\n"});
}

// Passes false for supervisor, so a pre-sale never asks for approval here, even when EXCLUI_PDV is
// "S".
void TFrmPDV::lblPreVendaClick() {
    if (cxButton12->isHidden()) return;
    encerra(TDestinoVenda::PreVenda,
            Pagina().Modo == "PDV" ? QStringLiteral("Deseja gerar pre-venda?") : QString(), false);
}

void TFrmPDV::Orcamento() {
    FechaMais();
    if (cxButton12->isHidden()) return;
    encerra(TDestinoVenda::Orcamento,
            Pagina().Modo == "PDV" ? QStringLiteral("Deseja gerar orçamento?") : QString(), false);
    // Runs whatever encerra answered, so the page and the table's lock are refreshed after a
    // refusal as well as after a stored quote.
    VendaExiste();
    HabilitaMesa();
}

// Brings back a frozen sale. "Recuperou" goes in as false, and the method stops unless it comes
// back true with a positive sale number.
void TFrmPDV::cxButton7Click() {
    pnl_more->hide();
    const QVariantMap r =
        AbreTelaVenda(contexto_, "TfrmRecCongelar", this,
                      {{"Recuperou", false}, {"Tela", Dados->FTIpoPDV.isEmpty() ? "PDV" : Dados->FTIpoPDV}});
    if (!r.value("Recuperou").toBool()) return;
    const int venda = r.value("Venda").toInt();
    if (venda <= 0) return;
    // The restored sale takes its stock again even when another mode shows it.
    TServicoComandosVenda(contexto_.Sessao()).RetomaVenda(venda);
    // A missing "Exibe" counts as yes. When it is false, the sale has been resumed but belongs to
    // another mode, and this screen keeps its own venda_.
    if (r.contains("Exibe") && !r.value("Exibe").toBool()) return;
    venda_ = venda;
    mostraItens();
}

void TFrmPDV::btnDelItemClick() {
    if (cxButton12->isHidden()) return;
    const int item = itemAtual();
    try {
        TServicoComandosVenda c(contexto_.Sessao());
        const QString aviso = c.AvisoNfce(venda_, TModoAvisoNfce::ExcluirItem);
        // The order of the tests matters: no item means no question, and the supervisor is called
        // after the user has said yes. The logged-in supervisor is let through without the dialog.
        if (item > 0 && ui::AskYesNo("Deseja excluir produto?\r\n" + aviso, QStringLiteral("Confirmação")) &&
            (empresaPDV("EXCLUI_PDV") != "S" || Dados->eSupervisor || aprovado()))
            c.RemoveItem({item, Dados->vUsuario});
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // Reached also after a no, a refusal or an error, so the grid shows the stored items in each
    // case.
    mostraItens();
    Pagina().Produto->setFocus();
}

void TFrmPDV::btnDescontoClick() {
    if (!cxButton6->isEnabled() || empresaPDV("DESCONTO_ITEM_PDV") != "S") return;
    const int item = itemAtual();
    // within the maximum no supervisor is asked: the cap's own prompt asks above it
    if (item <= 0) return;
    // The approval is passed in as a callback so the discount dialog can call for it when needed
    // and choose, through sempre, whether even a supervisor must confirm. A false result means no
    // discount was applied and the grid needs no reload.
    if (!DescontoItemVenda(contexto_, this, item, false, empresaPDV("DESCONTO_MAXIMO").toDouble(),
                           [this](bool sempre) { return aprovado(sempre); }))
        return;
    mostraItens();
}

void TFrmPDV::Vendedor() {
    const QVariantMap r = AbreTelaVenda(contexto_, "TFrmConsVendedor", this);
    // With the till closed the sale is not written; the choice shows in the status bar alone.
    if (CaixaAberto)
        TServicoComandosVenda(contexto_.Sessao()).DefineVendedor(venda_, r.value("idVendedor").toInt());
    stVendedor->setText("Vendedor:" + r.value("vNome").toString());
}

// On an order terminal (TermPedido "S") this picks the seller, offers the pre-sale, runs the
// payment check and stops. Elsewhere it goes through the check, the closing preparation and the
// payment screen, then moves to the next sale if one was finished.
void TFrmPDV::Pagar() {
    const bool pedido = servico_->Config().TermPedido == "S";
    if (pedido) {
        Vendedor();
        lblPreVendaClick();
    }
    if (cxButton5->isHidden()) return;
    const bool delivery = Dados->FTIpoPDV == "DELIVERY" || Pagina().Modo == "DELIVERY";
    // a phone typed whose box was never left names the order's customer before it is paid
    if (delivery && !mesas_->Fone().isEmpty() &&
        TServicoDelivery(contexto_.Sessao()).ClienteVenda(venda_).Padrao)
        mesas_->SaiFone();
    TServicoComandosVenda c(contexto_.Sessao());
    try {
        // A refused payment is handled here with its message and the focus; other exceptions leave
        // this method for the caller.
        c.PreparaPagamento({venda_, delivery});
    } catch (const EPagamentoRecusado& e) {
        if (delivery && tabDelivery.Painel->isEnabled()) tabDelivery.Produto->setFocus();
        ui::ShowError(e.Message());
        return;
    }
    if (pedido) return;
    const bool caixa = Dados->TerminalCaixa;
    // On a till terminal an empty sale hides the change panel; on others it asks for items. Either
    // way the payment screen does not open.
    if (qtdItens() == 0) {
        if (caixa)
            pnlTroco->hide();
        else
            ui::ShowMessage(QStringLiteral("Digite os itens!"));
        focaProduto();
        return;
    }
    try {
        // The till and the sale may have been closed from another terminal since this screen last
        // looked, so both are checked just before payment, with a separate way out for each.
        c.PreparaFechamento(venda_, Dados->Lote, CaixaAberto);
    } catch (const ECaixaFechado& e) {
        caixaFechadoFora(e.Message());
        return;
    } catch (const EVendaEncerrada& e) {
        // finished or cancelled in another terminal: this screen goes on with a new sale
        ui::ShowError(e.Message());
        ProximaVenda();
        mostraItens();
        focaProduto();
        return;
    }
    contexto_.UsaTelaVenda(QStringLiteral("FPG"));
    QVariantMap r;
    // The error is caught so that the code below still runs: the screen name set to "FPG" above
    // must return to "PDV", and the grid must be reloaded. After a failure r is empty, so both
    // flags read false and venda_ stays.
    try {
        r = AbreTelaVenda(contexto_, "TfrmFechaVenda", this,
                          {{"Venda", venda_},
                           {"Tag", empresaPDV("TABELA_PRECO") == "S" ? 2 : 1},
                           {"Hospedagem", Pagina().Modo == "HOSPEDAGEM"},
                           {"Caixa", caixa}});
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    // Paid or not, the phone box starts empty for the next customer.
    if (caixa) mesas_->edtFone->clear();
    if (r.value("VendaEncerrada").toBool()) ProximaVenda();
    if (r.value("vFinalizou").toBool()) {
        // Must precede ProximaVenda, since it records the sale that venda_ still names.
        if (!caixa) FecharPrevenda();
        ProximaVenda();
    }
    contexto_.UsaTelaVenda(QStringLiteral("PDV"));
    mostraItens();
    focaProduto();
}

// btnCaixaTag decides what the same button does: 1 opens the till, another value closes it.
void TFrmPDV::Caixa() {
    if (btnCaixaTag == 1) {
        AbrirCaixa();
        return;
    }
    FecharCaixa();
}

void TFrmPDV::FecharCaixa() {
    if (!ui::AskYesNo(QStringLiteral("Tem certeza de que deseja Fechar Caixa?"),
                      QStringLiteral("Confirmação")))
        return;
    // Permission is withdrawn first, so a true value tested below can only have been given during
    // the summary.
    contexto_.PodeFecharCaixa(false);
    // Looked up before the summary, because both ways of closing need the sale still open on this
    // page.
    const int aberta = servico_->BuscaVendaAberta(Pagina().Modo, mesaAtual());
    if (TelaVendaDisponivel("TfrmResumoCaixa"))
        AbreTelaVenda(
            contexto_, "TfrmResumoCaixa", this,
            {{"FUsuario", Dados->idUsuario}, {"FLote", Dados->Lote}, {"Tag", 1}, {"VwResumo", false}});
    else
        AbreResumoCaixa(contexto_, this, false, aberta); // its finalization closes the till with the summary
    // Leaving the summary without finalizing keeps the till and this screen open.
    if (!Dados->vPodeFecharCaixa) return;
    // Done already by the finalization above; a summary from elsewhere leaves it to this step.
    TServicoComandosVenda(contexto_.Sessao()).FechaCaixa(Dados->idCaixa, aberta);
    // Set before close(), which runs closeEvent within the call; setting it afterwards would be
    // too late for anything read there.
    fechou = true;
    close();
}

void TFrmPDV::Disponivel() {
    const bool pedido = servico_->Config().TermPedido == "S";
    if (pedido) {
        // Unset approval: a supervisor goes on only with an approval still standing.
        if (!Dados->eSupervisor) {
            contexto_.Autoriza(false);
            core::TFrmSupervisor s(contexto_, this);
            ui::ExecModal(s);
        }
        if (!Dados->vAutorizar) return;
    } else if (!aprovado()) {
        return;
    }
    if (TelaVendaDisponivel("TfrmResumoCaixa"))
        AbreTelaVenda(
            contexto_, "TfrmResumoCaixa", this,
            {{"FUsuario", Dados->idUsuario}, {"FLote", Dados->Lote}, {"Tag", 1}, {"Disponivel", true}});
    else
        AbreResumoCaixa(contexto_, this, true);
}

void TFrmPDV::TabelaPreco() {
    // With items already in the sale a table change alters their prices, so it needs a supervisor;
    // an empty sale changes table freely.
    if (qtdItens() > 0 && !Dados->eSupervisor && !aprovado()) return;
    const QVariantMap r = AbreTelaVenda(contexto_, "TfrmTabelaPDV", this);
    const int tabela = r.value("idTabela").toInt();
    // A screen closed without a choice gives 0, and the label, idTabela and the prices stay as
    // they were.
    if (tabela < 1) return;
    Label6->setText(r.value("vNome").toString());
    idTabela = tabela;
    TServicoComandosVenda(contexto_.Sessao()).RepreciaTabela(venda_, idTabela);
    mostraItens();
}

// Does nothing, without a message, when there is no print module or the printer is not active. The
// printer is configured before the test, so Ativo() is asked of the terminal's current setup.
void TFrmPDV::Gaveta() {
    FechaMais();
    if (!core::DMImpressao) return;
    core::DMImpressao->ConfiguraImpressora();
    if (core::DMImpressao->VIZePosPrinter1.Ativo()) core::DMImpressao->VIZePosPrinter1.AbrirGaveta();
}

// Unless LER_PESO is "S" the scale object is left unconfigured.
void TFrmPDV::ConfiguraBalanca() {
    if (empresaPDV("LER_PESO") != "S") return;
    ConfiguraBalancaTerminal(VIZeBAL1);
}

void TFrmPDV::PesoLido(double peso, double) {
    // the reading's faults are told by the step that asked for it
    if (peso > 0) Pagina().Qtd->setText(FormataPesoBalanca(peso));
}

} // namespace qelt::pos
