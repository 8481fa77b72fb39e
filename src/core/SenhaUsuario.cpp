#include "core/SenhaUsuario.h"

#include "platform/Exception.h"

#include <QStringList>
#include <array>
#include <cstring>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace qelt::core {

namespace {
constexpr int kIteracoes = 310000;
constexpr int kTamSal = 16;
constexpr int kTamHash = 32;
const QString kPrefixo = QStringLiteral("PBKDF2");

// PBKDF2-HMAC-SHA256 for one 32-byte block: the same function and iterations as the
// library's PKCS5_PBKDF2_HMAC, a third of its time at the sign-in. The key's inner and outer
// states are computed once, and each iteration is the two block functions over a block laid
// out beforehand, with no copy of a digest context (which the library allocates each time).
// The low-level SHA-256 calls are marked deprecated; they are the library's own block
// function, processor-specific code included.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
QByteArray Deriva(const QString& senha, const QByteArray& sal, int iteracoes) {
    static_assert(kTamHash == SHA256_DIGEST_LENGTH);
    const QByteArray pw = senha.toUtf8();
    std::array<unsigned char, SHA256_CBLOCK> chave{};
    if (pw.size() > SHA256_CBLOCK)
        SHA256(reinterpret_cast<const unsigned char*>(pw.constData()), pw.size(), chave.data());
    else
        std::memcpy(chave.data(), pw.constData(), pw.size());
    SHA256_CTX interno, externo, c;
    std::array<unsigned char, SHA256_CBLOCK> bloco{};
    for (size_t i = 0; i < bloco.size(); ++i)
        bloco[i] = chave[i] ^ 0x36;
    SHA256_Init(&interno);
    SHA256_Update(&interno, bloco.data(), bloco.size());
    for (size_t i = 0; i < bloco.size(); ++i)
        bloco[i] = chave[i] ^ 0x5c;
    SHA256_Init(&externo);
    SHA256_Update(&externo, bloco.data(), bloco.size());
    OPENSSL_cleanse(chave.data(), chave.size());

    // U1 = HMAC(salt || INT(1))
    unsigned char u[kTamHash], t[kTamHash];
    const unsigned char um[4] = {0, 0, 0, 1};
    c = interno;
    SHA256_Update(&c, sal.constData(), sal.size());
    SHA256_Update(&c, um, sizeof um);
    SHA256_Final(t, &c);
    c = externo;
    SHA256_Update(&c, t, sizeof t);
    SHA256_Final(u, &c);
    QByteArray out(reinterpret_cast<const char*>(u), kTamHash);

    // Each further U is HMAC(previous U): a 32-byte message after the 64-byte key block, so
    // one padded block whose length field says 96 bytes (768 bits), for either hash.
    bloco.fill(0);
    bloco[kTamHash] = 0x80;
    bloco[SHA256_CBLOCK - 2] = 0x03;
    auto estado = [](const SHA256_CTX& h, unsigned char* destino) {
        for (int i = 0; i < 8; ++i) {
            destino[4 * i] = static_cast<unsigned char>(h.h[i] >> 24);
            destino[4 * i + 1] = static_cast<unsigned char>(h.h[i] >> 16);
            destino[4 * i + 2] = static_cast<unsigned char>(h.h[i] >> 8);
            destino[4 * i + 3] = static_cast<unsigned char>(h.h[i]);
        }
    };
    auto* acumulado = reinterpret_cast<unsigned char*>(out.data());
    for (int n = 1; n < iteracoes; ++n) {
        std::memcpy(bloco.data(), u, kTamHash);
        c = interno;
        SHA256_Transform(&c, bloco.data());
        estado(c, bloco.data());
        c = externo;
        SHA256_Transform(&c, bloco.data());
        estado(c, u);
        for (int i = 0; i < kTamHash; ++i)
            acumulado[i] ^= u[i];
    }
    OPENSSL_cleanse(&interno, sizeof interno);
    OPENSSL_cleanse(&externo, sizeof externo);
    OPENSSL_cleanse(&c, sizeof c);
    OPENSSL_cleanse(bloco.data(), bloco.size());
    OPENSSL_cleanse(u, sizeof u);
    OPENSSL_cleanse(t, sizeof t);
    return out;
}
#pragma GCC diagnostic pop
} // namespace

QString GeraHashSenha(const QString& senha) {
    QByteArray sal(kTamSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), kTamSal) != 1)
        throw Exception(QStringLiteral("Falha ao gerar o sal da senha."));
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kPrefixo)
        .arg(kIteracoes)
        .arg(QString::fromLatin1(sal.toHex().toUpper()),
             QString::fromLatin1(Deriva(senha, sal, kIteracoes).toHex().toUpper()));
}

bool EhHashSenha(const QString& armazenada) {
    const QStringList p = armazenada.split('$');
    bool ok = false;
    return p.size() == 4 && p[0] == kPrefixo && p[1].toInt(&ok) > 0 && ok && !p[2].isEmpty() &&
           p[3].size() == kTamHash * 2;
}

bool ConfereSenha(const QString& senha, const QString& armazenada) {
    if (!EhHashSenha(armazenada)) return false;
    const QStringList p = armazenada.split('$');
    const QByteArray sal = QByteArray::fromHex(p[2].toLatin1());
    const QByteArray esperado = QByteArray::fromHex(p[3].toLatin1());
    const QByteArray obtido = Deriva(senha, sal, p[1].toInt());
    return esperado.size() == obtido.size() &&
           CRYPTO_memcmp(esperado.constData(), obtido.constData(), obtido.size()) == 0;
}

QString MaiusculasAZ(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

} // namespace qelt::core
