/*
 * Pins the answers of the document helpers: code and registration-number validators first, then
 * the text formatters. Each test calls free functions with literal inputs and shares no state with
 * the others, so they can run in any order. Refused inputs are mostly near misses of accepted
 * ones, one digit or one character away, so a failure points at the rule that moved. Rules that
 * depend on the year take the reference date as an argument, which keeps the results independent
 * of the day the tests run.
 */
#include "fiscal/core/documentos/DFeUtil.h"
#include "platform/brasil/Municipios.h"
#include <gtest/gtest.h>

using namespace qelt::fiscal;

TEST(DFeUtil, StatesAndYearMonth) {
    for (int codigo : {11, 12, 35, 53, 90, 91})
        EXPECT_TRUE(ValidarCodigoUF(codigo)) << codigo;
    // 10, 54 and 92 sit right beside accepted codes (11, 53 and 91), so a bound that shifts by one
    // is caught.
    for (int codigo : {0, 10, 18, 54, 92, 99})
        EXPECT_FALSE(ValidarCodigoUF(codigo)) << codigo;
    EXPECT_TRUE(ValidarUF("SP"));
    EXPECT_TRUE(ValidarUF("EX"));
    EXPECT_FALSE(ValidarUF("sp"));
    EXPECT_FALSE(ValidarUF("XX"));
    EXPECT_TRUE(ValidarAAMM("2412"));
    EXPECT_TRUE(ValidarAAMM("9901"));
    // Month 13, month 00, a text one digit short and a letter among the digits each fail for a
    // different reason.
    EXPECT_FALSE(ValidarAAMM("2413"));
    EXPECT_FALSE(ValidarAAMM("2400"));
    EXPECT_FALSE(ValidarAAMM("241"));
    EXPECT_FALSE(ValidarAAMM("24a2"));
}

TEST(DFeUtil, DocumentValidatorsReachTheSharedModule) {
    EXPECT_TRUE(ValidarCNPJ("11222333000181"));
    // Only the second check digit is wrong: the weighted sum is 120, 120 mod 11 is 10, and 11 - 10
    // gives 1, not 2.
    EXPECT_FALSE(ValidarCNPJ("11222333000182"));
    EXPECT_TRUE(ValidarCPF("11144477735"));
    EXPECT_TRUE(ValidarCNPJouCPF("11144477735"));
    EXPECT_TRUE(ValidarCNPJouCPF("11222333000181"));
    EXPECT_TRUE(ValidarIE("110042490114", "SP"));
    EXPECT_FALSE(ValidarIE("110042490115", "SP"));
    EXPECT_TRUE(ValidarGTIN("7891000315507"));
    EXPECT_TRUE(ValidarPrefixoGTIN("7891000315507"));
    EXPECT_FALSE(ValidarPrefixoGTIN("2001234000004"));
}

TEST(DFeUtil, CountryCodes) {
    // The answer has three values, so it must not be used as a bool: 1 is a known country, 0 a
    // matching check digit without a table entry, -1 a wrong number. For 1236 the weights 4, 3, 2
    // give 4 + 6 + 6 = 16, 16 mod 11 is 5, and 11 - 5 = 6 matches the last digit.
    EXPECT_EQ(ValidarCodigoPais(1058), 1); // Brazil
    EXPECT_EQ(ValidarCodigoPais(132), 1);  // written 0132
    EXPECT_EQ(ValidarCodigoPais(8958), 1);
    EXPECT_EQ(ValidarCodigoPais(1236), 0);  // not in the table, right check digit
    EXPECT_EQ(ValidarCodigoPais(1237), -1); // wrong check digit
    EXPECT_EQ(ValidarCodigoPais(0), 0);     // remainder 0 with a final 0
    EXPECT_EQ(ValidarCodigoPais(-5), -1);
    EXPECT_EQ(ValidarCodigoPais(10580), -1);
}

TEST(DFeUtil, CityCodesOfTheWholeIbgeTable) {
    const qelt::br::TMunicipios tabela;
    ASSERT_EQ(tabela.Count(), 5570);
    for (int i = 0; i < tabela.Count(); ++i)
        EXPECT_TRUE(ValidarCodigoMunicipio(tabela.Items(i).Codigo)) << tabela.Items(i).Codigo;
    // 9999999 passes as a whole value, although state 99 is refused in 9950308 below.
    EXPECT_TRUE(ValidarCodigoMunicipio(9999999));
    // A real code whose last digit breaks the usual rule: 2+4+0+2+9+2 = 19 asks for 1, yet the
    // code ends in 9. Such codes must match in full.
    EXPECT_TRUE(ValidarCodigoMunicipio(2201919));
    EXPECT_FALSE(ValidarCodigoMunicipio(2201910)); // begins like an exception, is none
    // Weights 1 and 2 alternate and the digits of each product are added: 3+1+5+0+3+0 = 12, so 8
    // completes the next ten.
    EXPECT_TRUE(ValidarCodigoMunicipio(3550308));
    EXPECT_FALSE(ValidarCodigoMunicipio(3550307));
    EXPECT_FALSE(ValidarCodigoMunicipio(9950308)); // state 99
    EXPECT_FALSE(ValidarCodigoMunicipio(3500001)); // digits 3-6 are 0000
    EXPECT_FALSE(ValidarCodigoMunicipio(355030));
}

TEST(DFeUtil, OtherRegistrationNumbers) {
    EXPECT_TRUE(ValidarSUFRAMA("200106023"));
    // Punctuation is ignored. Weights 9 down to 2 over 20010602 give 52, 52 mod 11 is 8, and 11 -
    // 8 = 3.
    EXPECT_TRUE(ValidarSUFRAMA("20.0106.02-3"));
    EXPECT_FALSE(ValidarSUFRAMA("200106024"));
    EXPECT_FALSE(ValidarSUFRAMA("20010602"));

    const QDate hoje(2026, 12, 17);
    EXPECT_TRUE(ValidarNumeroRE("", hoje));
    // Twelve zeros are accepted like an empty number, although a sequence of 000 is refused after
    // a real year, as in 261234567000.
    EXPECT_TRUE(ValidarNumeroRE("000000000000", hoje));
    EXPECT_TRUE(ValidarNumeroRE("261234567001", hoje));
    EXPECT_TRUE(ValidarNumeroRE("271234567999", hoje));
    EXPECT_FALSE(ValidarNumeroRE("241234567001", hoje)); // year out of range
    EXPECT_FALSE(ValidarNumeroRE("261234567000", hoje));
    EXPECT_FALSE(ValidarNumeroRE("26123456700", hoje));

    EXPECT_TRUE(ValidarNumeroDrawback("261234560", hoje));
    EXPECT_TRUE(ValidarNumeroDrawback("20261234560", hoje)); // 11 digits lose the first two
    EXPECT_FALSE(ValidarNumeroDrawback("261234561", hoje));
    EXPECT_FALSE(ValidarNumeroDrawback("261234560", QDate(2030, 1, 1))); // year too old

    EXPECT_TRUE(ValidarNumeroRECOPI("12345678901234567837"));
    // The last two digits are altered one at a time, here and in the next line, so both are shown
    // to be checked.
    EXPECT_FALSE(ValidarNumeroRECOPI("12345678901234567838"));
    EXPECT_FALSE(ValidarNumeroRECOPI("12345678901234567847"));
    EXPECT_FALSE(ValidarNumeroRECOPI("1234567890123456783"));

    EXPECT_TRUE(ValidarNVE("AB1234"));
    EXPECT_TRUE(ValidarNVE("ab1234"));
    EXPECT_FALSE(ValidarNVE("A12345"));
    EXPECT_FALSE(ValidarNVE("AB123"));
    // Ç is a letter in Unicode but not in A to Z, so a general letter test would wrongly accept
    // it.
    EXPECT_FALSE(ValidarNVE("ÇB1234"));

    for (int item : {101, 108, 201, 423, 1217, 1708, 2504, 4001})
        EXPECT_TRUE(ValidarListaServicos(item)) << item;
    // 109, 301, 714, 1707 and 1725 lie between the accepted 101 and 4001, so a plain range test
    // cannot replace the list.
    for (int item : {100, 109, 301, 714, 1707, 1725, 4002})
        EXPECT_FALSE(ValidarListaServicos(item)) << item;

    EXPECT_TRUE(ValidarModeloNFReferenciada(1, 3.10));
    EXPECT_FALSE(ValidarModeloNFReferenciada(2, 3.10));
    EXPECT_TRUE(ValidarModeloNFReferenciada(2, 4.00));
    EXPECT_FALSE(ValidarModeloNFReferenciada(3, 4.00));
}

TEST(DFeUtil, Formatters) {
    EXPECT_EQ(FormatarNumeroNF("5870"), "000.005.870");
    EXPECT_EQ(FormatarNumeroNF(" 123 "), "000.000.123");
    // Excess digits are cut from the right here, while InteiroComZeros below cuts them from the
    // left: 123456 in 3 places gives 456.
    EXPECT_EQ(FormatarNumeroNF("123456789012"), "123.456.789");
    EXPECT_EQ(InteiroComZeros(42, 5), "00042");
    EXPECT_EQ(InteiroComZeros(123456, 3), "456");
    // With the flag on, a numeric text is trimmed and padded to three digits. Other texts, and all
    // of them with the flag off, are expected back unchanged.
    EXPECT_EQ(AjustarNumeroLogradouro(true, "7"), "007");
    EXPECT_EQ(AjustarNumeroLogradouro(true, " 15 "), "015");
    EXPECT_EQ(AjustarNumeroLogradouro(true, "150"), "150");
    EXPECT_EQ(AjustarNumeroLogradouro(true, "S/N"), "S/N");
    EXPECT_EQ(AjustarNumeroLogradouro(false, "7"), "7");
    EXPECT_TRUE(EhNumerico("0012"));
    EXPECT_FALSE(EhNumerico(""));
    EXPECT_FALSE(EhNumerico("12a"));
    EXPECT_FALSE(EhNumerico("-12"));
}
