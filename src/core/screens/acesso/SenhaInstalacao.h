#pragma once
#include "core/ContextoAplicacao.h"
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
// For a password a new installation leaves unset until its first use (the technical settings,
// the imports): a supervisor defines it there, typed twice, and its hash is written to
// Instalacao.ini and into the context's installation settings; anyone else is told who can. A
// set one is asked as above.
bool PedeOuDefineSenhaInstalacao(TContextoAplicacao& contexto, TSenhaInstalacao qual);
// "senha de importação", ... as the prompts name them.
QString NomeSenhaInstalacao(TSenhaInstalacao qual);

} // namespace qelt::core
