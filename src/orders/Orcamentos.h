#pragma once
#include "core/Sessao.h"

// What other areas change on a quote.
namespace qelt::orders {

// The quote taken into a sale: situation "F". Joins the caller's transaction.
void MarcaOrcamentoImportado(const core::TSessao& sessao, int orcamento);

} // namespace qelt::orders
