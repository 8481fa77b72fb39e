#include "platform/net/OpenSSLProviders.h"

#include <mutex>
#include <openssl/provider.h>

namespace qelt::net {

bool EnsureOpenSSLProviders() {
    static std::once_flag uma;
    static bool carregados = false;
    std::call_once(uma, [] {
        // Loading any provider explicitly switches off the implicit default one.
        OSSL_PROVIDER* padrao = OSSL_PROVIDER_load(nullptr, "default");
        OSSL_PROVIDER* legado = OSSL_PROVIDER_load(nullptr, "legacy");
        carregados = padrao != nullptr && legado != nullptr;
    });
    return carregados;
}

} // namespace qelt::net
