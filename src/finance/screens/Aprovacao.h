#pragma once
#include "core/ContextoAplicacao.h"
class QWidget;

namespace qelt::finance {

// The approval of a privileged command: true at once for a supervisor, otherwise when a
// supervisor gives the password in TFrmSupervisor. A refusal says nothing.
bool Aprovado(core::TContextoAplicacao& contexto, QWidget* dono, bool pedir = true);

} // namespace qelt::finance
