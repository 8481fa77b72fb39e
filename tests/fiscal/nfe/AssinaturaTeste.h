#pragma once
#include <QString>

// The signature fields of a test note, set and read where the core's signature header
// can be included on its own.
namespace qelt::fiscal {
class TSignature;
}

namespace qelt::fiscal::nfe::teste {

void PreencheAssinatura(TSignature& s, const QString& sufixo);
QString DigestValue(const TSignature& s);
void MudaDigestValue(TSignature& s, const QString& valor);

} // namespace qelt::fiscal::nfe::teste
