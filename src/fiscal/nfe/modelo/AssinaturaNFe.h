#pragma once

// The note's signature model, reached through functions compiled apart from the code
// tables: the core's signature header and its code-table header cannot share one
// translation unit (both declare the field-type enumeration).
namespace qelt::fiscal {
class TSignature;
}

namespace qelt::fiscal::nfe {

struct TSignatureDeleter {
    void operator()(TSignature* s) const;
};

TSignature* NovaAssinatura();
void CopiaAssinatura(TSignature& destino, const TSignature& origem);
bool AssinaturasIguais(const TSignature& a, const TSignature& b);

} // namespace qelt::fiscal::nfe
