#pragma once
#include "reports/ConsultaRelatorio.h"

namespace qelt::reports {

// Every stock movement of the products: purchases, sales and their compositions, returns,
// adjustments, NF-e and service orders, with the cancellations, by code, date and kind.
class TServicoHistoricoProduto {
public:
    explicit TServicoHistoricoProduto(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Key "PRODUTO" (0: every product).
    void Abre(const TFiltroRelatorio& f, data::TQuery& q) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::reports
