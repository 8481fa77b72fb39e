#include "PixJsonHelpers.h"
#include "pix/EMVList.h"
#include "pix/PIXQRCode.h"
#include "pix/PixException.h"
#include "platform/imagem/QRCodeImage.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::pix;

namespace {

// The central bank's static BR Code example (PIX manual).
const QString kBacenStatic =
    QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204"
                   "000053039865802BR5913Fulano de Tal6008BRASILIA62070503***63041D3D");
const QString kRandomKey = QStringLiteral("123e4567-e12b-12d1-a456-426655440000");

using pixtest::MessageOf;

} // namespace

TEST(BRCode, BuildsTheCentralBankStaticExample) {
    TVizePIXQRCodeEstatico code;
    code.SetPixKey(kRandomKey);
    code.SetMerchantName(QStringLiteral("Fulano de Tal"));
    code.SetMerchantCity(QStringLiteral("BRASILIA"));
    EXPECT_EQ(code.AsString(), kBacenStatic);
    EXPECT_EQ(code.CRC16(), QStringLiteral("1D3D"));
    EXPECT_EQ(code.AsString(), kBacenStatic); // assembling again changes nothing
    EXPECT_EQ(code.PixKeyType(), tchAleatoria);

    TVizePIXQRCodeEstatico copy;
    copy.Assign(code);
    EXPECT_EQ(copy.AsString(), kBacenStatic);
    code.Clear();
    EXPECT_EQ(code.PixKey(), QString());
    EXPECT_EQ(code.TxId(), QStringLiteral("***"));
}

TEST(BRCode, ParsesTheCentralBankStaticExample) {
    TVizePIXQRCodeEstatico code;
    code.SetAsString(kBacenStatic);
    EXPECT_EQ(code.PixKey(), kRandomKey);
    EXPECT_EQ(code.MerchantName(), QStringLiteral("Fulano de Tal"));
    EXPECT_EQ(code.MerchantCity(), QStringLiteral("BRASILIA"));
    EXPECT_EQ(code.TxId(), QStringLiteral("***"));
    EXPECT_EQ(code.TransactionCurrency(), 986);
    EXPECT_EQ(code.PayloadFormatIndicator(), 1);
    EXPECT_EQ(code.TransactionAmount(), 0);
    EXPECT_EQ(code.AsString(), kBacenStatic);
}

TEST(BRCode, StaticAmountFreeTextAndProvider) {
    TVizePIXQRCodeEstatico code;
    code.SetPixKey(QStringLiteral("fulano@example.com"));
    code.SetMerchantName(
        QStringLiteral("  Padaria São João e Filhos Comércio Ltda  ")); // cut to 25, then accents
    code.SetMerchantCity(QStringLiteral("São José dos Campos"));        // cut to 15
    code.SetTransactionAmount(10);
    code.SetAdditionalInfo(QStringLiteral(" Pedido 12 "));
    code.Setpss(123);
    code.SetTxId(QStringLiteral("PED12"));
    code.SetPostalCode(QStringLiteral("12.245-000"));
    EXPECT_EQ(code.MerchantName(), QStringLiteral("Padaria Sao Joao e Filhos"));
    EXPECT_EQ(code.MerchantCity(), QStringLiteral("Sao Jose dos Ca"));
    const QString payload = code.AsString();
    EXPECT_TRUE(payload.contains(QStringLiteral("540510.00"))) << payload.toStdString();
    EXPECT_TRUE(payload.contains(QStringLiteral("0209Pedido 12030800000123"))) << payload.toStdString();
    EXPECT_TRUE(payload.contains(QStringLiteral("610812245000620905")));
    EXPECT_TRUE(payload.endsWith(QStringLiteral("6304") + ComputeCRC16(payload.chopped(4))));

    TVizePIXQRCodeEstatico parsed;
    parsed.SetAsString(payload);
    EXPECT_EQ(parsed.TransactionAmount(), 10);
    EXPECT_EQ(parsed.pss(), 123);
    EXPECT_EQ(parsed.AdditionalInfo(), QStringLiteral("Pedido 12"));
    EXPECT_EQ(parsed.TxId(), QStringLiteral("PED12"));
    EXPECT_EQ(parsed.AsString(), payload);

    code.SetTransactionAmount(0);
    code.Setpss(0);
    EXPECT_FALSE(code.AsString().contains(QStringLiteral("5405")));
    EXPECT_EQ(code.pss(), 0);
}

TEST(BRCode, DynamicCode) {
    TVizePIXQRCodeDinamico code;
    code.SetMerchantName(QStringLiteral("Fulano de Tal"));
    code.SetMerchantCity(QStringLiteral("BRASILIA"));
    code.SetURL(QStringLiteral("  https://pix.example.com/qr/v2/9d36b84fc70b478fb95c12729b90ca25 "));
    EXPECT_EQ(code.URL(), QStringLiteral("pix.example.com/qr/v2/9d36b84fc70b478fb95c12729b90ca25"));
    const QString payload = code.AsString();
    EXPECT_TRUE(payload.startsWith(QStringLiteral("0002010102122676")));
    EXPECT_TRUE(payload.contains(
        QStringLiteral("0014br.gov.bcb.pix2554pix.example.com/qr/v2/9d36b84fc70b478fb95c12729b90ca25")));

    code.SetURL(QStringLiteral("HTTPS://pix.example.com/x"));
    EXPECT_EQ(code.URL(), QStringLiteral("HTTPS://pix.example.com/x"));

    TVizePIXQRCodeDinamico parsed;
    parsed.SetAsString(payload);
    EXPECT_EQ(parsed.PointOfInformationMethod(), 12);
    EXPECT_EQ(parsed.AsString(), payload);
}

TEST(BRCode, TxIdRules) {
    TVizePIXQRCodeEstatico estatico;
    estatico.SetTxId(QStringLiteral("   "));
    EXPECT_EQ(estatico.TxId(), QStringLiteral("***"));
    estatico.SetTxId(QStringLiteral("***"));
    EXPECT_EQ(estatico.TxId(), QStringLiteral("***"));
    EXPECT_EQ(MessageOf([&] { estatico.SetTxId(QString(26, u'a')); }),
              QStringLiteral("Chave TxId excede 25 Caracteres"));

    TVizePIXQRCodeDinamico dinamico;
    EXPECT_EQ(MessageOf([&] { dinamico.SetTxId(QString(25, u'a')); }),
              QStringLiteral("Chave TxId inferior a 26 Caracteres"));
    dinamico.SetIgnoreErrors(true);
    dinamico.SetTxId(QString(25, u'a')); // reported only: stored all the same
    EXPECT_EQ(dinamico.TxId(), QString(25, u'a'));
}

TEST(BRCode, FieldRulesAndErrors) {
    TVizePIXQRCodeEstatico code;
    EXPECT_EQ(MessageOf([&] { code.SetMerchantCategoryCode(99); }),
              QStringLiteral("MCC fora da Faixa, 0100-9999"));
    code.SetIgnoreErrors(true);
    EXPECT_EQ(MessageOf([&] { code.SetMerchantCategoryCode(99); }),
              QStringLiteral("MCC fora da Faixa, 0100-9999"));
    EXPECT_EQ(code.MerchantCategoryCode(), 0);
    code.SetMerchantCategoryCode(9999);
    EXPECT_EQ(code.GetValueID(52), QStringLiteral("9999"));
    code.SetMerchantCategoryCode(0);
    EXPECT_EQ(code.GetValueID(52), QStringLiteral("0000"));
    code.SetIgnoreErrors(false);

    EXPECT_EQ(MessageOf([&] { code.SetPixKey(QStringLiteral("chave ruim")); }),
              QStringLiteral("Chave Inválida: chave ruim"));
    EXPECT_EQ(code.PixKey(), QString());
    code.SetIgnoreErrors(true); // reported only: stored all the same
    code.SetPixKey(QStringLiteral(" chave ruim "));
    EXPECT_EQ(code.PixKey(), QStringLiteral("chave ruim"));
    code.SetIgnoreErrors(false);
    EXPECT_EQ(MessageOf([&] { code.Setpss(123456789); }),
              QStringLiteral("Código ISPB fora da Faixa, 0-99999999"));
    EXPECT_EQ(code.GetValueID(99), QString());
    EXPECT_EQ(MessageOf([&] { code.GetValueID(100); }), QStringLiteral("O ID máximo para EMV é 99"));
    EXPECT_EQ(MessageOf([&] { code.SetValueID(10, QString(100, u'x')); }),
              QStringLiteral("O tamanho máximo para conteúdo EMV é 99"));
    code.SetValueID(14, QStringLiteral("x"));
    code.SetValueID(14, QString());
    EXPECT_EQ(code.GetValueID(14), QString());
    code.SetCountryCode(QStringLiteral("b"));
    EXPECT_EQ(code.CountryCode(), QStringLiteral("B "));
    code.SetCRC16(QStringLiteral("1D"));
    EXPECT_EQ(code.CRC16(), QStringLiteral("001D"));
    code.SetMerchantAccountInformationCards(QStringLiteral("123456789012345678"));
    EXPECT_EQ(code.MerchantAccountInformationCards(), QStringLiteral("12345678901234"));
}

TEST(BRCode, RequiredFields) {
    TVizePIXQRCodeEstatico code;
    code.SetMerchantName(QStringLiteral("Fulano"));
    code.SetMerchantCity(QStringLiteral("BRASILIA"));
    EXPECT_EQ(MessageOf([&] { code.AsString(); }),
              QStringLiteral("Campo obrigatório, não informado: PixKey"));
    code.SetIgnoreErrors(true);
    EXPECT_FALSE(code.AsString().contains(QStringLiteral("br.gov.bcb.pix")));
    code.SetIgnoreErrors(false);
    code.SetPixKey(kRandomKey);
    code.SetValueID(60, QString());
    EXPECT_EQ(MessageOf([&] { code.AsString(); }),
              QStringLiteral("Campo obrigatório, não informado: MerchantCity"));

    TVizePIXQRCodeDinamico dinamico;
    EXPECT_EQ(MessageOf([&] { dinamico.AsString(); }),
              QStringLiteral("Campo obrigatório, não informado: URL"));
}

TEST(BRCode, FreeTextGivesWayToFitTemplate26) {
    TVizePIXQRCodeEstatico code;
    code.SetMerchantName(QStringLiteral("Fulano"));
    code.SetMerchantCity(QStringLiteral("BRASILIA"));
    code.SetPixKey(kRandomKey);                // 18 + 40 = 58 characters of template 26
    code.SetAdditionalInfo(QString(50, u'x')); // + 54 = 112: 13 too many
    const QString payload = code.AsString();
    EXPECT_EQ(code.AdditionalInfo(), QString(37, u'x'));
    EXPECT_EQ(code.GetValueID(26).size(), 99);
    EXPECT_TRUE(payload.startsWith(QStringLiteral("00020126990014br.gov.bcb.pix")));

    TVizePIXQRCodeEstatico tooLong;
    tooLong.SetMerchantName(QStringLiteral("Fulano"));
    tooLong.SetMerchantCity(QStringLiteral("BRASILIA"));
    tooLong.SetIgnoreErrors(true);
    tooLong.SetPixKey(QString(77, u'k')); // 18 + 81 = 99, plus any free text is too much
    tooLong.SetAdditionalInfo(QStringLiteral("ab"));
    tooLong.AsString();
    EXPECT_EQ(tooLong.AdditionalInfo(), QString());
    tooLong.SetPixKey(QString(78, u'k'));
    EXPECT_EQ(MessageOf([&] { tooLong.AsString(); }),
              QStringLiteral("O tamanho máximo para conteúdo EMV é 99"));
}

TEST(BRCode, ParsingRuns) {
    TVizeEMVList list;
    EXPECT_EQ(MessageOf([&] { list.SetAsString(QStringLiteral("0000")); }),
              QStringLiteral("String EMV inválida"));
    EXPECT_EQ(MessageOf([&] { list.SetAsString(QStringLiteral("AB02xx")); }),
              QStringLiteral("String EMV inválida"));
    list.SetAsString(QStringLiteral("0502ab0103xyz"));
    EXPECT_EQ(list.AsString(), QStringLiteral("0103xyz0502ab")); // ascending ids

    // A payload without id 62 leaves no transaction id; absent root ids keep their defaults.
    TVizePIXQRCodeEstatico code;
    code.SetAsString(QStringLiteral("5913Fulano de Tal"));
    EXPECT_EQ(code.TxId(), QString());
    EXPECT_EQ(code.CountryCode(), QStringLiteral("BR"));

    TVizeTLV tlv;
    tlv.SetAsString(QStringLiteral("5903abc"));
    EXPECT_EQ(tlv.T(), 59);
    EXPECT_EQ(tlv.L(), 3);
    EXPECT_EQ(tlv.AsString(), QStringLiteral("5903abc"));
    EXPECT_EQ(MessageOf([&] { tlv.SetAsString(QStringLiteral("5904abc")); }),
              QStringLiteral("String TLV inválida"));
    EXPECT_EQ(tlv.T(), 0);
    EXPECT_EQ(tlv.V(), QString());
}

TEST(BRCode, GeneratedCodeScansBackFromItsQRImage) {
    TVizePIXQRCodeEstatico code;
    code.SetPixKey(kRandomKey);
    code.SetMerchantName(QStringLiteral("Fulano de Tal"));
    code.SetMerchantCity(QStringLiteral("BRASILIA"));
    code.SetTransactionAmount(123.45);
    code.SetTxId(QStringLiteral("VENDA0001"));
    const QString payload = code.AsString();

    const QImage onePixel = DrawQRCode(payload);
    ASSERT_FALSE(onePixel.isNull());
    EXPECT_EQ(onePixel.width(), onePixel.height());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("pix.png"));
    ASSERT_TRUE(DrawQRCode(payload, 6, 4).save(file));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    EXPECT_EQ(zbar.exitCode(), 0) << zbar.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), payload);
}
