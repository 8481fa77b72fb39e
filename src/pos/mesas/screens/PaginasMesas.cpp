/*
 * Drives the table, room and delivery pages of the sale screen, drawing a panel for each row of
 * the shared table and room lists. A click moves the list to that row, loads its open sale into
 * the sale screen and then settles whether items can be entered. The list's current row is shared
 * state: headers, payment and refresh take the table from it. After a change to MESAS, recarrega
 * reopens the list, rebuilds the panels and returns to the wanted code. The rules and the writes
 * belong to TServicoMesas.
 */
#include "pos/mesas/screens/PaginasMesas.h"

#include "dados/DMImpressao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "pos/fiscal/screens/FrmReimprimir.h"
#include "pos/mesas/ServicoDelivery.h"
#include "pos/mesas/TicketsMesa.h"
#include "pos/mesas/screens/FrmSelectDate.h"
#include "pos/mesas/screens/FrmTransfComanda.h"
#include "pos/mesas/screens/PainelMesa.h"
#include "pos/venda/ConsultasTelaVenda.h"
#include "pos/venda/ServicoVenda.h"
#include "pos/venda/screens/FrmCadPessoaRapido.h"
#include "pos/venda/screens/FrmPDV.h"
#include "pos/venda/screens/FrmTabelaPDV.h"
#include "pos/venda/screens/TelasVenda.h"
#include "registers/pessoas/screens/ConsCliForNFe.h"

#include <QBoxLayout>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTextStream>

namespace qelt::pos {

using core::Dados;

namespace {

// Starts at the widget itself and climbs its parents. Outside a sale screen the result is null,
// and the registered commands then do nothing.
TFrmPDV* telaDoDono(QWidget* dono) {
    for (QWidget* w = dono; w; w = w->parentWidget())
        if (auto* t = qobject_cast<TFrmPDV*>(w)) return t;
    return nullptr;
}

// The screens this area builds, reached through the sale screen's registry.
void registraTelasMesas() {
    // A name already registered is left alone, so a second sale screen adds nothing. The functions
    // capture no screen and look it up from dono at each call, so they do not depend on the screen
    // that registered them.
    if (!TelaVendaDisponivel("TfrmMesas"))
        RegistraTelaVenda("TfrmMesas", [](core::TContextoAplicacao&, QWidget* dono, const QVariantMap& e) {
            if (TFrmPDV* t = telaDoDono(dono)) t->Mesas().Comando(TComandoPDV(e.value("Comando").toInt()));
            return QVariantMap{};
        });
    if (!TelaVendaDisponivel("TfrmCadPessoaRapido"))
        RegistraTelaVenda("TfrmCadPessoaRapido",
                          [](core::TContextoAplicacao&, QWidget* dono, const QVariantMap&) {
                              if (TFrmPDV* t = telaDoDono(dono)) t->Mesas().ComandoCliente();
                              return QVariantMap{};
                          });
}

QLabel* faixaMesas(QWidget* pai, int altura, int fonte) {
    auto* l = new QLabel(pai);
    l->setFixedHeight(altura);
    l->setStyleSheet(QStringLiteral("background-color: #555555; color: white; font-size: %1px;").arg(fonte));
    return l;
}

QString dataMesas(const data::TQuery& lista, const char* campo) {
    const data::TField* f = lista.FindField(QLatin1String(campo));
    // A column the query lacks and a null date both give an empty text.
    return f && !f->IsNull() ? f->AsDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// tela becomes the QObject parent. Its pages must already be built, because their layouts are
// taken apart and their grids changed right here.
TPaginasMesas::TPaginasMesas(core::TContextoAplicacao& contexto, TFrmPDV& tela)
    : QObject(&tela), contexto_(contexto), Relogio(&os::RelogioSistema()), tela_(tela) {
    registraTelasMesas();
    separaPainel(tela_.tabRestaurante, "PanelRestaurante", montaMesas());
    separaPainel(tela_.TabHospedagem, "PanelHosp", montaQuartos());
    montaDelivery();
    montaGrupoMesas();
    montaTotais();
    // The tables and rooms item grids show no item number and no unit.
    for (TPaginaVenda* p : {&tela_.tabRestaurante, &tela_.TabHospedagem}) {
        p->Itens->setHorizontalHeaderLabels(
            {"Item", "Código", "Descrição", "Qtd.", "Und.", "Preço", "Total"});
        p->Itens->setColumnHidden(0, true);
        p->Itens->setColumnHidden(4, true);
        for (const auto& [c, w] :
             {std::pair{1, 56}, std::pair{2, 297}, std::pair{3, 58}, std::pair{5, 73}, std::pair{6, 58}})
            p->Itens->setColumnWidth(c, w);
    }
    // The rooms' grid also shows the item note, after the description.
    QTableWidget* h = tela_.TabHospedagem.Itens;
    h->setObjectName("DBGridH");
    // The grid needs its eighth column before header 7 can be set.
    h->setColumnCount(8);
    h->setHorizontalHeaderItem(7, new QTableWidgetItem(QStringLiteral("Obs.")));
    h->setColumnWidth(7, 60);
    // Only the displayed place changes, to position 3; cells are still addressed as column 7.
    // moveSection takes displayed positions, hence the call to visualIndex.
    h->horizontalHeader()->moveSection(h->horizontalHeader()->visualIndex(7), 3);
}

TPaginasMesas::~TPaginasMesas() = default;

void TPaginasMesas::separaPainel(TPaginaVenda& p, const char* nome, QWidget* esquerda) {
    // The entry area becomes a panel of its own beside the grid, so disabling it leaves
    // the tables clickable.
    auto* antigo = static_cast<QBoxLayout*>(p.Aba->layout());
    auto* painel = new QWidget(p.Aba);
    painel->setObjectName(QLatin1String(nome));
    auto* novo = new QVBoxLayout(painel);
    novo->setContentsMargins(0, 0, 0, 0);
    while (antigo->count() > 0) {
        // The stretch is read before takeAt because it leaves the layout with the item. Taking
        // index 0 each time walks the layout in order, since the rest moves up.
        const int estica = antigo->stretch(0);
        QLayoutItem* i = antigo->takeAt(0);
        if (i->widget()) novo->addWidget(i->widget(), estica);
        // This frees the layout item, not the widget it held, which now belongs to the new panel.
        delete i;
    }
    // A widget holds one layout at a time, so the old one must go before the page gets the new
    // horizontal one.
    delete antigo;
    auto* h = new QHBoxLayout(p.Aba);
    h->addWidget(esquerda);
    h->addWidget(painel, 1);
    p.Painel = painel;
}

QWidget* TPaginasMesas::montaMesas() {
    PanelMesas = new QWidget(tela_.tabRestaurante.Aba);
    PanelMesas->setObjectName("pnMesas");
    PanelMesas->setFixedWidth(333);
    auto* l = new QVBoxLayout(PanelMesas);
    l->setContentsMargins(0, 0, 0, 0);
    auto* faixa = new QHBoxLayout;
    lblMesa = faixaMesas(PanelMesas, 33, 24);
    lblSituacaoMesa = faixaMesas(PanelMesas, 33, 24);
    faixa->addWidget(lblMesa, 1);
    faixa->addWidget(lblSituacaoMesa, 1);
    l->addLayout(faixa);
    auto* rolagem = new QScrollArea(PanelMesas);
    DBCtrlGrid1 = new QWidget(rolagem);
    DBCtrlGrid1->setObjectName("DBCtrlGrid1");
    // The grid starts empty; recriaPaineis fills it from the list.
    gradeMesas_ = new QGridLayout(DBCtrlGrid1);
    gradeMesas_->setSpacing(2);
    rolagem->setWidget(DBCtrlGrid1);
    rolagem->setWidgetResizable(true);
    l->addWidget(rolagem, 1);
    return PanelMesas;
}

QWidget* TPaginasMesas::montaQuartos() {
    PanelQuartos = new QWidget(tela_.TabHospedagem.Aba);
    PanelQuartos->setObjectName("pnQuartos");
    PanelQuartos->setFixedWidth(353);
    auto* l = new QVBoxLayout(PanelQuartos);
    l->setContentsMargins(0, 0, 0, 0);
    auto* faixa = new QHBoxLayout;
    lblQuarto = faixaMesas(PanelQuartos, 22, 16);
    lblSituacaoQuarto = faixaMesas(PanelQuartos, 22, 16);
    faixa->addWidget(lblQuarto, 1);
    faixa->addWidget(lblSituacaoQuarto, 1);
    l->addLayout(faixa);
    Panel17 = new QWidget(PanelQuartos);
    Panel17->setObjectName("Panel17");
    auto* hospede = new QVBoxLayout(Panel17);
    lblCliente = new QLabel(QStringLiteral("Cliente: "), Panel17);
    Label16 = new QLabel(QStringLiteral("Check-in: "), Panel17);
    Label17 = new QLabel(QStringLiteral("Check-out: "), Panel17);
    for (QLabel* x : {lblCliente, Label16, Label17})
        hospede->addWidget(x);
    // Stays hidden until HabilitaQuarto finds the current room occupied.
    Panel17->hide();
    l->addWidget(Panel17);
    auto* rolagem = new QScrollArea(PanelQuartos);
    DBCtrlGrid2 = new QWidget(rolagem);
    DBCtrlGrid2->setObjectName("DBCtrlGrid2");
    gradeQuartos_ = new QGridLayout(DBCtrlGrid2);
    gradeQuartos_->setSpacing(2);
    rolagem->setWidget(DBCtrlGrid2);
    rolagem->setWidgetResizable(true);
    l->addWidget(rolagem, 1);
    MenuHosp = new QMenu(PanelQuartos);
    MenuHosp->setObjectName("MenuHosp");
    Limpeza1 = MenuHosp->addAction(QStringLiteral("Limpeza"));
    Livre1 = MenuHosp->addAction(QStringLiteral("Livre"));
    Limpeza1->setObjectName("Limpeza1");
    Livre1->setObjectName("Livre1");
    // quartoMenu_ is read when the action fires, not now, so one menu serves all rooms.
    // AbreMenuQuarto sets it before the menu appears.
    connect(Limpeza1, &QAction::triggered, this, [this] { MarcaQuarto(quartoMenu_, QStringLiteral("A")); });
    connect(Livre1, &QAction::triggered, this, [this] { MarcaQuarto(quartoMenu_, QStringLiteral("L")); });
    return PanelQuartos;
}

bool TPaginasMesas::paginaMesas() const {
    return tela_.PageControl2->currentWidget() == tela_.tabRestaurante.Aba;
}

bool TPaginasMesas::paginaQuartos() const {
    return tela_.PageControl2->currentWidget() == tela_.TabHospedagem.Aba;
}

bool TPaginasMesas::paginaDelivery() const {
    return tela_.PageControl2->currentWidget() == tela_.tabDelivery.Aba;
}

int TPaginasMesas::mesaCorrente(data::TQuery& lista) const {
    // 0 stands for no current table, whether the list is closed or empty, and callers test for it
    // before they use the code.
    return lista.Active() && !lista.IsEmpty() ? lista.FieldByName("CODIGO").AsInteger() : 0;
}

// Rebuilds the panels of one list from its rows. The new panels carry no selection, so
// mostraCabecalhos has to run afterwards.
void TPaginasMesas::recriaPaineis(data::TQuery& lista, bool quarto) {
    QList<TPainelMesa*>& paineis = quarto ? quartos_ : mesas_;
    QGridLayout* grade = quarto ? gradeQuartos_ : gradeMesas_;
    // A panel may be the one whose click got here: it goes once its event is over.
    for (TPainelMesa* p : paineis) {
        grade->removeWidget(p);
        p->hide();
        p->deleteLater();
    }
    // The pointers leave the list at once, so Painel cannot return a panel that is only waiting to
    // be deleted.
    paineis.clear();
    if (!lista.Active()) return;
    // The loop below moves the cursor of a list other methods read, so the position is kept here
    // and restored at the end.
    const int atual = lista.RecNo();
    const int colunas = quarto ? 5 : 4;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        const int codigo = lista.FieldByName("CODIGO").AsInteger();
        const QString situacao = lista.FieldByName("SITUACAO").AsString();
        // A table shows its number with at least three digits, 7 as "007", and a room shows its
        // description.
        const QString titulo = quarto ? lista.FieldByName("DESCRICAO").AsString()
                                      : QStringLiteral("%1").arg(codigo, 3, 10, QChar('0'));
        auto* p = new TPainelMesa(codigo, titulo, quarto, quarto ? DBCtrlGrid2 : DBCtrlGrid1);
        // The picture is more than decoration: double clicks and the room menu read it back as the
        // state. A table in any state but 'L' looks occupied, and a room in a state other than
        // these three gets no picture.
        if (!quarto)
            p->MostraImagem(situacao == "L" ? QStringLiteral("imgLivre") : QStringLiteral("ImgOcupado"));
        else if (situacao == "L")
            p->MostraImagem(QStringLiteral("imgDisponivel"));
        else if (situacao == "O")
            p->MostraImagem(QStringLiteral("imgIndisponivel"));
        else if (situacao == "A")
            p->MostraImagem(QStringLiteral("imgLimpeza"));
        // The count before the append is the panel's index. With 4 columns, index 9 lands in row
        // 2, column 1, both counted from 0.
        const int n = int(paineis.size());
        grade->addWidget(p, n / colunas, n % colunas);
        paineis << p;
        if (quarto) {
            connect(p, &TPainelMesa::Clicado, this, [this](int c) { CliqueQuarto(c); });
            connect(p, &TPainelMesa::DuploClique, this, [this](int c) { DuploCliqueQuarto(c); });
            connect(p, &TPainelMesa::Menu, this, [this](int c, const QPoint& g) { AbreMenuQuarto(c, g); });
        } else {
            connect(p, &TPainelMesa::Clicado, this, [this](int c) { CliqueMesa(c); });
            connect(p, &TPainelMesa::DuploClique, this, [this](int c) { DuploCliqueMesa(c); });
        }
    }
    // An empty list has no position to return to.
    if (atual > 0) lista.SetRecNo(atual);
}

TPainelMesa* TPaginasMesas::Painel(int codigo) const {
    // Tables and rooms share the codes of MESAS, so one search covers both lists. The result is
    // null when the code has no panel.
    for (TPainelMesa* p : mesas_ + quartos_)
        if (p->Codigo() == codigo) return p;
    return nullptr;
}

void TPaginasMesas::mostraCabecalhos() {
    const auto cabecalho = [this](data::TQuery& lista, QLabel* nome, QLabel* situacao, const char* campo,
                                  const QList<TPainelMesa*>& paineis) {
        // With no current row the code is 0: both texts are cleared, and a selection left from
        // before is taken off the panels.
        const int atual = mesaCorrente(lista);
        nome->setText(atual ? lista.FieldByName(QLatin1String(campo)).AsString() : QString());
        situacao->setText(atual ? lista.FieldByName("VIRTUAL_SITUACAO").AsString() : QString());
        for (TPainelMesa* p : paineis)
            p->Seleciona(p->Codigo() == atual);
    };
    cabecalho(Dados->qryMesas, lblMesa, lblSituacaoMesa, "VIRTUAL_MESA", mesas_);
    cabecalho(Dados->qryQuartos, lblQuarto, lblSituacaoQuarto, "VIRTUAL_QUARTO", quartos_);
}

// The panels are rebuilt before the headers, which mark the selected one among them. After that
// only the visible page settles its entry area.
void TPaginasMesas::Atualiza() {
    recriaPaineis(Dados->qryMesas, false);
    recriaPaineis(Dados->qryQuartos, true);
    mostraCabecalhos();
    if (paginaMesas()) tela_.HabilitaMesa();
    if (paginaQuartos()) HabilitaQuarto();
    if (paginaDelivery()) MostraCliente();
}

void TPaginasMesas::posiciona(data::TQuery& lista, int codigo) {
    if (lista.Active()) lista.Locate("CODIGO", codigo);
    // The headers are read from the list's row after the move, so they show the same table that
    // mesaCorrente will give to the next command.
    mostraCabecalhos();
}

// Reopening is what brings in changes made by the service or by another terminal. The list must be
// one of the two in Dados, as its address tells which panels to rebuild.
void TPaginasMesas::recarrega(data::TQuery& lista, int codigo) {
    lista.Close();
    lista.Open();
    recriaPaineis(lista, &lista == &Dados->qryQuartos);
    posiciona(lista, codigo);
}

void TPaginasMesas::carrega(int venda) {
    // 0 is stored too when the table has no open sale, so the sale of the table clicked before
    // does not stay current.
    tela_.venda_ = venda;
    tela_.mostraItens();
}

void TPaginasMesas::focaProduto(TPaginaVenda& p) {
    // A disabled panel cannot give focus to its fields, so callers enable or disable it before
    // they call this.
    if (p.Painel->isEnabled()) p.Produto->setFocus();
}

// ---- Tables ----

void TPaginasMesas::CliqueMesa(int codigo) {
    data::TQuery& lista = Dados->qryMesas;
    posiciona(lista, codigo);
    if (!lista.Active() || lista.IsEmpty()) return;
    try {
        // A single click claims nothing: it looks up the open sale and loads it, and a table
        // without one gives 0.
        carrega(tela_.Servico().BuscaVendaAberta(QStringLiteral("RESTAURANTE"), mesaCorrente(lista)));
        tela_.HabilitaMesa();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    focaProduto(tela_.tabRestaurante);
}

void TPaginasMesas::DuploCliqueMesa(int codigo) {
    // The single click's work comes first, so the list already stands on this table when the claim
    // is made.
    CliqueMesa(codigo);
    const TPainelMesa* p = Painel(codigo);
    // On an occupied table the double click ends here, having done what a single click does. The
    // panel pointer must not be used after recarrega, which replaces the panels.
    if (!p || p->Imagem() != QLatin1String("imgLivre") || !paginaMesas()) return;
    data::TQuery& lista = Dados->qryMesas;
    if (!lista.Active() || lista.IsEmpty()) return;
    try {
        // The claim comes before any sale is asked for, so a terminal that loses the table leaves
        // through the catch without reaching VendaExiste.
        TServicoMesas(contexto_.Sessao()).Ocupa(codigo, TTipoMesa::Mesa);
    } catch (const Exception& e) {
        recarrega(lista, codigo); // show what the other terminal did
        ui::ShowError(e.Message());
        return;
    }
    try {
        // The reopened list stands on this table with its new 'O' before the sale and the entry
        // area are handled.
        recarrega(lista, codigo);
        tela_.VendaExiste();
        tela_.HabilitaMesa();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    focaProduto(tela_.tabRestaurante);
}

void TPaginasMesas::AbrirMesa() {
    // Outside the tables page there is no table to open.
    if (!paginaMesas()) return;
    bool ok = false;
    int numero = ui::Messages()
                     .InputBox(QStringLiteral("Mesa"), QStringLiteral("Número:"), QString(), false)
                     .trimmed()
                     .toInt(&ok);
    // Text that is not a number becomes 0 and is looked up like any other code, so it ends in the
    // same message when no table 0 exists.
    if (!ok) numero = 0;
    data::TQuery& lista = Dados->qryMesas;
    if (!lista.Active() || !lista.Locate("CODIGO", numero)) {
        ui::ShowError(QStringLiteral("Mesa não existe!\r\nAs mesas são cadastradas em Configurações › Outras "
                                     "Funções › Lista de mesas."));
        return;
    }
    // This early refusal uses the list as last read. A table taken since then passes here and is
    // refused by Ocupa.
    if (lista.FieldByName("SITUACAO").AsString() == "O") {
        ui::ShowError(QStringLiteral("Mesa já está ocupada!"));
        return;
    }
    const int atual = numero;
    if (TPainelMesa* p = Painel(atual); p && p->Imagem() == QLatin1String("imgLivre")) {
        // From here on, opening by number and opening by double click follow the same path.
        DuploCliqueMesa(atual);
        return;
    }
    // The list said free but its panel did not: the claim decides.
    recarrega(lista, atual);
    DuploCliqueMesa(atual);
}

void TPaginasMesas::AtualizaMesas() {
    if (!paginaMesas()) return;
    data::TQuery& lista = Dados->qryMesas;
    // the reopened list stays on the table whose sale is shown: its header, and the table the
    // next item is written to, are that table's, not the first one's
    const int daVenda = tela_.venda_ > 0 ? TServicoMesas(contexto_.Sessao()).MesaDaVenda(tela_.venda_) : 0;
    // Without a sale, or with one that has no table, the list stays on its current row.
    // mesaCorrente is evaluated before the call, while the list is still open.
    recarrega(lista, daVenda > 0 ? daVenda : mesaCorrente(lista));
    tela_.HabilitaMesa();
}

// ---- Rooms ----

void TPaginasMesas::HabilitaQuarto() {
    data::TQuery& lista = Dados->qryQuartos;
    const int quarto = mesaCorrente(lista);
    // The state comes from the database and not from the list, which may be older than another
    // terminal's change.
    const bool ocupado = quarto > 0 && SituacaoMesa(Dados->Conexao, quarto) == "O";
    tela_.TabHospedagem.Painel->setEnabled(ocupado);
    Panel17->setVisible(ocupado);
    // The labels may keep an earlier guest's text at this point, but their panel has just been
    // hidden.
    if (!ocupado) return;
    // The dates come from the list and the guest's name from the current sale, so both recarrega
    // and carrega have to run before this method.
    Label16->setText("Check-in: " + dataMesas(lista, "CHECKIN"));
    Label17->setText("Check-out: " + dataMesas(lista, "CHECKOUT"));
    lblCliente->setText("Cliente: " + TServicoMesas(contexto_.Sessao()).NomeVenda(tela_.venda_));
}

void TPaginasMesas::CliqueQuarto(int codigo) {
    data::TQuery& lista = Dados->qryQuartos;
    posiciona(lista, codigo);
    if (!lista.Active() || lista.IsEmpty()) return;
    try {
        // The sale is loaded first because HabilitaQuarto reads the guest's name from it.
        carrega(tela_.Servico().BuscaVendaAberta(QStringLiteral("HOSPEDAGEM"), mesaCorrente(lista)));
        HabilitaQuarto();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    focaProduto(tela_.TabHospedagem);
}

void TPaginasMesas::DuploCliqueQuarto(int codigo) {
    CliqueQuarto(codigo);
    const TPainelMesa* p = Painel(codigo);
    if (!p) return;
    // The picture chooses the action: a free room starts a check-in and a room in cleaning becomes
    // free. An occupied one gets only the click above.
    if (p->Imagem() == QLatin1String("imgDisponivel"))
        CheckIn(codigo);
    else if (p->Imagem() == QLatin1String("imgLimpeza"))
        MarcaQuarto(codigo, QStringLiteral("L"));
}

void TPaginasMesas::CheckIn(int codigo) {
    if (!paginaQuartos()) return;
    data::TQuery& lista = Dados->qryQuartos;
    posiciona(lista, codigo);
    try {
        // The guest is later written on tela_.venda_ by an UPDATE, so the sale has to be settled
        // before the dialogs open.
        tela_.VendaExiste();
        try {
            Dados->qryCliente.Close();
            Dados->qryCliente.Open();
        } catch (const Exception&) {
            Dados->qryCliente.Close(); // the look-up list is a convenience of the sale's fields
        }
        THospede hospede;
        {
            // The choice is copied out and the lookup is destroyed at the end of this block,
            // before the date dialog appears.
            registers::TfrmConsCliForNFe consulta(contexto_, &tela_);
            ui::ExecModal(consulta);
            hospede = {consulta.iCodigo, consulta.iNome, consulta.iCNPJ};
        }
        // Closing the lookup without a customer ends the check-in here; the room has not been
        // claimed yet.
        if (hospede.Cliente <= 0 || !lista.Active() || lista.IsEmpty()) return;
        lblCliente->setText("Cliente: " + hospede.Nome);
        TfrmSelect_Date datas(&tela_);
        ui::ExecModal(datas);
        const QDate entrada = datas.MaskInicio->date(), saida = datas.MaskFim->date();
        if (entrada.isValid()) {
            // The room may have been taken while the dialogs were open. The service tests its
            // state again and throws, which leads to the catch below.
            TServicoMesas(contexto_.Sessao()).CheckIn(codigo, tela_.venda_, hospede, entrada, saida);
            Label16->setText("Check-in: " + entrada.toString(QStringLiteral("dd/MM/yyyy")));
            Label17->setText("Check-out: " + saida.toString(QStringLiteral("dd/MM/yyyy")));
        }
        recarrega(lista, codigo);
        HabilitaQuarto();
    } catch (const Exception& e) {
        // The list is reloaded before the message, so the screen behind it already shows the
        // room's real state.
        recarrega(lista, codigo);
        HabilitaQuarto();
        ui::ShowError(e.Message());
        return;
    }
    focaProduto(tela_.TabHospedagem);
}

void TPaginasMesas::AbreMenuQuarto(int codigo, const QPoint& global, bool mostra) {
    // Cleared first, so a room without a menu leaves 0 behind, a code MarcaQuarto turns away.
    quartoMenu_ = 0;
    const TPainelMesa* p = Painel(codigo);
    // The occupied picture has no menu.
    if (!p || (p->Imagem() != QLatin1String("imgDisponivel") && p->Imagem() != QLatin1String("imgLimpeza")))
        return;
    quartoMenu_ = codigo;
    // With mostra false the room is chosen for the menu's actions without anything being shown.
    if (mostra) MenuHosp->popup(global);
}

void TPaginasMesas::MarcaQuarto(int codigo, const QString& situacao) {
    if (!paginaQuartos() || codigo <= 0) return;
    data::TQuery& lista = Dados->qryQuartos;
    if (!lista.Active() || lista.IsEmpty()) return;
    try {
        // The result is not needed: when the service leaves an occupied room alone, the reload
        // shows it unchanged.
        TServicoMesas(contexto_.Sessao()).MarcaQuarto(codigo, situacao);
        recarrega(lista, codigo);
        tela_.VendaExiste();
        HabilitaQuarto();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
        return;
    }
    focaProduto(tela_.TabHospedagem);
}

// ---- Transfer ----

void TPaginasMesas::Transferir() {
    // Only the tables and rooms pages know which kind the numbers are.
    if (!paginaMesas() && !paginaQuartos()) return;
    const TTipoMesa tipo = paginaQuartos() ? TTipoMesa::Quarto : TTipoMesa::Mesa;
    // The dialog calls AposTransferencia itself after a successful move, so nothing has to be
    // refreshed once it closes.
    TfrmTransfComanda d(contexto_, tela_, tipo, &tela_);
    if (tipo == TTipoMesa::Quarto) {
        d.Label4->setText(QStringLiteral("Apartamento Origem"));
        d.Label2->setText(QStringLiteral("Apartamento Destino"));
    }
    ui::ExecModal(d);
}

void TPaginasMesas::AposTransferencia(const TResultadoTransferencia& r, int destino, TTipoMesa tipo) {
    data::TQuery& lista = tipo == TTipoMesa::Quarto ? Dados->qryQuartos : Dados->qryMesas;
    data::TQuery& outra = tipo == TTipoMesa::Quarto ? Dados->qryMesas : Dados->qryQuartos;
    // Read before the reload, while the list still stands on the table the operator had selected.
    const int atual = mesaCorrente(lista);
    recarrega(outra, mesaCorrente(outra));
    // The selection follows the items to the destination. When no sale moved, it stays where it
    // was, although both tables may have changed state.
    recarrega(lista, r.VendaOrigem > 0 ? destino : atual);
    // Has to precede HabilitaQuarto, which takes the guest's name from the loaded sale.
    if (r.VendaOrigem > 0) carrega(r.VendaDestino);
    if (tipo == TTipoMesa::Quarto)
        HabilitaQuarto();
    else
        tela_.HabilitaMesa();
}

// ---- Payment and commands ----

void TPaginasMesas::AposPagamento() {
    // A delivery sale holds no table, so only the phone box is made ready for the next customer.
    if (paginaDelivery()) {
        edtFone->clear();
        return;
    }
    data::TQuery& lista = paginaQuartos() ? Dados->qryQuartos : Dados->qryMesas;
    if (!paginaMesas() && !paginaQuartos()) return;
    // The freed table is the list's current row, so the selection must still be on the paid table
    // when this runs.
    const int codigo = mesaCorrente(lista);
    if (codigo <= 0) return;
    TServicoMesas(contexto_.Sessao()).LiberaAposPagamento(codigo);
    recarrega(lista, codigo);
    if (paginaQuartos())
        HabilitaQuarto();
    else
        tela_.HabilitaMesa();
}

void TPaginasMesas::Comando(TComandoPDV c) {
    // One catch serves all the commands, so an exception from any of them ends as a message and
    // does not travel back through the screen registry to the caller.
    try {
        switch (c) {
        case TComandoPDV::AbrirMesa:
            AbrirMesa();
            break;
        case TComandoPDV::AtualizaMesa:
            AtualizaMesas();
            break;
        case TComandoPDV::TransfereMesa:
            Transferir();
            break;
        case TComandoPDV::ImprimeItem:
            comandoImprime(false);
            break;
        case TComandoPDV::ImprimePedido:
            comandoImprime(true);
            break;
        // Commands that belong to other parts of the sale screen pass through without effect.
        default:
            break;
        }
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
}

} // namespace qelt::pos
