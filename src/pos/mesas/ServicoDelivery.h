#pragma once
#include "core/Sessao.h"
#include "pos/mesas/TicketsMesa.h"

#include <QList>
#include <QRegularExpression>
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

    // Every person with a stored phone (mobile or other, as typed) whose digits contain the
    // digits given, by nickname.
    QList<TClienteFone> PesquisaFone(const QString& digitos) const;
    // The customer's open sale of any terminal or mode (the lowest code); Venda 0: none.
    TPedidoCliente PedidoAberto(int cliente) const;
    // The quick register opens for a mobile number with or without its area code (9 to 11
    // digits): the phone box holds 11 when full.
    static bool ValidaFone(const QString& digitos) {
        static const QRegularExpression fone(QStringLiteral("^[0-9]{9,11}$"));
        return fone.match(digitos).hasMatch();
    }

    TClienteVenda ClienteVenda(int venda) const;
    // The customer found by phone on an open sale still of the walk-in customer (its name too);
    // false when the sale is another's or not open, and nothing is written.
    bool DefineCliente(int venda, int cliente);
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
