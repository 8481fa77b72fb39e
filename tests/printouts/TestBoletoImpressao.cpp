// The boleto printout checked from outside: each layout's PDF rendered by pdftoppm and
// read back by zbarimg (Interleaved 2 of 5 and the PIX QR code) and pdftotext.
#include "collection/Boleto.h"
#include "collection/HarnessCNAB.h"
#include "collection/Titulo.h"
#include "platform/net/LerEmailPython.h"
#include "platform/net/Mail.h"
#include "platform/net/ServidorSmtpTeste.h"
#include "printouts/BoletoImpressao.h"
#include "support/Mensagem.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::collection;
using namespace qelt::printouts;
using namespace Qt::Literals::StringLiterals;
using qelt::test::MensagemDe;

namespace {

// The code of the first title in SetUp: 40.00 stands in it as 0000004000, followed further on by
// the agreement 1207113, the number as 0009000206 and the wallet 18. A change to any of these in
// SetUp needs a new constant here and in the typed line below.
const QString kCodigoBarras = u"00195386000000040000000001207113000900020618"_s;
// The same title's digits in typed order; the last group ends in the value in cents, 4000.
const QString kLinhaDigitavel = u"00190.00009 01207.113000 09000.206186 5 38600000004000"_s;
const QString kPix = u"00020101021226880014br.gov.bcb.pix2566qrcodes.exemplo.com.br/v2/cobv/"
                     u"9d36b84fc70b478fb95c12729b90ca255204000053039865406"
                     "40.005802BR5922COMERCIO DE PECAS RIBE6008CURITIBA62070503***6304ABCD"_s;

struct TSaida {
    int codigo = -1;
    QString texto;
};

// Runs a tool without a shell, so paths need no quoting, and waits up to 60 seconds. Only standard
// output is returned; what a tool writes to standard error does not reach the comparisons.
TSaida Rodar(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

// The symbols zbarimg finds on every page, rendered at 300 dpi.
QStringList Simbolos(const QString& pdf, const QString& pasta) {
    // pdftoppm adds a hyphen and the page number to this prefix. The hyphen in the search pattern
    // below keeps the pages of boleto_1 apart from those of boleto_10.
    const QString prefixo = QDir(pasta).filePath(QFileInfo(pdf).completeBaseName());
    Rodar(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-gray"_s, u"-png"_s, pdf, prefixo});
    QStringList imagens;
    for (const QFileInfo& f :
         QDir(pasta).entryInfoList({QFileInfo(prefixo).fileName() + u"-*.png"_s}, QDir::Files))
        imagens << f.filePath();
    // A PDF that gave no page shows up as this text in the failed comparison, and zbarimg is not
    // run without an image.
    if (imagens.isEmpty()) return {u"<sem páginas>"_s};
    const TSaida z = Rodar(u"zbarimg"_s, QStringList{u"-q"_s} + imagens);
    QStringList r = z.texto.split(u'\n', Qt::SkipEmptyParts);
    // The order in which symbols are found depends on the page, so both sides are compared sorted.
    // Repeated symbols stay in the list and would show as a difference.
    r.sort();
    // The PDF name depends on the layout alone, so the next call for the same layout reuses these
    // names. A second page left from the run with both titles would be read again in the run with
    // one.
    for (const QString& i : imagens)
        QFile::remove(i);
    return r;
}

// The printout is given the address of the boleto object. Members are destroyed in reverse order,
// so the printout, declared after it, goes first.
class ImpressaoBoleto : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
        qelt::test::boleto::PreencherCedentePadrao(boleto);
        boleto.Cedente().Convenio = u"1207113"_s;
        // The two titles share agreement, number and due date; the amount is what sets their
        // barcodes apart, with 12345 cents in the second against 4000 in the first.
        for (int i = 0; i < 2; ++i) {
            TVizeTitulo& t = *boleto.CriarTituloNaLista();
            t.SetCarteira(u"18"_s);
            t.SetNossoNumero(u"9000206"_s);
            t.SetVencimento(QDate(2008, 5, 2));
            t.SetValorDocumento(i == 0 ? 40.00 : 123.45); // zbarimg merges equal symbols of one page
            t.NumeroDocumento = u"NF-%1"_s.arg(100 + i);
            t.DataDocumento = QDate(2008, 4, 20);
            t.DataProcessamento = QDateTime(QDate(2008, 4, 20), QTime(9, 0));
            t.Sacado.NomeSacado = u"José da Silva"_s;
            t.Sacado.CNPJCPF = u"12345678909"_s;
            t.Sacado.Logradouro = u"Rua XV de Novembro"_s;
            t.Sacado.Numero = u"100"_s;
            t.Sacado.Cidade = u"Curitiba"_s;
            t.Sacado.UF = u"PR"_s;
            t.PercentualMulta = 2;
            t.Detalhamento = QStringList{u"Serviço de manutenção"_s};
            // The extra character makes the second QR code a different symbol, for the same reason
            // as the two amounts.
            t.QrCode()->emv = i == 0 ? kPix : kPix + u"2"_s;
            t.SetTotalParcelas(2);
            t.SetParcela(i + 1);
        }
        impressao.SetVIZeBoleto(&boleto);
        // The second title's expected values come from the bank class, while the first title's are
        // constants. The constants pin the calculation; the second title shows that the printout
        // carries what the bank class returns.
        TVizeTitulo& outro = *boleto.ListadeBoletos()[1];
        outroCodigo = boleto.Banco().MontarCodigoBarras(&outro);
        outraLinha = boleto.Banco().MontarLinhaDigitavel(outroCodigo, &outro);
    }

    // A negative index prints the whole list, any other just that title. The file name holds the
    // layout number but not the index, so a second run of a layout replaces the first one's PDF.
    QString Pdf(TVizeBolLayOut layout, int indice) {
        impressao.LayOut = layout;
        impressao.SetNomeArquivo(dir.filePath(u"boleto_%1.pdf"_s.arg(int(layout))));
        return indice < 0 ? boleto.GerarPDF() : boleto.GerarPDF(indice);
    }

    QTemporaryDir dir;
    TVizeBoleto boleto;
    TVizeBoletoImpressao impressao;
    QString outroCodigo, outraLinha;
};

} // namespace

TEST_F(ImpressaoBoleto, OnzeLayoutsLidosDeFora) {
    // Walks the enumeration by number, so it relies on the layouts having consecutive values from
    // lPadrao to lCarneA5.
    for (int l = lPadrao; l <= lCarneA5; ++l) {
        const auto layout = TVizeBolLayOut(l);
        for (int indice : {-1, 0}) {
            SCOPED_TRACE(QStringLiteral("layout %1, título %2").arg(l).arg(indice).toStdString());
            const QString pdf = Pdf(layout, indice);
            ASSERT_TRUE(QFileInfo::exists(pdf));
            // zbarimg puts the symbol type before the data. The PIX layout gives four symbols for
            // the whole list and two for one title; the other layouts give two and one.
            QStringList esperado{u"I2/5:"_s + kCodigoBarras};
            if (indice < 0) esperado << u"I2/5:"_s + outroCodigo;
            if (layout == lPadraoPIX) esperado << u"QR-Code:"_s + kPix;
            if (layout == lPadraoPIX && indice < 0) esperado << u"QR-Code:"_s + kPix + u"2"_s;
            esperado.sort();
            EXPECT_EQ(Simbolos(pdf, dir.path()), esperado);
            const QString texto = Rodar(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).texto;
            // Exact counts catch a line that is printed twice as well as one that is missing; the
            // second title's line must be absent when only the first is printed.
            EXPECT_EQ(texto.count(kLinhaDigitavel), 1);
            EXPECT_EQ(texto.count(outraLinha), indice < 0 ? 1 : 0);
        }
    }
    // The last run printed a single title. The selection must be back at -1 afterwards, or a later
    // run of the whole list would still be limited to one.
    EXPECT_EQ(impressao.IndiceImprimirIndividual, -1);
}

// 0.254 mm narrow bars, about 103 mm long and 13 mm high, 5 mm clear on the left.
TEST_F(ImpressaoBoleto, MedidasDoCodigoDeBarras) {
    const QString pdf = Pdf(lPadrao, 0);
    const QString prefixo = dir.filePath(u"medida"_s);
    Rodar(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-gray"_s, u"-png"_s, u"-singlefile"_s, pdf, prefixo});
    QImage img(prefixo + u".png"_s);
    ASSERT_FALSE(img.isNull());
    // About 11.81 pixels to the millimetre, so a narrow bar of 0.254 mm is 3 pixels wide.
    const double pxPorMm = 300 / 25.4;
    int melhorLinha = -1, maisCorridas = 0;
    // The form ends 10 mm above the foot of the page, its bars 2 mm under the payer's box.
    for (int y = int(265 * pxPorMm); y < int(290 * pxPorMm); ++y) {
        // Counts the changes from light to dark along the row, which is the number of separate
        // bars or strokes it crosses.
        int corridas = 0;
        bool preto = false;
        for (int x = 0; x < int(122 * pxPorMm); ++x) { // left of the authentication caption
            const bool p = qGray(img.pixel(x, y)) < 128;
            if (p && !preto) ++corridas;
            preto = p;
        }
        // A row through the bars crosses far more dark runs than one through text. On a tie the
        // first row is kept, so the chosen one lies at the upper end of the rows with that count.
        if (corridas > maisCorridas) {
            maisCorridas = corridas;
            melhorLinha = y;
        }
    }
    // 44 digits make 22 pairs, so the row must show 114 bars.
    EXPECT_EQ(maisCorridas, 2 + 22 * 5 + 2); // start, five bars for each pair of digits, stop
    int primeiro = -1, ultimo = -1, menor = img.width();
    int corrida = 0;
    for (int x = 0; x < int(122 * pxPorMm); ++x) {
        const bool p = qGray(img.pixel(x, melhorLinha)) < 128;
        if (p) {
            if (primeiro < 0) primeiro = x;
            ultimo = x;
            ++corrida;
        } else if (corrida) {
            // A run is measured when the first light pixel after it is reached; the narrowest one
            // stands for the narrow bar.
            menor = std::min(menor, corrida);
            corrida = 0;
        }
    }
    // With wide bars three times the narrow ones, a digit takes 9 narrow widths: 44 x 9 = 396,
    // plus 4 for the start and 5 for the stop, makes 405, and 405 x 0.254 = 102.87 mm. The 1 added
    // counts both end pixels.
    EXPECT_NEAR((ultimo - primeiro + 1) / pxPorMm, 102.87, 0.5);
    // The tolerance is just over one pixel (0.085 mm), so 2 to 4 pixels pass for the nominal 3.
    EXPECT_NEAR(menor / pxPorMm, 0.254, 0.09);
    for (int x = primeiro - int(5 * pxPorMm); x < primeiro; ++x)
        EXPECT_GE(qGray(img.pixel(x, melhorLinha)), 128) << "quiet zone at " << x;
    // Follows the first bar up and down from the chosen row. The limits are tested before the
    // pixel, so the walk stops at the image edge without reading outside it.
    int topo = melhorLinha, base = melhorLinha;
    while (topo > 0 && qGray(img.pixel(primeiro, topo - 1)) < 128)
        --topo;
    while (base + 1 < img.height() && qGray(img.pixel(primeiro, base + 1)) < 128)
        ++base;
    EXPECT_NEAR((base - topo + 1) / pxPorMm, 13, 0.3);
}

TEST_F(ImpressaoBoleto, PdfComSenha) {
    impressao.PdfSenha = u"s3gredo"_s;
    const QString pdf = Pdf(lPadrao, -1);
    EXPECT_EQ(Rodar(u"qpdf"_s, {u"--requires-password"_s, pdf}).codigo, 0); // 0: a password is needed
    // With the password the typed line is readable; the next check shows that without it pdftotext
    // does not give it.
    const QString texto = Rodar(u"pdftotext"_s, {u"-upw"_s, u"s3gredo"_s, pdf, u"-"_s}).texto;
    EXPECT_TRUE(texto.contains(kLinhaDigitavel));
    EXPECT_FALSE(Rodar(u"pdftotext"_s, {pdf, u"-"_s}).texto.contains(kLinhaDigitavel));

    // The same printout object must go back to a plain PDF once the field is empty.
    impressao.PdfSenha.clear();
    EXPECT_EQ(Rodar(u"qpdf"_s, {u"--requires-password"_s, Pdf(lPadrao, -1)}).codigo, 2); // not encrypted
}

TEST_F(ImpressaoBoleto, FluxoHtmlJpgEErros) {
    QBuffer buffer;
    // This overload writes to a device that the caller has already opened.
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarPDF(0, buffer);
    EXPECT_TRUE(buffer.data().startsWith("%PDF"));

    // One name serves the three formats: the extension is replaced, giving saida.html and
    // saida.jpg beside it.
    impressao.SetNomeArquivo(dir.filePath(u"saida.pdf"_s));
    boleto.GerarHTML();
    QFile html(dir.filePath(u"saida.html"_s));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(html.readAll());
    EXPECT_EQ(conteudo.count(kLinhaDigitavel), 1);
    EXPECT_EQ(conteudo.count(outraLinha), 1);
    // The images are embedded in the page, so the HTML needs no other files to go with it.
    EXPECT_TRUE(conteudo.contains(u"data:image/png;base64,"_s));
    boleto.GerarJPG();
    const QString jpg = dir.filePath(u"saida.jpg"_s);
    EXPECT_FALSE(QImage(jpg).isNull());
    const QStringList lidos = Rodar(u"zbarimg"_s, {u"-q"_s, jpg}).texto.split(u'\n', Qt::SkipEmptyParts);
    // Both titles' bars are read from the one JPG.
    EXPECT_TRUE(lidos.contains(u"I2/5:"_s + kCodigoBarras));
    EXPECT_TRUE(lidos.contains(u"I2/5:"_s + outroCodigo));
    // The HTML and JPG calls must leave the filter and the preview flag as they were, or the next
    // PDF would come out in the wrong form.
    EXPECT_EQ(impressao.Filtro, fiNenhum);
    EXPECT_TRUE(impressao.MostrarPreview);

    impressao.SetNomeArquivo(dir.filePath(u"vazio.pdf"_s));
    boleto.ListadeBoletos().Clear();
    EXPECT_EQ(MensagemDe([&] { boleto.GerarPDF(); }), u"Lista de Boletos está vazia");
    // The same holds when the call ends in an exception: neither the filter nor the file name may
    // stay changed.
    EXPECT_EQ(impressao.Filtro, fiNenhum);
    EXPECT_EQ(impressao.NomeArquivo(), dir.filePath(u"vazio.pdf"_s));
    EXPECT_EQ(MensagemDe([&] { boleto.LerArqIni(u"[Banco]\nIndiceVIZe=0\n"_s); }), u"<nada>");
}

TEST_F(ImpressaoBoleto, EmailComOPdf) {
    qelt::test::TServidorSmtpTeste servidor;
    qelt::net::TVizeMail mail;
    mail.Host = u"127.0.0.1"_s;
    // The port is the one the test server reports, so it is not fixed here.
    mail.Port = servidor.Porta();
    mail.From = u"loja@exemplo.com.br"_s;
    mail.IsHTML = true;
    boleto.SetMAIL(&mail);
    impressao.SetNomeArquivo(dir.filePath(u"boletos.pdf"_s));
    boleto.EnviarEmail(u"jose@exemplo.com.br, maria@exemplo.com.br"_s, u"Boletos de maio"_s,
                       {u"<p>Segue o <b>boleto</b>.</p>"_s}, true);
    const auto mails = servidor.Mails();
    // Two addresses separated by a comma give one message with two recipients, not two messages.
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].para, QList<QByteArray>({"<jose@exemplo.com.br>", "<maria@exemplo.com.br>"}));
    // The attachments are extracted here, so the directory must live until pdftotext has read the
    // file.
    QTemporaryDir anexos;
    const QJsonObject e = qelt::test::LerEmailPython(mails[0].dados, anexos.path());
    EXPECT_EQ(e[u"subject"_s].toString(), u"Boletos de maio");
    // The message was given as HTML alone; the plain part is that text without its tags.
    EXPECT_EQ(e[u"plain"_s].toString().trimmed(), u"Segue o boleto.");
    const QJsonArray lista = e[u"anexos"_s].toArray();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0][u"nome"_s].toString(), u"boletos.pdf");
    const QString texto = Rodar(u"pdftotext"_s, {lista[0][u"caminho"_s].toString(), u"-"_s}).texto;
    // The attached PDF must hold both titles, each once.
    EXPECT_EQ(texto.count(kLinhaDigitavel), 1);
    EXPECT_EQ(texto.count(outraLinha), 1);
}
