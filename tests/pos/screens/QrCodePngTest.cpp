/*
 * Checks that SalvarQrCodePNG turns base64 text into a saved image, and leaves the existing file
 * alone when the text holds none.
 */
#include "pos/pagamento/screens/QrCodePng.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using qelt::pix::SalvarQrCodePNG;

TEST(QrCodePng, SavedOnlyWhenTheTextHoldsAnImage) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("QrCode.png"));
    QImage img(21, 21, QImage::Format_RGB32);
    img.fill(Qt::white);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    EXPECT_FALSE(SalvarQrCodePNG(QString::fromLatin1(png.toBase64()), arquivo).isNull());
    EXPECT_TRUE(QFile::exists(arquivo));
    const auto antes = QFileInfo(arquivo).size();
    EXPECT_TRUE(SalvarQrCodePNG(QString(), arquivo).isNull());
    // This is base64 padding with no data, so there are no bytes to decode.
    EXPECT_TRUE(SalvarQrCodePNG(QStringLiteral("===="), arquivo).isNull());
    EXPECT_EQ(QFileInfo(arquivo).size(), antes);
}
