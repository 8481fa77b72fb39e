/*
 * Encrypts and decrypts byte arrays with AES-256-GCM through OpenSSL's EVP calls. SelaAesGcm lays
 * nonce, cipher text and tag in one buffer, and AbreAesGcm takes the same layout apart by the same
 * constants, so the two must change together. They share no state, and both answer a failed step
 * with nullopt.
 */
#include "fiscal/core/certificados/SeloAesGcm.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace qelt::fiscal {

namespace {
constexpr int kChave = 32, kNonce = 12, kTag = 16;
using TCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
const unsigned char* U(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}
// data() detaches a shared array first, so writes through this pointer reach this array alone.
unsigned char* U(QByteArray& b) {
    return reinterpret_cast<unsigned char*>(b.data());
}
} // namespace

std::optional<QByteArray> SelaAesGcm(const QByteArray& plano, const QByteArray& chave) {
    if (chave.size() != kChave) return std::nullopt;
    // GCM keeps the length of the text: 100 bytes become 12 + 100 + 16 = 128, and an empty text
    // becomes 28.
    QByteArray saida(kNonce + plano.size() + kTag, '\0');
    unsigned char* nonce = U(saida);
    unsigned char* cifrado = nonce + kNonce;
    TCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    // The chain stops at the first failing call. The nonce length must be set before the nonce is
    // given, and the tag exists only after EVP_EncryptFinal_ex.
    const bool ok =
        ctx && RAND_bytes(nonce, kNonce) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, U(chave), nonce) == 1 &&
        EVP_EncryptUpdate(ctx.get(), cifrado, &n, U(plano), static_cast<int>(plano.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), cifrado + n, &n) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTag, cifrado + plano.size()) == 1;
    if (!ok) return std::nullopt;
    return saida;
}

std::optional<QByteArray> AbreAesGcm(const QByteArray& selado, const QByteArray& chave) {
    // 28 bytes is the sealed form of an empty text; the test also keeps tamanho from going
    // negative.
    if (chave.size() != kChave || selado.size() < kNonce + kTag) return std::nullopt;
    const int tamanho = static_cast<int>(selado.size()) - kNonce - kTag;
    QByteArray plano(tamanho, '\0');
    QByteArray tag = selado.right(kTag);
    TCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    // EVP_DecryptUpdate fills plano before anything is authenticated. The tag is compared in
    // EVP_DecryptFinal_ex, so plano must not be returned or used before that call succeeds.
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
                    EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, U(chave), U(selado)) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), U(plano), &n, U(selado) + kNonce, tamanho) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTag, tag.data()) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), U(plano) + n, &n) == 1;
    if (!ok) return std::nullopt;
    return plano;
}

} // namespace qelt::fiscal
