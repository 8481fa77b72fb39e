#pragma once

namespace qelt::pos {

// Gives the sale engine's finance posting the instalment and deposit-account dialogs,
// opened through the modal-dialog layer. Idempotent.
void InstalaDialogosLancamento();

} // namespace qelt::pos
