/*
 * Checks the free functions under the PIX objects: checksum, key detection, identifier checks,
 * amounts, enum texts, dates and Brazilian documents. Most tests walk a table of inputs and
 * expected results, and stream the input into the failure message so that the failing row can be
 * found. The Check and Validar functions share one convention: an empty text means the value is
 * accepted, and any other text is the error to show. Formatting an amount out of range and reading
 * a malformed date raise EVizePixException instead.
 */
#include "pix/PixTypes.h"
#include "pix/PixException.h"
#include "pix/PixValidators.h"

#include <gtest/gtest.h>
#include <limits>

using namespace qelt::pix;

TEST(PixCRC16, PublishedVectors) {
    // CRC-16/CCITT-FALSE check value.
    EXPECT_EQ(ComputeCRC16(QStringLiteral("123456789")), QStringLiteral("29B1"));
    // With no input the result is the starting value of this CRC variant, FFFF, as nothing is
    // applied at the end.
    EXPECT_EQ(ComputeCRC16(QString()), QStringLiteral("FFFF"));
    // The central bank's static example, CRC taken over everything up to "6304".
    const QString payload =
        QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-42665544000052040000"
                       "5303986"
                       "5802BR5913Fulano de Tal6008BRASILIA62070503***6304");
    // The closing 6304 is the id and length of the CRC field itself. It counts towards the
    // checksum; just the four digits that follow it do not.
    EXPECT_EQ(ComputeCRC16(payload), QStringLiteral("1D3D"));
}

TEST(PixKeys, DetectPixKeyType) {
    const struct {
        const char* key;
        TVizePIXTipoChave type;
    } cases[] = {
        {"52998224725", tchCPF},
        {"52998224724", tchNenhuma}, // bad check digit: never taken for a CNPJ
        {"11444777000161", tchCNPJ},
        {"11444777000162", tchNenhuma},
        {"1234", tchNenhuma},
        {"+5561912345678", tchCelular},
        {"+556191234567A", tchNenhuma},
        {"+55619123456789", tchNenhuma},
        {"  fulano@example.com.br  ", tchEmail},
        {"fulano@", tchNenhuma},
        {"123e4567-e12b-12d1-a456-426655440000", tchAleatoria},
        {"123e4567e-12b-12d1-a456-426655440000", tchNenhuma}, // dash moved
        {"123e4567e12b12d1a456426655440000abcd", tchNenhuma}, // 36 without dashes
        {"123e4567-e12b-12d1-a456-42665544000_", tchNenhuma},
        {"", tchNenhuma},
    };
    // The rows come in near pairs that differ in one detail. +5561912345678 has 13 digits and is a
    // phone, one digit more is nothing. Spaces around an e-mail are ignored, and a random key
    // needs its dashes in the right places, not merely 36 characters.
    for (const auto& c : cases)
        EXPECT_EQ(DetectPixKeyType(QString::fromUtf8(c.key)), c.type) << c.key;
    EXPECT_EQ(CheckPixKey(QStringLiteral("52998224725")), QString());
    // The message quotes the key exactly as given, spaces included.
    EXPECT_EQ(CheckPixKey(QStringLiteral(" x ")), QStringLiteral("Chave Inválida:  x "));
}

TEST(PixChecks, TxIdEndToEndAndISPB) {
    // The second argument is the maximum length and the third the minimum.
    EXPECT_EQ(CheckTxId(QStringLiteral("abc"), 35, 26),
              QStringLiteral("Chave TxId inferior a 26 Caracteres"));
    EXPECT_EQ(CheckTxId(QString(36, u'a'), 35, 26), QStringLiteral("Chave TxId excede 35 Caracteres"));
    EXPECT_EQ(CheckTxId(QStringLiteral("ab-c"), 35, 1), QStringLiteral("Caracteres inválidos no TxId"));
    // Spaces are trimmed before counting: with the two on each side the text has 36 characters and
    // would exceed 35, without them it has 32.
    EXPECT_EQ(CheckTxId(QStringLiteral("  fc9a4366ff3d4964b5dbc6c91a8722d3  "), 35, 26), QString());
    // A minimum of 0 makes the txid optional, so empty text is accepted.
    EXPECT_EQ(CheckTxId(QString(), 25, 0), QString());

    EXPECT_EQ(CheckEndToEndId(QString()), QString());
    EXPECT_EQ(CheckEndToEndId(QStringLiteral("   ")), QString());
    EXPECT_EQ(CheckEndToEndId(QStringLiteral("E12345678202009091221abcdef12345")), QString());
    // One character short, 31 instead of 32. The next case has the full 32 but ends in a dash.
    EXPECT_EQ(CheckEndToEndId(QStringLiteral("E12345678202009091221abcdef1234")),
              QStringLiteral("EndToEndIdentification deve ser 32 caracteres alfanuméricos"));
    EXPECT_EQ(CheckEndToEndId(QStringLiteral("E12345678202009091221abcdef1234-")),
              QStringLiteral("EndToEndIdentification deve ser 32 caracteres alfanuméricos"));

    EXPECT_EQ(CheckISPB(99999999), QString());
    // -1 stands for "no code given" and passes, although the message names the range 0-99999999.
    EXPECT_EQ(CheckISPB(-1), QString());
    EXPECT_EQ(CheckISPB(100000000), QStringLiteral("Código ISPB fora da Faixa, 0-99999999"));
}

TEST(PixAmounts, FormatAndLenientReading) {
    const struct {
        double amount;
        const char* text;
    } formats[] = {{0, "0.00"},     {10, "10.00"},       {1234567.8, "1234567.80"}, {0.125, "0.13"},
                   {-5.5, "-5.50"}, {0.1 + 0.2, "0.30"}, {-0.004, "0.00"},          {2.675, "2.68"}};
    // Rounding goes through ten-thousandths first. The double nearest to 2.675 lies slightly below
    // it, so rounding straight to cents would give 2.67; as 26750 ten-thousandths it becomes 2.68.
    // A negative amount that rounds to zero loses its sign.
    for (const auto& f : formats)
        EXPECT_EQ(FormatPixAmount(f.amount), QLatin1String(f.text)) << f.amount;
    // Beyond what ten-thousandths hold in 64 bits the amount is refused, never wrapped.
    EXPECT_EQ(FormatPixAmount(99999999999.99), QStringLiteral("99999999999.99"));
    EXPECT_EQ(FormatPixAmount(-1e13), QStringLiteral("-10000000000000.00"));
    // A signed 64-bit integer ends near 9.22e18. 1e15 times 10000 is 1e19 and does not fit, while
    // 1e13 gives 1e17 and does. NaN compares false with every bound, so a plain range comparison
    // would not catch it.
    for (double fora : {1e15, -1e15, 1e300, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()}) {
        try {
            FormatPixAmount(fora);
            ADD_FAILURE() << fora;
        } catch (const EVizePixException& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Valor PIX fora do intervalo"))) << fora;
        }
    }

    const struct {
        const char* text;
        double amount;
    } reads[] = {{"", 0},
                 {"abc", 0},
                 {" 10.00 ", 10},
                 {"10,5", 10.5},
                 {"1.234,56", 1234.56},
                 {"1,234.56", 1234.56},
                 {"1.234.567,8", 1234567.8},
                 {"0.12345", 0.1235}};
    // When both separators occur, the last one is the decimal mark and the others are grouping, so
    // 1.234,56 and 1,234.56 read alike. Unreadable text gives 0 instead of an error, and digits
    // past the fourth decimal are rounded.
    for (const auto& r : reads)
        EXPECT_DOUBLE_EQ(ParsePixAmountLenient(QLatin1String(r.text)), r.amount) << r.text;
}

TEST(PixEnums, TextsOnTheWire) {
    EXPECT_EQ(StatusCobrancaToText(stcREMOVIDA_PELO_PSP), QStringLiteral("REMOVIDA_PELO_PSP"));
    EXPECT_EQ(StatusCobrancaToText(stcNENHUM), QString());
    EXPECT_EQ(TextToStatusCobranca(QStringLiteral(" concluida ")), stcCONCLUIDA);
    // An unknown status becomes stcNENHUM, which is written as empty text, so the original word is
    // lost on the way back.
    EXPECT_EQ(TextToStatusCobranca(QStringLiteral("PAGA")), stcNENHUM);
    EXPECT_EQ(TextToStatusDevolucao(QStringLiteral("EM_PROCESSAMENTO")), stdEM_PROCESSAMENTO);
    EXPECT_EQ(NaturezaDevolucaoToText(ndRETIRADA), QStringLiteral("RETIRADA"));
    EXPECT_EQ(TextToModalidadeAgente(QStringLiteral("agtot")), maAGTOT);
    EXPECT_EQ(TipoCobrancaToText(tcoCobV), QStringLiteral("cobv"));
    EXPECT_EQ(TextToTipoCobranca(QStringLiteral("COB")), tcoCob);
}

TEST(PixDates, DateTimeWithZone) {
    const QDateTime local(QDate(2020, 9, 9), QTime(20, 15, 0, 358), Qt::UTC);
    EXPECT_EQ(DateTimeWithZoneToText(local, 0), QStringLiteral("2020-09-09T20:15:00.358Z"));
    // The bias changes the suffix and leaves the clock digits alone. It counts minutes west of UTC
    // as positive: 180 gives -03:00 and -60 gives +01:00.
    EXPECT_EQ(DateTimeWithZoneToText(local, 180), QStringLiteral("2020-09-09T20:15:00.358-03:00"));
    EXPECT_EQ(DateTimeWithZoneToText(local, -60), QStringLiteral("2020-09-09T20:15:00.358+01:00"));
    EXPECT_EQ(DateTimeWithZoneToText(QDateTime(), 0), QString());

    const struct {
        const char* text;
        QTime time;
        int bias;
    } reads[] = {{"2020-09-09T20:15:00.358Z", QTime(20, 15, 0, 358), 0},
                 {"2020-09-09T20:15:00-03:00", QTime(20, 15, 0), 180}, // no fraction: "03" is the zone
                 {"2020-09-09T20:15:00.1+05:30", QTime(20, 15, 0, 100), -330},
                 {"2020-09-09T20:15:00", QTime(20, 15, 0), 0},
                 {"2020-09-09Txx:yy:00Z", QTime(0, 0, 0), 0}};
    for (const auto& r : reads) {
        QDateTime dt;
        // Starts at a value that no row expects, so a bias of 0 has to come from the function.
        int bias = -1;
        ASSERT_TRUE(TextToDateTimeWithZone(QLatin1String(r.text), dt, bias)) << r.text;
        EXPECT_EQ(dt.date(), QDate(2020, 9, 9)) << r.text;
        EXPECT_EQ(dt.time(), r.time) << r.text;
        EXPECT_EQ(bias, r.bias) << r.text;
    }
    QDateTime dt;
    int bias = 0;
    // Empty text is reported by the return value, as a date that is not there. Text that is there
    // but holds no valid date raises an error.
    EXPECT_FALSE(TextToDateTimeWithZone(QString(), dt, bias));
    EXPECT_THROW(TextToDateTimeWithZone(QStringLiteral("2020-13-01T00:00:00Z"), dt, bias), EVizePixException);
    EXPECT_THROW(TextToDateTimeWithZone(QStringLiteral("ontem"), dt, bias), EVizePixException);
    EXPECT_EQ(DateTimeToText(QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5), Qt::UTC)),
              QStringLiteral("2021-01-02T03:04:05.000Z"));
    EXPECT_EQ(DateTimeToText(QDateTime()), QString());
    EXPECT_EQ(DateToText(QDate(2021, 1, 2)), QStringLiteral("2021-01-02"));
    EXPECT_EQ(TextToDate(QStringLiteral("2021-01-02")), QDate(2021, 1, 2));
}

TEST(PixValidators, DocumentsAndText) {
    EXPECT_EQ(ValidarCPF(QStringLiteral("52998224725")), QString());
    // Eleven equal digits satisfy the CPF check-digit arithmetic, so they need a rule of their own
    // to be refused.
    EXPECT_FALSE(ValidarCPF(QStringLiteral("11111111111")).isEmpty());
    EXPECT_FALSE(ValidarCPF(QStringLiteral("5299822472")).isEmpty());
    EXPECT_EQ(ValidarCNPJ(QStringLiteral("11444777000161")), QString());
    EXPECT_FALSE(ValidarCNPJ(QStringLiteral("11444777000160")).isEmpty());
    EXPECT_EQ(ValidarUF(QStringLiteral("SP")), QString());
    EXPECT_FALSE(ValidarUF(QStringLiteral("XX")).isEmpty());
    // Characters without a plain counterpart turn into one space each, which keeps the length: the
    // two last signs and the space before them give three spaces.
    EXPECT_EQ(TiraAcentos(QStringLiteral("São João ÇÃÊÍÕÜ ñ º€")), QStringLiteral("Sao Joao CAEIOU n   "));
}
