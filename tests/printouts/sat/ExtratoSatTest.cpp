/*
 * Checks the SAT coupon extract as generated text, as an A4 PDF and as printer output. The coupons
 * come from XML fixtures, and the expected QR code contents are built by the same functions the
 * extract offers, after the first test has checked the sale's content field by field. The A4 tests
 * render the pages to images and read the symbols back with zbarimg, so they cover what a scanner
 * would see. Both need pdftoppm and zbarimg on the PATH.
 */
#include "printouts/sat/ExtratoSat.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt;
using namespace qelt::printouts::sat;

namespace {

QByteArray FixtureExtrato(const char* nome) {
    QFile f(test::SourceDir() + "/tests/fiscal/sat/fixtures/" + nome);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Every symbol zbarimg finds on the pages of a PDF, as "TYPE:data".
QStringList Simbolos(const QString& pdf, const QString& pasta) {
    QProcess p;
    p.start("pdftoppm", {"-r", "300", "-png", pdf, pasta + "/pagina"});
    p.waitForFinished(60000);
    QStringList r;
    // Reads every page image in the folder, including any left by an earlier call, so each call
    // needs a folder without old pagina files.
    for (const QString& png : QDir(pasta).entryList({"pagina*.png"})) {
        QProcess z;
        z.start("zbarimg", {"--quiet", pasta + "/" + png});
        z.waitForFinished(60000);
        r += QString::fromUtf8(z.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    return r;
}

// Digits 32 to 37 are the coupon number, 000123, which the extract prints as "Extrato No. 000123".
const QString kChave = QStringLiteral("35240161478004000174599000040190001234829100");

} // namespace

TEST(ExtratoSat, QRCodeAndKeyOfTheCoupon) {
    fiscal::cfe::TCFe c;
    c.SetXMLString(FixtureExtrato("cfe-assinado.xml"));
    const QString qr = QRCodeExtratoSat(c);
    // Empty parts are kept by default, so a coupon without a consumer document still yields five
    // fields.
    const QStringList partes = qr.split('|');
    ASSERT_EQ(partes.size(), 5);
    EXPECT_EQ(partes[0], kChave);
    // Issue date and time run together: 15 January 2024, 14:30:52.
    EXPECT_EQ(partes[1], u"20240115143052");
    // QString::number ignores the locale, so the total is expected with a decimal point and two
    // places.
    EXPECT_EQ(partes[2], QString::number(double(c.Total.vCFe), 'f', 2));
    EXPECT_EQ(partes[3], c.Dest.CNPJCPF);
    EXPECT_EQ(partes[4], c.ide.assinaturaQRCODE);
    EXPECT_EQ(ChaveEmGruposSat(kChave), u"3524 0161 4780 0400 0174 5990 0004 0190 0012 3482 9100");

    const TOpcoesExtratoSat o;
    const QString completo = TextoExtratoSat(c, o, 48, false);
    EXPECT_TRUE(completo.contains("<code128>" + kChave + "</code128>"));
    EXPECT_TRUE(completo.contains("<qrcode>" + qr + "</qrcode>"));
    EXPECT_TRUE(completo.contains("Consulte o QR Code pelo aplicativo  \"De olho na nota\""));
    EXPECT_TRUE(completo.contains("Extrato No. 000123"));
    EXPECT_TRUE(completo.contains("Lei Fed. 12.741/2012"));
    EXPECT_TRUE(completo.contains("Troco R$"));
    // Stops the test before Det[0] is read from an empty list.
    ASSERT_GT(c.Det.Count(), 0);
    EXPECT_TRUE(completo.contains(c.Det[0].Prod.xProd));
    // the summary leaves the items out
    EXPECT_FALSE(TextoExtratoSat(c, o, 48, true).contains(c.Det[0].Prod.xProd));
}

TEST(ExtratoSat, A4PdfCarriesTheBarCodes) {
    QTemporaryDir dir;
    fiscal::cfe::TCFe c;
    c.SetXMLString(FixtureExtrato("cfe-assinado.xml"));
    TVizeSATExtratoA4 a4;
    a4.PastaPDF = dir.path();
    a4.ImprimirExtrato(&c);
    const QStringList s = Simbolos(a4.UltimoPDF, dir.path());
    EXPECT_TRUE(s.contains("CODE-128:" + kChave)) << s.join("\n").toStdString();
    EXPECT_TRUE(s.contains("QR-Code:" + QRCodeExtratoSat(c))) << s.join("\n").toStdString();

    // the cancellation carries both coupons' codes
    fiscal::cfe::canc::TCFeCanc k;
    k.SetXMLString(FixtureExtrato("cfe-cancelamento.xml"));
    // A fresh folder keeps the page images of the sale out of this reading; otherwise the sale's
    // QR code could be found without being on the cancellation.
    QTemporaryDir dir2;
    a4.PastaPDF = dir2.path();
    a4.ImprimirExtratoCancelamento(&c, &k);
    const QStringList s2 = Simbolos(a4.UltimoPDF, dir2.path());
    EXPECT_TRUE(s2.contains("QR-Code:" + QRCodeExtratoSat(c))) << s2.join("\n").toStdString();
    EXPECT_TRUE(s2.contains("QR-Code:" + QRCodeExtratoCancelamentoSat(k))) << s2.join("\n").toStdString();
}

TEST(ExtratoSat, A4GoesToThePrinterToo) {
    QTemporaryDir dir;
    fiscal::cfe::TCFe c;
    c.SetXMLString(FixtureExtrato("cfe-assinado.xml"));
    TVizeSATExtratoA4 a4;
    a4.PastaPDF = dir.path();
    // printed to a file, as the print dialog offers: the same pages as the PDF
    a4.Impressora = QStringLiteral("Escritorio");
    a4.ArquivoImpressao = dir.filePath("impresso.pdf");
    a4.ImprimirExtrato(&c);
    // The images go to their own folder, apart from the two PDFs in dir.
    QTemporaryDir leitura;
    const QStringList s = Simbolos(a4.ArquivoImpressao, leitura.path());
    EXPECT_TRUE(s.contains("CODE-128:" + kChave)) << s.join("\n").toStdString();
    EXPECT_TRUE(s.contains("QR-Code:" + QRCodeExtratoSat(c))) << s.join("\n").toStdString();
    // Printing does not replace the PDF; both are produced by the same call.
    EXPECT_TRUE(QFile::exists(a4.UltimoPDF));

    // a port that is no printer of this computer (a device, a file) keeps the PDF only
    QFile::remove(a4.UltimoPDF);
    const QString impresso = a4.ArquivoImpressao;
    // Both files of the first run are removed, so their presence or absence afterwards speaks for
    // the second run alone. The path was copied first because ArquivoImpressao is cleared next.
    QFile::remove(impresso);
    a4.ArquivoImpressao.clear();
    a4.Impressora = dir.filePath("impressora.bin");
    a4.ImprimirExtrato(&c);
    EXPECT_TRUE(QFile::exists(a4.UltimoPDF));
    // The port path must not be created as a file either.
    EXPECT_FALSE(QFile::exists(a4.Impressora));
    EXPECT_FALSE(QFile::exists(impresso));
}
