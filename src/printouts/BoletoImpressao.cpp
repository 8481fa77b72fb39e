/*
 * Lays out payment slips on pages and sends them to a printer, a PDF, a JPG, an HTML page or a
 * stream. The outputs share one path: TitulosAImprimir picks the titles, Dados collects what is
 * printed for each, Paginas groups them and DesenharPagina draws a page. Drawing is measured in
 * millimetres and scaled by pontosPorMm, so the same layout code serves each device. Pages refer
 * to titles by position in the collected data, not by index in the slip list.
 */
#include "printouts/BoletoImpressao.h"
#include "platform/os/GravacaoArquivo.h"

#include "collection/Boleto.h"
#include "collection/Titulo.h"
#include "platform/Exception.h"
#include "printouts/DadosBoleto.h"
#include "printouts/DesenhoBoleto.h"
#include "printouts/PdfSenha.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace qelt::printouts {

using namespace Qt::Literals::StringLiterals;
using namespace qelt::collection;

namespace {

// In dots per inch: 600 / 25.4 gives about 23.62 dots per millimetre, so an A4 width of 210 mm is
// about 4961 dots.
constexpr int kResolucaoPdf = 600;
constexpr double kMargem = 10;

void GravarArquivoBoleto(const QString& nome, const QByteArray& dados) {
    try {
        os::GravarArquivo(nome, dados);
    } catch (const os::EGravacaoArquivo& e) {
        // Callers get the slip exception type, with the file error still attached as the nested
        // exception.
        std::throw_with_nested(EVizeBoleto({}, {}, e));
    }
}

} // namespace

// A negative IndiceImprimirIndividual means the whole list. With five titles, -1 gives 0 to 4, 2
// gives just 2, and 5 throws because indexes count from 0.
QList<int> TVizeBoletoImpressao::TitulosAImprimir() const {
    QList<int> r;
    const int total = VIZeBoleto()->ListadeBoletos().Count();
    if (IndiceImprimirIndividual >= 0) {
        if (IndiceImprimirIndividual >= total)
            throw EVizeBoleto(u"Título %1 não existe na Lista de Boletos"_s.arg(IndiceImprimirIndividual));
        r << IndiceImprimirIndividual;
    } else {
        for (int i = 0; i < total; ++i)
            r << i;
    }
    return r;
}

// lCarne puts three titles on a page, the other layouts one. Seven titles in lCarne become
// [0,1,2], [3,4,5] and [6], as mid() shortens the last group; an empty list gives no pages.
QList<TVizeBoletoImpressao::TPagina> TVizeBoletoImpressao::Paginas(const QList<int>& titulos) const {
    const int porPagina = LayOut == lCarne ? 3 : 1;
    QList<TPagina> paginas;
    for (int i = 0; i < titulos.size(); i += porPagina)
        paginas.append({titulos.mid(i, porPagina)});
    return paginas;
}

// The result follows the order of titulos and not the slip list. If only title 4 is printed, its
// data is at position 0, which is why callers pass positions to Paginas.
QList<TDadosBoleto> TVizeBoletoImpressao::Dados(const QList<int>& titulos) {
    QList<TDadosBoleto> r;
    for (int i : titulos)
        r << MontarDadosBoleto(*this, *VIZeBoleto()->ListadeBoletos()[i]);
    return r;
}

QPageSize TVizeBoletoImpressao::TamanhoPagina(const QList<TDadosBoleto>& dados, const TPagina& pagina) const {
    // The roll has a fixed width and a height computed from the title, so pages may differ in
    // length. ExactMatch keeps Qt from replacing the size with a standard one that is nearly
    // equal.
    if (LayOut == lTermica80mm)
        return QPageSize(QSizeF(80, TDesenhoBoleto::AlturaTermica(dados[pagina.titulos.first()])),
                         QPageSize::Millimeter, u"Bobina 80mm"_s, QPageSize::ExactMatch);
    if (LayOut == lCarneA5) return QPageSize(QPageSize::A5);
    return QPageSize(QPageSize::A4);
}

// dados holds every title printed, in order; pagina names its indexes among them.
void TVizeBoletoImpressao::DesenharPagina(QPainter& p, double pontosPorMm, const QList<TDadosBoleto>& dados,
                                          const TPagina& pagina) {
    TDesenhoBoleto d(p, pontosPorMm);
    QPen pen(Qt::black);
    // Pen width is in device units, so 0.2 mm has to be scaled to look equally thick on paper and
    // in pictures.
    pen.setWidthF(0.2 * pontosPorMm);
    p.setPen(pen);
    // With the extra margins at 0, the content starts at 10 mm and is 210 - 20 = 190 mm wide. The
    // user's margins add to kMargem rather than replace it.
    const double x = kMargem + MargemEsquerda, largura = 210 - 2 * kMargem - MargemEsquerda - MargemDireita;
    const double topo = kMargem + MargemSuperior;
    // The slip is placed from the bottom of the A4 sheet upwards, so its position does not depend
    // on how tall the part above it is.
    const double fichaEmbaixo = 297 - kMargem - MargemInferior - TDesenhoBoleto::kAlturaFicha;
    const TDadosBoleto& b = dados[pagina.titulos.first()];
    // Cases that return draw their entire page. Cases that break draw only the upper part and
    // share the cut line, the slip and the SoftwareHouse line after the switch; a new layout must
    // choose one of the two.
    switch (LayOut) {
    case lCarne: {
        double y = 6 + MargemSuperior;
        for (int i : pagina.titulos) {
            d.Canhoto(x, y, 40, TDesenhoBoleto::kAlturaFicha, dados[i]);
            // The stub takes 40 mm, this line stands at 42 and the slip starts at 44, leaving 2 mm
            // on either side. Of a 190 mm width, 146 mm remain for the slip.
            p.drawLine(QPointF((x + 42) * pontosPorMm, y * pontosPorMm),
                       QPointF((x + 42) * pontosPorMm, (y + TDesenhoBoleto::kAlturaFicha) * pontosPorMm));
            d.Ficha(x + 44, y, largura - 44, dados[i]);
            y += TDesenhoBoleto::kAlturaFicha + 3;
            // y already points at the next slip, 3 mm below the last one, so y - 1.5 puts the cut
            // line in the middle of the gap.
            d.LinhaCorte(x, y - 1.5, largura);
        }
        return;
    }
    case lCarneA5: {
        // A5 is 148 mm wide, and 6 mm on each side leaves 136 mm before the extra margins.
        const double xa = 6 + MargemEsquerda, la = 148 - 12 - MargemEsquerda - MargemDireita;
        d.Recibo(xa, 6 + MargemSuperior, la, b);
        d.LinhaCorte(xa, 210 - 6 - TDesenhoBoleto::kAlturaFicha - 3, la);
        d.Ficha(xa, 210 - 6 - MargemInferior - TDesenhoBoleto::kAlturaFicha, la, b);
        return;
    }
    case lTermica80mm:
        d.Termica(80, b);
        return;
    case lPadrao:
        d.Recibo(x, topo, largura, b);
        break;
    case lReciboTopo: {
        // Only the payer's receipt at the top; the rest of the page stays free.
        d.Recibo(x, topo, largura, b);
        break;
    }
    case lPadraoEntrega: {
        // Entrega returns the height it used, and the rest is stacked on that: with topo = 10 and
        // h = 40, the cut line falls at 54 mm and the receipt starts at 58 mm.
        const double h = d.Entrega(x, topo, largura, b);
        d.LinhaCorte(x, topo + h + 4, largura);
        d.Recibo(x, topo + h + 8, largura, b);
        break;
    }
    case lPadraoEntrega2: {
        d.Recibo(x, topo, largura, b);
        d.LinhaCorte(x, fichaEmbaixo - 50, largura);
        d.Entrega(x, fichaEmbaixo - 46, largura, b);
        break;
    }
    case lFatura:
        d.Fatura(x, topo, largura, b, u"FATURA"_s, false);
        break;
    case lFaturaDetal:
        d.Fatura(x, topo, largura, b, u"FATURA"_s, true);
        break;
    case lPrestaServicos:
        d.Fatura(x, topo, largura, b, u"RECIBO DE PRESTAÇÃO DE SERVIÇOS"_s, true);
        break;
    case lPadraoPIX:
        d.Recibo(x, topo, largura, b, true);
        break;
    }
    d.LinhaCorte(x, fichaEmbaixo - 4, largura);
    d.Ficha(x, fichaEmbaixo, largura, b);
    if (!SoftwareHouse.isEmpty())
        p.drawText(QRectF(x * pontosPorMm, (297 - kMargem + 2) * pontosPorMm, largura * pontosPorMm,
                          4 * pontosPorMm),
                   Qt::AlignRight, SoftwareHouse);
}

QByteArray TVizeBoletoImpressao::GerarPDFBytes() {
    VerificarBoleto();
    const QList<int> titulos = TitulosAImprimir();
    const QList<TDadosBoleto> dados = Dados(titulos);
    // The pages name their titles by position among those printed.
    QList<int> posicoes;
    for (int i = 0; i < titulos.size(); ++i)
        posicoes << i;
    const QList<TPagina> paginas = Paginas(posicoes);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read, so the bytes taken below
        // are a finished document.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kResolucaoPdf);
        pdf.setCreator(u"Qelt ERP"_s);
        pdf.setTitle(TituloRelatorio());
        // DesenharPagina measures from the paper's edge and applies the margins itself; a writer
        // margin would shift everything a second time.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        pdf.setPageSize(TamanhoPagina(dados, paginas.first()));
        QPainter p;
        if (!p.begin(&pdf)) throw EVizeBoleto(u"Não foi possível gerar o PDF dos boletos"_s);
        const double ppm = kResolucaoPdf / 25.4;
        for (int i = 0; i < paginas.size(); ++i) {
            if (i > 0) {
                // The size must be set before newPage, which starts the page with the layout then
                // in force. The first page got its size before the painter began.
                pdf.setPageSize(TamanhoPagina(dados, paginas[i]));
                pdf.newPage();
            }
            DesenharPagina(p, ppm, dados, paginas[i]);
        }
        p.end();
    }
    QByteArray bytes = buffer.data();
    // Works on the complete file, so it has to come after the writer has closed.
    if (!PdfSenha.isEmpty()) bytes = AplicarSenhaPdf(bytes, PdfSenha);
    return bytes;
}

QList<QImage> TVizeBoletoImpressao::Imagens(double pontosPorMm) {
    const QList<int> titulos = TitulosAImprimir();
    const QList<TDadosBoleto> dados = Dados(titulos);
    QList<int> posicoes;
    for (int i = 0; i < titulos.size(); ++i)
        posicoes << i;
    QList<QImage> imagens;
    for (const TPagina& pagina : Paginas(posicoes)) {
        const QSizeF mm = TamanhoPagina(dados, pagina).size(QPageSize::Millimeter);
        // At 200 dpi pontosPorMm is about 7.874, so an A4 page becomes 1654 x 2339 pixels.
        QImage img(qRound(mm.width() * pontosPorMm), qRound(mm.height() * pontosPorMm), QImage::Format_RGB32);
        // Qt sizes point-based fonts by the image's resolution, so this has to agree with the
        // scale used for the drawing.
        img.setDotsPerMeterX(qRound(pontosPorMm * 1000));
        img.setDotsPerMeterY(qRound(pontosPorMm * 1000));
        // A new QImage holds undefined pixels until it is filled.
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        DesenharPagina(p, pontosPorMm, dados, pagina);
        imagens << img;
    }
    return imagens;
}

void TVizeBoletoImpressao::ImprimirNaImpressora() {
    QPrinter printer(QPrinter::HighResolution);
    if (!PrinterName.isEmpty()) printer.setPrinterName(PrinterName);
    // Puts the origin at the paper's edge instead of the printable area, matching the coordinates
    // DesenharPagina uses.
    printer.setFullPage(true);
    printer.setCopyCount(std::max(1, NumCopias()));
    printer.setDocName(TituloRelatorio());
    const QList<int> titulos = TitulosAImprimir();
    const QList<TDadosBoleto> dados = Dados(titulos);
    QList<int> posicoes;
    for (int i = 0; i < titulos.size(); ++i)
        posicoes << i;
    const QList<TPagina> paginas = Paginas(posicoes);
    printer.setPageSize(TamanhoPagina(dados, paginas.first()));
    // Used for direct printing and for the preview. The preview passes its own printer each time
    // it repaints, so the scale is taken from destino and not computed once beforehand.
    auto imprimir = [&](QPrinter* destino) {
        QPainter p;
        if (!p.begin(destino))
            throw EVizeBoleto(u"Não foi possível imprimir na impressora %1"_s.arg(PrinterName));
        const double ppm = destino->resolution() / 25.4;
        for (int i = 0; i < paginas.size(); ++i) {
            if (i > 0) destino->newPage();
            DesenharPagina(p, ppm, dados, paginas[i]);
        }
    };
    if (MostrarSetup) {
        QPrintDialog dialogo(&printer);
        // Cancelling the setup dialog ends the job without an error. It comes before the preview
        // so that the preview already uses the chosen settings.
        if (dialogo.exec() != QDialog::Accepted) return;
    }
    if (MostrarPreview) {
        QPrintPreviewDialog previa(&printer);
        // never Qt's own English caption
        previa.setWindowTitle(TituloPreview.isEmpty() ? QStringLiteral("Visualizar Boleto") : TituloPreview);
        QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, imprimir);
        previa.exec();
        // Printing from the preview is done by its own button through the same paintRequested
        // signal; going on would print a second time.
        return;
    }
    imprimir(&printer);
}

void TVizeBoletoImpressao::Imprimir() {
    TVizeBoletoFCClass::Imprimir();
    switch (Filtro) {
    case fiNenhum:
        ImprimirNaImpressora();
        return;
    case fiPDF:
        GravarArquivoBoleto(NomeArquivo(), GerarPDFBytes());
        return;
    case fiJPG: {
        // Every page one under another in one picture.
        const QList<QImage> paginas =
            Imagens((AlterarEscalaPadrao && NovaEscala > 0 ? NovaEscala : 200) / 25.4);
        // Heights add up and the widest page sets the width: two A4 pages at 200 dpi give 1654 x
        // 4678 pixels. Narrower pages leave white to their right.
        int altura = 0, largura = 0;
        for (const QImage& i : paginas) {
            altura += i.height();
            largura = std::max(largura, i.width());
        }
        QImage tudo(largura, altura, QImage::Format_RGB32);
        tudo.fill(Qt::white);
        QPainter p(&tudo);
        int y = 0;
        for (const QImage& i : paginas) {
            p.drawImage(0, y, i);
            y += i.height();
        }
        // The painter has to let go of the picture before it is saved.
        p.end();
        if (!tudo.save(NomeArquivo(), "JPG", 92))
            throw EVizeBoleto(u"Não foi possível gravar o arquivo %1"_s.arg(NomeArquivo()));
        return;
    }
    case fiHTML: {
        QString html = u"<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\"><title>"_s +
                       TituloRelatorio().toHtmlEscaped() + u"</title></head><body>\n"_s;
        for (const QImage& pagina :
             Imagens((AlterarEscalaPadrao && NovaEscala > 0 ? NovaEscala : 150) / 25.4)) {
            QBuffer png;
            png.open(QIODevice::WriteOnly);
            // Encoded in memory and embedded as base64, so the HTML is one file with no pictures
            // beside it. NovaEscala replaces the 150 dpi only when AlterarEscalaPadrao is set and
            // the value is above 0.
            pagina.save(&png, "PNG");
            html +=
                u"<div><img style=\"width:100%;max-width:210mm\" alt=\"boleto\" src=\"data:image/png;base64,"_s +
                QString::fromLatin1(png.data().toBase64()) + u"\"></div>\n"_s;
        }
        // Adds the digit line of each title as real text after the pictures, where it can be
        // selected and copied. It is derived from the bar code, which is therefore built first.
        for (int i : TitulosAImprimir()) {
            TVizeTitulo& t = *VIZeBoleto()->ListadeBoletos()[i];
            const QString codigo = VIZeBoleto()->Banco().MontarCodigoBarras(&t);
            html += u"<p>"_s +
                    FormatarLinhaDigitavel(VIZeBoleto()->Banco().MontarLinhaDigitavel(codigo, &t))
                        .toHtmlEscaped() +
                    u"</p>\n"_s;
        }
        html += u"</body></html>\n"_s;
        GravarArquivoBoleto(NomeArquivo(), html.toUtf8());
        return;
    }
    }
}

// Writes a PDF whatever Filtro says. A short write counts as a failure too, since the number of
// bytes written must equal the full size.
void TVizeBoletoImpressao::Imprimir(QIODevice& AStream) {
    TVizeBoletoFCClass::Imprimir(AStream);
    const QByteArray pdf = GerarPDFBytes();
    if (AStream.write(pdf) != pdf.size()) throw EVizeBoleto(u"Não foi possível gravar o PDF no fluxo"_s);
}

} // namespace qelt::printouts
