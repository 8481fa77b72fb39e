#include "core/SenhaUsuario.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <openssl/evp.h>

using namespace qelt;

namespace {

// The stored text of `senha` as the library's own PBKDF2-HMAC-SHA256 derives it.
QString Referencia(const QString& senha, const QByteArray& sal, int iteracoes) {
    const QByteArray pw = senha.toUtf8();
    unsigned char out[32];
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()),
                                reinterpret_cast<const unsigned char*>(sal.constData()), int(sal.size()),
                                iteracoes, EVP_sha256(), sizeof out, out),
              1);
    return QStringLiteral("PBKDF2$%1$%2$%3")
        .arg(iteracoes)
        .arg(QString::fromLatin1(sal.toHex().toUpper()),
             QString::fromLatin1(
                 QByteArray(reinterpret_cast<const char*>(out), sizeof out).toHex().toUpper()));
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

TEST(SenhaUsuario, NewHashIsTheLibrarysDerivationOfItsOwnSalt) {
    const QString gerada = core::GeraHashSenha("NOVA");
    const QStringList p = gerada.split('$');
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[1], "310000");
    EXPECT_EQ(gerada, Referencia("NOVA", QByteArray::fromHex(p[2].toLatin1()), 310000));
    EXPECT_NE(core::GeraHashSenha("NOVA"), gerada) << "each hash draws its own salt";
}
