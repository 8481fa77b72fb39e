#pragma once
#include "platform/data/Connection.h"

namespace qelt::pos {

// The one writer of a sale item's kit rows (VENDAS_COMPOSICAO), for every road that sells: one
// row per component of the item's product, its quantity the component's times the item's. A
// product that is not a kit (COMPOSICAO other than "S") gets none. The stock recount counts a
// kit's components through these rows, so no road may leave them out. Runs in the caller's
// transaction.
void GravaComposicaoItemVenda(data::TConnection& banco, int item, int produto, double qtd);

} // namespace qelt::pos
