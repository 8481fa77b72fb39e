#pragma once
#include "platform/data/Connection.h"

#include <QString>

namespace qelt::fiscal::nfe {
class TNotasFiscais;
}

namespace qelt::dfe {

// A note's totals (from the first document) and item rows replaced by those of the loaded XML,
// on the caller's connection and inside the caller's transaction.
void RegravaLinhasNFCe(data::TConnection& banco, fiscal::nfe::TNotasFiscais& notas, int codigo,
                       const QString& xml);

} // namespace qelt::dfe
