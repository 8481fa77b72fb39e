#pragma once
#include "core/Sessao.h"
#include "purchases/PlanoParcelas.h"
#include "purchases/Registro.h"

#include <optional>

namespace qelt::data {
class TDataSet;
}

namespace qelt::purchases {

// What the payables step of a finish needs.
enum class TPassoFinanceiro {
    Nenhum,     // "Gerar Financeiro" off or nothing to pay: finishes at once
    Duplicatas, // the invoice's duplicates are the payables already: untouched
    Dialogo     // the instalment dialog makes a plan
};

// The finish of a purchase as one unit: ST refresh, product prices, payables and down
// payment, status "F", stock and grid stock are written together or not at all.
class TServicoFinalizaCompra {
public:
    explicit TServicoFinalizaCompra(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The refusals before anything is asked (items, invoice number, supplier).
    void Valida(const TRegistro& compra, const QString& nota) const;
    TPassoFinanceiro PassoFinanceiro(const TRegistro& compra, bool gerarFinanceiro) const;
    // Writes everything; `plano` is required for the dialog step; on the duplicates step a plan
    // given replaces the invoice's duplicates; with nothing to pay it is ignored.
    void Finaliza(int compra, bool gerarFinanceiro, const std::optional<TPlanoParcelas>& plano);
    // The products' cost, margin and sale price from the items (a product whose price cannot
    // be derived keeps its own); the finish runs it inside its unit.
    // With "Ajusta Preço de Venda" (AJUSTA_PV not "N") the sale price follows the items; without it
    // only the cost changes. The products' last supplier becomes the purchase's.
    void AjustaPrecos(int compra);
    // The sale price an item gives its product (PR_VENDA, PR_VENDA_ANTERIOR, PR_SUGESTAO and the
    // product's own PRECO_PRODUTO read).
    static double PrecoVendaItem(const TRegistro& item, bool ajustaVenda);
    // One label row per item into the label list (CODIGO, CODBARRA, DESCRICAO, PR_VENDA, ...).
    void Etiquetas(int compra, data::TDataSet& cdsProduto) const;

private:
    void gravaPlano(const TRegistro& compra, const TPlanoParcelas& plano);
    core::TSessao sessao_;
};

} // namespace qelt::purchases
