#pragma once
#include "core/Sessao.h"
#include "platform/data/Query.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace qelt::pos {

// The datasets the order printouts read, by the names their templates use.
struct TDadosPedido {
    explicit TDadosPedido(data::TConnection* banco);
    data::TQuery PV;         // frxDBPV, frxDBVendas: the sale with customer, seller and till names
    data::TQuery Itens;      // frxDBItens: items with produto, descricao_sl and unidade
    data::TQuery Cliente;    // frxDBCliente
    data::TQuery Empresa;    // frxDBEmpresa
    data::TQuery VendasFPG2; // frxDBPVFPG: the lines above zero with their form's description
    data::TQuery VendasFPG;  // frxDBVendasFPG: every line, in code order
    data::TQuery CR;         // frxDBCR: the sale's receivables
    data::TQuery CRTotal;    // frxDBCRTotal: the customer's open balance (VTOTAL)
    data::TQuery Troca;      // frxDBTroca: the sale's exchanges (opened for exchange sales)
    data::TQuery Quartos;    // frxDBQuartos: the sale's room (opened for hotel sales)
};

// The order printout a receipt printer gets, as the terminal and the sale choose it.
struct TModeloPedido {
    QString Nome;           // the template's name; empty: nothing is printed
    bool Visualiza = false; // a preview window instead of the printer
};

// Gives the NFC-e issue (dfe/nfce) the finish of a sale whose note was authorised or issued
// offline: the sale row finished with the note's number and its zero payment lines dropped.
// Called at start-up, and by a test that issues a note.
void RegistraFinalizacaoNFCe();

// The last steps of a paid sale: the sale row finished with its till movement, the
// fiscal-stock check, and the texts of the order printouts, tickets and credit receipt.
class TServicoFinalizaVenda {
public:
    // lote: the till batch drawn at the opening, written on the sale and its movement.
    TServicoFinalizaVenda(core::TSessao sessao, int lote);

    // Finishes the till's open sale without a fiscal document ("N"), then writes its till
    // movement; a sale no longer open (finished or cancelled by another terminal) raises
    // EVendaEncerrada and nothing is written.
    void FinalizaVenda(int venda, const QString& flag);
    // The sale after its note ("S", with the note's number in NECF): the till's open sale, or a
    // finished one the sales list issues a note for.
    void FinalizaVendaNFCe(int venda, const QString& flag, int necf);
    // Raises EVendaEncerrada unless the sale is still open: the till asks before it signs a note
    // for the sale, since a note once signed is kept.
    void ConfereVendaAberta(int venda);
    // Writes or rewrites the sale's one till movement when the sale row is finished.
    void LancaMovimentoCaixa(int venda);
    // The sale of a cancelled note: situation C, and its stock flag follows the stock the
    // caller gives back, so no later reversal gives it back again.
    static void MarcaVendaCancelada(data::TConnection& banco, int venda);

    // True when some item sells more than its product's fiscal stock.
    bool ChecaEstoqueFiscal(int venda) const;
    bool ExibeEstoqueFiscal() const;

    // "|FORM:0,00|FORM:0,00|" of the lines above zero.
    QString MontaResumoPagamentos(int venda) const;
    // The report variables "FPG" and "FFPG".
    QString VariavelFPG(int venda) const;
    QString VariavelFFPG(int venda) const;

    TModeloPedido ModeloPedidoBobina(int venda, bool entrega, bool hospedagem, int layout) const;
    static QString ModeloPedidoA4(bool entrega);
    void AbreDadosPedido(TDadosPedido& d, int venda, bool hospedagem) const;

    // "TICKET No. 0123" centred in the columns with asterisks, or cut to them.
    static QString CentralizaTicket(const QString& texto, int colunas);
    // One text per ticket to print: an item of 3 units gives three identical ones.
    QList<QStringList> Tickets(int venda, int colunas, const QDateTime& agora) const;
    // The customer-credit receipt; empty when the sale took nothing from the credit.
    QStringList ComprovanteCredito(int venda, const QDateTime& agora) const;

private:
    void finaliza(int venda, const QString& sql, const QVariantMap& params, bool soAberta);
    void baixaEstoque(int venda);
    int loteDaVenda(int venda) const;
    core::TSessao sessao_;
    int lote_;
};

} // namespace qelt::pos
