#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QString>
#include <QVariant>

namespace qelt::data {
class TQuery;
}

namespace qelt::pos {

// A pre-sale or quote ticket is never shorter than this many item lines.
constexpr int kLinhasMinimasTicket = 14;

// How the warning of an NFC-e already issued is judged: cancel and freeze warn for any
// live NFC-e, a removal not for one issued offline.
enum class TModoAvisoNfce { CancelaVenda, ExcluirItem };

// A payment refused before the closing screen opens; nothing was written.
class EPagamentoRecusado : public Exception {
public:
    using Exception::Exception;
};

// What ends a sale on the sale screen.
enum class TDestinoVenda {
    Cancelada, // "C"
    Congelada, // "A"
    PreVenda,  // "A", the ticket prints
    Orcamento, // "O", the quote prints
};

// The sale screen asked to end a sale whose NFC-e stands (its fiscal cancellation comes first);
// nothing was written.
class EVendaComNfce : public Exception {
public:
    using Exception::Exception;
};

struct TPagamentoVenda {
    int Venda = 0;
    bool Delivery = false; // a delivery sale needs a customer of its own
};

struct TRemocaoItem {
    int Item = 0;     // VENDAS_DETALHE.CODIGO
    QString Operador; // the name of who removes it, for the log
};

// The commands of the sale screen that change a sale: each is one transaction, so money
// records, situation, stock, exchange rows and the table or room change together or not
// at all.
class TServicoComandosVenda {
public:
    explicit TServicoComandosVenda(core::TSessao sessao);

    // The line warning of an NFC-e already issued for the sale; empty when there is none.
    QString AvisoNfce(int venda, TModoAvisoNfce modo) const;

    // Removes an item with its log row; the log row stays only when the item went.
    void RemoveItem(const TRemocaoItem& r);

    // Whether a discount percent needs the second approval (a maximum of 0 is no limit).
    static bool DescontoAcimaDoMaximo(double percentual, double maximo);
    // Writes an item discount; false when nothing was written (0 or less, or the unit price).
    // A discount above the item's value (price times quantity) is refused, nothing written, and
    // so is one on a sale no longer open or of another user (unless a supervisor gives it).
    bool DescontoItem(int item, double percentual, double valor);

    // Cancel, freeze, pre-sale and simple quote. `mesa` is the table or room freed (null: none).
    // Items of service orders ("OS" = "S") keep their stock. Another user's sale needs a supervisor;
    // a finished sale or one with an issued NFC-e is refused (EVendaEncerrada, EVendaComNfce), and
    // only an open sale is frozen or kept as a pre-sale or quote. A cancelled sale's NFC-e that the
    // authority never took leaves its number to void: returns that number (0 when none).
    int EncerraVenda(int venda, TDestinoVenda destino, const QVariant& mesa = {});
    static QString MensagemSemEntregador();
    // What the operator is told of that number.
    static QString MensagemNumeroAInutilizar(int numero);
    // A frozen sale brought back: its stock taken again and the sale dated today.
    void RetomaVenda(int venda);

    // The exchange row the exchange dialog works on; returns its key.
    int NovaTroca(int venda, int lote, int operador);

    // The seller of the sale (0 when the lookup was left without a choice).
    void DefineVendedor(int venda, int vendedor);
    // Re-prices the items for price table 1 (PR_VENDA) or 2 (PR_VENDA_PRAZO); products of
    // variable price keep theirs, and any other table leaves every price as it is.
    // Returns the rows written.
    int RepreciaTabela(int venda, int tabela);

    // The payment's checks (a delivery has its own customer and its deliverer), then the
    // customer's name on a sale without one; raises EPagamentoRecusado with nothing written.
    void PreparaPagamento(const TPagamentoVenda& p);
    // Before a closing screen opens: the till batch on a sale without one, payment lines
    // not paid through TEF back to 0, and seller 1 on a sale without one (open till only).
    // A batch closed on another terminal raises ECaixaFechado with nothing written.
    void PreparaFechamento(int venda, int lote, bool caixaAberto);

    // The till closed after the summary's finalization: the open sale's money records
    // and cash moves go, and the till row is freed, in one transaction.
    void FechaCaixa(int caixa, int vendaAberta);

    // The datasets of the pre-sale and quote tickets: the sale with its seller's name, its
    // items (blank rows after them up to kLinhasMinimasTicket, so a short ticket keeps its
    // length) and its customer.
    void AbreTicketVenda(int venda, data::TQuery& cabecalho, data::TQuery& itens,
                         data::TQuery& cliente) const;

private:
    void exigeVendaDoUsuario(int venda) const;
    void exigeSemNfce(int venda) const;
    void moveEstoque(int venda, const QString& tipo);
    core::TSessao sessao_;
};

} // namespace qelt::pos
