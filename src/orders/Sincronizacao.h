#pragma once
#include "core/Sessao.h"
#include "orders/ConexaoApp.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace qelt::orders {

// The registers the sales app needs, pushed from the signed-in company: each step edits the
// remote row of the same key or inserts one, and never deletes. Returns the rows posted.
class TServicoSincronizar {
public:
    TServicoSincronizar(core::TSessao sessao, TConexaoApp& app) : sessao_(std::move(sessao)), app_(app) {}

    // Active customers, matched remotely by the bare document ("0000000000" for a null mobile).
    int Clientes();
    // Cities not yet there; a city already pushed keeps its remote form.
    int Cidades();
    // Active products with prices and stock.
    int Produtos();
    // Active sellers.
    int Vendedores();

private:
    core::TSessao sessao_;
    TConexaoApp& app_;
};

// The orders taken in the app brought in as quotes of the signed-in company, with the
// customers registered there.
class TServicoPedidoWeb {
public:
    TServicoPedidoWeb(core::TSessao sessao, TConexaoApp& app) : sessao_(std::move(sessao)), app_(app) {}

    // A document as the back office stores it, from its digits: 11 make a CPF
    // (000.000.000-00), any other count a CNPJ (00.000.000/0000-00); blank gives 14 zeros.
    static QString FormataCNPJCPF(const QString& documento);

    // The open orders ("A") with their customer's razao, cnpj and tipo, by date.
    QList<QVariantMap> PedidosAbertos() const;
    // Customers of the app not yet brought in; one that fails is skipped. Returns those
    // brought in.
    int ImportaClientes();
    // Each open order into its quote (the same one when it was downloaded before), written
    // in one local unit of work before the order is marked "B"; stops at the first failure.
    // An order whose total disagrees with its items, with a quantity not above zero or a
    // product that does not exist here stays open in the app and is listed in
    // PedidosRecusados().
    int ImportaPedidos();
    // The orders the last ImportaPedidos left in the app, each with its reason.
    const QStringList& PedidosRecusados() const { return recusados_; }

private:
    QString MotivoRecusa(const QVariantMap& pedido, const std::vector<QVariantMap>& itens) const;

    core::TSessao sessao_;
    TConexaoApp& app_;
    QStringList recusados_;
};

} // namespace qelt::orders
