#include "platform/Exception.h"
#include "platform/data/DataSet.h"
#include "platform/designer/CanvasModelo.h"
#include "platform/designer/DocumentoModelo.h"
#include "platform/designer/FrmDesignerRelatorio.h"
#include "platform/designer/PainelPropriedades.h"
#include "platform/os/Os.h"
#include "platform/report/Relatorio.h"
#include "platform/ui/Dialogs.h"
#include "support/Paths.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace qelt;
using namespace qelt::designer;

namespace {

QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Gravar(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

QJsonObject Json(const QByteArray& b) {
    return QJsonDocument::fromJson(b).object();
}

// A list of groups: a page header with a title, a rule and a line to be removed; the rows of
// the groups; a summary to be removed. Keys of nobody's (comentario) stand at three levels.
const char* const kModelo = R"json({
  "titulo": "Grupos", "comentario": "da loja",
  "pagina": {"tamanho": "A4", "margens": [10, 10, 10, 10]},
  "fonte": {"familia": "DejaVu Sans", "tamanho": 9},
  "bandas": [
    {"tipo": "CabecalhoPagina", "altura": 14, "autor": "ana", "itens": [
      {"tipo": "texto", "x": 10, "y": 2, "largura": 60, "altura": 6, "texto": "RELAÇÃO DE GRUPOS", "negrito": true,
       "nota": "fica"},
      {"tipo": "linha", "x": 0, "y": 12, "largura": 190, "altura": 0},
      {"tipo": "texto", "x": 100, "y": 2, "largura": 40, "altura": 6, "texto": "APAGAR"}]},
    {"tipo": "Detalhe", "dataset": "frxDBGrupo", "altura": 5, "itens": [
      {"tipo": "campo", "x": 0, "y": 0, "largura": 80, "altura": 5, "campo": "frxDBGrupo.DESCRICAO"}]},
    {"tipo": "Sumario", "altura": 6, "itens": [
      {"tipo": "expressao", "x": 0, "y": 0, "largura": 60, "altura": 6, "expressao": "COUNT()"}]}
  ]})json";

class Designer : public ::testing::Test {
protected:
    void SetUp() override {
        os::SetProgramFolder(test::SourceDir());
        anterior_ = ui::SetMessages(&mensagens);
        grupos.AddField("DESCRICAO", QMetaType(QMetaType::QString));
        grupos.CreateDataSet();
        for (const char* g : {"BEBIDAS", "LIMPEZA", "PADARIA"}) {
            grupos.Append();
            grupos.FieldByName("DESCRICAO").SetAsString(QString::fromLatin1(g));
            grupos.Post();
        }
        arquivo = dir.filePath("RelGrupo.qrel");
        Gravar(arquivo, kModelo);
    }
    void TearDown() override {
        ui::SetMessages(anterior_);
        os::SetProgramFolder(QString());
    }
    QTemporaryDir dir;
    QString arquivo;
    data::TMemDataSet grupos;
    ui::TScriptedMessages mensagens;

private:
    ui::IMessages* anterior_ = nullptr;
};

QLineEdit* TextoDe(QWidget* painel, const QString& chave) {
    return painel->findChild<QLineEdit*>("prop_" + chave);
}

} // namespace

// Every template the program ships opens and saves as it was: the same JSON read back, every
// key kept, the earlier file beside it as .bak.
TEST_F(Designer, EveryShippedTemplateSavesUnchanged) {
    const QStringList modelos = QDir(test::SourceDir() + "/Relatorio").entryList({"*.qrel"}, QDir::Files);
    ASSERT_GT(modelos.size(), 50);
    for (const QString& nome : modelos) {
        const QByteArray original = Ler(test::SourceDir() + "/Relatorio/" + nome);
        const QString copia = dir.filePath(nome);
        Gravar(copia, original);
        TDocumentoModelo doc = TDocumentoModelo::Abrir(copia);
        // every page a file of several pages holds can be edited
        for (int p = 0; p < doc.Paginas(); ++p)
            if (doc.PaginaEditavel(p)) doc.SetPaginaAtual(p);
        EXPECT_FALSE(doc.Alterado()) << nome.toStdString();
        doc.Salvar();
        EXPECT_EQ(Json(Ler(copia)), Json(original)) << nome.toStdString();
        EXPECT_EQ(Ler(copia + ".bak"), original) << nome.toStdString();
    }
}

// The edits of a user, through the designer's own controls; each one found again in the file
// after saving, and the preview the same pages the engine prints from that file.
TEST_F(Designer, EditsUndoRedoSaveReloadAndPreview) {
    TfrmDesignerRelatorio form(TDocumentoModelo::Abrir(arquivo), {{"frxDBGrupo", &grupos}}, {});
    form.show();
    TCanvasModelo* canvas = form.Canvas();
    EXPECT_TRUE(form.CamposOferecidos().contains("frxDBGrupo.DESCRICAO"));

    // the title dragged 2 mm right with the mouse, the grid at 1 mm
    canvas->Escolhe(0, {0});
    const double ppm = canvas->PixelsPorMm();
    const QPoint de = canvas->RetanguloItem(0, 0).center().toPoint();
    QTest::mousePress(canvas, Qt::LeftButton, {}, de);
    QTest::mouseMove(canvas, de + QPoint(qRound(2 * ppm), 0));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, de + QPoint(qRound(2 * ppm), 0));
    EXPECT_DOUBLE_EQ(form.Documento().Item(0, 0).value("x").toDouble(), 12);
    // and 1 mm down with the arrow key, 1 mm wider with Shift+Right
    QTest::keyClick(canvas, Qt::Key_Down);
    QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);

    // its font typed in the properties panel
    QLineEdit* fonte = TextoDe(form.pnlPropriedades, "fonte");
    ASSERT_NE(fonte, nullptr);
    fonte->selectAll();
    QTest::keyClicks(fonte, "DejaVu Serif");
    QTest::keyClick(fonte, Qt::Key_Return);

    // the detail band 12 mm high
    form.lstBandas->setCurrentRow(1);
    auto* altura = form.pnlPropriedades->findChild<QDoubleSpinBox*>("prop_altura");
    ASSERT_NE(altura, nullptr);
    altura->setValue(12);
    emit altura->editingFinished();

    // a rectangle added to the header from the palette; "APAGAR" chosen and deleted
    form.lstBandas->setCurrentRow(0);
    form.findChild<QPushButton*>("btnItem_retangulo")->click();
    EXPECT_EQ(form.Documento().Itens(0), 4);
    canvas->Escolhe(0, {2});
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_EQ(form.Documento().Itens(0), 3);

    // a page footer added after the summary, then the summary removed
    form.lstBandas->setCurrentRow(2);
    form.cbTipoBanda->setCurrentText("RodapePagina");
    form.btnAdicionaBanda->click();
    ASSERT_EQ(form.Documento().Bandas(), 4);
    form.lstBandas->setCurrentRow(2);
    form.btnRemoveBanda->click();
    ASSERT_EQ(form.Documento().Bandas(), 3);

    // undo brings the summary back, redo takes it away again
    form.btnDesfazer->click();
    EXPECT_EQ(form.Documento().Banda(2).value("tipo").toString(), "Sumario");
    form.btnRefazer->click();
    EXPECT_EQ(form.Documento().Banda(2).value("tipo").toString(), "RodapePagina");
    EXPECT_TRUE(form.windowTitle().endsWith(" *"));

    form.btnSalvar->click();
    EXPECT_TRUE(mensagens.Texts().isEmpty()) << mensagens.Texts().join("|").toStdString();
    EXPECT_FALSE(form.Documento().Alterado());
    EXPECT_EQ(Ler(arquivo + ".bak"), QByteArray(kModelo));

    const TDocumentoModelo lido = TDocumentoModelo::Abrir(arquivo);
    const QJsonObject titulo = lido.Item(0, 0);
    EXPECT_DOUBLE_EQ(titulo.value("x").toDouble(), 12);
    EXPECT_DOUBLE_EQ(titulo.value("y").toDouble(), 3);
    EXPECT_DOUBLE_EQ(titulo.value("largura").toDouble(), 61);
    EXPECT_EQ(titulo.value("fonte").toString(), "DejaVu Serif");
    EXPECT_EQ(titulo.value("nota").toString(), "fica");
    EXPECT_EQ(lido.Itens(0), 3);
    EXPECT_EQ(lido.Item(0, 1).value("tipo").toString(), "linha");
    EXPECT_EQ(lido.Item(0, 2).value("tipo").toString(), "retangulo");
    EXPECT_DOUBLE_EQ(lido.Banda(1).value("altura").toDouble(), 12);
    EXPECT_EQ(lido.Banda(0).value("autor").toString(), "ana");
    EXPECT_EQ(lido.Raiz().value("comentario").toString(), "da loja");
    ASSERT_EQ(lido.Bandas(), 3);
    EXPECT_EQ(lido.Banda(2).value("tipo").toString(), "RodapePagina");

    // "Visualizar" and the printout of the saved file: the same pages, pixel for pixel
    const QStringList previa = form.Previa().ExportarJpeg(dir.filePath("previa.jpg"));
    report::TRelatorio impresso;
    impresso.Modelo = report::TModeloRelatorio::LerArquivo(arquivo);
    impresso.Arquivo = arquivo;
    impresso.RegistrarDataSet("frxDBGrupo", grupos);
    const QStringList paginas = impresso.ExportarJpeg(dir.filePath("impresso.jpg"));
    ASSERT_EQ(previa.size(), paginas.size());
    ASSERT_EQ(previa.size(), 1);
    EXPECT_TRUE(QImage(previa.first()) == QImage(paginas.first()));
    form.reject();
}

// What the engine cannot print is refused when opened, naming the file and the fault, and
// nothing is written; a change that would make the template unreadable is refused and undone.
TEST_F(Designer, DamagedTemplatesAreRefusedAndLeftAsTheyWere) {
    struct Caso {
        const char* nome;
        const char* conteudo; // null: no file
        const char* motivo;
    };
    const Caso casos[] = {
        {"Falta.qrel", nullptr, "não encontrado"},
        {"Quebrado.qrel", "{\"bandas\": [", "não é um JSON válido (lista sem fechamento)"},
        {"Banda.qrel", R"({"bandas": [{"tipo": "Rodape", "itens": []}]})",
         "tipo de banda desconhecido \"Rodape\""},
        {"Item.qrel", R"({"bandas": [{"tipo": "Detalhe", "itens": [{"tipo": "circulo"}]}]})",
         "tipo de item desconhecido \"circulo\""},
    };
    for (const Caso& c : casos) {
        const QString caminho = dir.filePath(QString::fromLatin1(c.nome));
        if (c.conteudo) Gravar(caminho, c.conteudo);
        try {
            TDocumentoModelo::Abrir(caminho);
            ADD_FAILURE() << c.nome << " opened";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.nome))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.motivo))) << e.Message().toStdString();
        }
        EXPECT_EQ(c.conteudo ? Ler(caminho) : QByteArray(),
                  c.conteudo ? QByteArray(c.conteudo) : QByteArray());
        EXPECT_FALSE(QFile::exists(caminho + ".bak"));
    }
    TDocumentoModelo doc = TDocumentoModelo::Abrir(arquivo);
    EXPECT_THROW(doc.DefineBanda(1, "colunas", 0), Exception);
    EXPECT_FALSE(doc.Alterado());
    EXPECT_FALSE(doc.PodeDesfazer());
}

// Leaving with changes asks; "Não" leaves the file as it was, "Cancelar" stays in the designer.
TEST_F(Designer, LeavingWithChangesAsks) {
    TfrmDesignerRelatorio form(TDocumentoModelo::Abrir(arquivo), {}, {});
    form.show();
    form.Documento().DeslocaItens(0, {0}, 5, 0);
    mensagens.answers = {ui::TModalResult::mrCancel};
    form.reject();
    EXPECT_TRUE(form.isVisible());
    mensagens.answers = {ui::TModalResult::mrNo};
    form.reject();
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(mensagens.shown.size(), 2u);
    EXPECT_TRUE(mensagens.shown[0].text.contains("RelGrupo.qrel"));
    EXPECT_EQ(Ler(arquivo), QByteArray(kModelo));
    EXPECT_FALSE(QFile::exists(arquivo + ".bak"));
}

// Aligning lines items up on the first one's edge; copies land 2 mm off their originals.
TEST_F(Designer, AlignAndCopy) {
    TDocumentoModelo doc = TDocumentoModelo::Abrir(arquivo);
    doc.AlinhaItens(0, {0, 2}, TDocumentoModelo::TAlinhamento::Direita);
    // the title ends at 10 + 60 = 70 mm; "APAGAR" is 40 mm wide, so it starts at 30
    EXPECT_DOUBLE_EQ(doc.Item(0, 2).value("x").toDouble(), 30);
    const QList<int> copias = doc.CopiaItens(0, {0});
    ASSERT_EQ(copias, QList<int>{3});
    EXPECT_DOUBLE_EQ(doc.Item(0, 3).value("x").toDouble(), 12);
    EXPECT_DOUBLE_EQ(doc.Item(0, 3).value("y").toDouble(), 4);
    EXPECT_EQ(doc.Item(0, 3).value("texto").toString(), QString::fromUtf8("RELAÇÃO DE GRUPOS"));
}
