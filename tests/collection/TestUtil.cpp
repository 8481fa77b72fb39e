#include "collection/BoletoUtil.h"
#include "platform/brasil/Texto.h"

#include <gtest/gtest.h>

using namespace qelt::collection;

TEST(BoletoUtil, CamposDeLarguraFixa) {
    EXPECT_EQ(CampoN(QStringLiteral("123"), 6), u"000123");
    EXPECT_EQ(CampoN(QStringLiteral("1234567"), 6), u"123456"); // the first characters stay
    EXPECT_EQ(CampoA(QStringLiteral("Ação"), 6), u"Acao  ");    // a text field has no accents
    EXPECT_EQ(CampoA(QStringLiteral("SÃO JOSé º"), 10), u"SAO JOSE º");
    EXPECT_EQ(CampoA(QStringLiteral("abcdefgh"), 3), u"abc");
    EXPECT_EQ(CampoB(3), u"   ");
    EXPECT_EQ(CampoValor(1234.56, 10), u"0000123456");
    EXPECT_EQ(CampoValor(2.5, 6, 4), u"025000");
    EXPECT_EQ(CampoValor(-1.5, 5), u"0-150");
    EXPECT_EQ(CampoZ(123456, 3), u"123");                  // the first digits stay
    EXPECT_EQ(CampoZ(5, 45), QString(44, u'0') + u'5');    // past the text kept on the stack
    EXPECT_EQ(CampoValorCurto(0.125, 4).Vista(), u"0012"); // half to even
    EXPECT_EQ(CampoZCurto(7, 0).Vista(), u"");
    EXPECT_EQ(Copy(QStringLiteral("abcdef"), 5, 4), u"ef"); // what exists of the positions
    EXPECT_EQ(Copy(QStringLiteral("abc"), 9, 2), u"");
    EXPECT_EQ(StrToIntDef(QStringLiteral(" 042 "), -1), 42);
    EXPECT_EQ(StrToIntDef(QStringLiteral("4 2"), -1), -1);
    EXPECT_EQ(StrToIntDef(QStringLiteral("-17"), 0), -17);
    EXPECT_EQ(StrToIntDef(QStringLiteral("+8"), 0), 8);
    EXPECT_EQ(StrToIntDef(QStringLiteral("-"), 3), 3);
    EXPECT_EQ(StrToIntDef(QStringLiteral("12a"), 3), 3);
    EXPECT_EQ(StrToInt64Def(QStringLiteral("1234567890123456789"), 0), 1234567890123456789); // past 18 digits
    EXPECT_EQ(StrToInt64Def(QStringLiteral("99999999999999999999"), 5), 5);
    EXPECT_DOUBLE_EQ(ValorCentavos(QStringLiteral("0000000012345")), 123.45);
    EXPECT_DOUBLE_EQ(ValorCentavos(QStringLiteral("12A45")), 0.0);
}

TEST(BoletoUtil, Datas) {
    EXPECT_EQ(DataDDMMYY(QStringLiteral("140325")), QDate(2025, 3, 14));
    EXPECT_EQ(DataDDMMYY(QStringLiteral("311299")), QDate(1999, 12, 31));
    EXPECT_FALSE(DataDDMMYY(QStringLiteral("310225")).isValid());
    EXPECT_FALSE(DataDDMMYY(QStringLiteral("  0325")).isValid());
    EXPECT_EQ(DataDDMMYYYY(QStringLiteral("29022024")), QDate(2024, 2, 29));
    EXPECT_FALSE(DataDDMMYYYY(QStringLiteral("00000000")).isValid());
    EXPECT_EQ(FormatarData(QDate(2025, 3, 4), QStringLiteral("ddmmyyyy")), u"04032025");
    EXPECT_EQ(FormatarData(QDate(2025, 3, 4), QStringLiteral("dd/mm/yy")), u"04/03/25");
    EXPECT_EQ(FormatarData(QDate(), QStringLiteral("dd/mm/yy")), u"00000000");
    EXPECT_EQ(ProximoDiaUtil(QDate(2025, 3, 15)), QDate(2025, 3, 17)); // Saturday to Monday
    EXPECT_EQ(ProximoDiaUtil(QDate(2025, 3, 14)), QDate(2025, 3, 14));
    EXPECT_EQ(IncDiasUteis(QDate(2025, 3, 15), 1), QDate(2025, 3, 17));
    EXPECT_EQ(DiasUteisEntre(QDate(2025, 3, 14), QDate(2025, 3, 17)), 1);
    EXPECT_EQ(DiasUteisEntre(QDate(2025, 3, 14), QDate(2025, 3, 14)), 0);
}

TEST(BoletoUtil, TextoEDocumentos) {
    EXPECT_EQ(RemoverAcentos(QStringLiteral("Ação Júlio Çà ñ º")), u"Acao Julio Ca n º");
    // Only an accented letter counts: º, ß and characters beyond Latin-1 are left as they are.
    EXPECT_TRUE(qelt::br::TemAcento(u"Łódź"));
    EXPECT_TRUE(qelt::br::TemAcento(u"SÃO"));
    EXPECT_FALSE(qelt::br::TemAcento(u"Rua 5º Straße \u2603"));
    EXPECT_EQ(OnlyNumber(QStringLiteral("11.222.333/0001-81")), u"11222333000181");
    EXPECT_TRUE(ValidarCPF(QStringLiteral("52998224725")));
    EXPECT_FALSE(ValidarCPF(QStringLiteral("52998224726")));
    EXPECT_FALSE(ValidarCPF(QStringLiteral("11111111111")));
    EXPECT_TRUE(ValidarCNPJ(QStringLiteral("11444777000161")));
    EXPECT_FALSE(ValidarCNPJ(QStringLiteral("11444777000162")));
    EXPECT_EQ(FormatarCNPJ(QStringLiteral("11444777000161")), u"11.444.777/0001-61");
}

// The records' capitals are the same as QString::toUpper's, whether made four characters at a
// time (plain ASCII) or by the full rules (anything else, where "ß" becomes "SS").
TEST(BoletoUtil, MaiusculasComoToUpper) {
    const QString casos[] = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral("abc"),
        QStringLiteral("`az{@AZ[ 09"), // the neighbours of the letters stay
        QStringLiteral("rua das flores, 12 - sala 3b"),
        QStringLiteral("JA EM MAIUSCULAS 123"),
        QStringLiteral("sao paulo \u00e7\u00e3o"),
        QStringLiteral("stra\u00dfe"),
        QStringLiteral("abcdefgh\u00ff"), // the last, past a whole word
        QString(401, u'z'),
    };
    for (const QString& texto : casos) {
        EXPECT_EQ(Maiusculas(texto), texto.toUpper()) << qPrintable(texto);
        QString copia = texto;
        const QString maiusculo = Maiusculas(copia);
        EXPECT_EQ(copia, texto) << "the text given stays as it was";
        EXPECT_EQ(maiusculo, texto.toUpper());
    }
}
