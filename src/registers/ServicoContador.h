#pragma once
#include "core/Sessao.h"

#include <QString>

// What other areas change in the accountant register.
namespace qelt::registers {

// The e-mail of accountant 1, the settings screen's: the row is made for the company on
// the first e-mail; later ones change only the e-mail.
void GravaEmailContador(const core::TSessao& sessao, const QString& email);

} // namespace qelt::registers
