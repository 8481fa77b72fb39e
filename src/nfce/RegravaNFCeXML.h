#pragma once
#include "core/Sessao.h"

#include <QString>

namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::nfce {

// Rewrites a note's totals and item rows from an NFC-e XML (bare or processed), in one
// transaction: a failure leaves the rows as they were. A blank XML changes nothing.
void RegravaNFCeXML(core::TSessao sessao, fiscal::nfe::TVizeNFe& comp, int codigo, const QString& xml);

} // namespace qelt::nfce
