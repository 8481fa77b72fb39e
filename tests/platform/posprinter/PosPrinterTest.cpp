/*
 * Turns tagged receipt text into printer output and compares exact bytes, plain lines, PDF text or
 * error messages. Impressora builds a printer for one dialect and column count, and most expected
 * values are hex strings that follow kInicioEpson, the start sequence of a print. GerarBytes,
 * Visualizar and GerarPDF work without a port, whereas the printing tests set Porta and call
 * Ativar first. Output goes to temporary files or to a TCP server inside the test, so no printer
 * is needed, but the PDF test runs pdftotext.
 */
#include "platform/Exception.h"
#include "platform/posprinter/PosPrinterPorta.h"
#include "platform/posprinter/VizePosPrinter.h"
#include "support/Golden.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::posprinter;

namespace {

// fromHex skips characters that are not hex digits, so the spaces in the literals only group the
// commands for the reader.
QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// The default of 48 columns is what ColunasDaBobina gives for an 80 mm roll.
TVizePosPrinter Impressora(TPosPrinterModelo modelo, int colunas = 48) {
    TVizePosPrinter p;
    p.Modelo = modelo;
    p.ColunasFonteNormal = colunas;
    return p;
}

// Reset, code page PC850 and default spacing: the start of every ESC/POS print.
const QByteArray kInicioEpson = Hex("1b40 1b7402 1b32");

// A receipt with every kind of tag the sale screens use.
const char* kCupom = "<ce><n>QELT LOJA TESTE</n></ce>\n"
                     "CNPJ 12.345.678/0001-95\n"
                     "</linha_simples>\n"
                     "<e>PEDIDO 123</e>\n"
                     "Pão de açúcar      2 x 5,00\n"
                     "</linha_dupla>\n"
                     "<ad><n>TOTAL R$ 10,00</n></ad>\n"
                     "<c>condensado</c> <s>sub</s> <a>alto</a> <in>inv</in>\n"
                     "<ean13>7891234567895</ean13>\n"
                     "<qrcode>https://q.test/p?a=1</qrcode>\n"
                     "</logo>\n"
                     "</abre_gaveta>\n"
                     "</corte>";

} // namespace

// The golden file pins the whole byte stream, so a change to any tag's translation in kCupom shows
// here. LinhasEntreCupons is set explicitly because the cut feeds that many lines and the bytes
// depend on it.
TEST(PosPrinter, ReceiptBecomesEscPosBytes) {
    TVizePosPrinter p = Impressora(TPosPrinterModelo::ppEscPosEpson, 48);
    p.LinhasEntreCupons = 3;
    EXPECT_GOLDEN(p.GerarBytes(QString::fromUtf8(kCupom)), "platform/posprinter/golden/cupom_epson.bin");
}

// The text and settings match the previous test; only the dialect differs, so the two golden files
// show what the model alone changes.
TEST(PosPrinter, ReceiptOnBematechUsesItsOwnSwitches) {
    TVizePosPrinter p = Impressora(TPosPrinterModelo::ppEscBematech, 48);
    p.LinhasEntreCupons = 3;
    EXPECT_GOLDEN(p.GerarBytes(QString::fromUtf8(kCupom)), "platform/posprinter/golden/cupom_bematech.bin");
}

TEST(PosPrinter, TagsTranslateOneByOne) {
    struct Caso {
        const char* texto;
        const char* esperado; // hex after the start sequence
    };
    // Width and height share one size byte after 1d21, with width in the high half and height in
    // the low half. In the nested case <a> sends 01, <e> inside it sends 11, </e> must return to
    // 01 rather than 00, and </a> sends 00. Lengths are counted too: code128 sends 05 for "{B"
    // plus "AB1", and the QR data command sends 0400 for three parameter bytes plus "X".
    const Caso casos[] = {
        {"<n>a</n>", "1b4501 61 1b4500 0a"},
        {"<s>a</s>", "1b2d01 61 1b2d00 0a"},
        {"<c>a</c>", "1b4d01 61 1b4d00 0a"},
        {"<e>a</e>", "1d2110 61 1d2100 0a"},
        {"<a><e>a</e></a>", "1d2101 1d2111 61 1d2101 1d2100 0a"},
        {"<in>a</in>", "1d4201 61 1d4200 0a"},
        {"</ce>a", "1b6101 61 0a"},
        {"<ad>a</ad>b", "1b6102 61 62 0a 1b6100"}, // alignment changes at a line start
        {"</ce><ae>a</ae>b", "61 62 0a 1b6101"},
        {"</corte_parcial>", "1d5601 0a"},
        {"</corte_total>", "1d5600 0a"},
        {"</abre_gaveta>", "1b700019fa 0a"},
        {"<i>a</i>", "61 0a"}, // no italic in the standard set
        {"<x>a</x> 1<2", "3c783e 61 3c2f783e 20 31 3c 32 0a"},
        {"<barra_mostrar>1</barra_mostrar><barra_altura>50</barra_altura><code128>AB1</code128>",
         "1d4802 1d6832 1d6b49 05 7b42414231 0a 0a"},
        {"<qrcode_tipo>1</qrcode_tipo><qrcode_largura>6</qrcode_largura><qrcode_error>3</qrcode_error>"
         "<qrcode>X</qrcode>",
         "1d286b 0400 3141 31 00  1d286b 0300 3143 06  1d286b 0300 3145 33  1d286b 0400 315030 58 "
         "1d286b 0300 315130 0a 0a"},
        {"<logo_kc1>48</logo_kc1><logo_kc2>49</logo_kc2><logo_fatorx>2</logo_fatorx></logo>",
         "1d284c 0600 3045 30 31 02 01 0a"},
        {"é", "82 0a"}, // PC850
    };
    for (const Caso& c : casos) {
        // A new printer for each case keeps settings made by tags, such as barra_altura or
        // qrcode_tipo, from reaching the next case.
        TVizePosPrinter p = Impressora(TPosPrinterModelo::ppEscPosEpson);
        const QByteArray esperado =
            kInicioEpson + QByteArray::fromHex(QByteArray(c.esperado).replace(' ', ""));
        // Both sides are compared as spaced hex, so a mismatch prints readable bytes instead of
        // control characters.
        EXPECT_EQ(p.GerarBytes(QString::fromUtf8(c.texto)).toHex(' '), esperado.toHex(' ')) << c.texto;
    }
}

TEST(PosPrinter, RulesFollowTheColumnsOfTheFont) {
    TVizePosPrinter p = Impressora(TPosPrinterModelo::ppTexto, 42);
    // A rule fills the line in the font in force where it stands: 42 columns normally, 42 / 2 = 21
    // in expanded print, and 42 * 4 / 3 = 56 in condensed.
    const QStringList l = p.Visualizar("</linha_simples>\n<e></linha_dupla></e>\n<c></linha_simples></c>\n");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], QString(42, '-'));
    EXPECT_EQ(l[1], QString(21, '='));
    EXPECT_EQ(l[2], QString(56, '-'));
}

TEST(PosPrinter, TextModelPrintsPlainAlignedLines) {
    TVizePosPrinter p = Impressora(TPosPrinterModelo::ppTexto, 10);
    p.LinhasEntreCupons = 2;
    // On 10 columns "ab" is centred by (10 - 2) / 2 = 4 spaces and "é" is pushed right by 9, so
    // width is counted in characters, not in UTF-8 bytes. The bar code falls back to its digits,
    // and the drawer tag prints nothing.
    const QByteArray b = p.GerarBytes(QString::fromUtf8("<ce>ab</ce>\n<ad><n>é</n></ad>\n</linha_simples>\n"
                                                        "<ean8>12345670</ean8></abre_gaveta></corte>"));
    // No control byte at all; é in PC850; the cut only feeds its lines.
    EXPECT_EQ(b.toHex(), QByteArray("    ab\n         \x82\n----------\n12345670\n\n\n\n").toHex());
}

TEST(PosPrinter, WithoutTagDecodingTagsArePrinted) {
    TVizePosPrinter p = Impressora(TPosPrinterModelo::ppEscPosEpson);
    // The second argument turns tag decoding off. The third, on the next line, turns off the code
    // page conversion, so "é" leaves as the single byte e9 although the start sequence still
    // selects PC850.
    EXPECT_EQ(p.GerarBytes("<n>a</n>", false), kInicioEpson + "<n>a</n>\n");
    EXPECT_EQ(p.GerarBytes(QString::fromUtf8("é"), false, false), kInicioEpson + "\xe9\n");
}

// The code page is selected at the start (ESC t n) and the text encoded in it.
TEST(PosPrinter, CodePageIsSelectedAndTheTextEncodedInIt) {
    // The bytes are compared as a prefix. The rows that end at 87 therefore pin the "ç" but leave
    // open which substitute stands for "ã".
    const struct {
        TVizePosPaginaCodigo pagina;
        const char* bytes;
    } casos[] = {
        {pc850, "1b40 1b7402 1b32 87c66f 0a"}, // "ção" in PC850
        {pc860, "1b40 1b7403 1b32 87846f 0a"},
        {pc437, "1b40 1b7400 1b32 87"}, // no "ã" in PC437: the substitute follows
        {pc1252, "1b40 1b7410 1b32 e7e36f 0a"},
        {pc852, "1b40 1b7412 1b32 87"},
        {pcUTF8, "1b40 1b32 c3a7c3a36f 0a"}, // nothing selected, the text as UTF-8
        {pcNone, "1b40 1b32 e7e36f 0a"},
    };
    for (const auto& c : casos) {
        TVizePosPrinter p = Impressora(TPosPrinterModelo::ppEscPosEpson);
        p.PaginaCodigo = c.pagina;
        EXPECT_TRUE(p.GerarBytes(QString::fromUtf8("ção")).startsWith(Hex(c.bytes)))
            << c.pagina << " " << p.GerarBytes(QString::fromUtf8("ção")).toHex(' ').constData();
    }
    // a dialect without a page command selects nothing
    TVizePosPrinter b = Impressora(TPosPrinterModelo::ppEscBematech);
    // Without a page command the text is still encoded in the chosen page: 87 is "ç" in PC860.
    b.PaginaCodigo = pc860;
    EXPECT_FALSE(b.GerarBytes("a").contains(Hex("1b74")));
    EXPECT_TRUE(b.GerarBytes(QString::fromUtf8("ç")).contains('\x87'));
}

TEST(PosPrinter, LineSpacingIsSentAtStart) {
    TVizePosPrinter p = Impressora(TPosPrinterModelo::ppEscPosEpson);
    // 40 is 28 in hex, and the 1b33 command with that value takes the place of the default spacing
    // command 1b32 in the start sequence.
    p.EspacoEntreLinhas = 40;
    EXPECT_EQ(p.GerarBytes("a"), Hex("1b40 1b7402 1b3328 61 0a"));
}

TEST(PosPrinter, PrintsToAFileAndNeedsToBeActive) {
    QTemporaryDir dir;
    TVizePosPrinter p = Impressora(TPosPrinterModelo::ppEscPosEpson);
    // Printing before Ativar must throw, which is why this call comes ahead of the port setup.
    EXPECT_THROW(p.Imprimir("a"), qelt::Exception);
    // A plain path is written as a file, and later sends add to it: the final comparison expects
    // the output of all four calls in order.
    p.Porta = dir.filePath("lp0");
    p.Ativar();
    p.Buffer << "a"
             << "b";
    // Without an argument Imprimir prints the lines collected in Buffer as one job, with one start
    // sequence, and then empties Buffer so that they are not printed again.
    p.Imprimir();
    EXPECT_TRUE(p.Buffer.isEmpty());
    // The drawer and cut commands go out bare, with no start sequence before them. The last
    // argument of the Imprimir call below is the number of copies, and each of the two copies
    // carries its own start sequence.
    p.AbrirGaveta();
    p.CortarPapel(true);
    p.Imprimir("c", true, true, 2);
    QFile f(p.Porta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kInicioEpson + "a\nb\n" + Hex("1b700019fa") + Hex("1d5601") + kInicioEpson +
                               "c\n" + kInicioEpson + "c\n");
}

TEST(PosPrinter, ImageFileBecomesRasterBits) {
    QTemporaryDir dir;
    // Ten dots need two bytes a row, the last six bits being padding. The black dot at (0, 0)
    // gives row 80 00; the one at (9, 1) is the second bit of the second byte, giving 00 40.
    QImage img(10, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(0, 0, qRgb(0, 0, 0));
    img.setPixel(9, 1, qRgb(0, 0, 0));
    const QString arq = dir.filePath("logo.png");
    ASSERT_TRUE(img.save(arq));
    TVizePosPrinter p = Impressora(TPosPrinterModelo::ppEscPosEpson);
    p.Porta = dir.filePath("out");
    p.Ativar();
    p.ImprimirImagemArquivo(arq);
    QFile f(p.Porta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // GS v 0, normal size, 2 bytes wide, 2 dots high; then the bits MSB first.
    EXPECT_EQ(f.readAll().toHex(' '), Hex("1d763000 0200 0200 8000 0040 0a").toHex(' '));
    // A picture that cannot be loaded raises instead of printing nothing.
    EXPECT_THROW(p.ImprimirImagemArquivo(dir.filePath("nada.bmp")), qelt::Exception);
}

TEST(PosPrinter, SendsToANetworkPrinter) {
    QTcpServer servidor;
    // No port is given, so the system picks a free one and the printer's address is built from
    // serverPort.
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    TVizePosPrinter p = Impressora(TPosPrinterModelo::ppEscPosEpson);
    p.Porta = "TCP:127.0.0.1:" + QString::number(servidor.serverPort());
    p.Ativar();
    // This runs before the server accepts: the listening socket queues the connection and its
    // bytes, so one thread can play both sides.
    p.Imprimir("<n>ok</n>");
    ASSERT_TRUE(servidor.waitForNewConnection(60000));
    QTcpSocket* s = servidor.nextPendingConnection();
    const QByteArray esperado = kInicioEpson + Hex("1b4501") + "ok" + Hex("1b4500") + "\n";
    QByteArray recebido;
    QDeadlineTimer prazo(60000);
    // TCP may deliver the bytes in pieces, so they are collected until the expected size is
    // reached or a minute passes. A second without data is no reason to stop while the connection
    // is up; the loop leaves early only when nothing is waiting and the peer has gone.
    while (recebido.size() < esperado.size() && !prazo.hasExpired()) {
        if (s->bytesAvailable() == 0 && !s->waitForReadyRead(1000) &&
            s->state() != QAbstractSocket::ConnectedState)
            break;
        recebido += s->readAll();
    }
    EXPECT_EQ(recebido, esperado);
}

TEST(PosPrinter, UnreachablePrinterRaises) {
    QTcpServer livre;
    // Listening and closing again yields a port number that nobody answers on, so the connection
    // is refused.
    ASSERT_TRUE(livre.listen(QHostAddress::LocalHost));
    const quint16 porta = livre.serverPort();
    livre.close();
    TVizePosPrinter p = Impressora(TPosPrinterModelo::ppEscPosEpson);
    p.Porta = "tcp:127.0.0.1:" + QString::number(porta);
    // Ativar stands outside the try block because it must accept an unreachable address: the
    // connection is attempted, and fails, in Imprimir.
    p.Ativar();
    try {
        p.Imprimir("a");
        FAIL() << "no exception";
    } catch (const qelt::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("Erro ao enviar para a impressora na porta 127.0.0.1:"))
            << e.Message().toStdString();
    }
}

TEST(PosPrinter, PortTexts) {
    struct Caso {
        const char* porta;
        TPosPrinterPorta::TTipo tipo;
        const char* caminho;
        quint16 tcp;
    };
    // Prefixes match in either case. The DOS names count from one and the device files from zero,
    // so com2 is ttyS1 and LPT1 is lp0. PortaTCP holds 9100 unless the text gives another port,
    // even for kinds that do not use it.
    const Caso casos[] = {
        {"tcp:192.168.0.9", TPosPrinterPorta::TTipo::tpTCP, "192.168.0.9", 9100},
        {"TCP:impressora:9101", TPosPrinterPorta::TTipo::tpTCP, "impressora", 9101},
        {"fila:Cozinha", TPosPrinterPorta::TTipo::tpFila, "Cozinha", 9100},
        {"com2", TPosPrinterPorta::TTipo::tpArquivo, "/dev/ttyS1", 9100},
        {"LPT1", TPosPrinterPorta::TTipo::tpArquivo, "/dev/lp0", 9100},
        {"/dev/usb/lp0", TPosPrinterPorta::TTipo::tpArquivo, "/dev/usb/lp0", 9100},
    };
    for (const Caso& c : casos) {
        const TPosPrinterPorta p = TPosPrinterPorta::Interpretar(c.porta);
        EXPECT_EQ(p.Tipo, c.tipo) << c.porta;
        EXPECT_EQ(p.Caminho, c.caminho) << c.porta;
        EXPECT_EQ(p.PortaTCP, c.tcp) << c.porta;
    }
}

TEST(PosPrinter, PreviewAsPdf) {
    QTemporaryDir dir;
    TVizePosPrinter p = Impressora(TPosPrinterModelo::ppEscPosEpson, 42);
    const QString pdf = dir.filePath("cupom.pdf");
    p.GerarPDF(QString::fromUtf8("<ce>QELT LOJA</ce>\nTOTAL 10,00\n"), pdf);
    QProcess t;
    // The "-" at the end sends the extracted text to standard output, where the test reads it.
    t.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(t.waitForFinished(10000));
    const QString texto = QString::fromUtf8(t.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("QELT LOJA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("TOTAL 10,00")) << texto.toStdString();
}

// Font A at 8 dots/mm, 12 dots a column: 58 mm rolls print 384 dots, 80 mm rolls 576; a
// width above 120 is the print driver's pixels at 96 dpi (219 px = 57.9 mm, 302 = 79.9 mm).
TEST(PosPrinter, RollWidthGivesTheColumns) {
    // A width of 0 gives 0 columns. Otherwise it is dots over 12: 384 / 12 = 32 and 576 / 12 = 48,
    // in millimetres and in driver pixels alike.
    const std::pair<int, int> casos[] = {{0, 0}, {58, 32}, {80, 48}, {219, 32}, {302, 48}};
    for (const auto& [largura, colunas] : casos)
        EXPECT_EQ(ColunasDaBobina(largura), colunas) << largura;
    // A column is 12 / 8 = 1.5 mm wide, so a 0.7 mm margin is less than half a column and gives 0,
    // while 3.0 mm gives 2.
    EXPECT_EQ(ColunasDaMargem(0.7), 0);
    EXPECT_EQ(ColunasDaMargem(3.0), 2);
}
