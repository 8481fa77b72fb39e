// The batch price grid, the scale-file screen and the manufacturing screen, offscreen on a
// real database.
#include "CompraTelaFixture.h"
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "platform/devices/VizeCargaBal.h"
#include "platform/report/PdfTexto.h"
#include "purchases/screens/AjustaPreco.h"
#include "purchases/screens/Balanca.h"
#include "purchases/screens/Fabricar.h"
#include "support/Paths.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace qelt;

namespace {

// Shared base for the price, scale and manufacturing screens. It registers the price and
// manufacturing screens in TELAS and grants user 1 full rights, so a test that needs fewer calls
// Direitos again before it builds its screen.
class PrecosProducaoTela : public CompraTelaFixture {
protected:
    void SetUp() override {
        CompraTelaFixture::SetUp();
        Exec("INSERT INTO TELAS (CODIGO, TELA) VALUES (960, 'MnAjustaPreco')");
        Exec("INSERT INTO TELAS (CODIGO, TELA) VALUES (961, 'MnFabricarProduto')");
        Direitos("S");
    }
    // Deletes all permissions first, so the two rows inserted are the complete set. Only EDITAR
    // varies; the other rights stay 'S'.
    void Direitos(const char* editar) {
        Exec("DELETE FROM PEMISSOES");
        for (int tela : {960, 961})
            Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, INCLUIR, EDITAR, EXCLUIR) VALUES (1, "
                 ":T, "
                 "'S', 'S', :E, 'S')",
                 {{"T", tela}, {"E", QLatin1String(editar)}});
    }
    // Carries a modifier and a text as well as the key. A typed character is sent with key 0 and
    // its text, a command such as Ctrl+Delete with its key code and no text.
    static void Tecla(QObject* o, int tecla, Qt::KeyboardModifiers m = Qt::NoModifier,
                      const QString& texto = {}) {
        QKeyEvent ev(QEvent::KeyPress, tecla, m, texto);
        QCoreApplication::sendEvent(o, &ev);
    }
    // A NULL reads as 0 here, so a check against 0 does not tell an empty column from a stored
    // zero.
    double N(const QString& sql) { return Sql(sql).toDouble(); }
};

// Finds a product's grid row by its code, which keeps the tests independent of the sort order. The
// index into Linhas is used as the table row; -1 means that the product is not listed, and no cell
// may be read with it.
int Linha(const purchases::TFrmAjustaPreco& t, int codigo) {
    for (int r = 0; r < t.Linhas().size(); ++r)
        if (t.Linhas()[r].CODIGO == codigo) return r;
    return -1;
}

} // namespace

TEST_F(PrecosProducaoTela, PriceGridWorksOutAndStoresARowWhenTheCursorLeavesIt) {
    purchases::TFrmAjustaPreco tela(core::Contexto());
    EXPECT_EQ(tela.windowTitle(), QString::fromUtf8("Qelt ERP - Ajusta Preço"));
    ASSERT_EQ(tela.Linhas().size(), 3);
    const int cafe = Linha(tela, 1), acucar = Linha(tela, 2);
    // The cursor must be on the row before its cells are changed, because leaving the row is what
    // stores it.
    tela.DBGrid1->setCurrentCell(cafe, 4);
    tela.DBGrid1->item(cafe, 4)->setText("10");
    tela.DBGrid1->item(cafe, 5)->setText("10");
    tela.DBGrid1->item(cafe, 7)->setText("50");
    // Cost 10 plus 10% gives 11,00, and a 50% margin on that gives 16,50. Columns 6 and 8 are
    // worked out at each change, before anything is stored.
    EXPECT_EQ(tela.DBGrid1->item(cafe, 6)->text(), "11,00");
    EXPECT_EQ(tela.DBGrid1->item(cafe, 8)->text(), "16,50");
    EXPECT_DOUBLE_EQ(N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1"), 4); // not stored while on the row
    tela.DBGrid1->setCurrentCell(acucar, 4);
    EXPECT_DOUBLE_EQ(N("SELECT PR_CUSTO2 FROM PRODUTO WHERE CODIGO = 1"), 11);
    EXPECT_DOUBLE_EQ(N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 1"), 16.5);
    // Compared with the application's own clock, the one the session uses, not with the system
    // date.
    EXPECT_EQ(Sql("SELECT DATA_PRECO FROM PRODUTO WHERE CODIGO = 1").toDate(),
              core::Contexto().Relogio().Hoje());

    // 12 against 11.99: refused naming both, nothing stored, the row kept for correction
    tela.DBGrid1->item(acucar, 4)->setText("12");
    tela.DBGrid1->item(acucar, 8)->setText("11,99");
    tela.DBGrid1->setCurrentCell(cafe, 4);
    ASSERT_FALSE(messages.script.shown.empty());
    const QString erro = messages.script.shown.back().text;
    EXPECT_TRUE(erro.contains("12,00") && erro.contains("11,99")) << erro.toStdString();
    // The move to the other row was undone, so the user is back on the row that has to be
    // corrected.
    EXPECT_EQ(tela.DBGrid1->currentRow(), acucar);
    EXPECT_DOUBLE_EQ(N("SELECT PR_CUSTO FROM PRODUTO WHERE CODIGO = 2"), 0);
    EXPECT_DOUBLE_EQ(N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 2"), 3);
    // With 15 against a cost of 12 the same move is accepted and the row is stored.
    tela.DBGrid1->item(acucar, 8)->setText("15");
    tela.DBGrid1->setCurrentCell(cafe, 4);
    EXPECT_DOUBLE_EQ(N("SELECT PR_VENDA FROM PRODUTO WHERE CODIGO = 2"), 15);
}

TEST_F(PrecosProducaoTela, PriceGridSearchesByTheClickedTitleAndIsReadOnlyWithoutTheRight) {
    {
        // The block ends this screen before the rights change; the second screen is built
        // afterwards and opens with the new ones.
        purchases::TFrmAjustaPreco tela(core::Contexto());
        tela.TituloClicado(3);
        EXPECT_EQ(tela.DBGrid1->horizontalHeaderItem(3)->text(), QStringLiteral(">>Descrição"));
        // The marker sits on the chosen column alone, so the barcode title is without it.
        EXPECT_EQ(tela.DBGrid1->horizontalHeaderItem(2)->text(), QStringLiteral("Cód.Barras"));
        // The text is found in the middle of CAMISA, not at its start.
        tela.edtLocalizar->setText("AMI"); // partial search is on
        ASSERT_EQ(tela.Linhas().size(), 1);
        EXPECT_EQ(tela.Linhas()[0].DESCRICAO, "CAMISA");
        EXPECT_NE(tela.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    Direitos("N");
    purchases::TFrmAjustaPreco tela(core::Contexto());
    EXPECT_EQ(tela.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(PrecosProducaoTela, ScaleScreenOffersOnlyTheModelsItWritesAndWritesTheFile) {
    Exec("UPDATE PRODUTO SET PREFIXO_BALANCA = '1' WHERE CODIGO = 1");
    QTemporaryDir dir;
    purchases::TfrmBalanca tela(core::Contexto());
    // every model offered has a writer: none is offered only to be refused
    ASSERT_EQ(tela.cbxModelo->count(), devices::TRegistroCargaBal::ComEscritor().size());
    // Equal counts alone would not prove it: each entry's stored model value must also lead to a
    // real writer.
    for (int i = 0; i < tela.cbxModelo->count(); ++i)
        EXPECT_NE(devices::TRegistroCargaBal::Cria(
                      devices::TVizeCargaBalModelo(tela.cbxModelo->itemData(i).toInt())),
                  nullptr)
            << tela.cbxModelo->itemText(i).toStdString();
    EXPECT_EQ(tela.cbxModelo->currentText(), "Toledo MGV5");

    tela.btnGerarClick(); // no folder yet
    EXPECT_EQ(
        messages.script.shown.back().text,
        QStringLiteral("Ocorreu o seguinte erro:\nInforme o diretório onde serão gerados os arquivos."));
    // Stands in for the folder dialog, which would block an offscreen run.
    tela.EscolheDiretorio = [&](QWidget*) { return dir.path(); };
    tela.btnDiretorioClick();
    EXPECT_EQ(tela.edtDiretorio->text(), dir.path());
    tela.btnGerarClick();
    EXPECT_EQ(messages.script.shown.back().text, QStringLiteral("Arquivo gerado com sucesso!"));
    QFile f(QDir(dir.path()).filePath("Itensmgv.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("010000001000400000CAFE "));
    EXPECT_FALSE(tela.lblStatus->text().isEmpty());
}

TEST_F(PrecosProducaoTela, ManufacturingScreenStoresARunAndDeletesIt) {
    Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, ATIVO, DESCRICAO, FABRICADO, QTD_ATUAL) VALUES (7, 1, 'S', "
         "'BOLO', "
         "'S', 0)");
    // The recipe is per unit produced: 2 of product 1 and 0.5 of product 2 for each BOLO.
    Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE) VALUES (7, 1, 2)");
    Exec("INSERT INTO PRODUTO_COMPOSICAO (FK_PRODUTO, ID_PRODUTO, QUANTIDADE) VALUES (7, 2, 0.5)");
    purchases::TfrmFabricar tela(core::Contexto());
    tela.Lista();
    EXPECT_EQ(tela.DBGrid1->horizontalHeaderItem(2)->text(), "Produto");
    // the new run is in sight: F2 anywhere on the screen, as its button says
    EXPECT_TRUE(tela.btnNovo->text().contains("F2"));
    Tecla(&tela, Qt::Key_F2);
    ASSERT_NE(tela.Novo(), nullptr);
    EXPECT_EQ(tela.DBGrid1->rowCount(), 1);
    ASSERT_NE(tela.cbxProduto, nullptr);
    // typed into the product cell: "B", "O" finds BOLO; a refused character is not taken
    for (const char* t : {"b", "|", "o"})
        Tecla(tela.DBGrid1, 0, Qt::NoModifier, QLatin1String(t));
    EXPECT_EQ(tela.Digitado(), "BO");
    EXPECT_EQ(tela.Novo()->FK_PRODUTO, 7);

    // no quantity: refused, the row kept
    const int r = tela.DBGrid1->rowCount() - 1;
    // The refusal keeps the pending row, so the product already chosen is not lost.
    EXPECT_FALSE(tela.GravaNovo());
    EXPECT_EQ(messages.script.shown.back().text, QStringLiteral("Informe a quantidade do produto!"));
    ASSERT_NE(tela.Novo(), nullptr);

    tela.DBGrid1->setCurrentCell(r, 3);
    // Typed with a decimal comma, as 2,5 units.
    tela.DBGrid1->item(r, 3)->setText("2,5");
    tela.DBGrid1->setCurrentCell(r, 4);
    // Return on the last cell stores the run; Novo becomes null because no row is pending any
    // more.
    Tecla(tela.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(tela.Novo(), nullptr);
    ASSERT_EQ(tela.Runs().size(), 1);
    EXPECT_EQ(tela.Runs()[0].DESCRICAO, "BOLO");
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 7"), 2.5);
    // Making 2.5 units uses 2.5 x 2 = 5 of product 1, from 10 down to 5, and 2.5 x 0.5 = 1.25 of
    // product 2, from 5 down to 3.75.
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1"), 5);
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 2"), 3.75);
    // One movement for the product made and one for each of its two ingredients.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE WHERE TRANSACAO = 'PRODUTO FABRICADO'").toInt(), 3);

    // deleting asks first; No keeps it, Yes undoes it
    tela.DBGrid1->setCurrentCell(0, 2);
    messages.script.answers = {ui::TModalResult::mrNo};
    // After a No the cursor stays on the run, so the second Ctrl+Delete reaches the same row.
    Tecla(tela.DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(tela.Runs().size(), 1);
    messages.script.answers = {ui::TModalResult::mrYes};
    Tecla(tela.DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(tela.Runs().isEmpty());
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 7"), 0);
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 1"), 10);
    EXPECT_DOUBLE_EQ(N("SELECT QTD_ATUAL FROM PRODUTO WHERE CODIGO = 2"), 5);
    // Undoing removes the three movements themselves instead of adding opposite ones.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ACERTA_ESTOQUE").toInt(), 0);
}

TEST_F(PrecosProducaoTela, ManufacturingPrintsThePeriodsRuns) {
    QDir(db.Folder()).mkpath("Relatorio");
    QFile::copy(test::SourceDir() + "/Relatorio/RelFabrica.qrel", db.Folder() + "/Relatorio/RelFabrica.qrel");
    // Inserted directly, so no stock moves; today's date puts the run inside the period the screen
    // opens with.
    Exec("INSERT INTO PRODUTO_FABRICADOS (CODIGO, DATA, FK_PRODUTO, DESCRICAO, QUANTIDADE) VALUES (1, "
         "CURRENT_DATE, "
         "1, 'CAFE', 2)");
    purchases::TfrmFabricar tela(core::Contexto());
    tela.edtLocalizar->setText("12");
    const QString pdf = db.Folder() + "/fabrica.pdf";
    tela.Imprime(pdf);
    // Checked before the PDF is read, so a failed print shows its own message and not just a
    // missing text.
    EXPECT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
    const QString texto = PdfTexto(pdf);
    // The heading repeats the two dates and the search text exactly as they stand in the screen's
    // fields.
    EXPECT_TRUE(texto.contains(QStringLiteral("PERÍODO DE ") + tela.edtInicio->text() +
                               QStringLiteral(" ATÉ ") + tela.edtFim->text() +
                               QStringLiteral(" | FILTRO:12")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("CAFE"));
    EXPECT_TRUE(texto.contains("Total de produções: 1"));
}
