#include "core/SenhaUsuario.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sodium.h>

using namespace qelt;

namespace {

QByteArray Pbkdf2(const QString& senha, const QByteArray& sal, int iteracoes) {
    const QByteArray pw = senha.toUtf8();
    unsigned char out[32];
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()),
                                reinterpret_cast<const unsigned char*>(sal.constData()), int(sal.size()),
                                iteracoes, EVP_sha256(), sizeof out, out),
              1);
    return QByteArray(reinterpret_cast<const char*>(out), sizeof out);
}

QString Hex(const QByteArray& b) {
    return QString::fromLatin1(b.toHex().toUpper());
}

const QByteArray kSal = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");

// The older single chain, as the library's own PBKDF2-HMAC-SHA256 derives it.
QString Cadeia(const QString& senha, int iteracoes) {
    return QStringLiteral("PBKDF2$%1$%2$%3")
        .arg(iteracoes)
        .arg(Hex(kSal), Hex(Pbkdf2(senha, kSal, iteracoes)));
}

// The older lanes: lane i over the salt and the byte i, combined by exclusive-or (only the first
// `usadas` of them, to show that each one counts).
QString Faixas(const QString& senha, int faixas, int iteracoes, int usadas = -1) {
    QByteArray hash(32, '\0');
    for (int i = 0; i < (usadas < 0 ? faixas : usadas); ++i) {
        const QByteArray faixa = Pbkdf2(senha, kSal + char(i), iteracoes);
        for (int k = 0; k < 32; ++k)
            hash[k] = char(hash[k] ^ faixa[k]);
    }
    return QStringLiteral("PBKDF2P$%1$%2$%3$%4").arg(faixas).arg(iteracoes).arg(Hex(kSal), Hex(hash));
}

// An Argon2id hash of other costs, made by the library directly.
QString Argon(const QString& senha, unsigned long long passes, size_t memoria) {
    const QByteArray pw = senha.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str(out, pw.constData(), pw.size(), passes, memoria), 0);
    return QString::fromLatin1(out);
}

} // namespace

// A new hash is the library's Argon2id at 64 MiB and 3 passes, over its own salt.
TEST(SenhaUsuario, NewHashIsArgon2idAtTheNamedCost) {
    const QString gerada = core::GeraHashSenha(QString::fromUtf8("NOVA ÇÃO"));
    EXPECT_TRUE(gerada.startsWith("$argon2id$v=19$m=65536,t=3,p=1$")) << gerada.toStdString();
    const QByteArray pw = QString::fromUtf8("NOVA ÇÃO").toUtf8();
    EXPECT_EQ(crypto_pwhash_str_verify(gerada.toLatin1().constData(), pw.constData(), pw.size()), 0);
    EXPECT_TRUE(core::ConfereSenha(QString::fromUtf8("NOVA ÇÃO"), gerada));
    EXPECT_FALSE(core::ConfereSenha("NOVA", gerada));
    EXPECT_TRUE(core::EhHashSenha(gerada));
    EXPECT_FALSE(core::PrecisaNovoHash(gerada));
    const core::TConferenciaSenha c = core::ConfereSenhaAtualizando(QString::fromUtf8("NOVA ÇÃO"), gerada);
    EXPECT_TRUE(c.Confere);
    EXPECT_TRUE(c.NovoHash.isEmpty()) << "a current hash stays";
}

// The older forms made at their cost match once and give an Argon2id hash in their place; a
// weaker Argon2id is also made again. A wrong password gets nothing.
TEST(SenhaUsuario, OlderFormsAtTheirCostMatchAndAreReplaced) {
    const QString antigos[] = {
        Cadeia("A1", 310000), Faixas("A1", 8, 38750),
        Argon("A1", crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)};
    for (const QString& antigo : antigos) {
        EXPECT_TRUE(core::EhHashSenha(antigo)) << antigo.toStdString();
        EXPECT_TRUE(core::PrecisaNovoHash(antigo)) << antigo.toStdString();
        const core::TConferenciaSenha errada = core::ConfereSenhaAtualizando("A2", antigo);
        EXPECT_FALSE(errada.Confere);
        EXPECT_TRUE(errada.NovoHash.isEmpty());
        const core::TConferenciaSenha certa = core::ConfereSenhaAtualizando("A1", antigo);
        EXPECT_TRUE(certa.Confere) << antigo.toStdString();
        EXPECT_TRUE(certa.NovoHash.startsWith("$argon2id$v=19$m=65536,t=3,p=1$"))
            << certa.NovoHash.toStdString();
        EXPECT_TRUE(core::ConfereSenha("A1", certa.NovoHash));
    }
}

// A stored cost below what the program ever made is a planted text, not a hash to trust: it
// matches no password even when it was derived from that password. It keeps the shape of a hash,
// so it is never taken for a password in clear either.
TEST(SenhaUsuario, HashesBelowTheCostMatchNothing) {
    const QString plantados[] = {
        Faixas("A1", 1, 1),
        Cadeia("A1", 1000),
        Cadeia("A1", 309999),
        Faixas("A1", 8, 38749),
        Argon("A1", 1, crypto_pwhash_MEMLIMIT_INTERACTIVE),
        Argon("A1", 3, size_t(8) << 20),
    };
    for (const QString& p : plantados) {
        EXPECT_FALSE(core::ConfereSenha("A1", p)) << p.toStdString();
        EXPECT_FALSE(core::ConfereSenhaAtualizando("A1", p).Confere) << p.toStdString();
        EXPECT_TRUE(core::EhHashSenha(p)) << p.toStdString();
    }
    EXPECT_FALSE(core::ConfereSenha("A1", Faixas("A1", 8, 38750, 7))) << "every lane counts";
}

TEST(SenhaUsuario, MalformedTextsAreNoHashes) {
    const QString hash = Faixas("A1", 2, 155000).section('$', 4);
    const QString argon = core::GeraHashSenha("A1");
    for (const QString& ruim :
         {QStringLiteral("PBKDF2P$0$155000$0102$") + hash, QStringLiteral("PBKDF2P$17$155000$0102$") + hash,
          QStringLiteral("PBKDF2P$X$155000$0102$") + hash, QStringLiteral("PBKDF2P$2$0$0102$") + hash,
          QStringLiteral("PBKDF2P$2$155000$$") + hash,
          QStringLiteral("PBKDF2P$2$155000$0102$") + hash.left(62),
          QStringLiteral("PBKDF2P$2$155000$01ZZ$") + hash, QStringLiteral("PBKDF2$2$155000$0102$") + hash,
          QStringLiteral("$argon2i$") + argon.section('$', 2), argon.section('$', 0, 4), argon + "$",
          QStringLiteral("A1"), QString()}) {
        EXPECT_FALSE(core::EhHashSenha(ruim)) << ruim.toStdString();
        EXPECT_FALSE(core::ConfereSenha("A1", ruim)) << ruim.toStdString();
    }
}
