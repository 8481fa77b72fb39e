/*
 * Checks the fixed-width lines of the Sintegra file as plain text, without writing a file. Small
 * helpers build records 10, 50 and 54 from sample values, so a test names just the arguments it is
 * about, and Campo cuts a field out by its place in the layout. The tests go from whole lines to
 * line length, single fields, the counting in record 90 and the errors for values that do not fit.
 * They share constants only and can run in any order.
 */
#include "sped/sintegra/GeraSintegra.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace qelt::sped::sintegra;

namespace {

// Positions as the layout tables give them: 1-based start and size.
QString Campo(const QString& linha, int inicio, int tamanho) {
    // mid counts from 0, hence the minus one: start 3 and size 14 read the characters with index 2
    // to 15. On a line that is too short the result is shorter too, so the comparison fails.
    return linha.mid(inicio - 1, tamanho);
}

const QDate Jan1 = QDate(2021, 1, 1), Jan31 = QDate(2021, 1, 31);

// The inscription and the second text after the name are left empty. In the line they come out
// differently: the first as 14 blanks, the other as ten zeros.
QString Registro10(const QString& cnpj, const QString& nome = QStringLiteral("FULANO DE TAL LTDA")) {
    return LinhaRegistro10(cnpj, QString(), nome, QStringLiteral("MA"), QStringLiteral("BREJO SECO"),
                           QString(), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1"), Jan1,
                           Jan31);
}

// CNPJ, date and CFOP are passed with their punctuation, so the tests also cover its removal. The
// 100 and 18 are fixed and do not follow the total.
QString Registro50(const QString& numero, double total, double aliquota) {
    return LinhaRegistro50(QStringLiteral("12.345.678/0001-95"), QStringLiteral("ISENTO"),
                           QStringLiteral("05/01/2021"), QStringLiteral("SP"), QStringLiteral("55"),
                           QStringLiteral("1"), numero, QStringLiteral("5.102"), QStringLiteral("P"), total,
                           100, 18, 0, 0, aliquota, QStringLiteral("N"));
}

// By default both situation codes are filled, and the field then shows csosn: "102", not "00".
// With csosn empty it shows cst, so the tests vary these two together.
QString Registro54(const QString& item, double quantidade, const QString& cst = QStringLiteral("00"),
                   const QString& csosn = QStringLiteral("102")) {
    return LinhaRegistro54(QStringLiteral("12345678000195"), QStringLiteral("55"), QStringLiteral("1"),
                           QStringLiteral("1234567"), QStringLiteral("5102"), cst, csosn, item,
                           QStringLiteral("789"), quantidade, 12.5, 0, 12.5, 0, 0, 17.5);
}

} // namespace

// The lines an outside implementation's tests expect for records 10 and 11.
TEST(Sintegra, Registros10e11ComoAsLinhasPublicadas) {
    EXPECT_EQ(
        Registro10(QStringLiteral("77774523000110")),
        "1077774523000110              FULANO DE TAL LTDA                 BREJO SECO                    "
        "MA00000000002021010120210131131");
    // An 11-digit number fills the 14 positions with three zeros on the left. The next line does
    // the same with nine digits and five zeros.
    EXPECT_EQ(Campo(Registro10(QStringLiteral("50795722052")), 3, 14), "00050795722052");
    EXPECT_EQ(Campo(Registro10(QStringLiteral("777745230")), 3, 14), "00000777745230");
    EXPECT_EQ(LinhaRegistro11(QStringLiteral("RUA DO OUVIDOR"), QStringLiteral("100"), QString(), QString(),
                              QStringLiteral("12345678"), QStringLiteral("FULANO DE TAL"),
                              QStringLiteral("5555555")),
              "11RUA DO OUVIDOR                    00100                                     12345678FULANO "
              "DE TAL  "
              "             000005555555");
    // An empty numeric field is written as zeros, not as blanks.
    EXPECT_EQ(Campo(LinhaRegistro11(QStringLiteral("R"), QString(), QString(), QString(), QString(),
                                    QString(), QString()),
                    79, 8),
              "00000000");
}

TEST(Sintegra, CadaRegistroTem126Caracteres) {
    // Several values are wider than their field or carry punctuation, such as the name of 50
    // letters and the description of 80, so both cutting and padding have to end at the same
    // length.
    const QStringList linhas{
        Registro10(QStringLiteral("12.345.678/0001-95"), QString(50, u'X')),
        LinhaRegistro11(QStringLiteral("RUA"), QStringLiteral("12"), QStringLiteral("SALA 1"),
                        QStringLiteral("CENTRO"), QStringLiteral("01.310-100"), QStringLiteral("ANA"),
                        QStringLiteral("(11) 3333-4444")),
        Registro50(QStringLiteral("45"), 12.5, 18),
        LinhaRegistro51(QStringLiteral("12345678000195"), QStringLiteral("123"), QStringLiteral("05/01/2021"),
                        QStringLiteral("SP"), QStringLiteral("1"), QStringLiteral("45"),
                        QStringLiteral("1102"), 10, 1, 0, 0, QStringLiteral("N")),
        LinhaRegistro53(QStringLiteral("12345678000195"), QStringLiteral("123"), QStringLiteral("05/01/2021"),
                        QStringLiteral("SP"), QStringLiteral("55"), QStringLiteral(" 1 "),
                        QStringLiteral("45"), QStringLiteral("1403"), QStringLiteral("T"), 100, 18, 0,
                        QStringLiteral("N"), QString()),
        Registro54(QStringLiteral("7"), 2.5),
        LinhaRegistro61(QStringLiteral("2"), QStringLiteral("D"), QString(), Jan1, QStringLiteral("1"),
                        QStringLiteral("30"), 1000, 1000, 180, 0, 0, 18),
        LinhaRegistro61R(QStringLiteral("012021"), QStringLiteral("789"), 2.5, 25, 25, 18),
        LinhaRegistro74(789, QStringLiteral("1"), QStringLiteral("12345678000195"), Jan31, 10, 65,
                        QStringLiteral("123"), QStringLiteral("SP")),
        LinhaRegistro75(QStringLiteral("789"), QStringLiteral("22021000"), QString(80, u'D'), Jan1, Jan31,
                        QStringLiteral("UN"), 5, 18, 0, 0),
    };
    // size() counts characters, not bytes, so the check holds for the line before it is encoded.
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 126) << l.toStdString();
}

// Field positions of each record, and the rules of its fields.
TEST(Sintegra, CamposNasPosicoesDoLeiaute) {
    struct Caso {
        QString linha;
        int inicio, tamanho;
        const char* esperado;
    };
    const QString r10 = Registro10(QStringLiteral("12.345.678/0001-95"), QString(50, u'N'));
    // Seven digits in the number, a negative total and a rate with a fraction: three rules of
    // record 50 tried in one line.
    const QString r50 = Registro50(QStringLiteral("1234567"), -12.5, 17.5);
    const QString r54 = Registro54(QStringLiteral("7"), 2.5);
    // The period has five digits here, without the zero of the month, and is expected as "012021".
    const QString r61R = LinhaRegistro61R(QStringLiteral("12021"), QStringLiteral("789"), 2.5, 25, 25, 18);
    const QString r74 = LinhaRegistro74(789, QStringLiteral("1"), QStringLiteral("123"), Jan31, 10, 65,
                                        QStringLiteral("ISENTO"), QStringLiteral("SP"));
    // The two blanks in front must go before the text is cut; otherwise the field would start with
    // them and not hold 53 letters. The NCM is cut to eight characters with its dots still in it,
    // unlike the CFOP.
    const QString r75 = LinhaRegistro75(QStringLiteral("789"), QStringLiteral("2202.10.00"),
                                        QStringLiteral("  ") + QString(80, u'D'), Jan1, Jan31,
                                        QStringLiteral("UN"), 5, 7, 0, 0);
    // Numbers are written without a decimal mark, padded with zeros on the left. Values and rates
    // have two decimals, so 12.5 becomes 1250 and 7 becomes 0700. Quantities have three, so 2.5
    // becomes 2500 and the 10 of record 74 becomes 10000. Text is padded with blanks on the right.
    // Item 995 of record 54 leaves the product code blank, while item 7 carries it.
    const Caso casos[] = {
        {r10, 3, 14, "12345678000195"},
        {r10, 31, 35, "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"},
        {r50, 17, 14, "ISENTO        "},
        {r50, 31, 8, "20210105"},
        {r50, 41, 2, "55"},
        {r50, 43, 3, "1  "},
        {r50, 46, 6, "234567"}, // seven digits keep their last six
        {r50, 52, 4, "5102"},
        {r50, 57, 13, "0000000001250"}, // a negative total as its absolute value
        {r50, 122, 4, "1750"},
        {r50, 126, 1, "N"},
        {Registro50(QStringLiteral("45"), 0, 7), 46, 6, "000045"},
        {Registro50(QStringLiteral("45"), 0, 7), 57, 13, "0000000000000"},
        {Registro50(QStringLiteral("45"), 0, 7), 122, 4, "0700"},
        {r54, 22, 6, "234567"},
        {r54, 32, 3, "102"},
        {r54, 35, 3, "007"},
        {r54, 38, 14, "789           "},
        {r54, 52, 11, "00000002500"},
        {r54, 123, 4, "1750"},
        {Registro54(QStringLiteral("995"), 1), 38, 14, "              "},
        {Registro54(QStringLiteral("7"), 1, QStringLiteral("000"), QString()), 32, 3, "000"},
        {r61R, 1, 3, "61R"},
        {r61R, 4, 6, "012021"},
        {r61R, 24, 13, "0000000002500"},
        {r74, 3, 8, "20210131"},
        {r74, 11, 14, "789           "},
        {r74, 25, 13, "0000000010000"},
        {r74, 38, 13, "0000000006500"},
        {r74, 51, 1, "1"},
        {r74, 52, 14, "00000000000123"},
        {r74, 66, 14, "ISENTO        "},
        {r75, 33, 8, "2202.10."},
        {r75, 41, 53, "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"},
        {r75, 100, 5, "00500"},
        {r75, 105, 4, "0700"},
    };
    // The message gives the position and the full line, since the rows share one assertion.
    for (const Caso& c : casos)
        EXPECT_EQ(Campo(c.linha, c.inicio, c.tamanho), QString::fromUtf8(c.esperado))
            << "posição " << c.inicio << " em " << c.linha.toStdString();
}

TEST(Sintegra, Registro90ContaOsRegistros) {
    const QString cnpj = QStringLiteral("12345678000195"), ie = QStringLiteral("123456789");
    // The fixed start of record 90: 2 characters of type, 14 of CNPJ and 14 of inscription padded
    // with blanks. The counters therefore begin at position 31.
    const QString cabeca = "9012345678000195" + QStringLiteral("123456789     ");

    // With no counts there is a single line. Its total under 99 is 3: records 10 and 11 and this
    // line. The length is 30 + 10 + 85 + 1 = 126, and the last character is the number of record
    // 90 lines.
    const QString vazio = LinhaRegistro90(cnpj, ie, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(vazio, cabeca + "9900000003" + QString(85, u' ') + "1");

    // With something to count there are two lines in one text, joined by "##". A caller has to
    // split them before writing.
    const QStringList duas = LinhaRegistro90(cnpj, ie, 3, 0, 0, 10, 0, 0, 0, 2).split("##");
    ASSERT_EQ(duas.size(), 2);
    // Types with a count of zero are left out, and the others follow one another without gaps, ten
    // characters for each: two of type and eight of count.
    EXPECT_EQ(duas[0], cabeca + "5000000003" + "5400000010" + "7500000002" + QString(65, u' ') + "2");
    // 3 + 10 + 2 records, plus records 10 and 11 and the two lines of record 90, make 19.
    EXPECT_EQ(duas[1], cabeca + "9900000019" + QString(85, u' ') + "2");

    // 61R counts under 61, also when no record 61 was written.
    EXPECT_TRUE(LinhaRegistro90(cnpj, ie, 0, 0, 0, 0, 4, 6, 0, 0).startsWith(cabeca + "6100000010"));
    // Only 61R is counted here, so the entry under 61 must not depend on there being a plain 61.
    // The total is 6 + 2 + 2 = 10.
    const QStringList so61R = LinhaRegistro90(cnpj, ie, 0, 0, 0, 0, 0, 6, 0, 0).split("##");
    ASSERT_EQ(so61R.size(), 2);
    EXPECT_EQ(Campo(so61R[0], 31, 10), "6100000006");
    EXPECT_EQ(Campo(so61R[1], 31, 10), "9900000010");
    for (const QString& l : duas + so61R)
        EXPECT_EQ(l.size(), 126);
}

// No line ever grows past its 126 characters: a value wider than its field stops the file.
TEST(Sintegra, ValorMaiorQueOCampoParaComMensagem) {
    // Returns the message of the error, or an empty text when nothing was raised, which none of
    // the checks below accepts. An exception of another type passes through and fails the test.
    const auto mensagem = [](auto&& f) {
        try {
            f();
        } catch (const ESintegraErro& e) {
            return e.Message();
        }
        return QString();
    };
    // With two decimals 1e11 needs 14 digits and the field has 13; the largest total that fits is
    // 99999999999.99. The message shows the value with a decimal comma.
    EXPECT_EQ(mensagem([] { Registro50(QStringLiteral("1"), 1e11, 18); }),
              "Registro 50, campo valor total: o valor \"100000000000,00\" não cabe em 13 posições.");
    // A rate of 100 would be 10000, five digits in a field of four, so 99.99 is the highest that
    // fits.
    EXPECT_TRUE(mensagem([] { Registro50(QStringLiteral("1"), 1, 100); }).contains("alíquota"));
    // Fifteen digits for 14 positions: a CNPJ that is too long is refused, while a name that is
    // too long is cut.
    EXPECT_TRUE(mensagem([] {
                    Registro10(QStringLiteral("123456789012345"));
                }).startsWith("Registro 10, campo CNPJ"));
    // The counters have eight positions and this count has nine digits.
    EXPECT_TRUE(mensagem([] {
                    LinhaRegistro90(QStringLiteral("1"), QString(), 100000000, 0, 0, 0, 0, 0, 0, 0);
                }).startsWith("Registro 90"));
    // The date has the right form but does not exist. It must be refused, not moved to a day in
    // March.
    EXPECT_EQ(mensagem([] {
                  LinhaRegistro50(QStringLiteral("1"), QString(), QStringLiteral("31/02/2021"),
                                  QStringLiteral("SP"), QStringLiteral("55"), QStringLiteral("1"),
                                  QStringLiteral("1"), QStringLiteral("5102"), QStringLiteral("P"), 0, 0, 0,
                                  0, 0, 0, QStringLiteral("N"));
              }),
              "Registro 50, campo data: \"31/02/2021\" não é uma data válida.");
    // The item is a number of three positions, so a letter in it raises instead of reaching the
    // line.
    EXPECT_TRUE(mensagem([] { Registro54(QStringLiteral("1a"), 1); }).startsWith("Registro 54, campo item"));
}
