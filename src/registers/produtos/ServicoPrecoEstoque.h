#pragma once
#include "core/Sessao.h"

namespace qelt::registers {

// The purchase screens' direct updates of a product: new cost and sale price, and a
// quantity added to the stock on hand.
class TServicoPrecoEstoque {
public:
    explicit TServicoPrecoEstoque(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Joins the caller's transaction (or runs in one of its own) and raises on failure;
    // nothing of the row is stored then.
    void AjustaPreco(int produto, int compra, double preco, double margemc, double venda, double margem);
    // The purchase's supplier as the last supplier (ULTFORN) of every product it bought; joins the
    // caller's transaction.
    void UltimoFornecedorCompra(int compra);
    // Adds Qtd (negative subtracts) to a product that is not a service, in the caller's
    // transaction; the balance may go below zero, and a missing product is no error.
    void AtualizaEstoque(double Qtd, int idProduto);
    // The batch price grid's row: the purchase price, cost percentage and margin typed and
    // the cost and sale prices; false when the product does not exist. Joins the caller's
    // transaction.
    bool GravaPrecosLote(int produto, double prCusto, double percCusto, double prCusto2, double margem,
                         double prVenda);

private:
    core::TSessao sessao_;
};

} // namespace qelt::registers
