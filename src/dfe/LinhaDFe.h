#pragma once
#include "platform/data/Registro.h"

namespace qelt::dfe {

// One row of a fiscal-document table by column name, as read or as just written.
using TLinhaDFe = data::TRegistro;

} // namespace qelt::dfe
