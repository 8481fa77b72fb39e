/*
 * Makes and checks password hashes, new ones as Argon2id through libsodium and older ones as
 * PBKDF2 through OpenSSL. A stored text is first parsed for its shape, then its cost must lie
 * within limits, and only then does the slow computation run. ConfereSenhaAtualizando joins the
 * steps: after a match it also makes a new hash if the stored one is outdated. Storing that hash
 * is left to the caller.
 */
#include "core/SenhaUsuario.h"

#include "platform/Exception.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <optional>
#include <sodium.h>

namespace qelt::core {

namespace {
// The cost of a new hash: about 0.2 s at a sign-in, which a person does not notice.
constexpr unsigned long long kPassesSenha = 3;
// In bytes, 64 MiB. The hash text records it in KiB as m=65536, which is exactly
// kMemoriaMinimaKiB: raising that minimum alone would make ConfereSenha refuse new hashes.
constexpr size_t kMemoriaSenha = size_t(64) << 20;
// An Argon2id hash below this was not made by the program; far above it, it would hold the
// sign-in for minutes or fail to allocate.
constexpr unsigned long long kPassesMinimas = 2;
constexpr unsigned long long kMemoriaMinimaKiB = 64 << 10;
constexpr unsigned long long kPassesMaximas = 16;
// 1,048,576 KiB, which is 1 GiB.
constexpr unsigned long long kMemoriaMaximaKiB = 1 << 20;

// Every older hash had 310,000 iterations in all; a figure below that is not one of them, one
// far above it would stall the sign-in.
constexpr qint64 kIteracoesAntigas = 310000;
// Applies to the iterations of all lanes together, and keeps the count within the int that OpenSSL
// takes.
constexpr qint64 kIteracoesMaximas = 10000000;
constexpr int kMaxFaixas = 16;
// In bytes, the output of SHA-256; the stored form has 64 hex digits.
constexpr int kTamHashAntigo = 32;

void IniciaSodio() {
    // sodium_init gives 0 the first time, 1 when already done and -1 on failure. The static runs
    // it once, even with several threads.
    static const int iniciado = sodium_init();
    if (iniciado < 0) throw Exception(QStringLiteral("Falha ao iniciar a biblioteca de senhas."));
}

// The costs as the hash text states them: memory in KiB, passes and lanes.
struct TArgon {
    unsigned long long m = 0, t = 0, p = 0;
};

std::optional<TArgon> LeArgon(const QString& armazenada) {
    // At most ten digits fit easily in 64 bits, so the conversions below cannot overflow and need
    // no check.
    static const QRegularExpression forma(QStringLiteral(
        "^\\$argon2id\\$v=19\\$m=(\\d{1,10}),t=(\\d{1,10}),p=(\\d{1,3})\\$[A-Za-z0-9+/]{11,}\\$"
        "[A-Za-z0-9+/]{16,}$"));
    // crypto_pwhash_STRBYTES includes the final zero, so a text of that length is already too long
    // to be one of the library's.
    if (armazenada.size() >= int(crypto_pwhash_STRBYTES)) return std::nullopt;
    const QRegularExpressionMatch m = forma.match(armazenada);
    if (!m.hasMatch()) return std::nullopt;
    return TArgon{m.captured(1).toULongLong(), m.captured(2).toULongLong(), m.captured(3).toULongLong()};
}

// Kept apart from LeArgon so that a hash with a refused cost is still known as a hash. For
// example, m=65536,t=3,p=1 passes and t=1 does not.
bool CustoArgonAceito(const TArgon& a) {
    return a.m >= kMemoriaMinimaKiB && a.m <= kMemoriaMaximaKiB && a.t >= kPassesMinimas &&
           a.t <= kPassesMaximas && a.p >= 1 && a.p <= 16;
}

struct THashAntigo {
    int faixas = 0; // 0: the single chain
    // Per lane when there are lanes; IteracoesEmTudo gives the total.
    qint64 iteracoes = 0;
    QByteArray sal, hash;
};

// "PBKDF2$<iterations>$<salt>$<hash>" or "PBKDF2P$<lanes>$<iterations per lane>$<salt>$<hash>".
std::optional<THashAntigo> LeAntigo(const QString& armazenada) {
    const QStringList p = armazenada.split('$');
    const bool faixas = p.size() == 5 && p[0] == QLatin1String("PBKDF2P");
    if (!faixas && !(p.size() == 4 && p[0] == QLatin1String("PBKDF2"))) return std::nullopt;
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
    THashAntigo h;
    bool ok = true;
    if (faixas) {
        h.faixas = p[1].toInt(&ok);
        if (!ok || h.faixas < 1 || h.faixas > kMaxFaixas) return std::nullopt;
    }
    // Counting from the end serves both layouts: the iterations are part 1 of 4 or part 2 of 5.
    h.iteracoes = p[p.size() - 3].toLongLong(&ok);
    const QString& sal = p[p.size() - 2];
    const QString& hash = p[p.size() - 1];
    // fromHex skips characters that are not hex, so digits and lengths are checked first. The salt
    // needs an even count, as two digits make a byte.
    if (!ok || h.iteracoes <= 0 || sal.isEmpty() || sal.size() % 2 || !hex.match(sal).hasMatch() ||
        hash.size() != kTamHashAntigo * 2 || !hex.match(hash).hasMatch())
        return std::nullopt;
    h.sal = QByteArray::fromHex(sal.toLatin1());
    h.hash = QByteArray::fromHex(hash.toLatin1());
    return h;
}

// Four lanes of 77,500 iterations make 310,000; a single chain has faixas 0 and counts as one
// lane.
qint64 IteracoesEmTudo(const THashAntigo& h) {
    return h.iteracoes * std::max(1, h.faixas);
}

// The iterations must fit in an int, which ConfereSenha ensures by checking the total before it
// comes here.
QByteArray Pbkdf2(const QByteArray& senha, const QByteArray& sal, qint64 iteracoes) {
    QByteArray out(kTamHashAntigo, '\0');
    if (PKCS5_PBKDF2_HMAC(senha.constData(), int(senha.size()),
                          reinterpret_cast<const unsigned char*>(sal.constData()), int(sal.size()),
                          int(iteracoes), EVP_sha256(), kTamHashAntigo,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw Exception(QStringLiteral("Falha ao conferir a senha."));
    return out;
}

// Lane i ran over the salt followed by the byte i; the stored hash is the exclusive-or of all.
bool ConfereAntigo(const QByteArray& senha, const THashAntigo& h) {
    QByteArray obtido;
    if (h.faixas == 0) {
        obtido = Pbkdf2(senha, h.sal, h.iteracoes);
    } else {
        // Zeros leave the first lane unchanged under exclusive-or, so every lane can be combined
        // in the same way.
        obtido = QByteArray(kTamHashAntigo, '\0');
        for (int i = 0; i < h.faixas; ++i) {
            QByteArray faixa = Pbkdf2(senha, h.sal + char(i), h.iteracoes);
            for (int k = 0; k < kTamHashAntigo; ++k)
                obtido[k] = char(obtido[k] ^ faixa[k]);
            OPENSSL_cleanse(faixa.data(), faixa.size());
        }
    }
    // Takes the same time wherever the first difference lies. Both sides have 32 bytes, as
    // LeAntigo refuses a hash of another length.
    const bool igual = CRYPTO_memcmp(obtido.constData(), h.hash.constData(), kTamHashAntigo) == 0;
    OPENSSL_cleanse(obtido.data(), obtido.size());
    return igual;
}
} // namespace

QString GeraHashSenha(const QString& senha) {
    IniciaSodio();
    QByteArray pw = senha.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // The library draws a random salt and writes it with the costs into the text, so hashing one
    // password twice gives two different texts that both verify.
    const int r = crypto_pwhash_str(hash, pw.constData(), static_cast<unsigned long long>(pw.size()),
                                    kPassesSenha, kMemoriaSenha);
    // Cleared before the result is tested, so the exception does not leave the password in this
    // buffer.
    sodium_memzero(pw.data(), static_cast<size_t>(pw.size()));
    if (r != 0) throw Exception(QStringLiteral("Falha ao gerar o hash da senha (memória insuficiente)."));
    return QString::fromLatin1(hash);
}

bool EhHashSenha(const QString& armazenada) {
    return LeArgon(armazenada) || LeAntigo(armazenada);
}

bool ConfereSenha(const QString& senha, const QString& armazenada) {
    IniciaSodio();
    QByteArray pw = senha.toUtf8();
    bool confere = false;
    if (const std::optional<TArgon> a = LeArgon(armazenada)) {
        // A hash with a refused cost ends as no match, without being tried in the older forms.
        if (CustoArgonAceito(*a)) {
            const QByteArray texto = armazenada.toLatin1(); // its end is the zero the library looks for
            confere = crypto_pwhash_str_verify(texto.constData(), pw.constData(),
                                               static_cast<unsigned long long>(pw.size())) == 0;
        }
    } else if (const std::optional<THashAntigo> h = LeAntigo(armazenada)) {
        const qint64 total = IteracoesEmTudo(*h);
        // Checked before any hashing, so a stored figure outside the limits costs no time.
        if (total >= kIteracoesAntigas && total <= kIteracoesMaximas) confere = ConfereAntigo(pw, *h);
    }
    sodium_memzero(pw.data(), static_cast<size_t>(pw.size()));
    return confere;
}

bool PrecisaNovoHash(const QString& armazenada) {
    // Any text that is not Argon2id gives true, even one that is no hash, so the answer means
    // something only after a match.
    if (!LeArgon(armazenada)) return true;
    IniciaSodio();
    const QByteArray texto = armazenada.toLatin1();
    // The library gives 0 for equal costs, 1 for others and -1 for a text it cannot read; both of
    // the latter ask for a new hash.
    return crypto_pwhash_str_needs_rehash(texto.constData(), kPassesSenha, kMemoriaSenha) != 0;
}

TConferenciaSenha ConfereSenhaAtualizando(const QString& senha, const QString& armazenada) {
    TConferenciaSenha r;
    r.Confere = ConfereSenha(senha, armazenada);
    // Hashing waits for the match, because only then is the typed text known to be the password.
    // Otherwise NovoHash stays empty.
    if (r.Confere && PrecisaNovoHash(armazenada)) r.NovoHash = GeraHashSenha(senha);
    return r;
}

QString MaiusculasAZ(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

} // namespace qelt::core
