/*
 * Checks the Brazilian document validators. The ValidarDoc functions return a Portuguese message,
 * or an empty string when the value passes, while CPFValido and CNPJValido answer true or false.
 * Good values stand beside ones with a wrong length, check digit, prefix or state, and the
 * expected wording shows which rule refused them. ValidarDocumento reaches the same checks through
 * a document type. The tests share no state and need no order.
 */
#include "platform/brasil/Documentos.h"
#include <gtest/gtest.h>

using namespace qelt::br;

TEST(Validador, CpfAndCnpj) {
    // For 529.982.247 the weights 10 down to 2 sum to 295, and 295 mod 11 is 9, so the first check
    // digit is 11 - 9 = 2. The weights 11 down to 2 over the ten digits then sum to 347, remainder
    // 6, which gives 5. The last case shows that leading zeros count as digits.
    for (const char* cpf : {"529.982.247-25", "11144477735", "111.444.777-35", "000.000.001-91"})
        EXPECT_EQ(ValidarDocCPF(cpf), "") << cpf;
    EXPECT_EQ(ValidarDocCPF("529.982.247-24"), "CPF inválido");
    EXPECT_EQ(ValidarDocCPF("111.111.111-11"), "CPF inválido"); // repeated digits pass the check digits
    EXPECT_EQ(ValidarDocCPF("5299822472"), "CPF deve ter 11 dígitos");
    // Eleven characters, but the letter leaves only ten digits, so the length message comes and
    // not the check digit one.
    EXPECT_EQ(ValidarDocCPF("529982247a5"), "CPF deve ter 11 dígitos");
    EXPECT_EQ(ValidarDocCPF("  "), "CPF não informado");

    for (const char* cnpj : {"11.222.333/0001-81", "11444777000161", "33.000.167/0001-01"})
        EXPECT_EQ(ValidarDocCNPJ(cnpj), "") << cnpj;
    // The right digits are 81: this line breaks the second check digit and the next one, with 71,
    // breaks the first, so both are proved to be compared.
    EXPECT_EQ(ValidarDocCNPJ("11.222.333/0001-82"), "CNPJ inválido");
    EXPECT_EQ(ValidarDocCNPJ("11.222.333/0001-71"), "CNPJ inválido");
    EXPECT_EQ(ValidarDocCNPJ("00000000000000"), "CNPJ inválido");
    EXPECT_EQ(ValidarDocCNPJ("1122233300018"), "CNPJ deve ter 14 dígitos");

    EXPECT_EQ(ValidarDocCNPJouCPF("11.222.333/0001-81"), "");
    EXPECT_EQ(ValidarDocCNPJouCPF("529.982.247-25"), "");
    EXPECT_EQ(ValidarDocCNPJouCPF("529.982.247-26"), "CPF inválido");
}

// The strict forms take the bare digits only.
TEST(Validador, StrictCpfAndCnpj) {
    EXPECT_TRUE(CPFValido("52998224725"));
    EXPECT_TRUE(CNPJValido("11444777000161"));
    // The punctuated number is one that ValidarDocCPF accepts; a caller of the strict form has to
    // strip it first.
    for (const char* cpf : {"529.982.247-25", "52998224726", "11111111111", "5299822472", " 52998224725", ""})
        EXPECT_FALSE(CPFValido(cpf)) << cpf;
    for (const char* cnpj : {"11.444.777/0001-61", "11444777000162", "00000000000000", "1144477700016"})
        EXPECT_FALSE(CNPJValido(cnpj)) << cnpj;
}

struct CasoIE {
    const char* uf;
    const char* ie;
};

// Examples published by the state tax authorities with their registration rules.
TEST(Validador, StateRegistrationOfEveryState) {
    const CasoIE validas[] = {{"AC", "01.004.823/001-12"}, {"AL", "240000048"},
                              {"AP", "030123459"},         {"AM", "04.155.768-9"},
                              {"BA", "123456-63"},         {"BA", "612345-57"},
                              {"BA", "1000003-06"},        {"BA", "0612345-57"},
                              {"CE", "06000001-5"},        {"DF", "07300001001-09"},
                              {"ES", "082.560.14-5"},      {"GO", "10.987.654-7"},
                              {"MA", "12000038-5"},        {"MT", "0013000001-9"},
                              {"MS", "28.330.213-5"},      {"MG", "062.307.904/0081"},
                              {"PA", "15-999999-5"},       {"PA", "750000007"}, // the newer 75 to 79 series
                              {"PB", "06000001-5"},        {"PR", "123.45678-50"},
                              {"PE", "0321418-40"},        {"PE", "18.1.001.0000004-9"},
                              {"PI", "012345679"},         {"RJ", "99.999.99-3"},
                              {"RN", "20.040.040-1"},      {"RN", "20.0.040.040-0"},
                              {"RS", "224/3658792"},       {"RO", "101.62521-3"},
                              {"RO", "0000000062521-3"},   {"RR", "24006628-1"},
                              {"SC", "251.040.852"},       {"SP", "110.042.490.114"},
                              {"SP", "P-01100424.3/002"},  {"SE", "27123456-3"},
                              {"TO", "29010227836"},       {"sp", "ISENTO"}};
    // Each example must pass and then a near copy of it must fail, so a state whose rule accepted
    // any number would be caught.
    for (const auto& c : validas) {
        EXPECT_EQ(ValidarDocIE(c.ie, c.uf), "") << c.uf << " " << c.ie;
        // The same registration with its last digit changed (the rural one of São Paulo
        // ends in digits that carry no check).
        if (QString(c.ie) == "ISENTO" || QString(c.ie).startsWith('P')) continue;
        QString errada = c.ie;
        // Adds one to the last digit and wraps 9 to 0, as in Amapá's 030123459, which becomes
        // 030123450. Length and punctuation stay as they were, so the refusal has to come from the
        // digits.
        errada.back() = QChar(u'0' + (errada.back().unicode() - u'0' + 1) % 10);
        EXPECT_EQ(ValidarDocIE(errada, c.uf),
                  QString("Inscrição Estadual inválida para %1").arg(QString(c.uf).toUpper()))
            << c.uf << " " << errada.toStdString();
    }
}

TEST(Validador, StateRegistrationFormats) {
    const CasoIE invalidas[] = {{"AC", "0200482300112"}, // AC begins with 01
                                {"AL", "240000048 1"},   {"AL", "241000049"}, {"AP", "040123459"},
                                {"DF", "0830000100109"}, {"MA", "130000385"}, {"MG", "62307904008"},
                                {"RJ", "999999993"},     {"RR", "250066281"}, {"SP", "P01100424400"},
                                {"TO", "29040227836"},   {"SC", "25104085A"}, {"BA", "1234566"},
                                {"AM", "000000000"}}; // AM: a sum below 11 leaves 11 - sum, no digit
    // Asks for some message without fixing its wording, because the reasons differ: Rio de
    // Janeiro's number has nine digits where the accepted example has eight, Maranhão's begins
    // with 13 instead of 12, and Santa Catarina's ends in a letter.
    for (const auto& c : invalidas)
        EXPECT_NE(ValidarDocIE(c.ie, c.uf), "") << c.uf << " " << c.ie;
    EXPECT_EQ(ValidarDocIE("", "SP"), "Inscrição Estadual não informada");
    EXPECT_EQ(ValidarDocIE("110042490114", "XX"), "UF inválida: XX");
    EXPECT_EQ(ValidarDocIE("isento", "RS"), "");
    // Goiás: one old range takes 1 where the rest take 0, and one number takes both.
    EXPECT_EQ(ValidarDocIE("110944020", "GO"), "");
    EXPECT_EQ(ValidarDocIE("110944021", "GO"), "");
    // Mato Grosso: shorter registrations are left-filled with zeros.
    EXPECT_EQ(ValidarDocIE("130000019", "MT"), "");
}

TEST(Validador, GtinCheckDigitAndPrefix) {
    // With weights 3 and 1 alternating from the right, the first twelve digits sum to 73, so the
    // check digit is 80 - 73 = 7.
    EXPECT_EQ(ValidarDocGTIN("7891000315507"), "");
    EXPECT_EQ(ValidarDocGTIN("7891000315508"), "Dígito verificador do GTIN inválido");
    EXPECT_EQ(ValidarDocGTIN("036000291452"), "");  // UPC-A
    EXPECT_EQ(ValidarDocGTIN("96385074"), "");      // GTIN-8
    EXPECT_EQ(ValidarDocGTIN("9780306406157"), ""); // ISBN-13
    EXPECT_EQ(ValidarDocGTIN("17891000315504"), "");
    // The first code without its last digit still has an allowed length, 12, so the check digit
    // has to refuse it: the eleven digits before the final 0 sum to 83, which calls for 7.
    EXPECT_EQ(ValidarDocGTIN("789100031550"), "Dígito verificador do GTIN inválido");
    EXPECT_EQ(ValidarDocGTIN("78910003155"), "GTIN deve ter 8, 12, 13 ou 14 dígitos");
    EXPECT_EQ(ValidarDocGTIN("SEM GTIN"), "GTIN deve ter 8, 12, 13 ou 14 dígitos");
    EXPECT_EQ(ValidarDocGTIN(""), "GTIN não informado");

    // The 14-digit code carries a packaging digit in front of the 789 that opens the 13-digit one,
    // and both must pass.
    for (const char* gtin : {"7891000315507", "036000291452", "17891000315504", "9780306406157", "96385074",
                             "4006381333931", "5901234123457"})
        EXPECT_EQ(ValidarDocPrefixoGTIN(gtin), "") << gtin;
    // Restricted circulation (in-store codes), coupons and zeros are no trade items.
    for (const char* gtin :
         {"2001234000004", "0212345678907", "9912345678904", "0000000000000", "20123451", "7201234567893"})
        EXPECT_EQ(ValidarDocPrefixoGTIN(gtin), "Prefixo do GTIN inválido") << gtin;
}

TEST(Validador, CepAndUf) {
    EXPECT_EQ(ValidarDocCEP("01310-100"), "");
    EXPECT_EQ(ValidarDocCEP("01310-100", "SP"), "");
    EXPECT_EQ(ValidarDocCEP("01310-100", "RJ"), "CEP não pertence à UF RJ");
    EXPECT_EQ(ValidarDocCEP("70040-010", "df"), "");
    // Roraima's 69301 lies between two Amazonas codes, 69010 and 69500, so a single range from
    // first to last code per state would not do.
    EXPECT_EQ(ValidarDocCEP("69301-000", "RR"), "");
    EXPECT_EQ(ValidarDocCEP("69010-000", "AM"), "");
    EXPECT_EQ(ValidarDocCEP("69500-000", "AM"), "");
    EXPECT_EQ(ValidarDocCEP("74000-000", "GO"), "");
    EXPECT_EQ(ValidarDocCEP("00000-000"), "CEP inválido");
    EXPECT_EQ(ValidarDocCEP("0131010"), "CEP deve ter 8 dígitos");
    EXPECT_EQ(ValidarDocCEP(""), "CEP não informado");
    EXPECT_EQ(ValidarDocUF("SP"), "");
    EXPECT_EQ(ValidarDocUF("ex"), "");
    EXPECT_EQ(ValidarDocUF("XX"), "UF inválida: XX");
    EXPECT_EQ(ValidarDocUF(""), "UF não informada");
    EXPECT_EQ(ValidarDocumento(docInscEstadual, "110.042.490.114", "SP"), "");
    EXPECT_EQ(ValidarDocumento(docCEP, "01310-100", "RJ"), "CEP não pertence à UF RJ");
}
