// The DANFCe on the report layer (A4, 80 and 58 mm) and on the receipt printer.
#include "NotaImpressa.h"

#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/modelo/NFe.h"
#include "printouts/danfe/DANFCeEscPos.h"
#include "printouts/danfe/DANFCeRelatorio.h"
#include "printouts/danfe/VizeNFeDANFCe.h"
#include "printouts/danfe/VizeNFeDANFeESCPOS.h"
#include "support/Golden.h"
#include "support/Paths.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::printouts::danfe;
using qelt::test::CodigosDoPDF;
using qelt::test::TextoDoPDF;
using qelt::test::TNotaImpressa;

namespace {

// One printed form of the test below; the name is there to tell the cases apart in a failure
// message.
struct FormatoCaso {
    TFormatoDANFCe formato;
    bool lateral;
    const char* nome;
};

class DANFCeFormatos : public ::testing::TestWithParam<FormatoCaso> {};

// Prints the note to PDF in each form, then checks its text, its QR code as read from the pages,
// and the size of that code in the layout.
TEST_P(DANFCeFormatos, PdfShowsTheDivisionsAndTheQrCodeReadsExactlyTheNoteQrCode) {
    TNotaImpressa n(65);
    TVizeNFeDANFCe danfce;
    danfce.Layout.Formato = GetParam().formato;
    danfce.Layout.QRCodeLateral = GetParam().lateral;
    danfce.PathPDF = n.Pasta.path();
    danfce.vTribFed = 1.23;
    danfce.vTribEst = 3.78;
    danfce.vTribMun = 0;
    danfce.Site = QStringLiteral("www.qelt.com.br");
    // The print call below gets no note, so it takes the one held by the component bound here.
    n.Componente.SetDANFE(&danfce);
    danfce.ImprimirDANFEPDF();
    // Narrow rolls wrap long texts anywhere: compare without white space.
    const QString texto = TextoDoPDF(danfce.ArquivoPDF).remove(QRegularExpression(QStringLiteral("\\s")));
    // The expected texts keep their spaces for reading and lose them at the comparison, as the
    // page text did: "Troco R$ 29,00" is searched for as "TrocoR$29,00".
    for (const QString& esperado :
         {FormatarChaveDANFE(n.Chave), QStringLiteral("Consulte pela Chave de Acesso em"),
          QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta"),
          QStringLiteral("Valor a Pagar R$ 21,00"), QStringLiteral("Troco R$ 29,00"),
          QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO"),
          QStringLiteral("Protocolo de autorização: 135260000123456"),
          QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"),
          QStringLiteral("NFC-e nº 000000123 Série 001 10/03/2026 10:15:30"),
          QStringLiteral("NOTA FISCAL EMITIDA"),
          QStringLiteral("Federal R$ 1,23 Estadual R$ 3,78 Municipal R$ 0,00"),
          QStringLiteral("www.qelt.com.br")})
        EXPECT_TRUE(texto.contains(QString(esperado).remove(u' ')))
            << GetParam().nome << ": " << esperado.toStdString() << "\n"
            << texto.toStdString();
    // The whole list is compared, so a second code anywhere in the PDF would fail as well as a
    // wrong one.
    EXPECT_EQ(CodigosDoPDF(danfce.ArquivoPDF), QStringList{"QR-Code:" + n.QRCode}) << GetParam().nome;
    // The report is built again from the same content and layout, just to ask it for the side of
    // the code, which may not go below 25 in any of the forms.
    EXPECT_GE(TDANFCeRelatorio(danfce.Conteudo(n.Nota(), false, false), danfce.Layout).LadoQRCode(), 25);
}

// The QR code beside the text is tried on the 80 mm roll alone. The empty first argument leaves
// the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, DANFCeFormatos,
                         ::testing::Values(FormatoCaso{TFormatoDANFCe::fdA4, false, "A4"},
                                           FormatoCaso{TFormatoDANFCe::fdBobina80, false, "80mm"},
                                           FormatoCaso{TFormatoDANFCe::fdBobina80, true, "80mm lateral"},
                                           FormatoCaso{TFormatoDANFCe::fdBobina58, false, "58mm"}));

TEST(DANFCe, CancelledAndSummaryForms) {
    TNotaImpressa n(65);
    TVizeNFeDANFCe danfce;
    danfce.PathPDF = n.Pasta.path();
    n.Componente.SetDANFE(&danfce);
    // Set before printing, since the form is drawn from the component's state at that moment.
    danfce.Cancelada = true;
    danfce.ImprimirDANFEResumidoPDF();
    const QString texto = TextoDoPDF(danfce.ArquivoPDF);
    EXPECT_TRUE(texto.contains(QStringLiteral("NFC-e CANCELADA")));
    EXPECT_FALSE(texto.contains(QStringLiteral("NOTA FISCAL EMITIDA"))); // no item lines in the summary
    // The summary leaves out the items but must keep the total.
    EXPECT_TRUE(texto.contains(QStringLiteral("21,00")));
}

TEST(DANFCe, BracketsInNoteTextsArePrintedNotEvaluated) {
    TNotaImpressa n(65);
    // Brackets could be taken for an expression by the report layer; the text must come out
    // exactly as typed.
    n.Nota().InfAdic.infCpl = QStringLiteral("Pedido [123] / troca em 7 dias");
    TVizeNFeDANFCe danfce;
    danfce.PathPDF = n.Pasta.path();
    // The note is handed over directly, so the printout does not have to be bound to the
    // component.
    danfce.ImprimirDANFEPDF(&n.Nota());
    EXPECT_TRUE(TextoDoPDF(danfce.ArquivoPDF).contains(QStringLiteral("Pedido [123] / troca em 7 dias")));
}

// The receipt of the model-65 test note in 42 columns; the golden text is written by hand
// from the manual's division order (see golden/danfce_escpos.txt).
TEST(DANFCeEscPos, TagTextMatchesTheHandWrittenReceiptAndThePrinterGetsItsBytes) {
    TNotaImpressa n(65);
    qelt::posprinter::TVizePosPrinter impressora;
    impressora.Modelo = qelt::posprinter::TPosPrinterModelo::ppEscPosEpson;
    // The golden text was laid out for 42 columns; another width here would move its line breaks
    // and right-hand amounts.
    impressora.ColunasFonteNormal = 42;
    impressora.ConfigQRCode.Tipo = 2;
    impressora.ConfigQRCode.LarguraModulo = 6;
    impressora.ConfigQRCode.ErrorLevel = 0;
    // The port is an ordinary file, so the bytes meant for the printer can be read back after
    // printing.
    impressora.Porta = n.Pasta.filePath(QStringLiteral("impressora.bin"));
    TVizeNFeDANFeESCPOS escpos;
    // The printout holds a pointer to the printer, which is declared first and so outlives it.
    escpos.PosPrinter = &impressora;
    escpos.vTribFed = 1.23;
    escpos.vTribEst = 3.78;
    escpos.Sistema = QStringLiteral("MERCEARIA SAO JOAO | (11) 3333-4444");
    n.Componente.SetDANFE(&escpos);

    // The tagged text is checked before any printing, so a layout error shows up as readable text
    // and not as a difference in bytes.
    const QString texto = escpos.GerarTexto(escpos.Conteudo(n.Nota(), false, false));
    QString esperado = QString::fromUtf8(
        qelt::test::ReadFile(qelt::test::TestFile("printouts/danfe/golden/danfce_escpos.txt")));
    // The key and the QR code belong to the generated note, so the golden file has placeholders
    // for them.
    esperado.replace(QStringLiteral("{CHAVE}"), FormatarChaveDANFE(n.Chave))
        .replace(QStringLiteral("{QRCODE}"), n.QRCode);
    EXPECT_EQ(texto, esperado);

    escpos.ImprimirDANFE();
    QFile porta(impressora.Porta);
    ASSERT_TRUE(porta.open(QIODevice::ReadOnly));
    const QByteArray bytes = porta.readAll();
    // Both sides use the same conversion to bytes, so this shows that printing sends exactly the
    // expected text. The raw commands checked below do not depend on that conversion.
    EXPECT_EQ(bytes, impressora.GerarBytes(esperado));
    // QR store command of the Epson dialect carries the code unchanged: GS ( k pL pH 49 80 48.
    const QByteArray qr = n.QRCode.toLatin1();
    // The length counts the three bytes 1P0 besides the code, and is sent low byte first: a code
    // of 300 characters gives 303, sent as 47 and 1.
    const int tamanho = qr.size() + 3;
    const QByteArray guarda = QByteArray("\x1d(k") + char(tamanho & 0xff) + char(tamanho >> 8) + "1P0" + qr;
    EXPECT_TRUE(bytes.contains(guarda));
    // The literal is split because a hexadecimal escape takes every hex digit that follows, and
    // the letter a would become part of it.
    EXPECT_TRUE(bytes.contains(QByteArray("\x1b"
                                          "a\x01",
                                          3))); // centred header
}

// A 58 mm roll prints 32 columns of the normal font whatever the typed columns say: the note is
// laid out as for 32 typed columns, not for the 48 typed.
TEST(DANFCeEscPos, TheNoteIsLaidOutInTheRollsColumns) {
    TNotaImpressa n(65);
    qelt::posprinter::TVizePosPrinter impressora;
    impressora.Modelo = qelt::posprinter::TPosPrinterModelo::ppEscPosEpson;
    TVizeNFeDANFeESCPOS escpos;
    escpos.PosPrinter = &impressora;
    n.Componente.SetDANFE(&escpos);
    // Sets the typed columns and the roll width together and lays the note out afresh, so no width
    // is left over from the call before. A roll width of 0 leaves the typed columns in force.
    const auto texto = [&](int colunas, int bobina) {
        impressora.ColunasFonteNormal = colunas;
        impressora.LarguraBobina = bobina;
        return escpos.GerarTexto(escpos.Conteudo(n.Nota(), false, false));
    };
    const QString naBobina = texto(48, 58);
    EXPECT_EQ(naBobina, texto(32, 0));
    // Without this check the test would also pass if the layout ignored the columns altogether.
    EXPECT_NE(naBobina, texto(48, 0));
}

// Both flags are on at once, and the text is made with no printer attached.
TEST(DANFCeEscPos, SummaryFormHasNoItemLinesAndCancelledIsMarked) {
    TNotaImpressa n(65);
    TVizeNFeDANFeESCPOS escpos;
    const QString t = escpos.GerarTexto(escpos.Conteudo(n.Nota(), true, true));
    EXPECT_FALSE(t.contains(QStringLiteral("NOTA FISCAL EMITIDA")));
    // The tags are still part of the text at this stage; they turn into printer commands when the
    // bytes are generated.
    EXPECT_TRUE(t.contains(QStringLiteral("<e><n>NFC-e CANCELADA</n></e>")));
    EXPECT_TRUE(t.contains(QStringLiteral("Valor a Pagar R$")));
}

// The tax line adds up to the note's vTotTrib even where the stored federal amount leaves out the
// imported goods' federal tax; without a vTotTrib the stored amounts print as they are.
TEST(DANFCeEscPos, TaxBurdenLineAddsUpToTheNoteTotal) {
    TNotaImpressa n(65);
    TVizeNFeDANFeESCPOS escpos;
    escpos.vTribFed = 1.23;
    escpos.vTribEst = 3.78;
    // The federal amount is what is left of the total: 6.00 - 3.78 - 0 = 2.22. With 5.01 the rest
    // is the stored 1.23, and with 0 there is no total to share out, so 1.23 stays.
    const struct {
        double vTotTrib;
        const char* federal;
    } casos[] = {{6.00, "2,22"}, {5.01, "1,23"}, {0, "1,23"}};
    for (const auto& c : casos) {
        // The same note is changed on each turn, and the content is built again from it.
        n.Nota().Total.ICMSTot.vTotTrib = c.vTotTrib;
        EXPECT_EQ(
            escpos.Conteudo(n.Nota(), false, false).TextoTributos,
            QStringLiteral("Tributos Totais Incidentes (Lei Federal 12.741/2012): Federal R$ %1 Estadual "
                           "R$ 3,78 Municipal R$ 0,00")
                .arg(QLatin1String(c.federal)))
            << c.vTotTrib;
    }
}

TEST(DANFCeEscPos, TwoColumnLinesCutTheLeftTextToFit) {
    // 14 characters, one space and 5 characters fill the 20 columns exactly, so nothing is cut.
    EXPECT_EQ(LinhaDuasColunas(QStringLiteral("Valor total R$"), QStringLiteral("21,00"), 20),
              QStringLiteral("Valor total R$ 21,00"));
    // The amount now takes 8 columns and the space one, which leaves 11 for the left text: "Valor
    // total" stays and " R$" goes. The amount is kept whole.
    EXPECT_EQ(LinhaDuasColunas(QStringLiteral("Valor total R$"), QStringLiteral("1.021,00"), 20),
              QStringLiteral("Valor total 1.021,00"));
}

} // namespace

namespace {

// A receipt terminal still files a PDF of the note: the 80 mm DANFCe of the report layer.
TEST(DANFCeEscPos, PdfOfTheReceiptComponentIsTheRollDANFCeWithItsQrCode) {
    // The printer has neither model nor port here, as the PDF does not go through it.
    TNotaImpressa n(65);
    qelt::posprinter::TVizePosPrinter impressora;
    TVizeNFeDANFeESCPOS escpos;
    escpos.PosPrinter = &impressora;
    escpos.PathPDF = n.Pasta.path();
    n.Componente.SetDANFE(&escpos);
    n.Componente.NotasFiscais().ImprimirPDF();
    // The file is named after the access key and placed in the directory given in PathPDF.
    EXPECT_EQ(escpos.ArquivoPDF, n.Pasta.path() + "/" + n.Chave + "-nfe.pdf");
    EXPECT_EQ(CodigosDoPDF(escpos.ArquivoPDF), QStringList{"QR-Code:" + n.QRCode});
}

} // namespace

namespace {

// A product named like a printer command prints as text and sends no command.
TEST(DANFCeEscPos, NoteTextsCannotInjectPrinterCommands) {
    TNotaImpressa n(65);
    // Two commands of the tag language inside a product name: opening the drawer and cutting the
    // paper.
    n.Nota().Det[0].Prod.xProd = QStringLiteral("</abre_gaveta></corte_total>CAFE");
    TVizeNFeDANFeESCPOS escpos;
    qelt::posprinter::TVizePosPrinter impressora;
    impressora.Modelo = qelt::posprinter::TPosPrinterModelo::ppEscPosEpson;
    escpos.PosPrinter = &impressora;
    const QString t = escpos.GerarTexto(escpos.Conteudo(n.Nota(), false, false));
    EXPECT_FALSE(t.contains(QStringLiteral("</abre_gaveta>")));
    EXPECT_EQ(t.count(QStringLiteral("</corte_total>")), 1); // only the receipt's own cut
    // The angle brackets are replaced by guillemets, so the name stays readable on paper while the
    // conversion to bytes finds no tag in it.
    EXPECT_TRUE(t.contains(QString::fromUtf8("«/abre_gaveta»")));
    // The same is checked on the bytes, since those are what the printer would act on.
    const QByteArray bytes = impressora.GerarBytes(t);
    EXPECT_FALSE(bytes.contains(QByteArray("\x1bp", 2))); // ESC p: the drawer pulse
}

} // namespace

namespace {

// The QR code beside the identification: one raster image in place of the code command,
// between the texts before and after it; the image reads back as exactly the note's code.
TEST(DANFCeEscPos, QrCodeBesideTheTextGoesAsOneImageThatReadsTheNoteQrCode) {
    TNotaImpressa n(65);
    qelt::posprinter::TVizePosPrinter impressora;
    impressora.Modelo = qelt::posprinter::TPosPrinterModelo::ppEscPosEpson;
    impressora.ColunasFonteNormal = 48;
    impressora.Porta = n.Pasta.filePath(QStringLiteral("impressora.bin"));
    TVizeNFeDANFeESCPOS escpos;
    escpos.PosPrinter = &impressora;
    // The one option that differs from the ordinary receipt; it replaces the printer's own QR
    // command with an image.
    escpos.Opcoes.QRCodeLateral = true;
    n.Componente.SetDANFE(&escpos);
    escpos.ImprimirDANFE();
    QFile porta(impressora.Porta);
    ASSERT_TRUE(porta.open(QIODevice::ReadOnly));
    const QByteArray bytes = porta.readAll();
    EXPECT_FALSE(bytes.contains("\x1d(k")); // no QR command
    // GS v 0 is the command that prints a raster image; its position is the reference for the
    // order checks below.
    const qsizetype imagem = bytes.indexOf("\x1dv0");
    ASSERT_GE(imagem, 0);
    EXPECT_LT(bytes.indexOf("Consulte pela Chave de Acesso"), imagem);
    EXPECT_GT(bytes.indexOf("\x1dV"), imagem); // the cut comes after the image
    EXPECT_EQ(bytes.count("\x1dv0"), 1);

    // Texts inside the image cannot be searched for in the bytes, so the parts that go into it are
    // checked here before they are drawn.
    const TPartesDANFCeEscPos partes =
        PartesDANFCeEscPos(escpos.Conteudo(n.Nota(), false, false), escpos.Opcoes);
    EXPECT_EQ(partes.QRCode, n.QRCode);
    EXPECT_TRUE(
        partes.Lateral.contains(QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL")));
    EXPECT_EQ(partes.Lateral.last(), QStringLiteral("Consulta via leitor de QR Code"));
    // The last argument is the width in pixels, and the image must fill it exactly, whatever the
    // size of the code and its texts.
    const QImage img = ImagemQRCodeLateral(partes.QRCode, partes.Lateral, 576);
    EXPECT_EQ(img.width(), 576);
    QTemporaryDir d;
    const QString png = d.filePath(QStringLiteral("qr.png"));
    ASSERT_TRUE(img.save(png));
    // In raw mode zbarimg leaves out the symbol type, so the output is compared with the bare
    // code; trimming removes the line end.
    QProcess z;
    z.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), png});
    ASSERT_TRUE(z.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(z.readAllStandardOutput()).trimmed(), n.QRCode);
}

} // namespace

// Free lines printed as a report on the receipt printout: the logo, the lines, the final
// spacing and the cut, in that order and once per copy asked for.
TEST(DANFCeEscPos, ReportLinesGoWithTheLogoAndThePaperCut) {
    QTemporaryDir pasta;
    qelt::posprinter::TVizePosPrinter impressora;
    impressora.Modelo = qelt::posprinter::TPosPrinterModelo::ppEscPosEpson;
    impressora.Porta = pasta.filePath(QStringLiteral("impressora.bin"));
    TVizeNFeDANFeESCPOS escpos;
    escpos.PosPrinter = &impressora;
    // Two blank lines of spacing appear as three line breaks in the expected text, because the
    // first one ends the last line and joining the lines puts none after it.
    escpos.Opcoes.EspacoFinal = 2;
    const QStringList linhas{QStringLiteral("<n>COMPRA QR CODE PIX</n>"),
                             QStringLiteral("ID de Transação: 77")};
    // One copy, with logo and cut; the second call below asks for two copies with neither.
    escpos.ImprimirRelatorio(linhas, 1, true, true);
    QFile porta(impressora.Porta);
    ASSERT_TRUE(porta.open(QIODevice::ReadOnly));
    const QString texto =
        QStringLiteral("</logo>\n") + linhas.join('\n') + QStringLiteral("\n\n\n</corte_total>");
    EXPECT_EQ(porta.readAll(), impressora.GerarBytes(texto));
    porta.close();
    // The second run must start with no file, so that what is read afterwards comes from that run
    // alone.
    QFile::remove(impressora.Porta);
    escpos.ImprimirRelatorio(linhas, 2, false, false);
    ASSERT_TRUE(porta.open(QIODevice::ReadOnly));
    const QByteArray semCorte = impressora.GerarBytes(linhas.join('\n') + QStringLiteral("\n\n\n"));
    // Each copy is complete in itself, with its own final spacing, even when there is no cut
    // between them.
    EXPECT_EQ(porta.readAll(), semCorte + semCorte);
}

// A screen's margins and decimals reach the roll layout; without them the layout keeps its own.
TEST(DANFCe, MarginsAndItemDecimalsOfTheScreenReachTheLayout) {
    TNotaImpressa n(65);
    auto& prod = n.Nota().Det[0].Prod;
    // A quantity with a fraction shows how many decimals are printed: 1,500 with three and 1,50
    // with two.
    prod.qCom = 1.5;
    TVizeNFeDANFCe danfce;
    danfce.PathPDF = n.Pasta.path();
    n.Componente.SetDANFE(&danfce);
    // Builds the item text as it looks once the white space is removed. The unit comes right after
    // the quantity, so 1,50 is not found inside 1,500.
    const auto linha = [&](int casasQtd) {
        return FormatarValorDANFE(1.5, casasQtd) + prod.uCom + "x" + FormatarValorDANFE(prod.vUnCom, 2);
    };
    danfce.ImprimirDANFEPDF();
    QString texto = TextoDoPDF(danfce.ArquivoPDF).remove(QRegularExpression(QStringLiteral("\\s")));
    // Nothing has been set yet, so these three decimals are the layout's own.
    EXPECT_TRUE(texto.contains(linha(3))) << texto.toStdString();
    // Built before the margins change, so it keeps the layout's own ones for the last check.
    TDANFCeRelatorio proprio(danfce.Conteudo(n.Nota(), false, false), danfce.Layout);

    // In the order top, bottom, left, right, as the comparison below reads them back.
    danfce.Margens = {5, 5, 4, 4};
    danfce.Casas = {2, 2};
    danfce.ImprimirDANFEPDF();
    texto = TextoDoPDF(danfce.ArquivoPDF).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(texto.contains(linha(2))) << texto.toStdString();
    TDANFCeRelatorio r(danfce.Conteudo(n.Nota(), false, false), danfce.Layout);
    const auto& m = r.Relatorio().Modelo;
    EXPECT_EQ((QList<double>{m.MargemSuperior, m.MargemInferior, m.MargemEsquerda, m.MargemDireita}),
              (QList<double>{5, 5, 4, 4}));
    // The layout's own left margin is not 4, so the match above cannot come from the default
    // values.
    EXPECT_NE(proprio.Relatorio().Modelo.MargemEsquerda, 4);
}
