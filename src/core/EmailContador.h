#pragma once
#include "core/Sessao.h"

#include <QString>
#include <functional>

namespace qelt::core {

// The accountant's e-mail the settings screen edits lives in the accountant register, whose
// owner gives its writer at start-up.
using TGravaEmailContador = std::function<void(const TSessao&, const QString&)>;

// Installs the writer (empty removes it); returns the previous one.
TGravaEmailContador RegistraGravaEmailContador(TGravaEmailContador gravador);
// Writes the e-mail through the registered writer; raises when none was given.
void GravaEmailContador(const TSessao& sessao, const QString& email);

} // namespace qelt::core
