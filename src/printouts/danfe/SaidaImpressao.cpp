/*
 * Sends a document to a PDF, a printer or a preview window. TImpressaoPaginas calls a drawing
 * function once per page, with the page number from 1 and the device's dots per millimetre, so one
 * drawing serves all three outputs. TImpressaoRelatorio hands the work to the report engine
 * instead.
 */
#include "printouts/danfe/SaidaImpressao.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/Exception.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace qelt::printouts::danfe {

namespace {
constexpr int kResolucaoPdfDANFE = 300;

// An empty name keeps the printer QPrinter selected, and zero or negative copies become one.
void ConfigurarImpressoraDANFE(QPrinter& printer, const QString& impressora, int copias) {
    if (!impressora.isEmpty()) printer.setPrinterName(impressora);
    printer.setCopyCount(std::max(1, copias));
}
} // namespace

void TImpressao::GerarPDF(QIODevice& stream) {
    // The report engine writes files only: go through a private temporary folder.
    QTemporaryDir pasta;
    // The folder and the file in it are removed when pasta goes out of scope; f is declared later,
    // so it is closed first.
    if (!pasta.isValid()) throw Exception("Não foi possível criar a pasta temporária do PDF");
    const QString arquivo = pasta.filePath(QStringLiteral("danfe.pdf"));
    GerarPDF(arquivo);
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw Exception("Não foi possível ler o arquivo " + arquivo);
    if (!stream.isOpen() && !stream.open(QIODevice::WriteOnly))
        throw Exception("Não foi possível gravar o PDF no fluxo");
    if (stream.write(f.readAll()) < 0) throw Exception("Não foi possível gravar o PDF no fluxo");
}

TImpressaoPaginas::TImpressaoPaginas(QSizeF tamanhoMM, int paginas, TDesenho desenho, QString titulo)
    : tamanho_(tamanhoMM), paginas_(paginas), desenho_(std::move(desenho)), titulo_(std::move(titulo)) {}

// The file overload relies on the stream overload, the reverse of TImpressao, so the stream one
// must do the real writing or the two would call each other endlessly. Concluir is reached only
// when drawing did not throw.
void TImpressaoPaginas::GerarPDF(const QString& arquivo) {
    os::TGravacaoArquivo saida(arquivo);
    GerarPDF(saida.Dispositivo());
    saida.Concluir();
}

void TImpressaoPaginas::GerarPDF(QIODevice& stream) {
    if (!stream.isOpen() && !stream.open(QIODevice::WriteOnly))
        throw Exception("Não foi possível gravar o PDF no fluxo");
    QPdfWriter pdf(&stream);
    pdf.setResolution(kResolucaoPdfDANFE);
    pdf.setTitle(titulo_);
    pdf.setCreator(QStringLiteral("Qelt ERP"));
    // Size and zero margins are set before the painter begins, so the first page has them and the
    // drawing origin is the corner of the paper.
    pdf.setPageSize(QPageSize(tamanho_, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(&pdf)) throw Exception("Não foi possível gravar o PDF");
    for (int i = 1; i <= paginas_; ++i) {
        // begin() already provides the first page, so three pages need two calls and no blank
        // sheet follows.
        if (i > 1) pdf.newPage();
        desenho_(p, kResolucaoPdfDANFE / 25.4, i);
    }
    p.end();
}

void TImpressaoPaginas::Imprimir(const QString& impressora, int copias) {
    QPrinter printer(QPrinter::HighResolution);
    ConfigurarImpressoraDANFE(printer, impressora, copias);
    // Puts the origin at the paper edge instead of the printable area, which keeps positions equal
    // to those in the PDF.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(tamanho_, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    printer.setDocName(titulo_);
    QPainter p;
    if (!p.begin(&printer)) throw Exception("Não foi possível iniciar a impressão");
    for (int i = 1; i <= paginas_; ++i) {
        if (i > 1) printer.newPage();
        // The scale follows the printer: 600 dpi gives about 23.6 dots per millimetre, against
        // 11.8 in the PDF.
        desenho_(p, printer.resolution() / 25.4, i);
    }
    p.end();
}

void TImpressaoPaginas::Visualizar() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(tamanho_, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    QPrintPreviewDialog dialogo(&printer);
    dialogo.setWindowTitle(titulo_);
    // The preview may ask for the pages more than once, so each request draws them all again from
    // page 1. The dialog is local, so the captured this is not used after the method returns.
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, [this](QPrinter* impressora) {
        QPainter p(impressora);
        for (int i = 1; i <= paginas_; ++i) {
            if (i > 1) impressora->newPage();
            desenho_(p, impressora->resolution() / 25.4, i);
        }
    });
    report::PreparaPrevia(dialogo);
    ui::ExecModal(dialogo);
}

void TImpressaoRelatorio::GerarPDF(const QString& arquivo) {
    r_.ExportarPDF(arquivo);
}

void TImpressaoRelatorio::Imprimir(const QString& impressora, int copias) {
    // Only the printer and the copies are chosen here; page setup is left to the report.
    QPrinter printer(QPrinter::HighResolution);
    ConfigurarImpressoraDANFE(printer, impressora, copias);
    r_.Imprimir(printer);
}

void TImpressaoRelatorio::Visualizar() {
    r_.ShowReport();
}

} // namespace qelt::printouts::danfe
