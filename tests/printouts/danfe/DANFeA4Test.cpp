// The A4 DANFE: what the PDF says and what its bar codes read.
#include "NotaImpressa.h"

#include "fiscal/nfe/modelo/NFe.h"
#include "printouts/danfe/ConteudoDANFE.h"
#include "printouts/danfe/DANFeA4.h"
#include "printouts/danfe/VizeNFeDANFeA4.h"
#include "support/QtPrinters.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

using namespace qelt::printouts::danfe;
using qelt::test::CodigosDoPDF;
using qelt::test::TextoDoPDF;
using qelt::test::TNotaImpressa;

namespace {

// The printout is a fixture member while a test's note is a local, so the note and its component
// are gone before danfe is, and the pointer given to SetDANFE stays valid for the whole test.
struct DANFeA4Teste : ::testing::Test {
    TVizeNFeDANFeA4 danfe;
    // Call this before printing without a note argument, since the print then finds its note
    // through the linked component. The PDF folder lies inside the note's temporary folder and is
    // removed with it.
    void Vincular(TNotaImpressa& n) {
        danfe.PathPDF = n.Pasta.filePath(QStringLiteral("pdf"));
        danfe.Sistema = QStringLiteral("MERCEARIA SAO JOAO | (11) 3333-4444 (11) 98888-7777");
        danfe.Site = QStringLiteral("www.qelt.com.br");
        n.Componente.SetDANFE(&danfe);
    }
};

TEST_F(DANFeA4Teste, PdfShowsKeyGroupsTotalsProtocolAndHomologationAndTheBarCodeReadsTheKey) {
    TNotaImpressa n(55);
    Vincular(n);
    danfe.ImprimirDANFEPDF();
    // The name is the access key plus "-nfe.pdf", so printing the same note again lands on the
    // same path.
    EXPECT_EQ(danfe.ArquivoPDF, danfe.PathPDF + "/" + n.Chave + "-nfe.pdf");
    ASSERT_TRUE(QFileInfo::exists(danfe.ArquivoPDF));
    const QString texto = TextoDoPDF(danfe.ArquivoPDF);
    EXPECT_TRUE(texto.contains(FormatarChaveDANFE(n.Chave))) << texto.toStdString();
    // Protocol number and receipt time are the ones TNotaImpressa sets; they reach the print only
    // through the XML that the note was read back from.
    EXPECT_TRUE(texto.contains(QStringLiteral("135260000123456 - 10/03/2026 10:16:05")));
    EXPECT_TRUE(texto.contains(QStringLiteral("SEM VALOR FISCAL")));
    EXPECT_TRUE(texto.contains(QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("29,97"))); // vNF
    EXPECT_TRUE(texto.contains(QStringLiteral("26,98"))); // vBC
    EXPECT_TRUE(texto.contains(QStringLiteral("Nº 000.000.123")));
    EXPECT_TRUE(texto.contains(QStringLiteral("FOLHA 1/1")));
    EXPECT_TRUE(texto.contains(QStringLiteral("11.444.777/0001-61")));
    // The ampersand has been escaped into XML and read back, so a bare & here shows that it was
    // decoded and not printed as an entity.
    EXPECT_TRUE(texto.contains(QStringLiteral("BISCOITO RECHEADO 140G Lote 12 &")));
    EXPECT_TRUE(texto.contains(QStringLiteral("18,00"))); // the ICMS rate, clear of its neighbours
    EXPECT_TRUE(texto.contains(QStringLiteral("www.qelt.com.br")));
    EXPECT_FALSE(texto.contains(QStringLiteral("CANCELADA")));
    // Comparing with a one-element list, rather than using contains, also fails on a second symbol
    // or a misread digit.
    EXPECT_EQ(CodigosDoPDF(danfe.ArquivoPDF), QStringList{"CODE-128:" + n.Chave});
}

TEST_F(DANFeA4Teste, ManyItemsGoOnContinuationPagesThatRepeatTheIssuerBlock) {
    TNotaImpressa n(55, 70);
    Vincular(n);
    // The layout is built separately to learn its page count, which the PDF is then held to. At
    // least two pages are required, or the continuation checks would prove nothing.
    const TDANFeA4 a4(danfe.Conteudo(n.Nota(), false, false));
    ASSERT_GE(a4.Paginas(), 2);
    danfe.ImprimirDANFEPDF();
    const QString texto = TextoDoPDF(danfe.ArquivoPDF);
    const QString total = QString::number(a4.Paginas());
    for (int p = 1; p <= a4.Paginas(); ++p)
        EXPECT_TRUE(texto.contains(QStringLiteral("FOLHA %1/%2").arg(p).arg(total))) << p;
    // The grouped key appears once on each page, so its count in the text must equal the page
    // count.
    EXPECT_EQ(texto.count(FormatarChaveDANFE(n.Chave)), a4.Paginas());
    EXPECT_EQ(texto.count(QStringLiteral("RECEBEMOS DE")), 1); // the stub only on the first sheet
    // This is the last of the 70 extra items (i = 69 is numbered 070), so finding it shows that
    // the end of the list was not lost over the page breaks.
    EXPECT_TRUE(texto.contains(QStringLiteral("PRODUTO EXTRA NUMERO 070")));
    // Every page carries the key's bar code.
    const QStringList codigos = CodigosDoPDF(danfe.ArquivoPDF);
    EXPECT_EQ(codigos.size(), a4.Paginas());
    // Together with the size check this leaves no room for another symbol: as many codes as pages,
    // and all of them the key.
    EXPECT_EQ(codigos.count("CODE-128:" + n.Chave), a4.Paginas());
}

TEST_F(DANFeA4Teste, SecurityFormContingencyPrintsTheNoteDataBarCode) {
    TNotaImpressa n(55, 0, qelt::fiscal::teFSDA);
    Vincular(n);
    const TConteudoDANFE c = danfe.Conteudo(n.Nota(), false, false);
    // State 35, form 5, recipient CNPJ, 2997 cents, own ICMS yes, ST no, day 10, check digit.
    EXPECT_EQ(c.DadosContingencia.left(35),
              QStringLiteral("35") + "5" + "11444777000161" + "00000000002997" + "1" + "2" + "10");
    // The widths 2 + 1 + 14 + 14 + 1 + 1 + 2 make 35, and the check digit is the 36th. Its value
    // is not spelled out here, but the printed bar code is compared with the whole string below.
    EXPECT_EQ(c.DadosContingencia.size(), 36);
    danfe.ImprimirDANFEPDF();
    const QStringList codigos = CodigosDoPDF(danfe.ArquivoPDF);
    // Two symbols are expected on this form, so contains is used and their order does not matter.
    EXPECT_TRUE(codigos.contains("CODE-128:" + n.Chave)) << codigos.join(u' ').toStdString();
    EXPECT_TRUE(codigos.contains("CODE-128:" + c.DadosContingencia)) << codigos.join(u' ').toStdString();
    const QString texto = TextoDoPDF(danfe.ArquivoPDF);
    EXPECT_TRUE(texto.contains(QStringLiteral("DADOS DA NF-e")));
    EXPECT_TRUE(texto.contains(QStringLiteral("EMITIDA EM CONTINGÊNCIA")));
}

TEST_F(DANFeA4Teste, CancelledMarkAndStreamForm) {
    TNotaImpressa n(55);
    Vincular(n);
    QBuffer buffer;
    danfe.Cancelada = true;
    // This form writes to a device and takes the note as an argument, so the test reads the result
    // from the buffer and not from ArquivoPDF.
    danfe.ImprimirDANFEPDF(buffer, &n.Nota());
    ASSERT_TRUE(buffer.data().startsWith("%PDF"));
    // pdftotext is given a file path, so the bytes go to disk first; close() flushes them before
    // the other process reads.
    QFile f(n.Pasta.filePath(QStringLiteral("stream.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(buffer.data());
    f.close();
    EXPECT_TRUE(TextoDoPDF(f.fileName()).contains(QStringLiteral("NF-e CANCELADA")));
}

TEST_F(DANFeA4Teste, NoNoteAndNoLinkedComponentIsRefused) {
    // With neither a note argument nor a component there is nothing to print from, and the call
    // must throw rather than write an empty PDF.
    TVizeNFeDANFeA4 solto;
    EXPECT_THROW(solto.ImprimirDANFEPDF(), qelt::Exception);
}

TEST(ConteudoDANFE, DescriptionsWrapByWordsAndCutWordsLongerThanTheColumn) {
    // Outer blanks are dropped and inner runs shrink to one space before any wrapping.
    EXPECT_EQ(TDANFeA4::QuebrarDescricao(QStringLiteral("  CAFE   TORRADO ")), QStringList{"CAFE TORRADO"});
    // The column is 40 characters wide: the 50-letter word is cut after 40, and the remaining 10
    // letters share the second line with the next word, giving "AAAAAAAAAA B".
    const QStringList l = TDANFeA4::QuebrarDescricao(QString(50, u'A') + " B");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], QString(40, u'A'));
    EXPECT_EQ(l[1], QStringLiteral("AAAAAAAAAA B"));
    EXPECT_EQ(FormatarChaveDANFE(QStringLiteral("12345678")), QStringLiteral("1234 5678"));
    EXPECT_EQ(FormatarDocumentoDANFE(QStringLiteral("12345678909")), QStringLiteral("123.456.789-09"));
}

} // namespace

namespace {

// The logo goes beside the issuer; a missing file only leaves its place out.
TEST_F(DANFeA4Teste, LogoFileIsDrawnWhenItExists) {
    TNotaImpressa n(55);
    Vincular(n);
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    const QString arquivo = n.Pasta.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(arquivo));
    // pdfimages -list prints two heading lines and then one line for each image, hence the minus
    // 2. If the tool gives no output the result is -2, which fails the comparisons below.
    auto imagens = [](const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size() - 2;
    };
    danfe.Logo = n.Pasta.filePath(QStringLiteral("nao-existe.png"));
    danfe.ImprimirDANFEPDF();
    EXPECT_EQ(imagens(danfe.ArquivoPDF), 1); // the bar code only
    // The second print replaces the first file, as the key and folder are unchanged, so the count
    // rises from 1 to 2 by the logo alone.
    danfe.Logo = arquivo;
    danfe.ImprimirDANFEPDF();
    EXPECT_EQ(imagens(danfe.ArquivoPDF), 2);
    EXPECT_EQ(CodigosDoPDF(danfe.ArquivoPDF), QStringList{"CODE-128:" + n.Chave});
}

} // namespace

namespace {

TEST_F(DANFeA4Teste, SummaryFormIsOnePageWithKeyRecipientAndTotalsButNoItemsOrStub) {
    TNotaImpressa n(55, 70);
    Vincular(n);
    // The second argument of Conteudo selects the summary form. The same 70 extra items that spill
    // over several pages in the full form must leave this one at a single page.
    EXPECT_EQ(TDANFeA4(danfe.Conteudo(n.Nota(), true, false)).Paginas(), 1);
    danfe.ImprimirDANFEResumidoPDF();
    const QString texto = TextoDoPDF(danfe.ArquivoPDF);
    EXPECT_TRUE(texto.contains(QStringLiteral("DANFE SIMPLIFICADO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(FormatarChaveDANFE(n.Chave)));
    EXPECT_TRUE(texto.contains(QStringLiteral("135260000123456 - 10/03/2026 10:16:05")));
    EXPECT_TRUE(texto.contains(QStringLiteral("11.444.777/0001-61")));
    EXPECT_TRUE(texto.contains(QStringLiteral("FOLHA 1/1")));
    EXPECT_FALSE(texto.contains(QStringLiteral("BISCOITO RECHEADO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("RECEBEMOS DE")));
    EXPECT_EQ(CodigosDoPDF(danfe.ArquivoPDF), QStringList{"CODE-128:" + n.Chave});
}

} // namespace
