#pragma once
#include "core/ContextoAplicacao.h"
#include <QString>

namespace qelt::devices {
class TVizeBalanca;
}

namespace qelt::pos {

// What both sale screens share with the terminal's devices.

// The sale's ticket on the given template, to the terminal's port (a ".pdf" port writes the
// file instead of printing).
void ImprimeTicketVenda(core::TContextoAplicacao& contexto, int venda, const QString& modelo);

// Sets the scale up from the terminal row and turns it on; a failure shows the scale message.
void ConfiguraBalancaTerminal(devices::TVizeBalanca& balanca);

// Why a weighed product is refused when no weight was read: the scale not active (where it is
// set) or its reading's fault, with the typed form that sells it anyway.
QString AvisoSemPeso(bool balancaAtiva, const QString& falha, const QString& produto);

} // namespace qelt::pos
