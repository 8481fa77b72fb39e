#pragma once
#include "core/Sessao.h"

// What other areas change on a quote.
namespace qelt::orders {

// The quote taken into a sale: situation "F". Joins the caller's transaction.
void MarcaOrcamentoImportado(const core::TSessao& sessao, int orcamento);

// Gives the importing areas (the sale's import, the NF-e's) the marks of quotes and service
// orders (core/MarcasImportacao).
void RegistraMarcasImportacao();

} // namespace qelt::orders
