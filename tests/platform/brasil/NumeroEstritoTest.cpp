/*
 * Checks the strict number readers, which give a value only when the whole text fits the format
 * and an empty optional otherwise. Nothing is trimmed, rounded or cut to fit. Decimals are
 * governed by a TFormatoDecimal, whole numbers by a ceiling and a flag that allows the minus sign.
 */
#include "platform/brasil/NumeroEstrito.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>

using namespace qelt::br;

TEST(NumeroEstrito, Decimais) {
    const TFormatoDecimal xml;                     // 13 + 10 digits, no sign
    // The fields are the separator, whether a minus sign is allowed, and the most digits before
    // and after the separator.
    const TFormatoDecimal ini{u',', true, 15, 10}; // comma, signed
    // Two decimals at most: 1.005 is refused instead of being rounded to 1.00 or 1.01.
    const TFormatoDecimal moeda{u'.', false, 13, 2};
    const struct {
        const char* texto;
        const TFormatoDecimal& formato;
        std::optional<double> valor;
    } casos[] = {
        {"12.50", xml, 12.5},
        {"0", xml, 0.0},
        {".5", xml, 0.5},
        {"7.", xml, 7.0},
        {"0001.10", xml, 1.1},
        {"1234567890123.45", moeda, 1234567890123.45},
        {"1.2.3", xml, std::nullopt},
        {"12O.50", xml, std::nullopt},
        {"12a3", xml, std::nullopt},
        {"NaN", xml, std::nullopt},
        {"inf", xml, std::nullopt},
        {"-inf", ini, std::nullopt},
        {"1e20", xml, std::nullopt},
        {"12345678901234567", xml, std::nullopt}, // 17 digits
        {"12345678901234.5", xml, std::nullopt},  // 14 before the separator
        {"1.005", moeda, std::nullopt},           // more decimals than the field has
        {"", xml, std::nullopt},
        {".", xml, std::nullopt},
        {"-", ini, std::nullopt},
        {" 12.5", xml, std::nullopt},
        {"12 .5", xml, std::nullopt},
        {"+12.5", xml, std::nullopt},
        {"-12.5", xml, std::nullopt}, // no sign in this format
        {"-12,5", ini, -12.5},
        {"12.5", ini, std::nullopt}, // the other format's separator
        {"-0", ini, 0.0},
        {"-0", xml, std::nullopt},
        {"١٢", xml, std::nullopt}, // digits of another script
    };
    for (const auto& c : casos) {
        const auto v = LerDecimalEstrito(QString::fromUtf8(c.texto), c.formato);
        // Has to be an ASSERT: if just one side held a value, the comparison below would
        // dereference an empty optional.
        ASSERT_EQ(v.has_value(), c.valor.has_value()) << c.texto;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.valor) << c.texto;
        }
    }
    // The -0 case in the table cannot prove this, since -0.0 and 0.0 compare equal. Only the sign
    // bit shows that the reader returns a plain zero, which would otherwise print as -0.
    EXPECT_FALSE(std::signbit(*LerDecimalEstrito(u"-0.00", ini)));
}

TEST(NumeroEstrito, Inteiros) {
    const qint64 i32 = 2147483647;
    // The ceiling is inclusive: 2147483647 passes and 2147483648 does not. The 20-digit text and
    // 9223372036854775808, one above the largest qint64, must be refused without wrapping round to
    // a smaller number. Leading zeros do no harm, as 00000042 reads as 42.
    const struct {
        const char* texto;
        qint64 maximo;
        bool sinal;
        std::optional<qint64> valor;
    } casos[] = {
        {"123", i32, false, 123},
        {"00000042", i32, false, 42},
        {"2147483647", i32, false, i32},
        {"2147483648", i32, false, std::nullopt},
        {"99999999999999999999", i32, false, std::nullopt},
        {"9223372036854775807", std::numeric_limits<qint64>::max(), false,
         std::numeric_limits<qint64>::max()},
        {"9223372036854775808", std::numeric_limits<qint64>::max(), false, std::nullopt},
        {"12a3", i32, false, std::nullopt},
        {"1.0", i32, false, std::nullopt},
        {"1e3", i32, false, std::nullopt},
        {"", i32, false, std::nullopt},
        {" 1", i32, false, std::nullopt},
        {"1 ", i32, false, std::nullopt},
        {"-5", i32, false, std::nullopt},
        {"-5", i32, true, -5},
        {"-0", i32, true, 0},
        {"-", i32, true, std::nullopt},
        {"+5", i32, true, std::nullopt},
        {"9", 5, false, std::nullopt}, // small ceilings hold too
        {"5", 5, false, 5},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LerInteiroEstrito(QString::fromUtf8(c.texto), c.maximo, c.sinal), c.valor) << c.texto;
}
