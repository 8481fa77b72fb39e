#pragma once
#include <QByteArray>
#include <optional>

namespace qelt::fiscal {

// The program's one authenticated cipher for stored secrets: AES-256-GCM (OpenSSL) under a
// 32-byte key, a fresh 12-byte nonce each time; the sealed form is nonce | cipher text | tag.
// Empty: the key is not 32 bytes or the library failed.
std::optional<QByteArray> SelaAesGcm(const QByteArray& plano, const QByteArray& chave);
// Empty: another key, an altered or truncated value.
std::optional<QByteArray> AbreAesGcm(const QByteArray& selado, const QByteArray& chave);

} // namespace qelt::fiscal
