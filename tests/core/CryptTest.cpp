#include "dados/Crypt.h"
#include "core/instalacao/Instalacao.h"
#include "platform/Exception.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

// the older form, still read from what was stored before
const auto Legado = qelt::core::CryptLegado;

namespace {
const qelt::core::TInstalacao& Settings() {
    static const auto s = qelt::core::TInstalacao::Load(qelt::test::SourceDir() + "/config");
    return s;
}
QString C(const QString& s) {
    return Legado("C", s, Settings().ChaveCrypt, Settings().InicioCrypt);
}
QString D(const QString& s) {
    return Legado("D", s, Settings().ChaveCrypt, Settings().InicioCrypt);
}
} // namespace

TEST(Crypt, FixedExamplesOfTheShippedKey) {
    // worked by hand: start 87 ("57"), then ((prev + code) mod 255) xor key character
    EXPECT_EQ(C("ADMIN"), "57C939C341DB");
    EXPECT_EQ(C("a"), "57E9");
    EXPECT_EQ(C("1234"), "57D93B2B13");
    EXPECT_EQ(D("57C939C341DB"), "ADMIN");
}

TEST(Crypt, RoundTripAndEdges) {
    QString all;
    for (int c = 1; c <= 255; ++c)
        all += QChar(c);
    EXPECT_EQ(D(C(all)), all);
    const QString fortyNine(49, 'Z');
    const QString enc = C(fortyNine);
    EXPECT_EQ(enc.size(), 2 + 2 * 49);
    EXPECT_EQ(D(enc), fortyNine);
    EXPECT_EQ(C("x").size(), 4);
    EXPECT_TRUE(C("x").startsWith("57"));
    EXPECT_EQ(D(C(QString(QChar(0)))), QString(QChar(255))); // code 0 comes back as 255
    EXPECT_EQ(C("ab"), C("ab"));                             // passwords compare in enciphered form
    EXPECT_NE(C("aa").mid(2, 2), C("aa").mid(4, 2));         // chained: equal characters differ
}

TEST(Crypt, EmptyAndUnknownActions) {
    const QString key = Settings().ChaveCrypt;
    for (const char* action : {"C", "D", "c", "d", "X"})
        EXPECT_EQ(Legado(action, "", key, 87), "") << action;
    EXPECT_EQ(Legado("c", "abc", key, 87), "");
    EXPECT_EQ(Legado("d", "57E9", key, 87), "");
    EXPECT_EQ(D("57E9A"), "a"); // a single digit left over is ignored
}

TEST(Crypt, DecipheringGarbageRaises) {
    EXPECT_THROW(D("57"), qelt::Exception); // the start value alone
    EXPECT_THROW(D("ZZZZ"), qelt::Exception);
}
