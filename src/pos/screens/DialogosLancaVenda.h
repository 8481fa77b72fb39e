#pragma once

namespace qelt::pos {

// Gives the sale engine's finance posting the instalment and deposit-account dialogs,
// opened through the modal-dialog layer; the 2.0 screen (novo) also asks the instalment
// count of a credit card.
void InstalaDialogosLancamento(bool novo = false);

} // namespace qelt::pos
