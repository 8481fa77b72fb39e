#pragma once
#include "core/Sessao.h"
#include "pos/mesas/TicketsMesa.h"

#include <QList>
#include <QString>

namespace qelt::pos {

// A person found by the digits of a mobile number.
struct TClienteFone {
    int Codigo = 0;
    QString Fantasia, Endereco, Numero, Bairro, Municipio, Uf, Cep, Complemento, Celular;
};

// The sale's customer as the delivery page and the delivery order show it.
struct TClienteVenda {
    int Codigo = 0;
    bool Padrao = true; // the walk-in customer of the sale parameters
    QString Razao, Celular, Endereco, Numero, Bairro, Complemento;
};

// The sale's delivery person; Codigo 0: none.
struct TEntregadorVenda {
    int Codigo = 0;
    QString Nome;
};

// An open sale found for a customer, whatever its mode.
struct TPedidoCliente {
    int Venda = 0;
    QString Tela;
};

// The delivery counter's reads: customers by phone, their open sale, the customer lines,
// and what the table and delivery tickets print of a sale.
class TServicoDelivery {
public:
    explicit TServicoDelivery(core::TSessao sessao);

    // Every person whose stored mobile number contains the digits, by nickname.
    QList<TClienteFone> PesquisaFone(const QString& digitos) const;
    // The customer's open sale of any terminal or mode (the lowest code); Venda 0: none.
    TPedidoCliente PedidoAberto(int cliente) const;
    // The quick register opens only for a number of exactly 9 digits.
    static bool ValidaFone(const QString& digitos) { return digitos.size() == 9; }

    TClienteVenda ClienteVenda(int venda) const;
    // Items of the sale in item order, with the product's description and food kind.
    QList<TItemTicket> ItensTicket(int venda) const;
    // The table tickets' header: company name, the sale's table and code, the columns.
    TTicketMesa TicketMesa(int venda) const;
    TTicketDelivery TicketDelivery(int venda) const;
    // The terminal's bar and kitchen ports.
    QString CaminhoBar() const;
    QString CaminhoCozinha() const;
    // The order notes of a delivery sale.
    QString Observacoes(int venda) const;
    void GravaObservacoes(int venda, const QString& texto);
    TEntregadorVenda Entregador(int venda) const;
    // Code 0 leaves the sale without a delivery person.
    void GravaEntregador(int venda, int entregador);

private:
    core::TSessao sessao_;
};

} // namespace qelt::pos
