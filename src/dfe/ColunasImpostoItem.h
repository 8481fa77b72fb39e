#pragma once
#include "fiscal/nfe/modelo/Imposto.h"

#include <QVariantMap>

namespace qelt::dfe {

// The own-ICMS, PIS and COFINS columns every item table of a note holds, with the values the
// note's item carries: one map for the rows a signed note writes back and the rows an
// imported note becomes.
QVariantMap ColunasImpostoItem(const fiscal::nfe::TImposto& imp);

} // namespace qelt::dfe
