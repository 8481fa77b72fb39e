// The tables' navigation group, the page totals, the rooms' notes column and the delivery
// person of the delivery page.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "pos/mesas/ServicoDelivery.h"
#include "pos/mesas/screens/PaginasMesas.h"
#include "pos/venda/screens/FrmConsultasVenda.h"
#include "pos/venda/screens/FrmPDV.h"

#include <QBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QVBoxLayout>

namespace qelt::pos {

using core::Dados;

// Builds one row of five buttons and leaves it hidden; MostraGrupoMesas later picks which of them
// the sale mode shows.
void TPaginasMesas::montaGrupoMesas() {
    grupoMesas = new QWidget(&tela_);
    grupoMesas->setObjectName("Mesas");
    // a row of the screen's own layout, above the status bar: floating at the window's corner
    // it lay over the pages' labels
    auto* l = new QHBoxLayout(grupoMesas);
    l->setContentsMargins(0, 0, 0, 0);
    // With three entries in the layout the row goes in at index 2, just before the last one. qMax
    // keeps the index at 0 for an empty layout, where count() - 1 would be -1.
    if (auto* raiz = qobject_cast<QBoxLayout*>(tela_.layout()))
        raiz->insertWidget(qMax(0, raiz->count() - 1), grupoMesas);
    const auto item = [&](const char* nome, const QString& texto, Qt::Key tecla) {
        auto* b = new QPushButton(texto, grupoMesas);
        b->setObjectName(QLatin1String(nome));
        // A click leaves the keyboard focus where it was, so typing goes on in the same field.
        b->setFocusPolicy(Qt::NoFocus);
        l->addWidget(b);
        // The item runs what its shortcut runs, under the same conditions.
        connect(b, &QPushButton::clicked, this, [this, tecla] {
            try {
                // EstadoTeclas is read at the moment of the click, so the conditions are the
                // current ones and not those of the time the button was built. The catch keeps a
                // refused command from throwing out of the slot into Qt's event loop.
                tela_.Executa(ComandoDaTecla(tecla, Qt::ControlModifier, tela_.EstadoTeclas()));
            } catch (const Exception& e) {
                ui::ShowError(e.Message());
            }
        });
        return b;
    };
    navAbrirMesa = item("AbrirMesa", QStringLiteral("Abrir Mesa - Ctrl + N"), Qt::Key_N);
    navAtualizarMesa = item("AtualizarMesa", QStringLiteral("Atualizar Mesa - Ctrl + M"), Qt::Key_M);
    navTransferirMesa = item("TransferirMesa", QStringLiteral("Transferir Mesa - Ctrl + B"), Qt::Key_B);
    navImprimirItem = item("ImprimirItem", QStringLiteral("Imprimir Item - Ctrl + E"), Qt::Key_E);
    navImprimirPedido = item("ImprimirPedido", QStringLiteral("Imprimir Pedido - Ctrl + S"), Qt::Key_S);
    grupoMesas->hide();
}

// RESTAURANTE and HOSPEDAGEM show all five buttons, DELIVERY just the two print buttons, and
// another mode hides the whole row.
void TPaginasMesas::MostraGrupoMesas() {
    const QString modo = Dados->FTIpoPDV;
    const bool mesas = modo == "RESTAURANTE" || modo == "HOSPEDAGEM";
    const bool delivery = modo == "DELIVERY";
    grupoMesas->setVisible(mesas || delivery);
    for (QPushButton* b : {navAbrirMesa, navAtualizarMesa, navTransferirMesa})
        b->setVisible(mesas);
    for (QPushButton* b : {navImprimirItem, navImprimirPedido})
        b->setVisible(mesas || delivery);
}

void TPaginasMesas::montaTotais() {
    const struct {
        TPaginaVenda* pagina;
        const char* nome;
    } paginas[] = {{&tela_.tabRestaurante, "lblGeral"},
                   {&tela_.TabHospedagem, "lblGeralH"},
                   {&tela_.tabDelivery, "lblGeralD"}};
    for (const auto& p : paginas) {
        p.pagina->TotalVenda->setObjectName(QLatin1String(p.nome));
        // Only labels beside the total are looked at, and the text must match with its trailing
        // space. A changed label no longer matches, so a second run would alter nothing.
        for (QLabel* l :
             p.pagina->TotalVenda->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->text() == QLatin1String("Total ")) l->setText(QStringLiteral("TOTAL GERAL R$"));
    }
}

// The customer is refreshed on whichever page is open; the notes column is filled on the rooms
// page only.
void TPaginasMesas::AposItens() {
    MostraCliente();
    if (!paginaQuartos()) return;
    QTableWidget* g = tela_.TabHospedagem.Itens;
    QHash<int, QString> notas;
    // Notes are keyed by item number, the same number that column 0 keeps under Qt::UserRole. Rows
    // are therefore matched by key and not by position. Without an open sale the hash stays empty
    // and the column is blanked.
    if (tela_.venda_ > 0)
        for (const TItemTicket& i : TServicoDelivery(contexto_.Sessao()).ItensTicket(tela_.venda_))
            notas.insert(i.Item, i.Observacao);
    for (int r = 0; r < g->rowCount(); ++r) {
        const QTableWidgetItem* codigo = g->item(r, 0);
        // setItem takes ownership of the new cell and deletes the one it replaces, so repeated
        // refreshes do not pile up cells.
        g->setItem(
            r, 7, new QTableWidgetItem(codigo ? notas.value(codigo->data(Qt::UserRole).toInt()) : QString()));
    }
}

void TPaginasMesas::mostraEntregador() {
    // Without a sale the default record stands in for the query, and the button is disabled along
    // with it.
    const TEntregadorVenda e =
        tela_.venda_ > 0 ? TServicoDelivery(contexto_.Sessao()).Entregador(tela_.venda_) : TEntregadorVenda{};
    lblEntregador->setText(e.Nome);
    btnEntregador->setEnabled(tela_.venda_ > 0);
}

void TPaginasMesas::EscolheEntregador() {
    if (tela_.venda_ <= 0) return;
    TServicoDelivery s(contexto_.Sessao());
    const TEntregadorVenda atual = s.Entregador(tela_.venda_);
    int escolhido = atual.Codigo;
    {
        // The dialog starts from the stored person and hands its choice back in idEntregador. The
        // block ends its life before the write below.
        TFrmConsEntregador d(contexto_, &tela_);
        d.idEntregador = atual.Codigo;
        d.vNome = atual.Nome;
        ui::ExecModal(d);
        escolhido = d.idEntregador;
    }
    // The field decides, not the dialog's result: if the dialog leaves idEntregador alone, the
    // code it was given is written back.
    s.GravaEntregador(tela_.venda_, escolhido);
    mostraEntregador();
}

} // namespace qelt::pos
