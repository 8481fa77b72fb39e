#pragma once
#include "core/Sessao.h"

namespace qelt::core {

// The session of the signed-in user, read from the application context: what screens hand
// to services.
TSessao SessaoAtual();

} // namespace qelt::core
