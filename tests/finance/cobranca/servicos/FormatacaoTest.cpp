/*
 * Fixes the exact text returned by the formatters, the typing masks and the SQL helpers; no
 * database is involved. Some display formatters fill a short value up with blanks, while the
 * typing masks add a separator only once a character follows it.
 */
#include "finance/cobranca/Formatacao.h"
#include "finance/cobranca/ServicosCobranca.h"

#include <gtest/gtest.h>

using namespace qelt::finance::cobranca;

// The mask is chosen by state: for MG, 0623079040081 is cut into 062, 307, 904 and 0081.
TEST(FormatacaoCobranca, StateRegistrations) {
    const struct {
        const char *uf, *valor, *esperado;
    } casos[] = {
        {"MT", "25067998015", "2506799801-5"},
        {"PA", "152098763", "15-209876-3"},
        {"SP", "110042490114", "110.042.490.114"},
        {"MG", "0623079040081", "062.307.904/0081"},
        {"XX", "123456789", "1234"}, // no mask: only the first four stay
        {"", "98765", "9876"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatarIE(QString::fromLatin1(c.valor), QString::fromLatin1(c.uf)),
                  QString::fromLatin1(c.esperado))
            << c.uf;
}

TEST(FormatacaoCobranca, DisplayFormats) {
    // Three digits and eleven blanks make 14 characters, the width of a formatted CPF.
    EXPECT_EQ(FormatarCPFCNPJ("789"), QString("789") + QString(11, ' '));
    EXPECT_EQ(FormatarCPFCNPJ("12345678909"), "123.456.789-09");
    EXPECT_EQ(FormatarCPFCNPJ("11.222.333/0001-81"), "11.222.333/0001-81");
    // With 15 digits the surplus one widens the first group to three.
    EXPECT_EQ(FormatarCPFCNPJ("123456789012345"), "123.456.789/0123-45");
    EXPECT_EQ(FormatarNCM("8471301"), "84.71.30.1");
    EXPECT_EQ(FormatarNCM("84713012"), "84.71.30.1.2");
    EXPECT_EQ(FormatarNCM("847"), "84.7 .  . . ");
    EXPECT_EQ(FormatarCEST("0100100"), "01.001.00");
    EXPECT_EQ(FormatarCNAE("6201501"), "6201-5/01");
    EXPECT_EQ(FormatarFone("3135557788"), "(31)3555-7788");
    EXPECT_EQ(FormatarFone("31988887766"), "(31)98888-7766");
    EXPECT_EQ(FormatarFone("5557788"), "555-7788");
    EXPECT_EQ(FormatarFone("35557788"), "3555-7788");
    // From the fifth digit on, a number of unusual length is simply split once by a hyphen.
    EXPECT_EQ(FormatarFone("080012345678"), "08001-2345678");
    EXPECT_EQ(FormatarDocumento("30140071"), "30140-071");
    EXPECT_EQ(FormatarDocumento("12345678909"), "123.456.789-09");
    EXPECT_EQ(FormatarDocumento("11222333000181"), "11.222.333/0001-81");
}

TEST(FormatacaoCobranca, TypingMasks) {
    EXPECT_EQ(MascararCNPJ("12"), "12");
    // The point appears with the third digit, not after the second.
    EXPECT_EQ(MascararCNPJ("123"), "12.3");
    EXPECT_EQ(MascararCNPJ("123456"), "12.345.6");
    EXPECT_EQ(MascararCNPJ("123456789"), "12.345.678/9");
    EXPECT_EQ(MascararCNPJ("11222333000181"), "11.222.333/0001-81");
    // A fifteenth digit is dropped.
    EXPECT_EQ(MascararCNPJ("112223330001819"), "11.222.333/0001-81");
    EXPECT_EQ(MascararCPF("12345678909"), "123.456.789-09");
    EXPECT_EQ(MascararCPF("12"), "12");
    EXPECT_EQ(MascararCEP("30140071"), "30140-071");
    EXPECT_EQ(MascararCEP("3014"), "3014");
    EXPECT_EQ(FiltrarCaracteres("11.222.333/0001-81"), "11222333000181");
    EXPECT_EQ(FiltrarCaracteres("a-b-c", QChar('-')), "abc");
    // Longer text is cut, shorter text is filled on the right.
    EXPECT_EQ(PreencherTamanho("abcdef", '0', 4), "abcd");
    EXPECT_EQ(PreencherTamanho("ab", '0', 4), "ab00");
}

TEST(FormatacaoCobranca, SqlDatesAndConditions) {
    // The month comes first, and the quotes are part of the result.
    EXPECT_EQ(DataSQL(QDate(2026, 12, 16)), "'12/16/2026'");
    EXPECT_EQ(DataHoraSQL(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), "'01/02/2026 03:04:05'");
    for (const QDate& zero : {QDate(), QDate(1899, 12, 30)}) {
        try {
            DataSQL(zero);
            // Without this line a missing error would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ECobranca& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Erro, data não informada"));
        }
    }
    TParametrosSelecao p;
    EXPECT_EQ(p.GetCondicaoSQL(), "");
    // Add returns the number of conditions held, and blank ones are not counted.
    EXPECT_EQ(p.Add("   "), 0);
    EXPECT_EQ(p.Add("A = 1"), 1);
    EXPECT_EQ(p.Add(""), 1);
    EXPECT_EQ(p.Add("B = 2"), 2);
    // Each condition brings its own AND, so the text can follow an existing WHERE condition.
    EXPECT_EQ(p.GetCondicaoSQL(), "\n AND A = 1\n AND B = 2");
}
