#pragma once
#include "fiscal/core/xml/Gerador.h"

#include <QString>

namespace qelt::fiscal {

// The protocol of one document in a receipt answer, as the answer writes it: the first
// prot<modelo> group ("CTe", "NFe") that carries a protocol number, where `nProt` takes the
// number of each group whose ch<modelo> is `chave`. Each group walked without a number adds
// an XR01 alert to `gerador`; the group found drops the alerts. None, empty.
QString ProtocoloDoReciboDFe(TGerador& gerador, const QString& resposta, const QString& modelo,
                             const QString& chave, QString& nProt);

} // namespace qelt::fiscal
