/*
 * Builds the three built-in layouts of the NFC-e list as band models, or reads replacements from
 * JSON, and runs the visible ones through TRenderizador to count, preview or export them. Loading
 * replaces the whole page list, so page flags must be set after it, while datasets and variables
 * live apart from the pages and survive it. Counting and drawing get their layouts from
 * visiveis(), which leaves out hidden pages and the data page. Preview and PDF share desenha,
 * which lays out each layout twice: once to learn its page total, once to paint. Both rerun the
 * layouts over the registered datasets, so those must stay alive until the output is done.
 */
#include "nfce/screens/RelatorioPaginasNFCe.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/Exception.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Renderizador.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace qelt::nfce {

namespace {

using report::TBandaRelatorio;
using report::TItemRelatorio;
using report::TModeloRelatorio;
using report::TTipoBanda;
using report::TTipoItem;

// Positions and sizes are in millimetres, turned into device dots only when desenha passes its
// scale. The text may hold bracketed expressions such as [SUM(...)], and the height is fixed at 5.
TItemRelatorio TextoPaginaNFCe(double x, double y, double largura, const QString& texto, bool negrito = false,
                               Qt::Alignment alinhamento = Qt::AlignLeft,
                               const QString& formato = QString()) {
    TItemRelatorio i;
    i.Tipo = TTipoItem::tiTexto;
    i.X = x;
    i.Y = y;
    i.Largura = largura;
    i.Altura = 5;
    i.Texto = texto;
    i.Negrito = negrito;
    // Vertical centring is added here, so callers pass the horizontal part only.
    i.Alinhamento = alinhamento | Qt::AlignVCenter;
    i.Formato = formato;
    return i;
}

// Unlike a text item, a field item carries the bare dataset.field name without brackets. It sits
// at the top of its band; a caller that needs another height sets Y afterwards.
TItemRelatorio CampoPaginaNFCe(double x, double largura, const QString& campo,
                               Qt::Alignment alinhamento = Qt::AlignLeft,
                               const QString& formato = QString()) {
    TItemRelatorio i = TextoPaginaNFCe(x, 0, largura, campo, false, alinhamento, formato);
    i.Tipo = TTipoItem::tiCampo;
    return i;
}

// A rule across the full 190 mm that the built-in pages use as their width; X keeps the item's
// default.
TItemRelatorio LinhaPaginaNFCe(double y) {
    TItemRelatorio i;
    i.Tipo = TTipoItem::tiLinha;
    i.Y = y;
    i.Largura = 190;
    return i;
}

// The dataset is given for column headings and detail bands, the condition for group headers,
// where it names the field whose change starts a new group. Page bands, group footers and
// summaries pass neither.
TBandaRelatorio BandaPaginaNFCe(TTipoBanda tipo, double altura, std::vector<TItemRelatorio> itens,
                                const QString& dataset = QString(), const QString& condicao = QString()) {
    TBandaRelatorio b;
    b.Tipo = tipo;
    b.Altura = altura;
    b.Itens = std::move(itens);
    b.DataSet = dataset;
    b.Condicao = condicao;
    return b;
}

// Every built-in page opens with the company and the page's title.
TModeloRelatorio PaginaEmbutidaNFCe(const QString& titulo) {
    TModeloRelatorio m;
    m.Nome = QStringLiteral("ListadeNFCe");
    m.Titulo = QStringLiteral("RELATÓRIO DE NFC-e");
    m.Tamanho = 8;
    TItemRelatorio fantasia = TextoPaginaNFCe(0, 0, 190, QStringLiteral("[frxDBEmpresa.FANTASIA]"), true);
    fantasia.Tamanho = 12;
    TItemRelatorio cabecalho = TextoPaginaNFCe(0, 28, 190, titulo, true, Qt::AlignHCenter);
    cabecalho.Tamanho = 11;
    // The rows must fit the band's 36 mm: the company lines start at 0, 6, 11, 16 and 21, the
    // title at 28 ends at 33, and the rule closes the band at 35.
    m.Bandas.push_back(BandaPaginaNFCe(
        TTipoBanda::tbCabecalhoPagina, 36,
        {fantasia, TextoPaginaNFCe(0, 6, 190, QStringLiteral("[frxDBEmpresa.RAZAO]")),
         TextoPaginaNFCe(
             0, 11, 190,
             QStringLiteral("[frxDBEmpresa.ENDERECO], [frxDBEmpresa.NUMERO] - [frxDBEmpresa.BAIRRO]")),
         TextoPaginaNFCe(0, 16, 190, QStringLiteral("[frxDBEmpresa.CIDADE] - [frxDBEmpresa.UF]")),
         TextoPaginaNFCe(0, 21, 190,
                         QStringLiteral("CNPJ: [frxDBEmpresa.CNPJ]   Fone: [frxDBEmpresa.FONE]   E-mail: "
                                        "[frxDBEmpresa.EMAIL]")),
         cabecalho, LinhaPaginaNFCe(35)}));
    // The total number of pages is known only after a full layout, which is why desenha measures
    // before it paints.
    m.Bandas.push_back(BandaPaginaNFCe(
        TTipoBanda::tbRodapePagina, 6,
        {LinhaPaginaNFCe(0.5),
         TextoPaginaNFCe(0, 1, 190,
                         QStringLiteral("Relatório emitido em [Date] [Time]   Página [Page] de [TotalPages]"),
                         false, Qt::AlignRight)}));
    return m;
}

// The one mask for the amounts of all three pages: grouped thousands and two decimals.
const QString kMoedaPaginaNFCe = QStringLiteral("#,##0.00");

// Groups the rows by situation and, inside it, by date. The rows themselves print nothing; they
// only feed the sums shown in the group footers, so a date with 40 notes still takes one line.
TModeloRelatorio ResumidoEmbutidoNFCe() {
    TModeloRelatorio m = PaginaEmbutidaNFCe(QStringLiteral("RELATÓRIO DE NFC-e | RESUMIDO"));
    const QString ds = QStringLiteral("frxDBRelatorioR");
    m.Bandas.push_back(BandaPaginaNFCe(
        TTipoBanda::tbCabecalhoColunas, 7,
        {TextoPaginaNFCe(0, 1, 60, QStringLiteral("DATA DE EMISSÃO"), true),
         TextoPaginaNFCe(140, 1, 50, QStringLiteral("TOTAL"), true, Qt::AlignRight), LinhaPaginaNFCe(6.5)},
        ds));
    m.Bandas.push_back(BandaPaginaNFCe(
        TTipoBanda::tbCabecalhoGrupo, 6,
        {TextoPaginaNFCe(0, 0.5, 190, QStringLiteral("[frxDBRelatorioR.VIRTUAL_SITUACAO]"), true)}, QString(),
        QStringLiteral("frxDBRelatorioR.SITUACAO")));
    // Height 0 and no items: the band is there only to declare the date as the inner group.
    m.Bandas.push_back(BandaPaginaNFCe(TTipoBanda::tbCabecalhoGrupo, 0, {}, QString(),
                                       QStringLiteral("frxDBRelatorioR.DATA_EMISSAO")));
    // An empty detail band still ties the page to its dataset, whose rows the footers add up.
    m.Bandas.push_back(BandaPaginaNFCe(TTipoBanda::tbDetalhe, 0, {}, ds));
    // one line per date, then the situation's total
    m.Bandas.push_back(BandaPaginaNFCe(
        TTipoBanda::tbRodapeGrupo, 6,
        {[] {
             TItemRelatorio i = CampoPaginaNFCe(0, 60, QStringLiteral("frxDBRelatorioR.DATA_EMISSAO"),
                                                Qt::AlignLeft, QStringLiteral("dd/MM/yyyy"));
             // CampoPaginaNFCe has no y argument, so the field is lowered here to line up with the
             // total beside it at 0.5.
             i.Y = 0.5;
             return i;
         }(),
         TextoPaginaNFCe(140, 0.5, 50, QStringLiteral("[SUM(frxDBRelatorioR.TOTAL)]"), false, Qt::AlignRight,
                         kMoedaPaginaNFCe)}));
    // Inserted before the date footer just added, which leaves the footers in the order of the
    // group headers, outer first: situation, then date. DetalhadoEmbutidoNFCe keeps the same
    // order.
    m.Bandas.insert(
        m.Bandas.end() - 1,
        BandaPaginaNFCe(TTipoBanda::tbRodapeGrupo, 7,
                        {TextoPaginaNFCe(80, 1, 60, QStringLiteral("Total -->"), true, Qt::AlignRight),
                         TextoPaginaNFCe(140, 1, 50, QStringLiteral("[SUM(frxDBRelatorioR.TOTAL)]"), true,
                                         Qt::AlignRight, kMoedaPaginaNFCe)}));
    return m;
}

// One line per note, with totals per date, per situation and overall. The columns span 0-16,
// 18-36, 38-120, 122-158 and 160-190, so a 2 mm gap parts them and the last ends at the page's
// 190.
TModeloRelatorio DetalhadoEmbutidoNFCe() {
    TModeloRelatorio m = PaginaEmbutidaNFCe(QStringLiteral("RELATÓRIO DE NFC-e | Detalhado"));
    const QString ds = QStringLiteral("frxDBRelatorioD");
    m.Bandas.push_back(BandaPaginaNFCe(
        TTipoBanda::tbCabecalhoColunas, 7,
        {TextoPaginaNFCe(0, 1, 16, QStringLiteral("Nº NFCe"), true, Qt::AlignRight),
         TextoPaginaNFCe(18, 1, 18, QStringLiteral("EMISSÃO"), true, Qt::AlignHCenter),
         TextoPaginaNFCe(38, 1, 82, QStringLiteral("CHAVE"), true),
         TextoPaginaNFCe(122, 1, 36, QStringLiteral("PROTOCOLO"), true),
         TextoPaginaNFCe(160, 1, 30, QStringLiteral("TOTAL"), true, Qt::AlignRight), LinhaPaginaNFCe(6.5)},
        ds));
    m.Bandas.push_back(BandaPaginaNFCe(
        TTipoBanda::tbCabecalhoGrupo, 6,
        {TextoPaginaNFCe(0, 0.5, 190, QStringLiteral("[frxDBRelatorioD.VIRTUAL_SITUACAO]"), true)}, QString(),
        QStringLiteral("frxDBRelatorioD.VIRTUAL_SITUACAO")));
    m.Bandas.push_back(BandaPaginaNFCe(TTipoBanda::tbCabecalhoGrupo, 0, {}, QString(),
                                       QStringLiteral("frxDBRelatorioD.DATA_EMISSAO")));
    // Each field repeats the x, width and alignment of its heading above; move one and the other
    // must follow.
    m.Bandas.push_back(BandaPaginaNFCe(
        TTipoBanda::tbDetalhe, 5,
        {CampoPaginaNFCe(0, 16, QStringLiteral("frxDBRelatorioD.NUMERO"), Qt::AlignRight),
         CampoPaginaNFCe(18, 18, QStringLiteral("frxDBRelatorioD.DATA_EMISSAO"), Qt::AlignHCenter,
                         QStringLiteral("dd/MM/yyyy")),
         CampoPaginaNFCe(38, 82, QStringLiteral("frxDBRelatorioD.CHAVE")),
         CampoPaginaNFCe(122, 36, QStringLiteral("frxDBRelatorioD.PROTOCOLO")),
         CampoPaginaNFCe(160, 30, QStringLiteral("frxDBRelatorioD.TOTAL"), Qt::AlignRight, kMoedaPaginaNFCe)},
        ds));
    // Outer group first, as with the headers: g = 0 is the situation's total in bold, g = 1 the
    // date's in plain type. The SUM expression is the same in both; the band it stands in decides
    // which rows it covers.
    for (int g = 0; g < 2; ++g)
        m.Bandas.push_back(BandaPaginaNFCe(
            TTipoBanda::tbRodapeGrupo, 6,
            {TextoPaginaNFCe(100, 0.5, 60, QStringLiteral("Total -->"), g == 0, Qt::AlignRight),
             TextoPaginaNFCe(160, 0.5, 30, QStringLiteral("[SUM(frxDBRelatorioD.TOTAL)]"), g == 0,
                             Qt::AlignRight, kMoedaPaginaNFCe)}));
    // The same SUM again, but in the summary band it runs over the whole dataset.
    m.Bandas.push_back(
        BandaPaginaNFCe(TTipoBanda::tbSumario, 8,
                        {LinhaPaginaNFCe(1),
                         TextoPaginaNFCe(100, 2, 60, QStringLiteral("Total Geral -->"), true, Qt::AlignRight),
                         TextoPaginaNFCe(160, 2, 30, QStringLiteral("[SUM(frxDBRelatorioD.TOTAL)]"), true,
                                         Qt::AlignRight, kMoedaPaginaNFCe)}));
    return m;
}

// There are no groups here: each dataset row prints as one line, so adding up per code is left to
// the query.
TModeloRelatorio TributacaoEmbutidaNFCe() {
    TModeloRelatorio m = PaginaEmbutidaNFCe(QStringLiteral("RELATÓRIO DE NFC-e | TIPO DE TRIBUTAÇÃO"));
    const QString ds = QStringLiteral("frxDBTributacao");
    m.Bandas.push_back(BandaPaginaNFCe(
        TTipoBanda::tbCabecalhoColunas, 7,
        {TextoPaginaNFCe(0, 1, 30, QStringLiteral("CST"), true),
         TextoPaginaNFCe(40, 1, 30, QStringLiteral("CSOSN"), true),
         TextoPaginaNFCe(140, 1, 50, QStringLiteral("TOTAL"), true, Qt::AlignRight), LinhaPaginaNFCe(6.5)},
        ds));
    m.Bandas.push_back(BandaPaginaNFCe(
        TTipoBanda::tbDetalhe, 5,
        {CampoPaginaNFCe(0, 30, QStringLiteral("frxDBTributacao.CST")),
         CampoPaginaNFCe(40, 30, QStringLiteral("frxDBTributacao.CSOSN")),
         CampoPaginaNFCe(140, 50, QStringLiteral("frxDBTributacao.TOTAL"), Qt::AlignRight, kMoedaPaginaNFCe)},
        ds));
    m.Bandas.push_back(BandaPaginaNFCe(
        TTipoBanda::tbSumario, 8,
        {LinhaPaginaNFCe(1),
         TextoPaginaNFCe(80, 2, 60, QStringLiteral("Total Transmitido -->"), true, Qt::AlignRight),
         TextoPaginaNFCe(140, 2, 50, QStringLiteral("[SUM(frxDBTributacao.TOTAL)]"), true, Qt::AlignRight,
                         kMoedaPaginaNFCe)}));
    return m;
}

// A layout without a height of its own gets 297 mm, the length of A4. ExactMatch keeps the given
// measures instead of swapping them for a similar standard size, and zero margins leave the whole
// sheet to the layout.
void PapelPaginaNFCe(QPagedPaintDevice& d, const TModeloRelatorio& m) {
    d.setPageSize(QPageSize(QSizeF(m.LarguraPapel(), m.AlturaPapel() > 0 ? m.AlturaPapel() : 297),
                            QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    d.setPageOrientation(QPageLayout::Portrait);
    d.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

// Puts the data page at index 0, so the layouts count from 1. Earlier page flags are lost, and the
// cleared Arquivo marks the report as built in.
void TRelatorioPaginasNFCe::CarregaEmbutido() {
    Paginas.clear();
    Arquivo.clear();
    TPagina dados;
    dados.Dados = true;
    Paginas.push_back(dados);
    // Taken by value on purpose: the elements of an initializer list are const, so it is the
    // loop's own copy that is moved into the page.
    for (TModeloRelatorio m : {ResumidoEmbutidoNFCe(), DetalhadoEmbutidoNFCe(), TributacaoEmbutidaNFCe()})
        Paginas.push_back({std::move(m), false, true});
}

void TRelatorioPaginasNFCe::LoadFromFile(const QString& nome) {
    const QString caminho = report::TRelatorio::CaminhoModelo(nome);
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o modelo de relatório ") + caminho);
    // The full path goes in as the name, so Arquivo ends up holding the path and not the short
    // name.
    LoadFromJson(f.readAll(), caminho);
}

// Fills a local list and swaps it in at the end, so when LerJson raises, the pages loaded before,
// such as the built-in ones, stay as they were.
void TRelatorioPaginasNFCe::LoadFromJson(const QByteArray& json, const QString& nome) {
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    // Text that does not parse gives an empty object here, which has no "paginas"; it then goes to
    // LerJson whole, and that call is what judges it.
    const QJsonObject raiz = doc.object();
    std::vector<TPagina> paginas;
    if (!raiz.contains(QStringLiteral("paginas"))) {
        paginas.push_back({TModeloRelatorio::LerJson(json, nome), false, true});
    } else {
        for (const QJsonValue& v : raiz.value(QStringLiteral("paginas")).toArray()) {
            QJsonObject o = v.toObject();
            TPagina p;
            p.Dados = o.value(QStringLiteral("dados")).toBool();
            p.Visivel = o.value(QStringLiteral("visivel")).toBool(true);
            if (!p.Dados) {
                // A page's own value wins; otherwise the file's is copied in. When the file lacks
                // the key too, inserting the undefined value leaves it absent.
                for (const char* herdado : {"titulo", "pagina", "fonte"})
                    if (!o.contains(QLatin1String(herdado)))
                        o.insert(QLatin1String(herdado), raiz.value(QLatin1String(herdado)));
                // LerJson takes bytes, so the completed page object is written back to JSON for
                // it.
                p.Modelo = TModeloRelatorio::LerJson(QJsonDocument(o).toJson(QJsonDocument::Compact), nome);
            }
            paginas.push_back(std::move(p));
        }
    }
    Paginas = std::move(paginas);
    Arquivo = nome;
}

void TRelatorioPaginasNFCe::MostraPagina(int indice, bool visivel) {
    if (indice >= 0 && indice < int(Paginas.size())) Paginas[size_t(indice)].Visivel = visivel;
}

// The pointers lead into Paginas and hold only until that list changes, so callers fetch them anew
// for each run.
std::vector<const report::TModeloRelatorio*> TRelatorioPaginasNFCe::visiveis() const {
    std::vector<const report::TModeloRelatorio*> r;
    for (const TPagina& p : Paginas)
        if (p.Visivel && !p.Dados) r.push_back(&p.Modelo);
    return r;
}

// Without a painter the renderer only lays out and counts; the scale of 1 and the total of 0 are
// fillers, as nothing is drawn.
int TRelatorioPaginasNFCe::PrepareReport() {
    int total = 0;
    for (const report::TModeloRelatorio* m : visiveis()) {
        report::TRenderizador r(*m, datasets_, variaveis_);
        r.Executar(nullptr, 1, 0, {});
        total += r.Paginas();
    }
    return total;
}

// Each layout gets its own page total: one of 3 pages followed by one of 1 receives 3 and 1, not
// 4.
void TRelatorioPaginasNFCe::desenha(QPainter& p, QPagedPaintDevice& d, double pontosPorMm) {
    bool primeira = true;
    for (const report::TModeloRelatorio* m : visiveis()) {
        report::TRenderizador medida(*m, datasets_, variaveis_);
        medida.Executar(nullptr, 1, 0, {});
        // The device already starts on a blank page, so a break goes only between layouts; a break
        // before the first would leave an empty sheet.
        if (!primeira) d.newPage();
        primeira = false;
        // A second renderer, so that painting starts from a fresh state and not from where the
        // measuring run ended.
        report::TRenderizador r(*m, datasets_, variaveis_);
        r.Executar(&p, pontosPorMm, medida.Paginas(), [&d] { d.newPage(); });
    }
}

// With nothing to print it raises before the output is opened. Paper and title come from the first
// visible layout and serve the whole document.
void TRelatorioPaginasNFCe::ExportarPDF(const QString& arquivo) {
    const auto paginas = visiveis();
    if (paginas.empty()) throw Exception(QStringLiteral("Nenhuma página visível no relatório"));
    constexpr int kResolucao = 300;
    os::TGravacaoArquivo saida(arquivo);
    {
        // The inner scope destroys the writer before Concluir runs, so the PDF is complete on the
        // device by then. The painter, declared after the writer, is destroyed first, also when
        // desenha raises.
        QPdfWriter pdf(&saida.Dispositivo());
        pdf.setResolution(kResolucao);
        pdf.setTitle(paginas.front()->Titulo);
        pdf.setCreator(QStringLiteral("Qelt ERP"));
        PapelPaginaNFCe(pdf, *paginas.front());
        QPainter p;
        if (!p.begin(&pdf)) throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
        // 300 dots per inch over 25.4 mm is about 11.81 dots per mm, so a 190 mm rule is some 2244
        // dots long.
        desenha(p, pdf, kResolucao / 25.4);
        p.end();
    }
    // Any exception above skips this call, so it is reached only by a fully drawn document.
    saida.Concluir();
}

void TRelatorioPaginasNFCe::ShowReport() {
    const auto paginas = visiveis();
    if (paginas.empty()) throw Exception(QStringLiteral("Nenhuma página visível no relatório"));
    QPrinter printer(QPrinter::HighResolution);
    // Puts the painter's origin at the corner of the paper instead of the printable area.
    printer.setFullPage(true);
    PapelPaginaNFCe(printer, *paginas.front());
    QPrintPreviewDialog dialogo(&printer);
    dialogo.setWindowTitle(paginas.front()->Titulo.isEmpty() ? QStringLiteral("Visualizar")
                                                             : paginas.front()->Titulo);
    // The dialog may ask for painting more than once, for example again when it prints, and each
    // time the layouts run anew at that printer's resolution. Capturing this holds because the
    // dialog is local and ends before the method returns.
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, [this](QPrinter* impressora) {
        QPainter p(impressora);
        desenha(p, *impressora, impressora->resolution() / 25.4);
    });
    report::PreparaPrevia(dialogo); // readable size and zoom, as every other report's preview
    ui::ExecModal(dialogo);
}

} // namespace qelt::nfce
