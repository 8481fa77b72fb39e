#pragma once
#include "core/ContextoAplicacao.h"

namespace qelt::pos {

// Gives the sale engine's finance posting the instalment and deposit-account dialogs,
// opened through the modal-dialog layer; the 2.0 screen (novo) also asks the instalment
// count of a credit card.
void InstalaDialogosLancamento(core::TContextoAplicacao& contexto, bool novo = false);

} // namespace qelt::pos
