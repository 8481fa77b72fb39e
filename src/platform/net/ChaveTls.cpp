#include "platform/net/ChaveTls.h"

#include <openssl/err.h>
#include <openssl/pem.h>

namespace qelt::net {

TChavePrivadaTls LerChavePrivada(const QByteArray& dados) {
    BIO* bio = BIO_new_mem_buf(dados.constData(), static_cast<int>(dados.size()));
    EVP_PKEY* k = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!k) {
        const auto* p = reinterpret_cast<const unsigned char*>(dados.constData());
        k = d2i_AutoPrivateKey(nullptr, &p, static_cast<long>(dados.size()));
    }
    ERR_clear_error();
    return TChavePrivadaTls(k);
}

} // namespace qelt::net
