#include "core/SenhaUsuario.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <openssl/evp.h>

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

// The stored text of `senha` in the first form, as the library's own PBKDF2-HMAC-SHA256 derives it.
QString Referencia(const QString& senha, const QByteArray& sal, int iteracoes) {
    return QStringLiteral("PBKDF2$%1$%2$%3").arg(iteracoes).arg(Hex(sal), Hex(Pbkdf2(senha, sal, iteracoes)));
}

// The lanes' form from the library's derivation: lane i over the salt and the byte i, all of
// them combined by exclusive-or (only the first `usadas` lanes, to show each one counts).
QString ReferenciaFaixas(const QString& senha, const QByteArray& sal, int faixas, int iteracoes,
                         int usadas = -1) {
    QByteArray hash(32, '\0');
    for (int i = 0; i < (usadas < 0 ? faixas : usadas); ++i) {
        const QByteArray faixa = Pbkdf2(senha, sal + char(i), iteracoes);
        for (int k = 0; k < 32; ++k)
            hash[k] = char(hash[k] ^ faixa[k]);
    }
    return QStringLiteral("PBKDF2P$%1$%2$%3$%4").arg(faixas).arg(iteracoes).arg(Hex(sal), Hex(hash));
}

} // namespace

// The derivation gives the library's result: keys shorter than, as long as and longer than the
// hash's block (64 bytes, hashed first), non-ASCII text, salts of other lengths, one iteration.
TEST(SenhaUsuario, DerivationMatchesTheLibrarysPbkdf2) {
    const struct {
        QString senha;
        QByteArray sal;
        int iteracoes;
    } casos[] = {
        {"A1", QByteArray::fromHex("00112233445566778899AABBCCDDEEFF"), 310000},
        {"", QByteArray::fromHex("0102030405060708090A0B0C0D0E0F10"), 1000},
        {QString(64, 'X'), QByteArray("sal"), 2},
        {QString(65, 'X'), QByteArray(40, '\x7f'), 3},
        {QString::fromUtf8("SENHA ÇÃO €"), QByteArray::fromHex("FF"), 1},
    };
    // both derivations: the processor's SHA instructions (where it has them) and the portable one
    for (const bool instrucoes : {true, false}) {
        core::UsaInstrucoesShaNaSenha(instrucoes);
        for (const auto& c : casos) {
            const QString armazenada = Referencia(c.senha, c.sal, c.iteracoes);
            EXPECT_TRUE(core::ConfereSenha(c.senha, armazenada))
                << instrucoes << " " << c.senha.size() << " " << c.iteracoes;
            EXPECT_FALSE(core::ConfereSenha(c.senha + "0", armazenada))
                << instrucoes << " " << c.senha.size();
        }
    }
    core::UsaInstrucoesShaNaSenha(true);
}

// A new hash is eight lanes of 38,750 iterations (310,000 for each guess), over its own salt.
TEST(SenhaUsuario, NewHashIsTheLibrarysDerivationInLanesOfItsOwnSalt) {
    const QString gerada = core::GeraHashSenha("NOVA");
    const QStringList p = gerada.split('$');
    ASSERT_EQ(p.size(), 5);
    EXPECT_EQ(p[0], "PBKDF2P");
    EXPECT_EQ(p[1], "8");
    EXPECT_EQ(p[2], "38750");
    EXPECT_EQ(gerada, ReferenciaFaixas("NOVA", QByteArray::fromHex(p[3].toLatin1()), 8, 38750));
    EXPECT_TRUE(core::ConfereSenha("NOVA", gerada));
    EXPECT_FALSE(core::ConfereSenha("NOVA0", gerada));
    EXPECT_NE(core::GeraHashSenha("NOVA"), gerada) << "each hash draws its own salt";
}

// Any lane count within bounds matches the library's lanes; a hash missing a lane does not, and
// neither does a malformed text (a lane count out of bounds would start that many threads).
TEST(SenhaUsuario, LanesMatchOnlyWhenEveryOneIsThereAndTheTextIsWellFormed) {
    const QByteArray sal = QByteArray::fromHex("0102030405060708090A0B0C0D0E0F10");
    for (const bool instrucoes : {true, false}) {
        core::UsaInstrucoesShaNaSenha(instrucoes);
        for (const int faixas : {1, 2, 3, 16}) {
            EXPECT_TRUE(core::ConfereSenha("A1", ReferenciaFaixas("A1", sal, faixas, 5))) << faixas;
            EXPECT_FALSE(core::ConfereSenha("A1", ReferenciaFaixas("A1", sal, faixas, 5, faixas - 1)))
                << faixas;
        }
    }
    core::UsaInstrucoesShaNaSenha(true);
    const QString boa = ReferenciaFaixas("A1", sal, 2, 5);
    const QString hash = boa.section('$', 4);
    for (const QString& ruim :
         {QStringLiteral("PBKDF2P$0$5$0102$") + hash, QStringLiteral("PBKDF2P$17$5$0102$") + hash,
          QStringLiteral("PBKDF2P$X$5$0102$") + hash, QStringLiteral("PBKDF2P$2$0$0102$") + hash,
          QStringLiteral("PBKDF2P$2$5$$") + hash, QStringLiteral("PBKDF2P$2$5$0102$") + hash.left(62),
          QStringLiteral("PBKDF2$2$5$0102$") + hash, boa.section('$', 0, 3)}) {
        EXPECT_FALSE(core::EhHashSenha(ruim)) << ruim.toStdString();
        EXPECT_FALSE(core::ConfereSenha("A1", ruim)) << ruim.toStdString();
    }
    EXPECT_TRUE(core::EhHashSenha(boa));
}
