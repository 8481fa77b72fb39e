#pragma once
#include "core/Sessao.h"
#include "platform/os/Relogio.h"

#include <QString>

namespace qelt::core {

// The installation's passwords, each counted apart from the users' wrong passwords.
enum class TSenhaInstalacao { Tecnica = 1, Manutencao, Atualizacao, Importacao };

// Asks for an installation password and checks it against its stored hash, with the same
// limit on wrong tries as the sign-in (per password and terminal). Tells the user when it is
// wrong or must wait; an unset password keeps the entry shut. The typed text is neither kept nor
// logged.
bool PedeSenhaInstalacao(const TSessao& sessao, TSenhaInstalacao qual, const QString& hash,
                         os::TRelogio& relogio = os::RelogioSistema());

} // namespace qelt::core
