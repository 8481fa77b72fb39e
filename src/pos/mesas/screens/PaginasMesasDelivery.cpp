// The delivery page of the sale screen and the tickets of the tables and delivery pages.
#include "core/MensagemImpressora.h"
#include "dados/DMImpressao.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"
#include "pos/mesas/ServicoDelivery.h"
#include "pos/mesas/TicketsMesa.h"
#include "pos/mesas/screens/PaginasMesas.h"
#include "pos/venda/ServicoVenda.h"
#include "pos/venda/screens/FrmCadPessoaRapido.h"
#include "pos/venda/screens/FrmPDV.h"

#include <QBoxLayout>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QTextStream>

namespace qelt::pos {

using core::Dados;

// Builds around widgets the tab already has: its box layout, the item grid and the entry area
// holding Produto must exist before this runs. The phone strip goes on top, the customer list
// below it, and the entry area moves into a tab at the bottom.
void TPaginasMesas::montaDelivery() {
    TPaginaVenda& p = tela_.tabDelivery;
    auto* l = static_cast<QBoxLayout*>(p.Aba->layout());
    auto* topo = new QWidget(p.Aba);
    // as high as its boxes need: a fixed strip squeezed the 32-pixel phone digits to a sliver
    topo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    topo->setStyleSheet("background-color: #F4F4F4;");
    auto* tl = new QHBoxLayout(topo);
    auto* celular = new QGroupBox(QStringLiteral("F1 | Celular"), topo);
    auto* cl = new QVBoxLayout(celular);
    edtFone = new QLineEdit(celular);
    edtFone->setObjectName("edtFone");
    // In a Qt mask 0 means a digit that may be missing, so a half-typed number is still acceptable
    // input and Enter and editingFinished keep firing. A 9 would make the digits mandatory and
    // hold both signals back.
    edtFone->setInputMask("00 00000-0000;_");
    edtFone->setAlignment(Qt::AlignCenter);
    QFont digitos = edtFone->font();
    digitos.setPixelSize(32);
    edtFone->setFont(digitos);
    // wide enough for the whole mobile number in the big digits: a fixed width showed only its end
    edtFone->setMinimumWidth(QFontMetrics(digitos).horizontalAdvance(QStringLiteral("00 00000-0000_")) + 16);
    cl->addWidget(edtFone);
    auto* cliente = new QGroupBox(QStringLiteral("Cliente"), topo);
    auto* cli = new QVBoxLayout(cliente);
    edtCliente = new QLineEdit(cliente);
    edtCliente->setObjectName("edtCliente");
    edtCliente->setReadOnly(true);
    pnEndereco = new QLabel(cliente);
    pnEndereco->setObjectName("pnEndereco");
    pnEndereco->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont endereco = pnEndereco->font();
    endereco.setPixelSize(16);
    pnEndereco->setFont(endereco);
    cli->addWidget(edtCliente);
    cli->addWidget(pnEndereco);
    auto* entregador = new QGroupBox(QStringLiteral("Entregador"), topo);
    entregador->setFixedWidth(220);
    auto* el = new QHBoxLayout(entregador);
    lblEntregador = new QLabel(entregador);
    lblEntregador->setObjectName("lblEntregador");
    btnEntregador = new QPushButton(QStringLiteral("..."), entregador);
    btnEntregador->setObjectName("btnEntregador");
    btnEntregador->setToolTip(QStringLiteral("Selecionar Entregador"));
    // A click must not take the focus from the phone box, or its editingFinished would run SaiFone
    // in the middle of the choice.
    btnEntregador->setFocusPolicy(Qt::NoFocus);
    btnEntregador->setEnabled(false);
    el->addWidget(lblEntregador, 1);
    el->addWidget(btnEntregador);
    connect(btnEntregador, &QPushButton::clicked, this, [this] {
        // Exceptions are caught in the slot because they must not travel through Qt's event loop;
        // the other slots of this page do the same.
        try {
            EscolheEntregador();
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
        }
    });
    tl->addWidget(celular);
    tl->addWidget(cliente, 1);
    tl->addWidget(entregador);
    l->insertWidget(0, topo);

    p.Itens->setObjectName("DBGridD");
    for (const auto& [c, w] : {std::pair{0, 45}, std::pair{1, 54}, std::pair{2, 395}, std::pair{3, 75},
                               std::pair{5, 103}, std::pair{6, 120}})
        p.Itens->setColumnWidth(c, w);

    DBGridClie = new QTableWidget(0, 5, p.Aba);
    DBGridClie->setObjectName("DBGridClie");
    DBGridClie->setHorizontalHeaderLabels({"Código", "Nome", "Endereço", "Numero", "Celular"});
    for (const auto& [c, w] : {std::pair{0, 61}, std::pair{1, 340}, std::pair{2, 312}, std::pair{3, 56}})
        DBGridClie->setColumnWidth(c, w);
    DBGridClie->verticalHeader()->hide();
    DBGridClie->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch); // the name
    DBGridClie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridClie->setFocusPolicy(Qt::NoFocus);
    DBGridClie->setStyleSheet("QTableWidget { background-color: #E2E2E2; }");
    DBGridClie->hide();
    // Index 3 counts the phone strip just inserted at 0, so the order of these insertions matters.
    // While hidden the list takes no room in the layout.
    l->insertWidget(3, DBGridClie, 1);

    // The entry area goes under the "Itens Pedido" tab, the order notes under "Observações".
    QWidget* entrada = p.Produto->parentWidget();
    // removeWidget only ends the layout's hold on the entry area; adding it to the tab's layout
    // below gives it its new parent.
    l->removeWidget(entrada);
    pgDelivery = new QTabWidget(p.Aba);
    auto* itens = new QWidget(pgDelivery);
    auto* il = new QVBoxLayout(itens);
    il->addWidget(entrada);
    pgDelivery->addTab(itens, QStringLiteral("Itens Pedido"));
    memoObservacoes = new QPlainTextEdit(pgDelivery);
    memoObservacoes->setObjectName("memoObservacoes");
    memoObservacoes->installEventFilter(&tela_); // the screen's key map works inside it
    pgDelivery->addTab(memoObservacoes, QStringLiteral("Observações"));
    l->addWidget(pgDelivery);
    connect(memoObservacoes, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = memoObservacoes->toPlainText();
        // setPlainText emits textChanged again, but the nested call ends there: 581 characters are
        // cut to 580, and 580 > 580 is false.
        if (t.size() > 580) memoObservacoes->setPlainText(t.left(580));
    });

    // Runs on each change of the text, those made by code included, so clear() on the box also
    // repeats the search.
    connect(edtFone, &QLineEdit::textChanged, this, [this] {
        try {
            PesquisaFone();
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
        }
        // This slot only shows the list; hiding it is left to SaiFone, when the box is left.
        if (!Fone().isEmpty()) DBGridClie->show();
    });
    // Moving the focus is what completes the entry: the box loses it, editingFinished comes with
    // hasFocus() false, and SaiFone opens the customer's order.
    connect(edtFone, &QLineEdit::returnPressed, this, [this] { tela_.tabDelivery.Produto->setFocus(); });
    connect(edtFone, &QLineEdit::editingFinished, this, [this] {
        if (edtFone->hasFocus()) return; // Enter alone does not leave the box
        try {
            SaiFone();
        } catch (const Exception& e) {
            ui::ShowError(e.Message());
        }
    });
}

// ---- Tickets ----

void TPaginasMesas::imprime(const QString& porta, const QStringList& linhas, const QString& arquivo,
                            bool lanca) {
    // The port is set before Ativo() is asked, so the answer is about the printer this ticket goes
    // to. An empty port is passed for the single item and the delivery ticket.
    core::TDMImpressao* impressao = core::DMImpressao;
    if (impressao) impressao->ConfiguraImpressora(porta);
    QFile f(os::ProgramFolder() + "/" + arquivo);
    // The text copy is written whether or not a printer is active, and each ticket replaces the
    // one before. A file that cannot be opened does not stop the printing.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&f);
        for (const QString& l : linhas)
            out << l << "\r\n";
    }
    if (impressao && impressao->VIZePosPrinter1.Ativo()) {
        impressao->ImprimeLogo();
        impressao->ImprimeTexto(linhas);
        return;
    }
    // With lanca the failure reaches the caller and ends its loop of tickets; without it the user
    // gets a warning and the call returns normally.
    if (lanca) throw Exception(core::MensagemImpressora());
    ui::MessageBox(core::MensagemImpressora(), QStringLiteral("Impressão"), ui::TMsgButtons::mbOK,
                   ui::TMsgIcon::mtWarning);
}

// The item is matched by its Item number, not by its place in the list. When no line has that
// number, nothing is printed.
void TPaginasMesas::ImprimeItemMesa(int item) {
    TTicketMesa t = TServicoDelivery(contexto_.Sessao()).TicketMesa(tela_.venda_);
    t.Agora = Relogio->Agora();
    for (const TItemTicket& i : t.Itens)
        if (i.Item == item) {
            imprime(QString(), LinhasItemMesa(t, i), QStringLiteral("Restaurante.txt"), false);
            return;
        }
}

void TPaginasMesas::ImprimePedidoMesa() {
    const TServicoDelivery s(contexto_.Sessao());
    TTicketMesa t = s.TicketMesa(tela_.venda_);
    t.Agora = Relogio->Agora();
    // An order ticket that fails stops the ones still to come.
    for (const TTicketImpressao& x : TicketsPedidoMesa(t, s.CaminhoBar(), s.CaminhoCozinha()))
        imprime(x.Porta, x.Linhas, QStringLiteral("Restaurante.txt"), true);
}

void TPaginasMesas::ImprimePedidoDelivery() {
    TServicoDelivery s(contexto_.Sessao());
    // The notes are stored before the ticket is read, so text still only in the box is already in
    // the sale by then.
    if (tela_.venda_ > 0) s.GravaObservacoes(tela_.venda_, memoObservacoes->toPlainText());
    TTicketDelivery t = s.TicketDelivery(tela_.venda_);
    t.Agora = Relogio->Agora();
    imprime(QString(), LinhasPedidoDelivery(t), QStringLiteral("delivery.txt"), false);
}

void TPaginasMesas::comandoImprime(bool pedido) {
    // isHidden() looks at the button's own state, so hiding it also turns off this command when it
    // comes from elsewhere. No question is asked without a sale and at least one item.
    if (tela_.cxButton12->isHidden() || tela_.venda_ <= 0 || tela_.qtdItens() == 0) return;
    if (!ui::AskYesNo(pedido ? QStringLiteral("Deseja Imprimir Pedido?")
                             : QStringLiteral("Deseja Imprimir Item"),
                      QStringLiteral(" Confirmação ")))
        return;
    if (!pedido) {
        if (tela_.qtdItens() > 0) ImprimeItemMesa(tela_.itemAtual());
        return;
    }
    // Only the whole order depends on the page's mode; in any mode but these two, nothing is
    // printed after the question.
    const QString modo = tela_.Pagina().Modo;
    if (modo == "RESTAURANTE")
        ImprimePedidoMesa();
    else if (modo == "DELIVERY")
        ImprimePedidoDelivery();
}

// ---- Delivery ----

QString TPaginasMesas::Fone() const {
    // With a mask, text() keeps the space and the hyphen even when no digit is typed, so the other
    // methods test for an empty phone on this result, not on the box.
    return RemoveMascara(edtFone->text());
}

void TPaginasMesas::PesquisaFone() {
    // The query runs before the grid is emptied, so a search that throws leaves the earlier rows
    // in place.
    const QList<TClienteFone> r = TServicoDelivery(contexto_.Sessao()).PesquisaFone(Fone());
    DBGridClie->setRowCount(0);
    for (const TClienteFone& c : r) {
        const int i = DBGridClie->rowCount();
        DBGridClie->insertRow(i);
        const QStringList valores{QString::number(c.Codigo), c.Fantasia, c.Endereco, c.Numero, c.Celular};
        for (int col = 0; col < valores.size(); ++col) {
            auto* item = new QTableWidgetItem(valores[col]);
            item->setBackground(QColor(i % 2 == 0 ? "#E7ECF1" : "#F5F8FA"));
            // The customer code is kept as a number in column 0 only; SaiFone and ComandoCliente
            // read it from row 0.
            if (col == 0) item->setData(Qt::UserRole, c.Codigo);
            DBGridClie->setItem(i, col, item);
        }
    }
}

void TPaginasMesas::SaiFone() {
    TServicoDelivery s(contexto_.Sessao());
    // Must come first: AbrePedidoCliente may switch to another sale and refill the box, and the
    // notes of the current one would be lost. They are saved even if the phone is empty.
    if (tela_.venda_ > 0) s.GravaObservacoes(tela_.venda_, memoObservacoes->toPlainText());
    DBGridClie->hide();
    if (Fone().isEmpty()) return;
    PesquisaFone();
    if (DBGridClie->rowCount() > 0) {
        // The first match is taken without asking, even when several customers fit the digits.
        AbrePedidoCliente(DBGridClie->item(0, 0)->data(Qt::UserRole).toInt());
        return;
    }
    edtCliente->clear();
    pnEndereco->clear();
    // Code 0 stands for no existing customer; ComandoCliente passes the code of the one found.
    CadastroRapido(0);
}

// An open sale of the customer comes first, then the current sale if DefineCliente accepts the
// customer for it, and last a new sale. If customer 12 has open sale 40, 40 is loaded when its
// Tela is DELIVERY, otherwise 0.
void TPaginasMesas::AbrePedidoCliente(int cliente) {
    const TPedidoCliente p = TServicoDelivery(contexto_.Sessao()).PedidoAberto(cliente);
    if (p.Venda > 0) {
        // A sale of another mode is not shown on the delivery page.
        carrega(p.Tela == "DELIVERY" ? p.Venda : 0);
    } else if (tela_.venda_ > 0 &&
               TServicoDelivery(contexto_.Sessao()).DefineCliente(tela_.venda_, cliente)) {
        // the order begun for nobody yet is this customer's
        carrega(tela_.venda_);
    } else {
        TNovaVenda n;
        n.Tela = QStringLiteral("DELIVERY");
        n.Tipo = QStringLiteral("D");
        n.Cliente = cliente;
        n.Caixa = Dados->idCaixa;
        n.Lote = Dados->Lote;
        carrega(tela_.Servico().InsereVenda(n));
        edtFone->setFocus();
    }
    // Read after carrega, so the box follows the sale now current and is emptied when there is
    // none. Text left from another sale would later be saved into this one by SaiFone or
    // ImprimePedidoDelivery.
    memoObservacoes->setPlainText(
        tela_.venda_ > 0 ? TServicoDelivery(contexto_.Sessao()).Observacoes(tela_.venda_) : QString());
}

void TPaginasMesas::CadastroRapido(int codigo) {
    if (!TServicoDelivery::ValidaFone(Fone())) {
        if (tela_.tabDelivery.Painel->isEnabled()) edtFone->setFocus();
        ui::ShowError(QStringLiteral("Número de Telefone Inválido!"));
        return;
    }
    {
        // The inner block destroys the form before the customer query is reopened.
        TfrmCadPessoaRapido f(contexto_, codigo, &tela_);
        ui::ExecModal(f);
    }
    try {
        // Closing and opening makes the query read the customers again, with what the form
        // changed. If that fails it stays closed and the error is not shown.
        Dados->qryCliente.Close();
        Dados->qryCliente.Open();
    } catch (const Exception&) {
        Dados->qryCliente.Close();
    }
    // Back in the phone box, leaving it runs SaiFone again, which now can find the customer just
    // registered and open the order.
    edtFone->setFocus();
}

void TPaginasMesas::ComandoCliente() {
    if (Fone().isEmpty()) return;
    // Searches again so that row 0 belongs to the number now in the box; without a match the
    // command does nothing.
    PesquisaFone();
    if (DBGridClie->rowCount() > 0) CadastroRapido(DBGridClie->item(0, 0)->data(Qt::UserRole).toInt());
}

void TPaginasMesas::MostraCliente() {
    if (!paginaDelivery()) return;
    mostraEntregador();
    const TClienteVenda c = TServicoDelivery(contexto_.Sessao()).ClienteVenda(tela_.venda_);
    if (c.Padrao) {
        edtCliente->setText(QStringLiteral("CLIENTE NÃO FOI LOCALIZADO"));
        pnEndereco->clear();
        // The box is left alone while it has the focus, since clearing it would wipe the digits
        // being typed.
        if (!edtFone->hasFocus()) edtFone->clear();
        return;
    }
    edtCliente->setText(c.Razao + " | " + c.Celular);
    pnEndereco->setText(c.Endereco + "," + c.Numero + " | " + c.Bairro + " | " + c.Complemento);
}

} // namespace qelt::pos
