#pragma once
#include "core/Sessao.h"

namespace qelt::core {

// The session of the signed-in user, read from the shared data module's run state: what
// screens hand to services.
TSessao SessaoAtual();

} // namespace qelt::core
