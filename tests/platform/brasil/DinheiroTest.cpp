/*
 * Pins how money moves between doubles, database values, typed text and whole centavos, and how it
 * is written back in the pt-BR form. Most cases sit on a half, where binary and decimal rounding
 * part ways, or on text that could be read in two ways. The later tests hold the plain decimal
 * helpers to the same rounding and the same text as the money type.
 */
#include "platform/brasil/Dinheiro.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qelt;
using namespace qelt::br;
using R = TRegraArredondamento;

TEST(Dinheiro, FromReaisByTheLibraryRuleWhereTheOldLocalRoundersDisagreed) {
    const struct {
        double reais;
        qint64 centavos;
        bool localDiscorda; // std::round(v * 100) gives another figure
    } casos[] = {
        {1.005, 101, true},     // 100.49999... once scaled
        {0.575, 58, true},      // 57.49999...
        {1.255, 126, true},     // 125.49999...
        {0.145 * 3, 44, true},  // 0.43499999...
        {2.675, 268, false},    // 267.5 exactly once scaled
        {0.285 * 3, 86, false}, // 0.855: 85.5
        {4.35, 435, false},     // 434.99999..., rounds up either way
        {-1.005, -101, true},   // halves away from zero on both sides
        {2.344, 234, false},    {1234.565, 123457, false}, {0.0, 0, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TDinheiro::DeReais(c.reais).Centavos(), c.centavos) << c.reais;
        // Checks the table rather than the library: 1.005 * 100 is just under 100.5, so std::round
        // gives 100 and not 101. A row flagged false proves that both ways agree there.
        EXPECT_EQ(std::llround(std::round(c.reais * 100)) != c.centavos, c.localDiscorda) << c.reais;
    }
    EXPECT_EQ(TDinheiro::DeReais(2.345, R::ABNT).Centavos(), 234);
    EXPECT_EQ(TDinheiro::DeReais(1.159, R::Truncamento).Centavos(), 115);
    // Not a number counts as zero; converting it straight to an integer would be undefined.
    EXPECT_EQ(TDinheiro::DeReais(std::nan("")).Centavos(), 0);
}

TEST(Dinheiro, TextAndArithmetic) {
    const struct {
        qint64 centavos;
        const char* texto;
    } casos[] = {
        {123456, "1.234,56"},        {-123456, "-1.234,56"}, {5, "0,05"}, {-5, "-0,05"},
        {100000000, "1.000.000,00"}, {99999, "999,99"},      {0, "0,00"},
    };
    // The -5 row guards the sign: its whole reais are zero, so a minus taken from that part alone
    // would be lost.
    for (const auto& c : casos)
        EXPECT_EQ(TDinheiro::DeCentavos(c.centavos).Texto(), QString::fromUtf8(c.texto));
    EXPECT_EQ(TDinheiro::DeCentavos(-1000).TextoMoeda(), QStringLiteral("R$ -10,00"));
    // The argument is the least number of whole digits, with the sign not counted: 5 becomes 05,
    // while 1.234 is long enough already.
    EXPECT_EQ(TDinheiro::DeCentavos(-500).Texto(2), QStringLiteral("-05,00"));
    EXPECT_EQ(TDinheiro::DeCentavos(123456).Texto(2), QStringLiteral("1.234,56"));
    EXPECT_EQ(FormataReais(2.675), QStringLiteral("2,68"));
    EXPECT_EQ(FormataReaisSemMilhar(-1234567.891), QStringLiteral("-1234567,89"));

    const auto a = TDinheiro::DeCentavos(1050), b = TDinheiro::DeCentavos(75);
    EXPECT_EQ((a + b).Centavos(), 1125);
    EXPECT_EQ((b - a).Centavos(), -975);
    EXPECT_LT(b, a);
    // 0,29 x 1,5 is 0,43499... in binary: 0,435 on the decimal value, a half either rule sees
    EXPECT_EQ(TDinheiro::DeCentavos(29).Vezes(1.5, R::MeioAcima).Centavos(), 44);
    EXPECT_EQ(TDinheiro::DeCentavos(25).Vezes(1.5, R::ABNT).Centavos(), 38); // 0,375: to the even digit
    // 0,29 x 1,5 is 43,5 centavos, and the cut drops the half that MeioAcima takes up to 44.
    EXPECT_EQ(TDinheiro::DeCentavos(29).Vezes(1.5, R::Truncamento).Centavos(), 43);
    EXPECT_EQ(TDinheiro::DeCentavos(1000).Percentual(33.35, R::MeioAcima).Centavos(), 334); // 3,335
    EXPECT_EQ(TDinheiro::DeCentavos(1000).Percentual(33.35, R::Truncamento).Centavos(), 333);
}

TEST(Dinheiro, FromTheDatabase) {
    // An invalid variant and a typed null, as an empty column gives, both read as zero.
    EXPECT_EQ(TDinheiro::DeBanco(QVariant()).Centavos(), 0);
    EXPECT_EQ(TDinheiro::DeBanco(QVariant(QMetaType(QMetaType::Double))).Centavos(), 0);
    EXPECT_EQ(TDinheiro::DeBanco(QVariant(12.345)).Centavos(), 1235);
    // An integer is whole reais, not centavos: 7 gives 700.
    EXPECT_EQ(TDinheiro::DeBanco(QVariant(qlonglong(7))).Centavos(), 700);
    // A lone dot in database text is the decimal point even before three digits, so "1.005" is one
    // real and a half-centavo rounded up. Typed text differs: Le takes "1.234" as 1234 reais.
    EXPECT_EQ(TDinheiro::DeBanco(QVariant(QStringLiteral("1.005"))).Centavos(), 101);
    EXPECT_EQ(TDinheiro::DeBanco(QVariant(QStringLiteral("1.234,5"))).Centavos(), 123450);
}

// Blank text is zero, not an error. A dot before three digits groups thousands, as in "1.234", but
// "12.5" and "0.005" are decimals. Digits past the centavos are rounded, so 10,555 gives 1056.
TEST(Dinheiro, ReadsTypedAmountsAndRefusesBadText) {
    const struct {
        const char* texto;
        qint64 centavos;
    } casos[] = {
        {"1234,5", 123450},
        {"1.234,56", 123456},
        {"R$ 10,00", 1000},
        {"  ", 0},
        {"", 0},
        {"-3,5", -350},
        {"R$ -3,50", -350},
        {"12.5", 1250},
        {"1.234", 123400},
        {"1.234.567", 123456700},
        {",5", 50},
        {"10,555", 1056},
        {"10,554", 1055},
        {"0.005", 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TDinheiro::Le(QString::fromUtf8(c.texto)).Centavos(), c.centavos) << c.texto;

    // A bare "R$" or "-" is refused although blank text is accepted, and so are exponents and
    // full-width digits. The last amount would still fit in a qint64 as centavos, so the accepted
    // limit is lower than the type's.
    for (const char* ruim :
         {"abc", "1,2,3", "1.23.4", "R$", "-", "12a", "1e5", "１２", "9999999999999999,00"}) {
        EXPECT_FALSE(TDinheiro::LeOpcional(QString::fromUtf8(ruim))) << ruim;
        try {
            TDinheiro::Le(QString::fromUtf8(ruim));
            // Reached only if Le did not throw; LeOpcional must refuse the same texts with an
            // empty result.
            ADD_FAILURE() << ruim;
        } catch (const Exception& e) {
            // Only the start of the message is fixed: the text exactly as typed, in quotes, then
            // the reason.
            EXPECT_TRUE(e.Message().startsWith(u'"' + QString::fromUtf8(ruim) +
                                               QString::fromUtf8("\" não é um valor válido")))
                << e.what();
        }
    }
}

TEST(Dinheiro, QuantitiesAndUnitPricesKeepTheirDecimals) {
    EXPECT_DOUBLE_EQ(ArredondaQuantidade(1.0005), 1.001);
    EXPECT_DOUBLE_EQ(ArredondaQuatroCasas(0.30015), 0.3002); // std::round(v * 10000) gives 0,3001
    EXPECT_NE(std::round(0.30015 * 10000) / 10000, 0.3002);
    EXPECT_DOUBLE_EQ(ArredondaDezCasas(0.12345678905), 0.1234567891);
    // Returns the scaled integer: 1.23456 at four places is 12345.6, hence 12346.
    EXPECT_EQ(Unidades(1.23456, 4), 12346);
    EXPECT_DOUBLE_EQ(ArredondaReais(-2.675), -2.68);
}

// The one text of amounts and quantities on screen, and the typed numbers read back from it.
TEST(Dinheiro, DecimalsShownAndTypedInThePtBrForm) {
    const struct {
        double valor;
        int casas;
        // The two forms differ only in the thousands dots, which the one meant for editing leaves
        // out.
        const char *exibido, *digitado;
    } casos[] = {
        {6.99, 2, "6,99", "6,99"},
        {99.7142857142857, 2, "99,71", "99,71"},
        {17.9, 2, "17,90", "17,90"},
        {12, 3, "12,000", "12,000"},
        {513.6, 2, "513,60", "513,60"},
        {47.196261682243, 4, "47,1963", "47,1963"},
        {1234567.891, 3, "1.234.567,891", "1234567,891"},
        {0, 2, "0,00", "0,00"},
        {-1234.5, 2, "-1.234,50", "-1234,50"},
        {-0.001, 2, "0,00", "0,00"}, // no minus on a zero shown
        {1.005, 2, "1,01", "1,01"},  // halves away from zero on the decimal value
        {7.5, 0, "8", "8"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormataDecimal(c.valor, c.casas), QString::fromUtf8(c.exibido)) << c.valor;
        EXPECT_EQ(FormataDecimalSemMilhar(c.valor, c.casas), QString::fromUtf8(c.digitado)) << c.valor;
        // what is shown reads back as the value shown
        EXPECT_DOUBLE_EQ(LeDecimal(QString::fromUtf8(c.exibido)).value(),
                         LeDecimal(QString::fromUtf8(c.digitado)).value());
    }
    EXPECT_EQ(FormataDecimal(1234.5, 2), TDinheiro::DeReais(1234.5).Texto()); // money is the same text
    // The free form rounds to six decimals here and drops trailing zeros, and the comma too when
    // nothing follows it.
    EXPECT_EQ(FormataDecimalLivre(47.196261682243), "47,196262");
    EXPECT_EQ(FormataDecimalLivre(513.6), "513,6");
    EXPECT_EQ(FormataDecimalLivre(12), "12");
    EXPECT_EQ(FormataDecimalLivre(1234.5), "1.234,5");

    // Empty text gives no value here, unlike TDinheiro::Le, which reads it as zero. "inf" is
    // refused although common number parsers accept it.
    const struct {
        const char* texto;
        std::optional<double> valor;
    } lidos[] = {
        {"1.234,56", 1234.56},   {"1234,56", 1234.56},  {"1234.56", 1234.56}, {" 6,99 ", 6.99},
        {"-3,5", -3.5},          {"12", 12.0},          {"", std::nullopt},   {"abc", std::nullopt},
        {"1,2,3", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto& l : lidos)
        EXPECT_EQ(LeDecimal(QString::fromUtf8(l.texto)), l.valor) << l.texto;
}
