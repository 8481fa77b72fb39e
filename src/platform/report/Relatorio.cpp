/*
 * Draws a loaded template with its registered datasets and variables to a preview, a printer, PDF,
 * a spreadsheet or JPEG pictures. Loading comes first: it fills Modelo and Arquivo, and the
 * outputs refuse to run while Arquivo is empty. They then run TRenderizador twice: once without a
 * painter to learn the page count and the height used, and once for the real result. The measured
 * height sets the page length of a receipt roll. Datasets are held by pointer, so they must stay
 * alive until the output is done.
 */
#include "platform/report/Relatorio.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/Exception.h"
#include "platform/data/DataSet.h"
#include "platform/os/Os.h"
#include "platform/report/Renderizador.h"
#include "platform/spreadsheet/Planilha.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QToolBar>
#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcRelatorio, "qelt.report")

namespace qelt::report {

namespace {
constexpr int kResolucaoPdf = 300;
// Holds the one hook shared by all reports. Being a local static, it exists from the first call,
// whatever the order in which other files initialise their globals.
TRelatorio::TPreparaImpressora& PreparaImpressora() {
    static TRelatorio::TPreparaImpressora f;
    return f;
}
} // namespace

// Hands back the previous hook, so a caller can put it back afterwards.
TRelatorio::TPreparaImpressora TRelatorio::SetPreparaImpressora(TPreparaImpressora f) {
    return std::exchange(PreparaImpressora(), std::move(f));
}

// Keeps just the base name and looks in the program's Relatorio folder: "C:\Rel\Pedido.abc"
// becomes "Pedido.qrel" there. Backslashes are turned first because QFileInfo does not take them
// as separators on every platform.
QString TRelatorio::CaminhoModelo(const QString& nome) {
    QString base = nome;
    base.replace('\\', '/');
    base = QFileInfo(base).completeBaseName();
    return os::ProgramFolder() + "/Relatorio/" + base + ".qrel";
}

bool TRelatorio::LoadFromFile(const QString& nome) {
    const QString caminho = CaminhoModelo(nome);
    if (!QFileInfo::exists(caminho)) {
        qCWarning(lcRelatorio).noquote() << "Modelo de relatório não encontrado:" << caminho;
        return false;
    }
    // Raises on a malformed template. Arquivo is set after it, so a failed load leaves the
    // previous model and path in place.
    Modelo = TModeloRelatorio::LerArquivo(caminho);
    Arquivo = caminho;
    return true;
}

void TRelatorio::LoadFromJson(const QByteArray& json, const QString& nome) {
    Modelo = TModeloRelatorio::LerJson(json, nome);
    // This also marks the report as loaded, so nome must not be empty if an output is to follow.
    Arquivo = nome;
}

void TRelatorio::RegistrarDataSet(const QString& nome, data::TDataSet& dataSet) {
    // Stored under the upper-case name, so names differing just in case are one dataset and a
    // second registration replaces the first. nomes_ keeps the spelling given.
    datasets_[nome.toUpper()] = &dataSet;
    nomes_[nome.toUpper()] = nome;
}

// Runs the layout without drawing and returns the number of pages.
int TRelatorio::PrepareReport() {
    TRenderizador r(Modelo, datasets_, variaveis_);
    r.Executar(nullptr, 1, 0, {});
    return r.Paginas();
}

// A roll gets a page as long as its content, with 20 mm as the least, so a short receipt still has
// a valid page size.
void TRelatorio::configurarPagina(QPagedPaintDevice& d, double alturaBobina) {
    const double altura = Modelo.Bobina() ? std::max(alturaBobina, 20.0) : Modelo.AlturaPapel();
    d.setPageSize(QPageSize(QSizeF(Modelo.LarguraPapel(), altura), QPageSize::Millimeter, QString(),
                            QPageSize::ExactMatch));
    // Landscape is already in the width and height, as LarguraPapel and AlturaPapel swap them.
    // Setting it on the device too would turn the page twice.
    d.setPageOrientation(QPageLayout::Portrait);
    d.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void TRelatorio::ExportarPDF(const QString& arquivo) {
    if (Arquivo.isEmpty()) throw Exception("Nenhum modelo de relatório carregado");
    TRenderizador medida(Modelo, datasets_, variaveis_);
    medida.Executar(nullptr, 1, 0, {});
    os::TGravacaoArquivo saida(arquivo);
    {
        // The writer lives in its own block because it must finish the document on the device
        // before saida is concluded. The painter is declared after it, so it is also destroyed
        // first if the drawing raises.
        QPdfWriter pdf(&saida.Dispositivo());
        pdf.setResolution(kResolucaoPdf);
        pdf.setTitle(Modelo.Titulo);
        pdf.setCreator("Qelt ERP");
        configurarPagina(pdf, medida.AlturaUsada());
        QPainter p;
        if (!p.begin(&pdf)) throw Exception("Não foi possível gravar o arquivo " + arquivo);
        TRenderizador r(Modelo, datasets_, variaveis_);
        // Scale in dots per mm: 300 / 25.4 is about 11.8, so the 210 mm of A4 take some 2480 dots.
        r.Executar(&p, kResolucaoPdf / 25.4, medida.Paginas(), [&pdf] { pdf.newPage(); });
        p.end();
    }
    // Reached when the whole document was drawn; an exception above skips it.
    saida.Concluir();
}

// Rebuilds a table from the printed positions: the renderer collects the cells, close X positions
// become columns, and close Y positions within a band become rows.
void TRelatorio::ExportarXlsx(const QString& arquivo) {
    if (Arquivo.isEmpty()) throw Exception("Nenhum modelo de relatório carregado");
    TRenderizador medida(Modelo, datasets_, variaveis_);
    medida.Executar(nullptr, 1, 0, {});
    std::vector<TCelulaRelatorio> celulas;
    TRenderizador r(Modelo, datasets_, variaveis_);
    r.ColetarCelulas(&celulas);
    r.Executar(nullptr, 1, medida.Paginas(), {});
    // items a hair apart are one column
    std::vector<double> colunas;
    for (const TCelulaRelatorio& c : celulas)
        colunas.push_back(c.X);
    std::sort(colunas.begin(), colunas.end());
    std::vector<double> inicio;
    // Measured from the start of the column, not from the previous item. Positions 10, 10.3 and 50
    // give two columns, starting at 10 and 50.
    for (double x : colunas)
        if (inicio.empty() || x - inicio.back() > 0.5) inicio.push_back(x);
    // Finds the last column starting at or before x, with the same 0.5 mm of tolerance. For 10.3
    // the search goes past 10 and stops at 50, which gives index 0.
    const auto coluna = [&inicio](double x) {
        const auto it = std::upper_bound(inicio.begin(), inicio.end(), x + 0.5);
        return static_cast<size_t>(std::max<std::ptrdiff_t>(0, it - inicio.begin() - 1));
    };
    // the cells come band by band; within a band, a line per item height
    std::stable_sort(celulas.begin(), celulas.end(),
                     [](const TCelulaRelatorio& a, const TCelulaRelatorio& b) {
                         return a.Banda != b.Banda ? a.Banda < b.Banda : a.Y + 0.5 < b.Y;
                     });
    spreadsheet::TLinhasPlanilha linhas;
    int banda = -1;
    double y = 0;
    for (const TCelulaRelatorio& c : celulas) {
        // y is the position of the first cell of the row, so the others are compared with that
        // one. A change of band starts a new row even at the same height.
        if (linhas.empty() || c.Banda != banda || c.Y - y > 0.5) {
            // A row has a place for each column, so values stay aligned where some are blank.
            linhas.emplace_back(inicio.size());
            banda = c.Banda;
            y = c.Y;
        }
        // A value alone in its cell keeps its type, so a number stays a number; joined values
        // become text.
        QVariant& celula = linhas.back()[coluna(c.X)];
        // two items over one column join as the page shows them
        celula = celula.isNull() ? c.Valor : QVariant(celula.toString() + " " + c.Valor.toString());
    }
    spreadsheet::EscreveXlsx(arquivo, linhas, Modelo.Titulo);
}

// Writes one picture per page and returns the file names in page order. A single QImage is reused
// for the pages.
QStringList TRelatorio::ExportarJpeg(const QString& arquivo, int dpi) {
    if (Arquivo.isEmpty()) throw Exception("Nenhum modelo de relatório carregado");
    TRenderizador medida(Modelo, datasets_, variaveis_);
    medida.Executar(nullptr, 1, 0, {});
    const double ppm = dpi / 25.4;
    const double altura = Modelo.Bobina() ? std::max(medida.AlturaUsada(), 20.0) : Modelo.AlturaPapel();
    // At 254 dpi there are 10 dots per mm, so an A4 page is 2100 x 2970 pixels.
    QImage pagina(qRound(Modelo.LarguraPapel() * ppm), qRound(altura * ppm), QImage::Format_RGB32);
    // fonts are sized in points, so the picture carries its resolution
    pagina.setDotsPerMeterX(qRound(dpi / 0.0254));
    pagina.setDotsPerMeterY(qRound(dpi / 0.0254));
    pagina.fill(Qt::white);
    const QFileInfo fi(arquivo);
    QStringList gravados;
    QPainter p(&pagina);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The first page takes the name as given and later ones get a number: "nota.jpg", then
    // "nota_2.jpg".
    const auto grava = [&] {
        const QString nome = gravados.isEmpty()
                                 ? arquivo
                                 : fi.path() + "/" + fi.completeBaseName() + "_" +
                                       QString::number(gravados.size() + 1) + "." + fi.suffix();
        if (!pagina.save(nome, "JPEG", 90)) throw Exception("Não foi possível gravar o arquivo " + nome);
        gravados << nome;
    };
    TRenderizador r(Modelo, datasets_, variaveis_);
    // Called between pages: the painter is closed before the image is saved, then the image is
    // cleared and painting starts again. The hints are set anew because begin() resets them.
    r.Executar(&p, ppm, medida.Paginas(), [&] {
        p.end();
        grava();
        pagina.fill(Qt::white);
        p.begin(&pagina);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
    });
    p.end();
    // The last page has no page change after it, so it is saved here.
    grava();
    return gravados;
}

void TRelatorio::Imprimir(QPrinter& printer) {
    if (Arquivo.isEmpty()) throw Exception("Nenhum modelo de relatório carregado");
    TRenderizador medida(Modelo, datasets_, variaveis_);
    medida.Executar(nullptr, 1, 0, {});
    // Makes the origin the corner of the paper rather than of the printable area, so that
    // positions match those of the other outputs.
    printer.setFullPage(true);
    configurarPagina(printer, medida.AlturaUsada());
    printer.setDocName(Modelo.Titulo);
    // The hook comes after the page setup and before begin(), while the printer's settings can
    // still be changed.
    if (PreparaImpressora()) PreparaImpressora()(printer, printer.printerName());
    QPainter p;
    if (!p.begin(&printer))
        throw Exception(QStringLiteral("Não foi possível iniciar a impressão na impressora \"%1\".")
                            .arg(printer.printerName().isEmpty() ? QStringLiteral("padrão do sistema")
                                                                 : printer.printerName()));
    TRenderizador r(Modelo, datasets_, variaveis_);
    r.Executar(&p, printer.resolution() / 25.4, medida.Paginas(), [&printer] { printer.newPage(); });
    p.end();
}

// Sizes the preview to the screen. On a 600 x 400 screen the 90% limit gives 540 x 360, the
// minimum raises it to 640 x 480, and the last limit brings it back to 600 x 400, so fitting the
// screen wins over the minimum.
void PreparaPrevia(QPrintPreviewDialog& dialogo) {
    QSize tamanho(1000, 700);
    if (const QScreen* tela = dialogo.screen() ? dialogo.screen() : QGuiApplication::primaryScreen()) {
        const QRect livre = tela->availableGeometry();
        tamanho = tamanho.boundedTo(livre.size() * 0.9).expandedTo(QSize(640, 480)).boundedTo(livre.size());
    }
    dialogo.resize(tamanho);
    if (auto* previa = dialogo.findChild<QPrintPreviewWidget*>()) previa->fitToWidth();
}

void TRelatorio::ShowReport() {
    if (Arquivo.isEmpty()) throw Exception("Nenhum modelo de relatório carregado");
    QPrinter printer(QPrinter::HighResolution);
    // A blank name leaves the printer that QPrinter chose by itself.
    if (!Impressora.trimmed().isEmpty()) printer.setPrinterName(Impressora.trimmed());
    printer.setFullPage(true);
    TRenderizador medida(Modelo, datasets_, variaveis_);
    medida.Executar(nullptr, 1, 0, {});
    configurarPagina(printer, medida.AlturaUsada());
    if (PreparaImpressora()) PreparaImpressora()(printer, Impressora.trimmed());
    QPrintPreviewDialog dialogo(&printer);
    // a title naming a variable ("[TITULO]") shows its value, never the placeholder
    QString titulo = Modelo.Titulo;
    static const QRegularExpression variavel(QStringLiteral("\\[(\\w+)\\]"));
    // Matches are taken from the template's title while the replacing is done on a copy. A
    // variable without a value becomes empty, simplified() removes the gap it leaves, and a title
    // left empty falls back to "Visualizar".
    for (const QRegularExpressionMatch& m : variavel.globalMatch(Modelo.Titulo))
        titulo.replace(m.captured(0), variaveis_.value(m.captured(1).toUpper()).toString());
    titulo = titulo.simplified();
    dialogo.setWindowTitle(titulo.isEmpty() ? QStringLiteral("Visualizar") : titulo);
    // The dialog asks for painting again when its settings change, so the report is measured and
    // drawn anew on each request, at the resolution of the printer passed in.
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, [this](QPrinter* impressora) {
        QPainter p(impressora);
        TRenderizador medida(Modelo, datasets_, variaveis_);
        medida.Executar(nullptr, 1, 0, {});
        TRenderizador r(Modelo, datasets_, variaveis_);
        r.Executar(&p, impressora->resolution() / 25.4, medida.Paginas(),
                   [impressora] { impressora->newPage(); });
    });
    // The export buttons are added to the dialog's own tool bar; if none is found, the preview
    // opens without them.
    if (QToolBar* barra = dialogo.findChild<QToolBar*>()) {
        const auto exportacao = [this, barra, &dialogo](const QString& titulo, const QString& filtro,
                                                        const QString& sufixo, auto grava) {
            // The slot runs after exportacao has returned, so the texts are captured by copy. The
            // dialog is captured by reference and is also the context object, which ends the
            // connection with it.
            QObject::connect(barra->addAction(titulo), &QAction::triggered, &dialogo, [=, this, &dialogo] {
                QFileDialog escolha(&dialogo, titulo,
                                    QDir::homePath() + "/" + QFileInfo(Modelo.Nome).completeBaseName() + "." +
                                        sufixo,
                                    filtro);
                escolha.setAcceptMode(QFileDialog::AcceptSave);
                escolha.setDefaultSuffix(sufixo);
                escolha.setOption(QFileDialog::DontUseNativeDialog);
                if (ui::ExecModal(escolha) != QDialog::Accepted || escolha.selectedFiles().isEmpty()) return;
                // Exceptions must not travel through Qt's event loop, so a failed export is shown
                // here and the preview stays open.
                try {
                    grava(escolha.selectedFiles().constFirst());
                } catch (const std::exception& e) {
                    ui::ShowError(QString::fromUtf8(e.what()));
                }
            });
        };
        exportacao(QStringLiteral("Exportar para planilha"), QStringLiteral("Planilha (*.xlsx)"),
                   QStringLiteral("xlsx"), [this](const QString& f) { ExportarXlsx(f); });
        exportacao(QStringLiteral("Exportar para JPEG"), QStringLiteral("Imagem JPEG (*.jpg)"),
                   QStringLiteral("jpg"), [this](const QString& f) { ExportarJpeg(f); });
    }
    PreparaPrevia(dialogo);
    // Modal, so the datasets and the local objects captured above are still alive whenever the
    // preview paints or exports.
    ui::ExecModal(dialogo);
}

} // namespace qelt::report
