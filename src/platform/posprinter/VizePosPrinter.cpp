/*
 * Turns receipt text into printer bytes, preview lines or a PDF, following the public settings,
 * which are read again on each call. Printing, cutting, opening the drawer and sending images need
 * a successful Ativar first; generating bytes, previews and PDFs does not. Tagged text goes
 * through the tag interpreter into either the ESC/POS writer or the plain-text one, and the text
 * model and the PDF are both built on the preview. Bytes for the printer leave through enviar.
 */
#include "platform/posprinter/VizePosPrinter.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/Exception.h"
#include "platform/posprinter/ComandosPosPrinter.h"
#include "platform/posprinter/PosPrinterPorta.h"
#include "platform/posprinter/SaidaEscPos.h"
#include "platform/posprinter/SaidaTexto.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace qelt::posprinter {

int ColunasDaBobina(int largura) {
    if (largura <= 0) return 0;
    // For example, 302 pixels are about 79.9 mm and give 48 columns, while 219 pixels are about
    // 57.9 mm and give 32.
    const double mm = largura > 120 ? largura * 25.4 / 96.0 : largura;
    return mm < 70 ? 32 : 48; // the two rolls the printers take
}

int ColunasDaMargem(double mm) {
    // A started column is dropped: 5 mm gives 3 columns. The tiny addition keeps a quotient that
    // lands just under a whole number from losing a column.
    return mm > 0 ? static_cast<int>(mm / 1.5 + 1e-9) : 0;
}

// Full line width, margins included. 48 typed columns on a 58 mm roll become 32; with neither
// value set the line has 48.
int TVizePosPrinter::colunasDaLinha() const {
    const int bobina = ColunasDaBobina(LarguraBobina);
    const int tipadas = ColunasFonteNormal > 0 ? ColunasFonteNormal : (bobina > 0 ? bobina : 48);
    return bobina > 0 ? qMin(tipadas, bobina) : tipadas;
}

TConfigTags TVizePosPrinter::configTags() const {
    TConfigTags c;
    const int linha = colunasDaLinha();
    c.MargemEsquerda = ColunasDaMargem(MargemEsquerda);
    c.MargemDireita = ColunasDaMargem(MargemDireita);
    c.Colunas = linha - c.MargemEsquerda - c.MargemDireita;
    // On 48 columns, margins of 6 mm and 3 mm take 4 and 2 and leave 42. The minimum applies only
    // when margins take columns, so a narrow typed width without margins is accepted.
    if (c.MargemEsquerda + c.MargemDireita > 0 && c.Colunas < 16)
        throw Exception(
            QStringLiteral("As margens da impressora (Marg. Esquerda e Marg. Direita do terminal) "
                           "deixam menos de 16 colunas na bobina"));
    c.LinhasEntreCupons = LinhasEntreCupons;
    c.CortaPapel = CortaPapel;
    c.Barras = ConfigBarras;
    c.QRCode = ConfigQRCode;
    c.Logo = ConfigLogo;
    return c;
}

// Only checks that a port is named and opens nothing; the port is interpreted at each send, so a
// problem with it shows up there.
void TVizePosPrinter::Ativar() {
    if (Porta.trimmed().isEmpty()) throw Exception("Porta da impressora não definida");
    ativo_ = true;
}

void TVizePosPrinter::verificaAtivo() const {
    if (!ativo_) throw Exception("Impressora não está ativa");
}

void TVizePosPrinter::enviar(const QByteArray& bytes) const {
    TPosPrinterPorta::Interpretar(Porta).Enviar(bytes, Velocidade);
}

QByteArray TVizePosPrinter::GerarBytes(const QString& texto, bool decodificarTags,
                                       bool codificarPagina) const {
    QString t = texto;
    // Ends the last line, so that it is completed like the others. Empty text stays empty and does
    // not gain a blank line.
    if (!t.isEmpty() && !t.endsWith('\n')) t += '\n';
    if (Modelo == TPosPrinterModelo::ppTexto) {
        QString linhas;
        if (decodificarTags) {
            // The text model prints exactly what the preview shows, with alignment already turned
            // into blanks.
            for (const QString& l : Visualizar(t))
                linhas += l + '\n';
        } else {
            linhas = t;
        }
        return CodificaPagina(linhas, codificarPagina ? PaginaCodigo : pcNone);
    }
    TSaidaEscPos saida(ComandosDoModelo(Modelo), EspacoEntreLinhas, PaginaCodigo, codificarPagina);
    saida.Inicio();
    if (decodificarTags) {
        TPosPrinterTags(saida, configTags()).Processar(t);
    } else {
        QStringList linhas = t.split('\n');
        // The closing line feed leaves an empty piece after the split: "a\nb\n" gives "a", "b" and
        // "". Without removing it, an extra blank line would be printed.
        if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
        for (const QString& l : linhas) {
            saida.Texto(l);
            saida.NovaLinha();
        }
    }
    return saida.Bytes();
}

QStringList TVizePosPrinter::Visualizar(const QString& texto) const {
    // The writer aligns over the whole line, while the interpreter receives the columns left
    // between the margins.
    TSaidaTexto saida(colunasDaLinha());
    TPosPrinterTags(saida, configTags()).Processar(texto);
    return saida.Linhas();
}

void TVizePosPrinter::Imprimir(const QString& texto, bool decodificarTags, bool codificarPagina, int copias) {
    // Checked before the buffer is touched, so a call on an inactive printer leaves the buffered
    // lines in place.
    verificaAtivo();
    QString t = texto;
    if (t.isEmpty()) {
        t = Buffer.join('\n');
        Buffer.clear();
    }
    const QByteArray umaVia = GerarBytes(t, decodificarTags, codificarPagina);
    QByteArray tudo;
    // Copies repeat the same bytes, each with its own reset in the ESC/POS models, and go out in
    // one send. A count below 1 still prints one.
    for (int i = 0; i < qMax(1, copias); ++i)
        tudo += umaVia;
    enviar(tudo);
}

void TVizePosPrinter::CortarPapel(bool parcial) {
    verificaAtivo();
    const TComandosPosPrinter& c = ComandosDoModelo(Modelo);
    // The feeds move the last printed lines on before the cut. They go out directly, without a
    // printer reset.
    QByteArray b(LinhasEntreCupons, '\n');
    b += parcial ? c.CorteParcial : c.CorteTotal;
    enviar(b);
}

void TVizePosPrinter::AbrirGaveta() {
    verificaAtivo();
    const QByteArray b = ComandosDoModelo(Modelo).AbreGaveta;
    // Nothing is sent when the model's table has no drawer command.
    if (!b.isEmpty()) enviar(b);
}

void TVizePosPrinter::ImprimirImagemArquivo(const QString& arquivo) {
    verificaAtivo();
    QImage img;
    // Comes before the model test, so an unreadable file is reported even on a text printer.
    if (!QFileInfo::exists(arquivo) || !img.load(arquivo))
        throw Exception("Não foi possível carregar a imagem " + arquivo);
    if (Modelo == TPosPrinterModelo::ppTexto) return; // a text printer has no graphics
    TSaidaEscPos saida(ComandosDoModelo(Modelo), EspacoEntreLinhas, PaginaCodigo);
    // Inicio is not called, so only the raster image and its line feed are sent and the printer
    // keeps its current settings.
    saida.Imagem(img);
    enviar(saida.Bytes());
}

void TVizePosPrinter::GerarPDF(const QString& texto, const QString& arquivo) const {
    const QStringList linhas = Visualizar(texto);
    const int colunas = colunasDaLinha();
    // 80 mm paper for 42 columns or more, 58 mm below.
    const double larguraMm = colunas >= 42 ? 80.0 : 58.0;
    QFont fonte("Monospace");
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setPointSizeF(7.0);
    const double alturaLinhaMm = 3.5;
    // One page holds the whole receipt: 20 lines give 80 mm, and 8 lines would give 38, raised to
    // 40. The fixed 10 mm leave room for the 3 mm margins at top and bottom.
    const double alturaMm = qMax(40.0, 10.0 + alturaLinhaMm * linhas.size());
    os::TGravacaoArquivo saida(arquivo);
    {
        // The writer and the painter live in this inner block so that both are finished with the
        // device before Concluir runs. An exception in here skips Concluir.
        QPdfWriter pdf(&saida.Dispositivo());
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QSizeF(larguraMm, alturaMm), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(3, 3, 3, 3), QPageLayout::Millimeter);
        QPainter p(&pdf);
        if (!p.isActive()) throw Exception("Não foi possível gravar o arquivo " + arquivo);
        // Fit the columns to the printable width.
        const double largura = pdf.width();
        QFontMetricsF m(fonte, &pdf);
        const double larguraTexto = m.horizontalAdvance(QString(colunas, 'M'));
        // The 7 points are only a starting size for measuring. If a full line comes out 1.2 times
        // too wide, the font shrinks to about 5.8 points.
        if (larguraTexto > 0) fonte.setPointSizeF(fonte.pointSizeF() * largura / larguraTexto);
        p.setFont(fonte);
        const double passo = pdf.resolution() * alturaLinhaMm / 25.4;
        // drawText takes the baseline, so the first line starts one step down; at 300 dpi a step
        // is about 41.3 dots.
        double y = passo;
        for (const QString& l : linhas) {
            p.drawText(QPointF(0, y), l);
            y += passo;
        }
        p.end();
    }
    saida.Concluir();
}

} // namespace qelt::posprinter
