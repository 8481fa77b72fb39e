#pragma once

namespace qelt::net {

// Loads OpenSSL's default and legacy providers into the default library context, once
// per process, so PKCS#12 files protected with the older RC2 and 3DES ciphers still
// open. True when both providers are available.
bool EnsureOpenSSLProviders();

} // namespace qelt::net
