#pragma once
#include <QByteArray>
#include <memory>
#include <openssl/evp.h>

namespace qelt::net {

struct TLiberaChaveTls {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using TChavePrivadaTls = std::unique_ptr<EVP_PKEY, TLiberaChaveTls>;

// A private key given as PEM or DER bytes (unencrypted); null when unreadable.
TChavePrivadaTls LerChavePrivada(const QByteArray& dados);

} // namespace qelt::net
