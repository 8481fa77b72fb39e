#include "core/SenhaUsuario.h"

#include "platform/Exception.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <cstring>
#include <future>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <optional>
#include <vector>
#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace qelt::core {

namespace {
constexpr int kIteracoes = 310000;
// New hashes split those iterations into lanes that run side by side (see DerivaFaixas).
constexpr int kFaixas = 8;
constexpr int kMaxFaixas = 16;
static_assert(kIteracoes % kFaixas == 0);
constexpr int kTamSal = 16;
constexpr int kTamHash = 32;
const QString kPrefixo = QStringLiteral("PBKDF2");
const QString kPrefixoFaixas = QStringLiteral("PBKDF2P");

// The processor's SHA-256 instructions, where it has them: the iterations are one chain, each
// waiting on the last, so they cost the two block functions' latency and nothing else; the state
// and the message stay in registers as words, never laid out as bytes between the two.
#if defined(__x86_64__)
alignas(16) constexpr uint32_t kK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

#define QELT_SHA __attribute__((target("sha,sse4.1"), always_inline)) inline

// One block function: the state as the instructions hold it (ABEF, CDGH), the message as four
// vectors of words, each group of four rounds computing the schedule's next words beside it.
QELT_SHA void Comprime(__m128i& s0, __m128i& s1, __m128i w0, __m128i w1, __m128i w2, __m128i w3) {
    __m128i w[4] = {w0, w1, w2, w3};
    const __m128i a = s0, b = s1;
#pragma GCC unroll 16
    for (int g = 0; g < 16; ++g) {
        __m128i m = _mm_add_epi32(w[g & 3], _mm_load_si128(reinterpret_cast<const __m128i*>(kK + 4 * g)));
        s1 = _mm_sha256rnds2_epu32(s1, s0, m);
        if (g >= 3 && g <= 14) {
            const __m128i t = _mm_alignr_epi8(w[g & 3], w[(g - 1) & 3], 4);
            w[(g + 1) & 3] = _mm_sha256msg2_epu32(_mm_add_epi32(w[(g + 1) & 3], t), w[g & 3]);
        }
        m = _mm_shuffle_epi32(m, 0x0E);
        s0 = _mm_sha256rnds2_epu32(s0, s1, m);
        if (g >= 1 && g <= 12) w[(g - 1) & 3] = _mm_sha256msg1_epu32(w[(g - 1) & 3], w[g & 3]);
    }
    s0 = _mm_add_epi32(s0, a);
    s1 = _mm_add_epi32(s1, b);
}

// The words A..D, E..H into the instructions' order, and back.
QELT_SHA void ParaEstado(__m128i abcd, __m128i efgh, __m128i& s0, __m128i& s1) {
    const __m128i t = _mm_shuffle_epi32(abcd, 0xB1);
    efgh = _mm_shuffle_epi32(efgh, 0x1B);
    s0 = _mm_alignr_epi8(t, efgh, 8);
    s1 = _mm_blend_epi16(efgh, t, 0xF0);
}
QELT_SHA void ParaPalavras(__m128i s0, __m128i s1, __m128i& abcd, __m128i& efgh) {
    const __m128i t = _mm_shuffle_epi32(s0, 0x1B);
    s1 = _mm_shuffle_epi32(s1, 0xB1);
    abcd = _mm_blend_epi16(t, s1, 0xF0);
    efgh = _mm_alignr_epi8(s1, t, 8);
}

bool TemInstrucoesSha() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSE4_1) || !(c & bit_SSSE3)) return false;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return (b & bit_SHA) != 0;
}

// Iterations 2..n: u holds U1 (words) and gets the exclusive-or of all of them.
__attribute__((target("sha,sse4.1"))) void IteraSha(const SHA256_CTX& interno, const SHA256_CTX& externo,
                                                    uint32_t u[8], int iteracoes) {
    __m128i i0, i1, e0, e1;
    ParaEstado(_mm_setr_epi32(int(interno.h[0]), int(interno.h[1]), int(interno.h[2]), int(interno.h[3])),
               _mm_setr_epi32(int(interno.h[4]), int(interno.h[5]), int(interno.h[6]), int(interno.h[7])), i0,
               i1);
    ParaEstado(_mm_setr_epi32(int(externo.h[0]), int(externo.h[1]), int(externo.h[2]), int(externo.h[3])),
               _mm_setr_epi32(int(externo.h[4]), int(externo.h[5]), int(externo.h[6]), int(externo.h[7])), e0,
               e1);
    __m128i u0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u));
    __m128i u1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + 4));
    __m128i x0 = u0, x1 = u1;
    // the 32-byte message after the 64-byte key block: its padding, length 768 bits
    const __m128i p2 = _mm_setr_epi32(int(0x80000000u), 0, 0, 0), p3 = _mm_setr_epi32(0, 0, 0, 768);
    for (int n = 1; n < iteracoes; ++n) {
        __m128i s0 = i0, s1 = i1, h0, h1;
        Comprime(s0, s1, u0, u1, p2, p3);
        ParaPalavras(s0, s1, h0, h1);
        s0 = e0;
        s1 = e1;
        Comprime(s0, s1, h0, h1, p2, p3);
        ParaPalavras(s0, s1, u0, u1);
        x0 = _mm_xor_si128(x0, u0);
        x1 = _mm_xor_si128(x1, u1);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(u), x0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(u + 4), x1);
}
#undef QELT_SHA
#else
bool TemInstrucoesSha() {
    return false;
}
#endif

bool& UsaSha() {
    static bool usa = TemInstrucoesSha();
    return usa;
}

// PBKDF2-HMAC-SHA256 for one 32-byte block: the same function and iterations as the
// library's PKCS5_PBKDF2_HMAC, a third of its time at the sign-in (a fifth with the processor's
// SHA instructions). The key's inner and outer states are computed once, and each iteration is
// the two block functions over a block laid out beforehand, with no copy of a digest context
// (which the library allocates each time).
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
#if defined(__x86_64__)
    if (UsaSha()) {
        uint32_t w[8];
        for (int i = 0; i < 8; ++i)
            w[i] = uint32_t(u[4 * i]) << 24 | uint32_t(u[4 * i + 1]) << 16 | uint32_t(u[4 * i + 2]) << 8 |
                   u[4 * i + 3];
        IteraSha(interno, externo, w, iteracoes);
        for (int i = 0; i < 8; ++i) {
            acumulado[4 * i] = static_cast<unsigned char>(w[i] >> 24);
            acumulado[4 * i + 1] = static_cast<unsigned char>(w[i] >> 16);
            acumulado[4 * i + 2] = static_cast<unsigned char>(w[i] >> 8);
            acumulado[4 * i + 3] = static_cast<unsigned char>(w[i]);
        }
        OPENSSL_cleanse(w, sizeof w);
    } else
#endif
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

// Lane i is PBKDF2-HMAC-SHA256 over the salt followed by the byte i, and the hash is the
// exclusive-or of every lane: a guess is checked only by running all of them, as many iterations
// as one chain of their sum, but the lanes run on threads of their own, so the wait at the
// sign-in is one lane's.
QByteArray DerivaFaixas(const QString& senha, const QByteArray& sal, int faixas, int iteracoes) {
    auto faixa = [&](int i) {
        QByteArray s = sal;
        s.append(static_cast<char>(i));
        return Deriva(senha, s, iteracoes);
    };
    // deferred where no thread can be made: then they run one after another at get()
    std::vector<std::future<QByteArray>> outras;
    for (int i = 1; i < faixas; ++i)
        outras.push_back(std::async(std::launch::async | std::launch::deferred, faixa, i));
    QByteArray hash = faixa(0);
    for (std::future<QByteArray>& f : outras) {
        QByteArray o = f.get();
        for (int k = 0; k < kTamHash; ++k)
            hash[k] = static_cast<char>(hash[k] ^ o[k]);
        OPENSSL_cleanse(o.data(), o.size());
    }
    return hash;
}

struct THashLido {
    int faixas = 0; // 0: the single chain of the first form
    int iteracoes = 0;
    QByteArray sal, hash;
};

// "PBKDF2$<iterations>$<salt>$<hash>" or "PBKDF2P$<lanes>$<iterations per lane>$<salt>$<hash>".
std::optional<THashLido> LeHash(const QString& armazenada) {
    const QStringList p = armazenada.split('$');
    const bool faixas = p.size() == 5 && p[0] == kPrefixoFaixas;
    if (!faixas && !(p.size() == 4 && p[0] == kPrefixo)) return std::nullopt;
    THashLido h;
    bool ok = true;
    if (faixas) {
        h.faixas = p[1].toInt(&ok);
        if (!ok || h.faixas < 1 || h.faixas > kMaxFaixas) return std::nullopt;
    }
    h.iteracoes = p[p.size() - 3].toInt(&ok);
    h.sal = QByteArray::fromHex(p[p.size() - 2].toLatin1());
    h.hash = QByteArray::fromHex(p[p.size() - 1].toLatin1());
    if (!ok || h.iteracoes <= 0 || p[p.size() - 2].isEmpty() || p[p.size() - 1].size() != kTamHash * 2 ||
        h.hash.size() != kTamHash)
        return std::nullopt;
    return h;
}
} // namespace

QString GeraHashSenha(const QString& senha) {
    QByteArray sal(kTamSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), kTamSal) != 1)
        throw Exception(QStringLiteral("Falha ao gerar o sal da senha."));
    return QStringLiteral("%1$%2$%3$%4$%5")
        .arg(kPrefixoFaixas)
        .arg(kFaixas)
        .arg(kIteracoes / kFaixas)
        .arg(QString::fromLatin1(sal.toHex().toUpper()),
             QString::fromLatin1(DerivaFaixas(senha, sal, kFaixas, kIteracoes / kFaixas).toHex().toUpper()));
}

void UsaInstrucoesShaNaSenha(bool usa) {
    UsaSha() = usa && TemInstrucoesSha();
}

bool EhHashSenha(const QString& armazenada) {
    return LeHash(armazenada).has_value();
}

bool ConfereSenha(const QString& senha, const QString& armazenada) {
    const std::optional<THashLido> h = LeHash(armazenada);
    if (!h) return false;
    const QByteArray obtido = h->faixas == 0 ? Deriva(senha, h->sal, h->iteracoes)
                                             : DerivaFaixas(senha, h->sal, h->faixas, h->iteracoes);
    return h->hash.size() == obtido.size() &&
           CRYPTO_memcmp(h->hash.constData(), obtido.constData(), obtido.size()) == 0;
}

QString MaiusculasAZ(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

} // namespace qelt::core
