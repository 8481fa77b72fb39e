// The label and flyer queues: search, adding, remembered choices and printing through our
// own templates into PDFs read back as text and bar codes.
#include "PrincipalFixture.h"

#include "mainwindow/FrmEtiquetasFast.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using namespace qelt;
using mainwindow::TDescricaoEtiquetas;
using mainwindow::TfrmEtiquetasFast;

namespace {

// Returns standard output only. A program that is missing or cannot start gives an empty string,
// so the checks on its text fail instead of crashing; the wait is limited to 30 seconds.
QString Roda(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Prepares company 1, two products and the print templates in the test's own folder. The queues
// belong to `dados`, not to the screen, so a test can close one screen and find the same rows in
// the next.
class Etiquetas : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        dados->idEmpresa = 1;
        // Reopened so that the query holds the company just inserted.
        dados->qryEmpresa.Close();
        dados->qryEmpresa.Open();
        QDir().mkpath(db.Folder() + "/Relatorio");
        // Only these three are copied, yet the label list still offers 13 entries, so a test must
        // select one of the copied templates before it prints.
        for (const char* modelo : {"EtiquetaArgox70x50", "EncarteA4", "EncarteExclusivo"})
            ASSERT_TRUE(
                QFile::copy(qEnvironmentVariable("QELT_SOURCE_DIR") + "/Relatorio/" + modelo + ".qrel",
                            db.Folder() + "/Relatorio/" + modelo + ".qrel"));
        Exec(
            "INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODBARRA, PR_VENDA, UNIDADE) VALUES (5, 'ARROZ TIPO 1', "
            "'7891000315507', 12.5, 'PCT')");
        Exec(
            "INSERT INTO PRODUTO (CODIGO, DESCRICAO, CODBARRA, PR_VENDA, UNIDADE) VALUES (6, 'FEIJAO PRETO', "
            "'7896006711117', 8.9, 'KG')");
    }
    void TearDown() override {
        // Closing a screen leaves the queues filled, so they are emptied here.
        dados->cdsProduto.EmptyDataSet();
        dados->cdsEncarte.EmptyDataSet();
        PrincipalFixture::TearDown();
    }
    // The caller owns the screen; resetting the pointer destroys it but not the queue.
    std::unique_ptr<TfrmEtiquetasFast> Tela(TDescricaoEtiquetas d) {
        auto tela = std::make_unique<TfrmEtiquetasFast>(std::move(d));
        tela->show();
        return tela;
    }
    QString Pdf() const { return db.Folder() + "/saida.pdf"; }
};

TEST_F(Etiquetas, QueueFilledFromTheSearchPrintsItsBarCodesAndOutlivesTheScreen) {
    auto tela = Tela(TDescricaoEtiquetas::Etiquetas());
    // no Position.ini: first template, bar-code search, no preview, quantity 1
    EXPECT_EQ(tela->cbModeloEtq->currentText(), "Argox 30 x 50 mm"); // what it prints, not its file
    EXPECT_EQ(tela->cbModeloEtq->currentData().toString(), "EtiquetaArgox30x50");
    EXPECT_EQ(tela->cbModeloEtq->count(), 13);
    EXPECT_EQ(tela->TipoBusca(), 0);
    EXPECT_FALSE(tela->chkVisualizar->isChecked());
    EXPECT_EQ(tela->edtQtdeEtq->value(), 1);

    // code search refuses letters
    QTest::keyClick(tela.get(), Qt::Key_F2);
    EXPECT_EQ(tela->TipoBusca(), 1);
    // The letter is dropped and "6" stays. Typing alone runs the search, so product 6 is already
    // the current row.
    QTest::keyClicks(tela->edtBusca, "6x");
    EXPECT_EQ(tela->edtBusca->text(), "6");
    EXPECT_EQ(tela->qryProdutos.FieldByName("DESCRICAO").AsString(), "FEIJAO PRETO");
    tela->SetTipoBusca(0);
    // Part of a bar code is enough: "0315" occurs inside 7891000315507 and not in 7896006711117,
    // which leaves one row.
    QTest::keyClicks(tela->edtBusca, "0315");
    ASSERT_EQ(tela->qryProdutos.RecordCount(), 1);

    // the confirmed quantity: 3 rows; a non-number adds nothing; 0 becomes 1
    messages.script.inputs = {"3"};
    tela->Adiciona();
    messages.script.inputs = {"tres"};
    tela->Adiciona();
    EXPECT_EQ(messages.script.Texts().last(), "Quantidade invalida, digite uma quantidade valida.");
    messages.script.inputs = {"0"};
    tela->Adiciona();
    EXPECT_EQ(tela->edtQtdeEtq->value(), 1);
    EXPECT_EQ(dados->cdsProduto.RecordCount(), 4);
    dados->cdsProduto.Last();
    EXPECT_EQ(dados->cdsProduto.FieldByName("CODBARRA").AsString(), "7891000315507");
    EXPECT_DOUBLE_EQ(dados->cdsProduto.FieldByName("PR_VENDA").AsFloat(), 12.5);
    // Last() made the fourth row current, and that is the one removed, leaving 3.
    tela->Remove();
    EXPECT_EQ(dados->cdsProduto.RecordCount(), 3);

    // straight to the terminal's label printer (a PDF stands in for it)
    Exec("UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, CAMINHO_COZINHA) VALUES (:N, :P) MATCHING (NOME)",
         {{"N", dados->NomeTerminal}, {"P", Pdf()}});
    // The terminal row was written behind this query's back, so it is reopened by name to pick up
    // the printer path.
    dados->qryTerminal.Close();
    dados->qryTerminal.ParamByName("NOME").SetAsString(dados->NomeTerminal);
    dados->qryTerminal.Open();
    // Index 1 also differs from the default 0, so finding it in the ini later proves that the
    // choice was saved.
    tela->cbModeloEtq->setCurrentIndex(1);
    QTest::keyClick(tela.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(Pdf())) << messages.script.Texts().join("|").toStdString();
    // Three queued rows give three labels, hence the name three times in the text.
    EXPECT_EQ(Roda("pdftotext", {Pdf(), "-"}).count("ARROZ TIPO 1"), 3);
    // The bar code is an image to be scanned, so the first page is rendered at 300 dpi. pdftoppm
    // adds the page number to "pag", which is why the file is looked up by pattern.
    Roda("pdftoppm", {"-r", "300", "-png", "-f", "1", "-l", "1", Pdf(), db.Folder() + "/pag"});
    const QStringList paginas = QDir(db.Folder()).entryList({"pag*.png"});
    ASSERT_FALSE(paginas.isEmpty());
    EXPECT_TRUE(Roda("zbarimg", {"-q", db.Folder() + "/" + paginas.first()}).contains("7891000315507"));
    EXPECT_EQ(dados->cdsProduto.RecordCount(), 3) << "printing keeps the queue";

    // the choices are kept and the queue survives reopening
    tela->chkVisualizar->setChecked(true);
    tela->edtQtdeEtq->setValue(7);
    // The choices are looked for in the ini only after the screen has been closed and destroyed.
    tela->close();
    tela.reset();
    QSettings ini(db.Folder() + "/Position.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.value("Etiquetas/TfrmEtiquetasFast.cbModeloEtq").toInt(), 1);
    auto outra = Tela(TDescricaoEtiquetas::Etiquetas());
    EXPECT_EQ(outra->cbModeloEtq->currentIndex(), 1);
    EXPECT_TRUE(outra->chkVisualizar->isChecked());
    EXPECT_EQ(outra->edtQtdeEtq->value(), 7);
    EXPECT_EQ(dados->cdsProduto.RecordCount(), 3);
    outra->Limpa();
    EXPECT_EQ(dados->cdsProduto.RecordCount(), 0);
}

TEST_F(Etiquetas, FlyersAddOneRowAndTheReservedTemplateFollowsTheCnpj) {
    // With a stored date so far back, the screen has to show today instead of the old offer's end.
    Exec("UPDATE CONFIG SET DATA_SCRIPT = '2000-01-01'"); // an offer long over
    dados->qryParametro.Close();
    dados->qryParametro.Open();
    auto tela = Tela(TDescricaoEtiquetas::Encartes());
    EXPECT_EQ(tela->edtDataOferta->date(), QDate::currentDate()) << "a flyer's validity starts at today";
    EXPECT_EQ(tela->windowTitle(), "Encartes");
    EXPECT_TRUE(tela->cbImpressoras->isVisibleTo(tela.get()));
    // Type 2 searches the description, after 0 for the bar code and 1 for the product code.
    tela->SetTipoBusca(2);
    QTest::keyClicks(tela->edtBusca, "ARROZ");
    tela->Adiciona();
    tela->Adiciona();
    EXPECT_TRUE(messages.script.Texts().isEmpty()) << "flyers ask no quantity";
    EXPECT_EQ(dados->cdsEncarte.RecordCount(), 2);

    tela->chkVisualizar->setChecked(false);
    // A PDF path added as a printer makes the job end up in that file.
    tela->cbImpressoras->addItem(Pdf());
    tela->cbImpressoras->setCurrentIndex(tela->cbImpressoras->count() - 1);
    tela->cbModeloEtq->setCurrentIndex(0);
    tela->Imprime();
    ASSERT_TRUE(QFile::exists(Pdf()));
    EXPECT_EQ(Roda("pdftotext", {Pdf(), "-"}).count("ARROZ TIPO 1"), 2);
    // the date shown is printed, though its box never lost the focus
    EXPECT_TRUE(Roda("pdftotext", {Pdf(), "-"})
                    .simplified()
                    .contains(QString::fromUtf8("Ofertas válidas até o dia %1")
                                  .arg(QDate::currentDate().toString("dd/MM/yyyy"))))
        << Roda("pdftotext", {Pdf(), "-"}).toStdString();
    // Removed so that the later exists() checks speak of the reserved template alone.
    QFile::remove(Pdf());

    // the reserved template: refused for another CNPJ, printed (even empty) for its own
    tela->Limpa();
    tela->cbModeloEtq->setCurrentIndex(3);
    tela->Imprime();
    // Compares the whole message list, so the refusal must also be the only message so far.
    EXPECT_EQ(messages.script.Texts(),
              QStringList{QString::fromUtf8("Encarte não está vinculado ao seu CNPJ!")});
    EXPECT_FALSE(QFile::exists(Pdf()));
    {
        // The inner block matters: QSettings writes its file at the latest when destroyed, so the
        // CNPJ is on disk before the next Imprime(). It is the company's own number, which lifts
        // the refusal.
        QSettings inst(db.Folder() + "/Instalacao.ini", QSettings::IniFormat);
        inst.setValue("ENCARTE/CNPJ_EXCLUSIVO", "12.345.678/0001-90");
    }
    // The queue was cleared above, so the shop's name in the PDF comes from the template and not
    // from a product row.
    tela->Imprime();
    ASSERT_TRUE(QFile::exists(Pdf()));
    EXPECT_TRUE(Roda("pdftotext", {Pdf(), "-"}).contains("LOJA"));

    // the offers' closing date is stored when its edit is left
    ASSERT_TRUE(tela->edtDataOferta);
    tela->edtDataOferta->setDate(QDate(2026, 12, 24));
    // Sent by hand, so the test does not depend on the window really having the focus.
    QFocusEvent saida(QEvent::FocusOut);
    QCoreApplication::sendEvent(tela->edtDataOferta, &saida);
    EXPECT_EQ(Sql("SELECT MAX(DATA_SCRIPT) FROM CONFIG").toDate(), QDate(2026, 12, 24));
    // The query is not reopened here, so leaving the field must update the open dataset as well as
    // the table.
    EXPECT_EQ(dados->qryParametro.FieldByName("DATA_SCRIPT").AsDate(), QDate(2026, 12, 24));
}

} // namespace
