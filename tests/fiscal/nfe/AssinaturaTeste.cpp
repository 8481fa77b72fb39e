/*
 * Fills, reads and changes the signature fields of a test note, using readable texts built from
 * the caller's suffix, so that two notes filled with different suffixes compare as different.
 */
#include "AssinaturaTeste.h"
#include "fiscal/core/certificados/Signature.h"

namespace qelt::fiscal::nfe::teste {

void PreencheAssinatura(TSignature& s, const QString& sufixo) {
    // Suffix "1" gives "#NFe1" here and "digest-1" below.
    s.URI = QStringLiteral("#NFe") + sufixo;
    s.DigestValue = QStringLiteral("digest-") + sufixo;
    s.SignatureValue = QStringLiteral("assinatura-") + sufixo;
    s.X509Certificate = QStringLiteral("certificado-") + sufixo;
}

QString DigestValue(const TSignature& s) {
    return s.DigestValue;
}

void MudaDigestValue(TSignature& s, const QString& valor) {
    s.DigestValue = valor;
}

} // namespace qelt::fiscal::nfe::teste
