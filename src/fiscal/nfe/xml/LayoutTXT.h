#pragma once
#include <QString>

namespace qelt::fiscal::nfe {

// The TXT layout of a note layout version ("1.10", "2.00", "3.10", "4.00"): its lines upper
// case, each ended by LF CR. Any other version text gives an empty text.
QString ObterLayoutTXT(const QString& versao);

} // namespace qelt::fiscal::nfe
