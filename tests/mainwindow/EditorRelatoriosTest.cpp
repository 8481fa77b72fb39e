// The report designer as a user reaches it: the ribbon's "Editor de relátorios" on the
// template the window printed last, and F1 on the labels screen on the template it prints.
#include "PrincipalFixture.h"

#include "mainwindow/FrmEtiquetasFast.h"
#include "mainwindow/Ribbon.h"
#include "platform/designer/DocumentoModelo.h"
#include "platform/designer/FrmDesignerRelatorio.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPushButton>
#include <QTest>

using namespace qelt;
using designer::TfrmDesignerRelatorio;

namespace {

// A file that can't be opened reads as empty, the same as an empty file.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The window is not opened in SetUp, because each test sets the company's flag first and then
// calls Abre. Templates are copied into the test database's folder, so a save changes the copy and
// leaves the source tree alone.
class EditorRelatorios : public PrincipalFixture {
protected:
    void SetUp() override {
        PrincipalFixture::SetUp();
        CriaEmpresa();
        CriaUsuario(1, "ANA");
        Exec("UPDATE USUARIOS SET SUPERVISOR = 'S' WHERE CODIGO = 1");
        // QFile::copy creates no folders, so the target must exist before the loop.
        QDir().mkpath(db.Folder() + "/Relatorio");
        for (const char* modelo : {"RelEstoqueMinimo", "EtiquetaArgox70x50"})
            ASSERT_TRUE(
                QFile::copy(qEnvironmentVariable("QELT_SOURCE_DIR") + "/Relatorio/" + modelo + ".qrel",
                            db.Folder() + "/Relatorio/" + modelo + ".qrel"));
        // Stands in for running the dialog: the name is noted, then aoAbrir works on the designer
        // while it is still alive. Tests must copy out what they want to check, as the reference
        // is good only during the call. The 0 returned equals QDialog::Rejected.
        ui::SetModalHandler([this](QDialog& d) {
            abertas << QString::fromLatin1(d.metaObject()->className());
            if (auto* designer = qobject_cast<TfrmDesignerRelatorio*>(&d)) aoAbrir(*designer);
            return 0;
        });
    }
    // The handler goes first because it captures this fixture, and aoAbrir may hold references to
    // locals of a test body that has already ended.
    void TearDown() override {
        ui::SetModalHandler(nullptr);
        dados->cdsProduto.EmptyDataSet();
        PrincipalFixture::TearDown();
    }
    QAction* Botao() const {
        return principal->dxRibbon2->Botao(QString::fromUtf8("Configurações"),
                                           QString::fromUtf8("Editor de relátorios"));
    }
    QStringList abertas;
    // Starts as a function that does nothing, since calling an empty std::function would throw.
    std::function<void(TfrmDesignerRelatorio&)> aoAbrir = [](TfrmDesignerRelatorio&) {};
};

} // namespace

TEST_F(EditorRelatorios, TheCompanyFlagTurnsTheButtonOnAndOff) {
    Abre();
    ASSERT_NE(Botao(), nullptr);
    EXPECT_FALSE(Botao()->isEnabled());
    EXPECT_TRUE(Botao()->toolTip().contains("SoftHouse")) << Botao()->toolTip().toStdString();
    Exec("UPDATE EMPRESA SET EDITAR_RELATORIOS = 'S'");
    // The old window is destroyed before a new one is built, so the button's state comes from the
    // flag as it is now.
    principal.reset();
    Abre();
    EXPECT_TRUE(Botao()->isEnabled());
    EXPECT_EQ(Botao()->toolTip(), Botao()->text()); // unset, a tip shows the text
}

// The designer opens on what the window's report component printed last, with the fields of
// the report's own dataset and of the company offered; a change saved reaches the file.
TEST_F(EditorRelatorios, TheRibbonOpensTheLastPrintedTemplateWithItsData) {
    Exec("UPDATE EMPRESA SET EDITAR_RELATORIOS = 'S'");
    // One product below its minimum, 1 in stock against 10, gives the report something to list.
    Exec("INSERT INTO PRODUTO (CODIGO, DESCRICAO, QTD_ATUAL, QTD_MIN) VALUES (5, 'ARROZ', 1, 10)");
    Abre();
    principal->Executa("MnEstoqueMinimo");
    // Printing has to come before the designer, which opens on the template printed last. The
    // exact list also shows that nothing but the preview was opened.
    ASSERT_EQ(abertas, QStringList{"QPrintPreviewDialog"}) << messages.script.Texts().join("|").toStdString();
    const QString arquivo = db.Folder() + "/Relatorio/RelEstoqueMinimo.qrel";
    const QByteArray antes = Ler(arquivo);
    QStringList campos;
    QString aberto;
    aoAbrir = [&](TfrmDesignerRelatorio& d) {
        aberto = d.Documento().Arquivo();
        campos = d.CamposOferecidos();
        // Adding 1 to the first band's height is a change small enough to find again in the saved
        // file.
        d.Documento().DefineBanda(0, "altura", d.Documento().Banda(0).value("altura").toDouble() + 1);
        d.btnSalvar->click();
    };
    ASSERT_TRUE(Botao()->isEnabled());
    Botao()->trigger();
    EXPECT_EQ(abertas.last(), "qelt::designer::TfrmDesignerRelatorio");
    // Comparing QFileInfo asks whether both name the same file, so a different spelling of the
    // path does not fail the test.
    EXPECT_EQ(QFileInfo(aberto), QFileInfo(arquivo));
    EXPECT_TRUE(campos.contains("frxDBEstoqueMinimo.DESCRICAO")) << campos.join(",").toStdString();
    EXPECT_TRUE(campos.contains("frxDBEmpresa.FANTASIA"));
    // Saving keeps the former content beside the template, byte for byte.
    EXPECT_EQ(Ler(arquivo + ".bak"), antes);
    // Read from the raw JSON of the old bytes, apart from the designer's own loading. A band
    // without "altura" counts as 5, so the saved height must then be 6; one with 12 must become
    // 13.
    const double alturaAntes = QJsonDocument::fromJson(antes)
                                   .object()
                                   .value("bandas")
                                   .toArray()
                                   .at(0)
                                   .toObject()
                                   .value("altura")
                                   .toDouble(5);
    EXPECT_DOUBLE_EQ(designer::TDocumentoModelo::Abrir(arquivo).Banda(0).value("altura").toDouble(),
                     alturaAntes + 1);
}

// The right is read again when saving: one taken away while the designer is open stops the save.
TEST_F(EditorRelatorios, SavingNeedsTheRight) {
    Exec("UPDATE EMPRESA SET EDITAR_RELATORIOS = 'S'");
    Abre();
    principal->Executa("MnEstoqueMinimo");
    const QString arquivo = db.Folder() + "/Relatorio/RelEstoqueMinimo.qrel";
    const QByteArray antes = Ler(arquivo);
    aoAbrir = [&](TfrmDesignerRelatorio& d) {
        // Both changes are made inside the callback: the designer has already been let open, so
        // only Salvar meets the lost right.
        Exec("UPDATE USUARIOS SET SUPERVISOR = 'N' WHERE CODIGO = 1");
        Direito(1, "MnConfiguracoes", "N");
        d.Documento().DeslocaItens(0, {0}, 1, 0);
        EXPECT_FALSE(d.Salvar());
        // Takes the move back, so the document is left without the unsaved change when the
        // callback ends.
        d.Documento().Desfazer();
    };
    principal->Executa("DxReport");
    EXPECT_EQ(abertas.last(), "qelt::designer::TfrmDesignerRelatorio");
    EXPECT_TRUE(messages.script.Texts().join("|").contains(QString::fromUtf8("O modelo não foi salvo")))
        << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(Ler(arquivo), antes);
    // With no backup either, the refusal must come before anything is written to disk.
    EXPECT_FALSE(QFile::exists(arquivo + ".bak"));
}

// F1 on the labels screen: the template chosen there, the queue's fields offered.
TEST_F(EditorRelatorios, F1OnTheLabelsScreenOpensItsTemplate) {
    Exec("UPDATE EMPRESA SET EDITAR_RELATORIOS = 'S'");
    Abre();
    mainwindow::TfrmEtiquetasFast tela(mainwindow::TDescricaoEtiquetas::Etiquetas());
    tela.show();
    // The entry is found by its data, not its caption. An unknown name would give -1 and clear the
    // choice.
    tela.cbModeloEtq->setCurrentIndex(tela.cbModeloEtq->findData("EtiquetaArgox70x50"));
    QStringList campos;
    QString aberto;
    aoAbrir = [&](TfrmDesignerRelatorio& d) {
        aberto = d.Documento().Arquivo();
        campos = d.CamposOferecidos();
    };
    // keyClick delivers the key before it returns, so the designer has come and gone and both
    // locals are filled by the next line.
    QTest::keyClick(&tela, Qt::Key_F1);
    EXPECT_EQ(abertas.last(), "qelt::designer::TfrmDesignerRelatorio");
    EXPECT_EQ(QFileInfo(aberto), QFileInfo(db.Folder() + "/Relatorio/EtiquetaArgox70x50.qrel"));
    EXPECT_TRUE(campos.contains("frxDBProduto.DESCRICAO")) << campos.join(",").toStdString();
    EXPECT_TRUE(campos.contains("frxDBEmpresa.FANTASIA"));

    // with the company's flag off, F1 says where it is turned on
    Exec("UPDATE EMPRESA SET EDITAR_RELATORIOS = 'N'");
    // The open query still holds the row read before the UPDATE, so it is closed and opened again
    // to fetch the new flag. The window needs no rebuilding here.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    const int antes = abertas.size();
    QTest::keyClick(&tela, Qt::Key_F1);
    // An unchanged count means F1 opened no dialog at all; the message checked next is its only
    // answer.
    EXPECT_EQ(abertas.size(), antes);
    EXPECT_TRUE(messages.script.shown.back().text.contains("SoftHouse"));
}
