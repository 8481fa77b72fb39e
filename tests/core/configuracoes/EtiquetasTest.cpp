/*
 * Drives the label tab of the configuration window through its buttons and combos, and checks the
 * stored layout, the preview and the bytes sent to the printer. The port is set to a file in the
 * test database's folder, so a print job can be read back and compared. CriaLayout builds the
 * layout that the printing tests share, and LeEApaga takes each job away before the next one is
 * printed.
 */
#include "ConfigFixture.h"
#include "dados/Dados.h"

#include "core/screens/configuracoes/FrameEtiquetas.h"
#include "core/screens/configuracoes/FrmConfig.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using namespace qelt;
using core::TFrameEtiquetas;
using core::TfrmConfig;
using core::TZormDBEdit;

namespace {

// Deletes the file after reading, so a later job that prints nothing can't pass on old bytes. A
// missing file gives an empty array, which fails the comparisons made on it.
QByteArray LeEApaga(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    f.close();
    f.remove();
    return b;
}

} // namespace

class EtiquetasFixture : public ConfigFixture {
protected:
    TZormDBEdit* Edit(TfrmConfig& f, const char* coluna) { return f.Vinculos.Controle<TZormDBEdit>(coluna); }

    // A layout of two 40 mm labels with five fields, printing to a file.
    void CriaLayout(TfrmConfig& f) {
        TFrameEtiquetas& t = *f.Etiquetas;
        // The new layout has to be started before the controls are filled, as they write into the
        // current record.
        t.btnNovo->click();
        const std::pair<const char*, const char*> valores[] = {
            {"DESCRICAO", "GONDOLA"}, {"LARGURA", "40"},      {"ALTURA", "25"},
            {"ESQUERDA", "2"},        {"TOPO", "1"},          {"COLUNAS", "2"},
            {"BARRA_ALTURA", "10"},   {"BARRA_LARGURA", "3"}, {"BARRA_FINA", "2"}};
        for (const auto& [coluna, valor] : valores)
            Digita(Edit(f, coluna), QString::fromLatin1(valor));
        t.cbModelo->Escolhe("etqEpl2");
        t.cbBackFeed->Escolhe("bfOff");
        t.cbPorta->Escolhe(arquivo);
        struct Campo {
            const char* descricao;
            const char* coluna;
            const char* linha;
            const char* fonte;
        } campos[] = {{"CÓDIGO", "5", "2", "2"},
                      {"DESCRIÇÃO", "5", "6", "3"},
                      {"CÓDIGO DE BARRA", "5", "12", "1"},
                      {"PREÇO", "25", "2", "4"},
                      {"REFERÊNCIA", "25", "6", "1"}};
        for (const Campo& c : campos) {
            // Each field is its own record: started, filled and stored before the next one begins.
            t.btnNovoCampo->click();
            t.cbCampo->Escolhe(QString::fromUtf8(c.descricao));
            Digita(Edit(f, "COLUNA"), QString::fromLatin1(c.coluna));
            Digita(Edit(f, "LINHA"), QString::fromLatin1(c.linha));
            Digita(Edit(f, "FONTES"), QString::fromLatin1(c.fonte));
            t.btnGravarCampo->click();
        }
    }
    QString arquivo;
    void SetUp() override {
        ConfigFixture::SetUp();
        // Set after the base SetUp, which prepares the database whose folder is used here.
        arquivo = db.Folder() + "/etiqueta.prn";
    }
};

TEST_F(EtiquetasFixture, LayoutIsCreatedPreviewedAndTestPrinted) {
    TfrmConfig f(core::Contexto());
    f.show();
    TFrameEtiquetas& t = *f.Etiquetas;
    EXPECT_EQ(t.pcEtiquetas->currentIndex(), 0);
    EXPECT_EQ(t.cbDPI->currentText(), "dpi203");
    EXPECT_EQ(t.cbModelo->currentText(), "etqPpla");
    EXPECT_EQ(t.cbPorta->currentText(), "LPT1");
    CriaLayout(f);
    EXPECT_EQ(t.pcEtiquetas->currentIndex(), 1);

    // a sixth field is refused without a word
    const size_t mostradas = messages.script.shown.size();
    t.btnNovoCampo->click();
    EXPECT_EQ(messages.script.shown.size(), mostradas);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM ETIQUETA_CAMPOS WHERE FK_ETIQUETAS = 1").toInt(), 5);
    EXPECT_EQ(Sql("SELECT CAMPO FROM ETIQUETA_CAMPOS WHERE DESCRICAO = 'PREÇO'").toString(), "PR_VENDA");
    EXPECT_EQ(Sql("SELECT CAMPO FROM ETIQUETA_CAMPOS WHERE DESCRICAO = 'CÓDIGO'").toString(), "FK_PRODUTO");

    // two columns: two labels, the second one label width and one margin to the right
    t.btnVisualizar->click();
    EXPECT_FALSE(t.Amostras[0]->isHidden());
    EXPECT_FALSE(t.Amostras[1]->isHidden());
    EXPECT_TRUE(t.Amostras[2]->isHidden());
    // The preview draws the width at three pixels for each millimetre, 40 x 3 = 120, while the
    // margins 2 and 1 and the height 25 are used as typed.
    EXPECT_EQ(t.Amostras[0]->geometry(), QRect(2, 1, 120, 25));
    EXPECT_EQ(t.Amostras[1]->x(), 2 + 120 + 2);
    EXPECT_TRUE(t.Itens[0][2]->isHidden()); // the bar-code row places the bar code, not the quantity
    EXPECT_FALSE(t.Itens[0][5]->isHidden());
    EXPECT_EQ(t.Itens[0][5]->geometry(), QRect(25, 60, 120, 50));
    EXPECT_EQ(t.Itens[1][3]->pos(), QPoint(125, 10));
    EXPECT_EQ(t.Itens[1][1]->text(), "MELANCIA");
    EXPECT_EQ(
        Sql("SELECT LARGURA || '/' || COLUNAS || '/' || MODELO || '/' || BACKFEED FROM ETIQUETAS").toString(),
        "40.00/2/etqEpl2/bfOff");

    // EPL2 at 203 dpi (dots = mm x 203 / 25.4, rounded): 5 mm is 40 dots, 25 mm 200, 2 mm 16,
    // 6 mm 48, 12 mm 96; the second label 40 mm to the right (45 mm 360, 65 mm 519); fonts
    // as text; the bar code EAN-13 (E30), 10 mm (80 dots) high.
    messages.script.inputs = {"2"};
    t.btnImprimir->click();
    EXPECT_EQ(messages.script.shown.back().caption, "Quantidade");
    EXPECT_EQ(messages.script.shown.back().text, "Informe o numero de cópias");
    // The 2 typed as the number of copies appears only in the closing P2: the printer repeats the
    // job, and the two labels side by side are written once.
    const QByteArray epl = "\nN\nJB\nD15\n"
                           "A40,16,0,2,1,1,N,\"001\"\n"
                           "A40,48,0,3,1,1,N,\"BATATA\"\n"
                           "A200,16,0,4,1,1,N,\"R$ 10,00\"\n"
                           "A200,48,0,1,1,1,N,\"REF. 102030\"\n"
                           "B40,96,0,E30,2,3,80,B,\"9788543105932\"\n"
                           "A360,16,0,2,1,1,N,\"002\"\n"
                           "A360,48,0,3,1,1,N,\"MELANCIA\"\n"
                           "A519,16,0,4,1,1,N,\"R$ 10,00\"\n"
                           "A519,48,0,1,1,1,N,\"REF. 102030\"\n"
                           "B360,96,0,E30,2,3,80,B,\"9788543105933\"\n"
                           "P2\n";
    const QByteArray impresso = LeEApaga(arquivo);
    EXPECT_EQ(impresso, epl) << impresso.toStdString();

    // PPLA and PPLB take the other texts' fonts as numbers; ZPL II as text
    struct Caso {
        const char* modelo;
        QByteArray inicio, fim, preco;
    } casos[] = {
        {"etqPpla", "\x02Q\r\x02m\r\x02L\rD11\rH15\r", "Q0001\rE\r", "141100000200250R$ 10,00\r"},
        {"etqPplb", "\nN\nJB\nD15\n", "P1\n", "A200,16,0,4,1,1,N,\"R$ 10,00\"\n"},
        {"etqZPLI", "~JSO\n^XA\n^MCY\n^LH0,0\n~SD15\n", "^PQ1\n^XZ\n", "^FO200,16^A4N^FDR$ 10,00^FS\n"}};
    for (const Caso& c : casos) {
        t.cbModelo->Escolhe(c.modelo);
        messages.script.inputs = {"x"}; // not a number: one copy
        t.btnImprimir->click();
        const QByteArray job = LeEApaga(arquivo);
        EXPECT_TRUE(job.startsWith(c.inicio)) << c.modelo << ": " << job.toStdString();
        EXPECT_TRUE(job.endsWith(c.fim)) << c.modelo;
        EXPECT_TRUE(job.contains(c.preco)) << c.modelo << ": " << job.toStdString();
        EXPECT_TRUE(job.contains("9788543105933")) << c.modelo;
    }
    t.btnGravar->click();
    EXPECT_EQ(t.pcEtiquetas->currentIndex(), 0);
    // The loop ended on ZPL II, and saving keeps that last choice.
    EXPECT_EQ(Sql("SELECT MODELO FROM ETIQUETAS").toString(), "etqZPLI");
}

TEST_F(EtiquetasFixture, BeforeAnyPreviewThreeLabelsPrintAndPortErrorsAreShown) {
    {
        // The first window is closed before the second opens, so the second can only show what was
        // stored.
        TfrmConfig f(core::Contexto());
        f.show();
        CriaLayout(f);
        f.Etiquetas->btnGravar->click();
    }
    TfrmConfig f(core::Contexto());
    f.show();
    TFrameEtiquetas& t = *f.Etiquetas;
    t.btnAlterar->click();
    EXPECT_EQ(t.pcEtiquetas->currentIndex(), 1);
    EXPECT_EQ(Edit(f, "DESCRICAO")->text(), "GONDOLA");
    EXPECT_EQ(t.cbModelo->currentText(), "etqEpl2");
    messages.script.inputs = {"1"};
    t.btnImprimir->click();
    const QByteArray job = LeEApaga(arquivo);
    // The layout has two columns, yet three labels come out, since no preview has been made in
    // this window. In the test above the preview had hidden the third sample, and two were
    // printed.
    for (const char* codigo : {"\"001\"", "\"002\"", "\"003\""})
        EXPECT_TRUE(job.contains(codigo)) << codigo << ": " << job.toStdString();
    EXPECT_TRUE(job.contains("A679,16,0,2,1,1,N,\"003\"")); // 2 x 40 + 5 mm: 679 dots

    t.cbPorta->Escolhe("\\\\localhost\\ZEBRA");
    t.btnImprimir->click();
    EXPECT_EQ(messages.script.shown.back().icon, ui::TMsgIcon::mtError);
    EXPECT_TRUE(messages.script.shown.back().text.contains("ZEBRA"));
    // A job that fails must not leave the printer object active.
    EXPECT_FALSE(t.ETQ.Ativo());
}

TEST_F(EtiquetasFixture, ShowingTheTabLeavesTheStoredLayoutsAsTheyAre) {
    Exec("INSERT INTO ETIQUETAS (CODIGO, DESCRICAO, PORTA, MODELO, DPI) VALUES (1, 'PRATELEIRA', 'COM9', "
         "'etqZPLI', "
         "'dpi300')");
    {
        TfrmConfig f(core::Contexto());
        f.show();
        // The combo shows its own default and not the stored COM9. Saving the window must
        // therefore not write the combos into the layout, or COM9/etqZPLI/dpi300 would be lost.
        EXPECT_EQ(f.Etiquetas->cbPorta->currentText(), "LPT1");
        // Browse state shows that filling the controls has not put the record into editing.
        EXPECT_EQ(dados->qryEtiqueta.State(), data::TDataSetState::dsBrowse);
        f.btnGravar->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Sql("SELECT PORTA || '/' || MODELO || '/' || DPI FROM ETIQUETAS").toString(),
              "COM9/etqZPLI/dpi300");
}
