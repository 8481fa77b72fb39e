#pragma once
#include "core/ContextoAplicacao.h"
#include "orders/OrdemServico.h"

namespace qelt::orders {

// Prints one order with a template of the Relatorio folder ("RelOS", "RelOSEntrada",
// "RelOSEntrega", "RelOS80", "RelOS_Roupas"): previewed, or exported to `pdf` when given.
// A missing template raises naming it.
void ImprimeOS(core::TContextoAplicacao& contexto, TTipoOrdem tipo, int ordem, const QString& modelo,
               const QString& pdf = QString());

} // namespace qelt::orders
