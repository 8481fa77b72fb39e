/*
 * Creates, copies, compares and destroys signatures where TSignature is a complete type, as delete
 * requires. The pointer from NovaAssinatura belongs to its caller; equality looks at four fields
 * only.
 */
#include "fiscal/nfe/modelo/AssinaturaNFe.h"
#include "fiscal/core/certificados/Signature.h"

namespace qelt::fiscal::nfe {

void TSignatureDeleter::operator()(TSignature* s) const {
    delete s;
}

TSignature* NovaAssinatura() {
    return new TSignature();
}

void CopiaAssinatura(TSignature& destino, const TSignature& origem) {
    destino.Assign(origem);
}

bool AssinaturasIguais(const TSignature& a, const TSignature& b) {
    return a.URI == b.URI && a.DigestValue == b.DigestValue && a.SignatureValue == b.SignatureValue &&
           a.X509Certificate == b.X509Certificate;
}

} // namespace qelt::fiscal::nfe
