#include "platform/net/Curl.h"

#include "platform/net/OpenSSLProviders.h"
#include "platform/os/BibliotecaTardia.h"

namespace qelt::net {

namespace {

struct TCurlCarregada {
    os::TBibliotecaTardia biblioteca{QStringLiteral("curl"), QELT_CURL_VERSAO};
    TCurl f{};
    TCurlCarregada() {
        biblioteca.Resolve(f.global_init, "curl_global_init");
        biblioteca.Resolve(f.easy_init, "curl_easy_init");
        biblioteca.Resolve(f.easy_setopt, "curl_easy_setopt");
        biblioteca.Resolve(f.easy_perform, "curl_easy_perform");
        biblioteca.Resolve(f.easy_getinfo, "curl_easy_getinfo");
        biblioteca.Resolve(f.easy_cleanup, "curl_easy_cleanup");
        biblioteca.Resolve(f.easy_strerror, "curl_easy_strerror");
        biblioteca.Resolve(f.slist_append, "curl_slist_append");
        biblioteca.Resolve(f.slist_free_all, "curl_slist_free_all");
        biblioteca.Resolve(f.mime_init, "curl_mime_init");
        biblioteca.Resolve(f.mime_addpart, "curl_mime_addpart");
        biblioteca.Resolve(f.mime_name, "curl_mime_name");
        biblioteca.Resolve(f.mime_filename, "curl_mime_filename");
        biblioteca.Resolve(f.mime_type, "curl_mime_type");
        biblioteca.Resolve(f.mime_data, "curl_mime_data");
        biblioteca.Resolve(f.mime_free, "curl_mime_free");
        // curl's TLS is the process's OpenSSL: its providers first
        EnsureOpenSSLProviders();
        f.global_init(CURL_GLOBAL_DEFAULT);
    }
};

} // namespace

const TCurl& Curl() {
    static const TCurlCarregada carregada; // thread-safe, once; a failed load is tried again next time
    return carregada.f;
}

} // namespace qelt::net
