#pragma once
// libcurl's functions, looked up when the first transfer starts rather than linked: the library
// brings some twenty others with it that a start which never goes on the network would load.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace qelt::net {

struct TCurl {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    curl_mime* (*mime_init)(CURL*);
    curl_mimepart* (*mime_addpart)(curl_mime*);
    CURLcode (*mime_name)(curl_mimepart*, const char*);
    CURLcode (*mime_filename)(curl_mimepart*, const char*);
    CURLcode (*mime_type)(curl_mimepart*, const char*);
    CURLcode (*mime_data)(curl_mimepart*, const char*, size_t);
    void (*mime_free)(curl_mime*);
};

// Loaded once, curl_global_init done; throws Exception when the library cannot be loaded.
const TCurl& Curl();

} // namespace qelt::net
