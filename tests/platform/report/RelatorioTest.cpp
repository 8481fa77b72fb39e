/*
 * Exercises the report engine in layers: value formatting, expressions and bar codes on their own,
 * then whole templates filled with data and printed. A TRelatorio is used in a fixed order: load a
 * template from a file or JSON, register the datasets under the names the template uses, set its
 * variables, then export or preview. Results are mostly read back from the output, through
 * pdftotext, pdfinfo, zbarimg, the sheet reader or the image reader, so the checks cover what is
 * really printed. Dialogs never wait for a user, because the tests that open one install a modal
 * handler first and clear it afterwards.
 */
#include "platform/report/Relatorio.h"
#include "PdfTexto.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "platform/report/Barras.h"
#include "platform/report/Expressao.h"
#include "platform/report/ImprimirLista.h"
#include "platform/spreadsheet/Planilha.h"
#include "platform/ui/Dialogs.h"
#include "support/Paths.h"
#include "support/TempDatabase.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt;
using namespace qelt::report;

namespace {

// The program folder is the source tree, whose Relatorio/ holds the real templates.
class RelatorioTest : public ::testing::Test {
protected:
    void SetUp() override { os::SetProgramFolder(test::SourceDir()); }
    // The program folder is global to the process, so it is cleared again to keep this test's
    // value from reaching tests outside the fixture.
    void TearDown() override { os::SetProgramFolder(QString()); }
    QTemporaryDir dir;
};

// Gives the evaluator two known names and throws for others. Agregado echoes what it receives
// instead of computing, which lets a test see that the function name arrives in capitals and the
// argument arrives as a name, not as a value.
class ContextoFixo : public IContextoExpressao {
public:
    QVariant Valor(const QString& nome) override {
        if (nome == "ds.PRECO") return 12.5;
        if (nome == "ds.NOME") return QString("ARROZ");
        throw Exception("?" + nome);
    }
    QVariant Agregado(const QString& f, const QString& c) override { return f + ":" + c; }
};

// Fills the caller's dataset with the single company row that the report headers print. The fields
// must be added before CreateDataSet, and the row counts only once posted.
data::TMemDataSet& Empresa(data::TMemDataSet& e) {
    e.AddField("FANTASIA", QMetaType(QMetaType::QString));
    e.AddField("RAZAO", QMetaType(QMetaType::QString));
    e.AddField("CNPJ", QMetaType(QMetaType::QString));
    e.AddField("FONE", QMetaType(QMetaType::QString));
    e.CreateDataSet();
    e.Append();
    e.FieldByName("FANTASIA").SetAsString("MERCADO BOA VISTA");
    e.FieldByName("RAZAO").SetAsString("BOA VISTA COMERCIO LTDA");
    e.FieldByName("CNPJ").SetAsString("12.345.678/0001-95");
    e.FieldByName("FONE").SetAsString("(11) 3333-4444");
    e.Post();
    return e;
}

} // namespace

TEST(Expressao, ValuesAreFormattedTheBrazilianWay) {
    struct Caso {
        QVariant valor;
        const char* formato;
        const char* esperado;
    };
    // The edge cases are the point. -0.004 rounds to zero and must lose its sign; 2.5 without
    // decimals goes up to 3, not to the even 2; a double without a format gets two decimals while
    // an integer gets none. A null gives empty text, and a string ignores a numeric format.
    const Caso casos[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {-0.004, "0.00", "0,00"},
        {-2.345, "0.00", "-2,35"},
        {2.5, "0", "3"},
        {7.0, "", "7,00"},
        {42, "", "42"},
        {QDate(2026, 3, 9), "", "09/03/2026"},
        {QDateTime(QDate(2026, 3, 9), QTime(8, 5, 1)), "", "09/03/2026 08:05:01"},
        {QVariant(), "0.00", ""},
        {QString("texto"), "0.00", "texto"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatarValor(c.valor, c.formato), c.esperado) << c.formato;
}

TEST(Expressao, EvaluatesNamesOperatorsAndAggregates) {
    ContextoFixo ctx;
    EXPECT_EQ(AvaliarExpressao("ds.PRECO * 2 + 1", ctx).toDouble(), 26.0);
    EXPECT_EQ(AvaliarExpressao("(1 + 2) * -3", ctx).toDouble(), -9.0);
    // Division by zero yields 0 rather than an error or infinity, so a template with an empty
    // divisor still prints.
    EXPECT_EQ(AvaliarExpressao("10 / 0", ctx).toDouble(), 0.0);
    EXPECT_EQ(AvaliarExpressao("'Item: ' + ds.NOME", ctx).toString(), "Item: ARROZ");
    // The aggregate is handed to the context rather than evaluated here: "sum" comes out as "SUM"
    // and the field name is passed on untouched.
    EXPECT_EQ(AvaliarExpressao("sum(ds.PRECO)", ctx).toString(), "SUM:ds.PRECO");
    // The format applies to numbers inside the brackets, so 12.5 becomes 12,50, and a string field
    // passes unchanged. In the next line a bracket that is never closed stays as literal text.
    EXPECT_EQ(ExpandirTexto("[ds.NOME] a R$ [ds.PRECO]", ctx, "0.00"), "ARROZ a R$ 12,50");
    EXPECT_EQ(ExpandirTexto("sem colchete [", ctx), "sem colchete [");
    EXPECT_THROW(AvaliarExpressao("1 +", ctx), Exception);
    EXPECT_THROW(AvaliarExpressao("'aberto", ctx), Exception);
}

// Deep nesting in a template is a clear error, not a stack overflow.
TEST(Expressao, NestingIsCapped) {
    ContextoFixo ctx;
    // Thirty levels stay under the cap of 64. Parentheses and unary minus are tried separately,
    // since either can nest on its own; thirty minus signs are an even number, so the result is
    // still 2.
    EXPECT_EQ(AvaliarExpressao(QString(30, '(') + "2" + QString(30, ')'), ctx).toDouble(), 2.0);
    EXPECT_EQ(AvaliarExpressao(QString(30, '-') + "2", ctx).toDouble(), 2.0);
    for (const QString& funda :
         {QString(200000, '(') + "1" + QString(200000, ')'), QString(200000, '-') + "1"}) {
        try {
            AvaliarExpressao(funda, ctx);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // Only the start of the message is compared, and the failure text is cut to 120
            // characters, so an input of hundreds of thousands of characters cannot flood the
            // output.
            EXPECT_TRUE(e.Message().startsWith("Expressão do relatório aninhada demais (mais de 64 níveis)"))
                << e.Message().left(120).toStdString();
        }
    }
}

TEST(Barras, CodesDecodeBackToTheirData) {
    QTemporaryDir dir;
    struct Caso {
        const char* simbologia;
        const char* dados;
        const char* lido; // as zbarimg reports it
    };
    // The expected text is the symbology name and the data as the decoder prints them. The ean13
    // row passes 12 digits: the weighted sum is 36 + 3 * 33 = 135, so the added check digit is 5.
    const Caso casos[] = {
        {"qrcode", "https://q.test/a?b=1&c=ç", "QR-Code:https://q.test/a?b=1&c=ç"},
        {"ean13", "789123456789", "EAN-13:7891234567895"}, // check digit added
        {"code128", "PED-00123", "CODE-128:PED-00123"},
    };
    for (const Caso& c : casos) {
        QImage img = DesenharBarras(c.simbologia, QString::fromUtf8(c.dados));
        // A quiet zone and a size the decoder reads comfortably.
        QImage grande(img.width() * 4 + 80, img.height() * 4 + 80, QImage::Format_RGB32);
        grande.fill(Qt::white);
        QPainter p(&grande);
        // The scale is a whole number and smoothing is off by default, so each module becomes a
        // sharp 4 by 4 block. The 40 pixel offset leaves the same white border on all four sides.
        p.drawImage(QRect(40, 40, img.width() * 4, img.height() * 4), img);
        // The painter must let go of the image before it is saved.
        p.end();
        const QString arq = dir.filePath(QString(c.simbologia) + ".png");
        ASSERT_TRUE(grande.save(arq));
        QProcess z;
        z.start("zbarimg", {"-q", arq});
        ASSERT_TRUE(z.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(z.readAllStandardOutput()).trimmed(), QString::fromUtf8(c.lido));
    }
    // Data the symbology cannot carry and an unknown symbology both raise, rather than giving a
    // blank picture.
    EXPECT_THROW(DesenharBarras("ean13", "ABC"), Exception);
    EXPECT_THROW(DesenharBarras("pdf999", "1"), Exception);
}

TEST_F(RelatorioTest, TemplateNamesResolveToTheReportFolder) {
    EXPECT_EQ(TRelatorio::CaminhoModelo("RelGrupo"), test::SourceDir() + "/Relatorio/RelGrupo.qrel");
    // An older style of name is accepted as well: the backslashes, the leading folder and the .fr3
    // extension all give way to the same .qrel path as the bare name.
    EXPECT_EQ(TRelatorio::CaminhoModelo("\\Relatorio\\RelGrupo.fr3"),
              test::SourceDir() + "/Relatorio/RelGrupo.qrel");
}

TEST_F(RelatorioTest, MissingTemplateIsLoggedNotRaised) {
    // Static because the handler must be a plain function pointer, so the lambda cannot capture a
    // local. It is cleared next, as a repeated run in the same process would find the old entries.
    static QStringList registro;
    registro.clear();
    const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { registro << m; });
    TRelatorio r;
    const bool carregou = r.LoadFromFile("RelNaoExiste");
    // The earlier handler returns before the checks, so messages logged from here on do not land
    // in registro.
    qInstallMessageHandler(anterior);
    EXPECT_FALSE(carregou);
    ASSERT_EQ(registro.size(), 1);
    EXPECT_TRUE(registro[0].contains("RelNaoExiste.qrel")) << registro[0].toStdString();
    // After a failed load there is no template to print, and exporting raises instead of writing
    // an empty PDF.
    EXPECT_THROW(r.ExportarPDF(dir.filePath("x.pdf")), Exception);
}

TEST_F(RelatorioTest, MalformedTemplateNamesItsFault) {
    TRelatorio r;
    try {
        // The second argument is only a label for the error text; no file of that name is read.
        // The message must carry both the label and the offending value.
        r.LoadFromJson(R"({"bandas":[{"tipo":"Detalhe","itens":[{"tipo":"circulo"}]}]})", "RelX.qrel");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Modelo de relatório inválido (RelX.qrel): tipo de item desconhecido \"circulo\"");
    }
    // The remaining faults are cut-off JSON, an unknown page size, a group header without its
    // condition, a page width without a height, and a detail band with zero columns. All must be
    // caught while loading, before any printing.
    EXPECT_THROW(r.LoadFromJson("{", "RelY.qrel"), Exception);
    EXPECT_THROW(r.LoadFromJson(R"({"pagina":{"tamanho":"A3"}})", "RelZ.qrel"), Exception);
    EXPECT_THROW(r.LoadFromJson(R"({"bandas":[{"tipo":"CabecalhoGrupo"}]})", "RelW.qrel"), Exception);
    EXPECT_THROW(r.LoadFromJson(R"({"pagina":{"largura":110}})", "RelV.qrel"), Exception);
    EXPECT_THROW(r.LoadFromJson(R"({"bandas":[{"tipo":"Detalhe","colunas":0}]})", "RelU.qrel"), Exception);
}

// The list printout of a register: a real table read through a query, with the company
// header, on as many A4 pages as the rows need.
TEST_F(RelatorioTest, ListOfARealTableWithTheCompanyHeader) {
    test::TempDatabase db;
    data::TConnection conn("relatorio-lista");
    conn.SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    conn.Open();
    data::ExecStatement(conn, "RECREATE TABLE GRUPO (EMPRESA INTEGER NOT NULL, CODIGO INTEGER NOT NULL, "
                              "DESCRICAO VARCHAR(35) NOT NULL, ATIVO VARCHAR(1) NOT NULL, "
                              "PRIMARY KEY (EMPRESA, CODIGO))");
    // Codes are padded to three digits so that a search for one row cannot match the start of
    // another: "AÇÚCAR 012" is distinct, where an unpadded 1 would also be found in 10 and 100.
    // Every tenth row is inactive.
    for (int i = 1; i <= 120; ++i)
        data::ExecStatement(conn,
                            "INSERT INTO GRUPO (EMPRESA, CODIGO, DESCRICAO, ATIVO) VALUES (1, :C, :D, :A)",
                            {{"C", i},
                             {"D", QString::fromUtf8("GRUPO DE AÇÚCAR %1").arg(i, 3, 10, QChar('0'))},
                             {"A", i % 10 == 0 ? "N" : "S"}});
    data::TQuery grupos(&conn);
    grupos.SetSQL("select * from grupo /*where*/");
    // The marker is an SQL comment, so the query is valid with or without the replacement. It must
    // be swapped before Open for the order to take effect.
    grupos.ReplaceMarker("/*where*/", " order by codigo  DESC");
    grupos.Open();
    // Open stands on the first row, so this moves to record 2, the position checked after the
    // export has walked all 120 rows.
    grupos.Next(); // the grid's cursor, which the printout must give back
    data::TMemDataSet empresa;
    Empresa(empresa);

    TRelatorio r;
    ASSERT_TRUE(r.LoadFromFile("\\Relatorio\\RelGrupo.fr3"));
    r.RegistrarDataSet("frxDBEmpresa", empresa);
    r.RegistrarDataSet("frxDBGrupo", grupos);
    const QString pdf = dir.filePath("RelGrupo.pdf");
    r.ExportarPDF(pdf);

    EXPECT_EQ(grupos.RecNo(), 2);
    // PrepareReport lays the report out again and returns its page count, which must agree with
    // the file already written. 120 rows at 48 a page make 2.5, hence three pages.
    const int paginas = r.PrepareReport();
    EXPECT_EQ(PdfInfo(pdf, "Pages"), QString::number(paginas));
    // 297 - 20 margins - 24 header - 7 column titles - 6 footer leaves 240 mm: 48 rows a page.
    EXPECT_EQ(paginas, 3);
    EXPECT_EQ(PdfInfo(pdf, "Title"), QString::fromUtf8("Relação de Grupos"));
    const QString texto = PdfTexto(pdf);
    // The company name sits in the page header, so it is found once per page.
    EXPECT_EQ(texto.count("MERCADO BOA VISTA"), 3) << texto.toStdString();
    EXPECT_TRUE(texto.contains("CNPJ: 12.345.678/0001-95")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Página 1 de 3"));
    EXPECT_TRUE(texto.contains("Página 3 de 3"));
    EXPECT_TRUE(texto.contains("Total de grupos: 120"));
    // Rows in the query's order, all of them, and the first page starts with the last code.
    const QString primeira = texto.section('\f', 0, 0);
    // pdftotext ends each page with a form feed, so the part before the first one is page one.
    // With the descending order it opens with code 120, followed by 119.
    EXPECT_TRUE(primeira.contains(QString::fromUtf8("GRUPO DE AÇÚCAR 120")));
    EXPECT_LT(primeira.indexOf(QString::fromUtf8("AÇÚCAR 120")),
              primeira.indexOf(QString::fromUtf8("AÇÚCAR 119")));
    for (int i = 1; i <= 120; ++i)
        EXPECT_TRUE(texto.contains(QString::fromUtf8("GRUPO DE AÇÚCAR %1").arg(i, 3, 10, QChar('0')))) << i;
}

TEST_F(RelatorioTest, GroupsTotalsAndReceiptWidth) {
    data::TMemDataSet vendas;
    vendas.AddField("VENDEDOR", QMetaType(QMetaType::QString));
    vendas.AddField("ITEM", QMetaType(QMetaType::QString));
    vendas.AddField("VALOR", QMetaType(QMetaType::Double));
    vendas.CreateDataSet();
    // The rows come ordered by seller, so the group condition changes just once, between LEITE and
    // PAO, and two groups of two items result.
    const struct {
        const char* vendedor;
        const char* item;
        double valor;
    } linhas[] = {{"ANA", "CAFE", 10.5}, {"ANA", "LEITE", 4.25}, {"BETO", "PAO", 1000}, {"BETO", "SAL", 2}};
    for (const auto& l : linhas) {
        vendas.Append();
        vendas.FieldByName("VENDEDOR").SetAsString(l.vendedor);
        vendas.FieldByName("ITEM").SetAsString(l.item);
        vendas.FieldByName("VALOR").SetAsFloat(l.valor);
        vendas.Post();
    }
    TRelatorio r;
    r.LoadFromJson(R"J({
      "titulo": "Vendas", "pagina": {"tamanho": "80mm"},
      "bandas": [
        {"tipo": "TituloRelatorio", "altura": 6, "itens": [
          {"tipo": "texto", "x": 0, "y": 0, "largura": 76, "altura": 6, "texto": "VENDAS DE [Loja]", "alinhamento": "centro"}]},
        {"tipo": "CabecalhoGrupo", "condicao": "ds.VENDEDOR", "altura": 5, "itens": [
          {"tipo": "texto", "x": 0, "y": 0, "largura": 76, "altura": 5, "texto": "Vendedor [ds.VENDEDOR]"}]},
        {"tipo": "Detalhe", "dataset": "ds", "altura": 5, "itens": [
          {"tipo": "campo", "x": 0, "y": 0, "largura": 40, "altura": 5, "campo": "ds.ITEM"},
          {"tipo": "campo", "x": 40, "y": 0, "largura": 36, "altura": 5, "campo": "ds.VALOR", "formato": "#,##0.00", "alinhamento": "direita"}]},
        {"tipo": "RodapeGrupo", "altura": 5, "itens": [
          {"tipo": "texto", "x": 0, "y": 0, "largura": 76, "altura": 5, "texto": "Subtotal [COUNT()] itens [SUM(ds.VALOR)]"}]},
        {"tipo": "Sumario", "altura": 25, "itens": [
          {"tipo": "expressao", "x": 0, "y": 0, "largura": 76, "altura": 5, "expressao": "'Total ' + SUM(ds.VALOR)"},
          {"tipo": "barras", "simbologia": "qrcode", "x": 28, "y": 5, "largura": 20, "altura": 20, "texto": "[Loja]"}]}
      ]})J",
                   "vendas");
    r.RegistrarDataSet("ds", vendas);
    // The variable is used twice in the template, in the title text and as the content of the QR
    // code.
    r.Variavel("Loja", "LOJA 1");
    const QString pdf = dir.filePath("vendas.pdf");
    r.ExportarPDF(pdf);
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    // 80 mm wide, as long as the content: 2 + 6 + 2 * (5 + 2 * 5 + 5) + 25 + 2 = 75 mm.
    EXPECT_EQ(PdfInfo(pdf, "Page size"), "227 x 213 pts"); // 226.77 x 212.6
    // Blank lines are dropped and runs of spaces collapsed, so the comparison covers text and
    // order but not the spacing pdftotext chooses.
    QStringList l;
    for (const QString& s : PdfTexto(pdf).split('\n'))
        if (!s.trimmed().isEmpty()) l << s.simplified();
    // Group totals restart at each group: 10.5 + 4.25 = 14.75, then 1000 + 2 = 1002. The summary
    // covers both, 1016.75. The item field has a thousands format and prints 1.000,00, while the
    // totals carry none and print 1002,00 with two decimals by default.
    const QStringList esperado{"VENDAS DE LOJA 1",         "Vendedor ANA",  "CAFE 10,50",   "LEITE 4,25",
                               "Subtotal 2 itens 14,75",   "Vendedor BETO", "PAO 1.000,00", "SAL 2,00",
                               "Subtotal 2 itens 1002,00", "Total 1016,75"};
    EXPECT_EQ(l, esperado);
}

TEST_F(RelatorioTest, PreviewOpensThePrintPreview) {
    data::TMemDataSet empresa;
    Empresa(empresa);
    // This dataset has its fields but no rows: the preview must open for an empty list too.
    data::TMemDataSet unidades;
    unidades.AddField("CODIGO", QMetaType(QMetaType::QString));
    unidades.AddField("DESCRICAO", QMetaType(QMetaType::QString));
    unidades.CreateDataSet();
    TRelatorio r;
    ASSERT_TRUE(r.LoadFromFile("RelUnidade"));
    r.RegistrarDataSet("frxDBEmpresa", empresa);
    r.RegistrarDataSet("frxDBUnidade", unidades);
    QString titulo;
    bool previa = false;
    QSize tamanho;
    // Starts on a value other than the expected one, so the last check fails if the preview widget
    // is not found.
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    // The handler stands in for the dialog's modal loop. What the test needs is copied into locals
    // here, while the dialog still exists, and the 0 it returns is the dialog's result.
    ui::SetModalHandler([&](QDialog& d) {
        previa = qobject_cast<QPrintPreviewDialog*>(&d) != nullptr;
        titulo = d.windowTitle();
        tamanho = d.size();
        if (auto* w = d.findChild<QPrintPreviewWidget*>()) zoom = w->zoomMode();
        return 0;
    });
    r.ShowReport();
    // The handler captures locals by reference, so it must be removed before they go out of scope.
    ui::SetModalHandler(nullptr);
    EXPECT_TRUE(previa);
    EXPECT_EQ(titulo, QString::fromUtf8("Relação de Unidades"));
    // readable when it opens: a window of a good size, the page as wide as it
    EXPECT_GE(tamanho.width(), 640);
    EXPECT_GE(tamanho.height(), 480);
    EXPECT_EQ(zoom, QPrintPreviewWidget::FitToWidth);
}

TEST_F(RelatorioTest, EveryShippedTemplateLoads) {
    for (const char* nome : {"RelGrupo", "RelUnidade", "RelMarca", "RelLCP"}) {
        TRelatorio r;
        EXPECT_TRUE(r.LoadFromFile(nome)) << nome;
        // Loading alone is not enough: a list without a detail band would have nowhere to print
        // its rows.
        EXPECT_NE(r.Modelo.Banda(TTipoBanda::tbDetalhe), nullptr) << nome;
    }
}

// A title or total label wider than its box is clipped at both ends when centred or at its start
// when right-aligned ("/encimento", "ALDO RESTANTE>>>"): each fixed label must fit the box less the
// half millimetre the painter keeps on each side.
TEST_F(RelatorioTest, FixedLabelsFitTheirBoxes) {
    // Nothing is drawn on this image; it only gives the font metrics a 300 dpi device. The
    // resolution is set per metre: 300 / 25.4 * 1000 is about 11811 dots.
    QImage pagina(1, 1, QImage::Format_RGB32);
    const double pontosPorMm = 300 / 25.4;
    pagina.setDotsPerMeterX(int(pontosPorMm * 1000 + 0.5));
    pagina.setDotsPerMeterY(int(pontosPorMm * 1000 + 0.5));
    for (const char* nome : {"RelPagar", "RelReceber"}) {
        TRelatorio r;
        ASSERT_TRUE(r.LoadFromFile(nome)) << nome;
        int rotulos = 0;
        for (const TBandaRelatorio& b : r.Modelo.Bandas)
            for (const TItemRelatorio& it : b.Itens) {
                // A text with a bracket has no fixed width, because its content comes from the
                // data. Only literal, non-empty labels are measured.
                if (it.Tipo != TTipoItem::tiTexto || it.Texto.isEmpty() || it.Texto.contains('[')) continue;
                // An item without its own font family or size takes the template's, and the
                // measurement has to follow the same rule to match the print.
                QFont f(it.Familia.isEmpty() ? r.Modelo.Familia : it.Familia);
                f.setPointSizeF(it.Tamanho > 0 ? it.Tamanho : r.Modelo.Tamanho);
                f.setBold(it.Negrito);
                // The advance is in 300 dpi dots, about 11.81 to the millimetre. A label 354 dots
                // long is some 30 mm and so needs a box of at least 31 mm.
                const double mm = QFontMetricsF(f, &pagina).horizontalAdvance(it.Texto) / pontosPorMm;
                EXPECT_LE(mm, it.Largura - 1) << nome << ": " << it.Texto.toStdString();
                ++rotulos;
            }
        // Without this floor the test would pass even if the filter above had skipped every label.
        EXPECT_GE(rotulos, 15) << nome; // the column titles and the totals were measured
    }
}

TEST_F(RelatorioTest, ListPrintoutNeedsRows) {
    // Collects the messages shown during the test, so they can be compared instead of waiting for
    // a click.
    ui::TScopedMessages mensagens;
    data::TMemDataSet empresa;
    Empresa(empresa);
    data::TMemDataSet marcas;
    marcas.AddField("CODIGO", QMetaType(QMetaType::Int));
    marcas.AddField("DESCRICAO", QMetaType(QMetaType::QString));
    marcas.AddField("ATIVO", QMetaType(QMetaType::QString));
    marcas.CreateDataSet();
    int previas = 0;
    ui::SetModalHandler([&](QDialog&) {
        ++previas;
        return 0;
    });
    // With no rows the call returns false after one message, and no preview opens. The counts at
    // the end of the test depend on this.
    EXPECT_FALSE(ImprimirLista("RelMarca", empresa, "frxDBMarca", marcas));
    EXPECT_EQ(mensagens.script.Texts(), QStringList{QString::fromUtf8("Informações não encontradas!")});
    marcas.Append();
    marcas.FieldByName("CODIGO").SetAsInteger(7);
    marcas.FieldByName("DESCRICAO").SetAsString("ACME");
    marcas.FieldByName("ATIVO").SetAsString("S");
    marcas.Post();
    EXPECT_TRUE(ImprimirLista("RelMarca", empresa, "frxDBMarca", marcas));
    // A missing template also returns false, but without a message box or a preview. Over the
    // three calls there is thus one message, from the empty list, and one preview, from the list
    // with a row.
    EXPECT_FALSE(ImprimirLista("RelSemModelo", empresa, "frxDBMarca", marcas));
    ui::SetModalHandler(nullptr);
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(mensagens.script.Texts().size(), 1);
}

namespace {

// The data of one cash book: movements, previous balance and a summary by payment kind. The
// amounts agree with each other: movements and summary both give 150 in and 20 + 35 = 55 out, and
// 10 + 150 - 55 is the 105 handed over as SALDO. Keep them in step when changing a row.
struct CaixaImpresso {
    data::TMemDataSet empresa, caixa, saldo, resumo;
    CaixaImpresso() {
        Empresa(empresa);
        caixa.AddField("CODIGO", QMetaType(QMetaType::Int));
        caixa.AddField("EMISSAO", QMetaType(QMetaType::QDate));
        caixa.AddField("HISTORICO", QMetaType(QMetaType::QString));
        caixa.AddField("ENTRADA", QMetaType(QMetaType::Double));
        caixa.AddField("SAIDA", QMetaType(QMetaType::Double));
        for (const char* f : {"DOC", "VIRTUAL_PLANO", "VIRTUAL_CONTA"})
            caixa.AddField(f, QMetaType(QMetaType::QString));
        caixa.CreateDataSet();
        const struct {
            int codigo;
            const char* historico;
            double entrada, saida;
        } movimentos[] = {{1, "VENDA 10", 150, 0}, {2, "PAGTO LUZ", 0, 20}, {3, "CARTAO TAXA", 0, 35}};
        for (const auto& m : movimentos) {
            caixa.Append();
            caixa.FieldByName("CODIGO").SetAsInteger(m.codigo);
            // The code doubles as the day of the month, so movement 1 is dated 01/05/2026, as the
            // sheet test expects.
            caixa.FieldByName("EMISSAO").SetValue(QDate(2026, 5, m.codigo));
            caixa.FieldByName("HISTORICO").SetAsString(m.historico);
            caixa.FieldByName("ENTRADA").SetAsFloat(m.entrada);
            caixa.FieldByName("SAIDA").SetAsFloat(m.saida);
            caixa.Post();
        }
        saldo.AddField("SALDO_ANTERIOR", QMetaType(QMetaType::Double));
        saldo.CreateDataSet();
        saldo.Append();
        saldo.FieldByName("SALDO_ANTERIOR").SetAsFloat(10);
        saldo.Post();
        resumo.AddField("NOME", QMetaType(QMetaType::QString));
        resumo.AddField("ENTRADA", QMetaType(QMetaType::Double));
        resumo.AddField("SAIDA", QMetaType(QMetaType::Double));
        resumo.CreateDataSet();
        const struct {
            const char* nome;
            double entrada, saida;
        } kinds[] = {{"DINHEIRO", 150, 20}, {"CARTÃO DE DÉBITO", 0, 35}};
        for (const auto& k : kinds) {
            resumo.Append();
            resumo.FieldByName("NOME").SetAsString(QString::fromUtf8(k.nome));
            resumo.FieldByName("ENTRADA").SetAsFloat(k.entrada);
            resumo.FieldByName("SAIDA").SetAsFloat(k.saida);
            resumo.Post();
        }
    }
    // The report reads these datasets when it prints, not when they are registered: rows emptied
    // later are gone from the next export. This object must therefore live as long as the report
    // is used.
    void Registrar(TRelatorio& r) {
        r.RegistrarDataSet("frxDBEmpresa", empresa);
        r.RegistrarDataSet("frxDBCaixa", caixa);
        r.RegistrarDataSet("frxDBSaldo", saldo);
        r.RegistrarDataSet("frxDBResumo", resumo);
        r.Variavel("TITULO", "<todas as contas>");
        r.Variavel("PARAMETRO", "PERÍODO DE 01/05/2026 ATÉ 31/05/2026");
        // The final balance is passed as ready text and is not worked out by the template, so its
        // decimals are already in place.
        r.Variavel("SALDO", "105,00");
    }
};

// Reduces extracted PDF text to its non-blank lines with single spaces, so the tests can compare
// lines without depending on column spacing.
QStringList Linhas(const QString& texto) {
    QStringList l;
    for (const QString& s : texto.split('\n'))
        if (!s.trimmed().isEmpty()) l << s.simplified();
    return l;
}

} // namespace

// The cash book lays its summary by payment kind out as bands over its own dataset, after
// the movements, with totals summed over that dataset rather than the movements.
TEST_F(RelatorioTest, SummaryBandsListTheirOwnDataset) {
    CaixaImpresso c;
    TRelatorio r;
    ASSERT_TRUE(r.LoadFromFile("RelCaixa"));
    c.Registrar(r);
    const QString pdf = dir.filePath("caixa.pdf");
    // Puts the summary on its first row, so that RecNo 1 after the export shows that the position
    // was restored and not left at the end.
    c.resumo.First();
    r.ExportarPDF(pdf);
    const QStringList l = Linhas(PdfTexto(pdf));
    const qsizetype resumo = l.indexOf("RESUMO POR FORMA DE PAGAMENTO");
    // indexOf with a regular expression matches a whole line, which is why the pattern ends in
    // ".*". The summary's heading must come after the last movement.
    ASSERT_GT(resumo, l.indexOf(QRegularExpression("3 .*CARTAO TAXA.*"))) << l.join('\n').toStdString();
    // The last column is entry less exit, per row and for the total: 150 - 20 = 130, 0 - 35 = -35
    // and 150 - 55 = 95.
    EXPECT_EQ(l.mid(resumo + 1, 4), QStringList({QString::fromUtf8("Forma de Pagamento Entrada Saída Saldo"),
                                                 "DINHEIRO 150,00 20,00 130,00",
                                                 QString::fromUtf8("CARTÃO DE DÉBITO 0,00 35,00 -35,00"),
                                                 "TOTAL 150,00 55,00 95,00"}))
        << l.join('\n').toStdString();
    EXPECT_TRUE(
        l.contains(QString::fromUtf8("SALDO ANTERIOR | 10,00 ENTRADA | 150,00 SAÍDA | 55,00 SALDO | 105,00")))
        << l.join('\n').toStdString();
    EXPECT_EQ(c.resumo.RecNo(), 1); // the summary's cursor is given back

    // an empty summary dataset prints its titles and a zero total, nothing in between
    c.resumo.EmptyDataSet();
    r.ExportarPDF(pdf);
    const QStringList vazio = Linhas(PdfTexto(pdf));
    const qsizetype titulo = vazio.indexOf("RESUMO POR FORMA DE PAGAMENTO");
    ASSERT_GE(titulo, 0);
    // The heading is followed by the column titles at +1, so with no rows the total stands at +2.
    // value() gives an empty string past the end, so a shorter print fails the check instead of
    // stopping the run.
    EXPECT_EQ(vazio.value(titulo + 2), "TOTAL 0,00 0,00 0,00");
}

// The report as a sheet: one row per printed line, numbers and dates as such, the page
// header once, no page footer; reached from the preview under the report's own name.
TEST_F(RelatorioTest, ReportExportsToASheetFromThePreview) {
    CaixaImpresso c;
    TRelatorio r;
    ASSERT_TRUE(r.LoadFromFile("RelCaixa"));
    c.Registrar(r);
    QString sugerido;
    const QString arquivo = dir.filePath("RelCaixa.xlsx");
    // This handler is entered twice, one call inside the other. The preview comes first and has
    // its export action triggered; that opens a file dialog, which comes back here and is accepted
    // with the chosen path.
    ui::SetModalHandler([&](QDialog& d) {
        if (auto* f = qobject_cast<QFileDialog*>(&d)) {
            // The suggested name has to be read before selectFile replaces the selection.
            sugerido = QFileInfo(f->selectedFiles().value(0)).fileName();
            f->selectFile(arquivo);
            return int(QDialog::Accepted);
        }
        // The action is found by its visible text, so renaming it means changing this line too.
        for (QAction* a : d.findChildren<QAction*>())
            if (a->text() == "Exportar para planilha") a->trigger();
        return 0;
    });
    r.ShowReport();
    ui::SetModalHandler(nullptr);
    EXPECT_EQ(sugerido, "RelCaixa.xlsx");

    const spreadsheet::TPlanilha p = spreadsheet::LeXlsx(arquivo);
    QStringList linhas;
    // Rows and columns of the sheet count from 1. Empty cells are left out of the joined line, so
    // the expected texts list only the filled cells from left to right.
    for (int i = 1; i <= p.LastRow(); ++i) {
        QStringList celulas;
        for (int j = 1; j <= p.Colunas(); ++j)
            if (!p.Celula(i, j).isEmpty()) celulas << p.Celula(i, j);
        linhas << celulas.join('|');
    }
    EXPECT_EQ(linhas.first(), "MERCADO BOA VISTA|Página 1 de 1");
    // The amounts read 150 and 0, not 150,00 and 0,00: they are stored as numbers, not as printed
    // text.
    EXPECT_TRUE(linhas.contains("1|01/05/2026|VENDA 10|150|0")) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains(QString::fromUtf8("CARTÃO DE DÉBITO|0|35|-35")))
        << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains("TOTAL|150|55|95"));
    EXPECT_FALSE(linhas.join('\n').contains("Qelt ERP")); // the page footer stays out
    // The column titles belong to the page header, and a sheet has no pages, so they must appear
    // exactly once.
    EXPECT_EQ(linhas.count(QString::fromUtf8(
                  "Código|Emissão|Documento|Histórico|Plano de Contas|Conta|Entrada|Saída")),
              1);
}

namespace {

// Seven labels on a 110 x 24 mm sheet, three a row 35 mm apart.
void FolhaEtiquetas(TRelatorio& r, data::TMemDataSet& itens) {
    itens.AddField("NOME", QMetaType(QMetaType::QString));
    itens.CreateDataSet();
    for (int i = 1; i <= 7; ++i) {
        itens.Append();
        itens.FieldByName("NOME").SetAsString("ITEM" + QString::number(i));
        itens.Post();
    }
    // The page is laid out to hold one row of labels: 110 - 4 = 106 mm takes three columns of 35
    // mm, and 24 - 4 = 20 mm takes a single band. Seven labels therefore fill pages of 3, 3 and 1.
    // The black rectangle under the name gives the picture test something to find.
    r.LoadFromJson(R"J({"pagina": {"largura": 110, "altura": 24, "margens": [2, 2, 2, 2]},
      "bandas": [{"tipo": "Detalhe", "dataset": "ds", "altura": 20, "colunas": 3, "larguraColuna": 35, "itens": [
        {"tipo": "campo", "x": 0, "y": 0, "largura": 31.7, "altura": 6, "campo": "ds.NOME"},
        {"tipo": "retangulo", "x": 0, "y": 7, "largura": 31.7, "altura": 12, "fundo": "#000000"}]}]})J",
                   "etiquetas");
    r.RegistrarDataSet("ds", itens);
}

} // namespace

TEST_F(RelatorioTest, LabelSheetsOfSeveralColumnsOnACustomPage) {
    data::TMemDataSet itens;
    TRelatorio r;
    FolhaEtiquetas(r, itens);
    const QString pdf = dir.filePath("etiquetas.pdf");
    r.ExportarPDF(pdf);
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "3");
    EXPECT_EQ(PdfInfo(pdf, "Page size"), "312 x 68 pts"); // 110 x 24 mm
    const QStringList paginas = PdfTexto(pdf).split('\f');
    // Labels run across the row before they go to the next page. The last page holds only the
    // seventh, with its other two columns left blank.
    EXPECT_EQ(paginas.value(0).simplified(), "ITEM1 ITEM2 ITEM3");
    EXPECT_EQ(paginas.value(2).simplified(), "ITEM7");
    // each label starts a column step further: 2 mm margin + 35 mm + the text's 0.5 mm inset
    QProcess p;
    // The -bbox option gives the box of each word in points, limited here to page 1, so the
    // position of a label can be checked as well as its text.
    p.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(R"re(xMin="([0-9.]+)"[^>]*>ITEM2<)re").match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    // 37.5 mm is 37.5 / 25.4 * 72 = 106.3 points. The tolerance of 1.5 points is about half a
    // millimetre.
    EXPECT_NEAR(m.captured(1).toDouble(), 37.5 / 25.4 * 72, 1.5);
}

TEST_F(RelatorioTest, PagesExportAsJpegPictures) {
    data::TMemDataSet itens;
    TRelatorio r;
    FolhaEtiquetas(r, itens);
    // The 100 is the resolution in dots per inch. The first page keeps the given name, and later
    // ones get their number before the extension.
    const QStringList arquivos = r.ExportarJpeg(dir.filePath("encarte.jpg"), 100);
    EXPECT_EQ(arquivos, QStringList({dir.filePath("encarte.jpg"), dir.filePath("encarte_2.jpg"),
                                     dir.filePath("encarte_3.jpg")}));
    // dark where a label's block is, white where the last page has no label
    const auto escuro = [](const QImage& img, double xMm, double yMm) {
        // Converts millimetres to pixels at the same 100 dpi as the export. A threshold rather
        // than pure black allows for JPEG's losses.
        return qGray(img.pixel(qRound(xMm / 25.4 * 100), qRound(yMm / 25.4 * 100))) < 80;
    };
    for (int i = 0; i < arquivos.size(); ++i) {
        QImageReader leitor(arquivos.value(i));
        EXPECT_EQ(leitor.format(), "jpeg");
        const QImage img = leitor.read();
        // 110 mm at 100 dpi is 433.07 dots and 24 mm is 94.49, giving 433 by 94 pixels.
        EXPECT_EQ(img.size(), QSize(433, 94)) << i;
        // The block of the first label spans 2 to 33.7 mm across and 9 to 21 mm down, so the point
        // at 17 and 15 mm lies well inside it.
        EXPECT_TRUE(escuro(img, 2 + 15, 2 + 13)) << i;
        // One column step further, the second label's block exists on the first two pages only;
        // the third page carries a single label.
        EXPECT_EQ(escuro(img, 2 + 35 + 15, 2 + 13), i < 2) << i;
    }
    // The target folder does not exist, so the export must raise rather than return names of
    // pictures that were never written.
    EXPECT_THROW(r.ExportarJpeg(dir.filePath("nao/existe.jpg")), Exception);
}
