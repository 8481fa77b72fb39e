/*
 * Checks the receipt printer module by writing a terminal row, letting ConfiguraImpressora read
 * it, and comparing the bytes that land in an ordinary file used as the port. The fixture supplies
 * the row, the data module and the port path, so a test sets its row first, then configures, then
 * prints. Expected bytes are spelled out in full in most cases, so a change in the order of
 * commands or blanks shows up.
 */
#include "dados/DMImpressao.h"
#include "CoreFixture.h"

#include <QImage>

using namespace qelt;
using posprinter::TPosPrinterModelo;

namespace {

class DMImpressaoTest : public CoreFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first because it sets the program folder and creates the connection
        // that Terminal() writes through.
        CoreFixture::SetUp();
        WriteDefaultBancoIni();
        dados = Start();
        porta = db.Folder() + "/impressora.bin";
    }
    // The row is matched on this computer's name, so a second call in one test updates the same
    // row. Columns set through mais by an earlier call keep their values unless they are given
    // again.
    void Terminal(const QString& tipo, const QVariant& modelo, const QVariant& colunas,
                  const QVariantMap& mais = {}) {
        QVariantMap p{{"NOME", os::ComputerName()},
                      {"TIPO", tipo},
                      {"MODELO", modelo},
                      {"COLUNAS", colunas},
                      {"PORTA", porta}};
        Exec("UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, TIPOIMPRESSORA, MODELO, COLUNAS, PORTA) "
             "VALUES (:NOME, :TIPO, :MODELO, :COLUNAS, :PORTA) MATCHING (NOME)",
             p);
        // A column name cannot be a bound parameter, so the key is joined into the SQL and must be
        // a plain column name; the value is still bound.
        for (auto it = mais.begin(); it != mais.end(); ++it)
            Exec("UPDATE VENDAS_TERMINAIS SET " + it.key() + " = :V WHERE NOME = :N",
                 {{"V", it.value()}, {"N", os::ComputerName()}});
        dados->qryTerminal.Close(); // the module positions it again
    }
    // Returns everything printed to the port so far, or an empty array when the file cannot be
    // opened, as before the first print.
    QByteArray Impresso() const {
        QFile f(porta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Being a member of the derived class, this is destroyed before the base's temporary database,
    // though after TearDown has run.
    std::unique_ptr<core::TDados> dados;
    QString porta;
};

// The bytes expected once, ahead of the first output, in the EPSON cases; the plain text model
// sends none of them.
const QByteArray kInicio = QByteArray::fromHex("1b40 1b7402 1b32");

} // namespace

TEST_F(DMImpressaoTest, ConfiguresFromTheTerminalRowAndPrintsTheReceipt) {
    Terminal("2", "EPSON", 48,
             {{"LINHAS_ENTRE_CUPOM", "2"},
              {"ESPACO_ENTRE_LINHAS", "x"},
              {"L1", 48},
              {"L3", 2},
              {"VELOCIDADE", 9600}});
    core::TDMImpressao dm(*dados);
    // Constructing the module also publishes it through the global pointer.
    EXPECT_EQ(core::DMImpressao, &dm);
    dm.ConfiguraImpressora("");
    const posprinter::TVizePosPrinter& p = dm.VIZePosPrinter1;
    EXPECT_TRUE(p.Ativo());
    EXPECT_EQ(p.Modelo, TPosPrinterModelo::ppEscPosEpson);
    EXPECT_EQ(p.Porta, porta);
    EXPECT_EQ(p.Velocidade, 9600);
    EXPECT_EQ(p.ColunasFonteNormal, 48);
    EXPECT_EQ(p.LinhasEntreCupons, 2);
    // The row holds "x" for this spacing, and text that is not a number ends up as 0.
    EXPECT_EQ(p.EspacoEntreLinhas, 0);
    EXPECT_EQ(p.ConfigLogo.KeyCode1, 48);
    // Of the logo columns the row gives only L1 and L3, so 32 here and 1 for FatorY are the values
    // used without a setting.
    EXPECT_EQ(p.ConfigLogo.KeyCode2, 32);
    EXPECT_EQ(p.ConfigLogo.FatorX, 2);
    EXPECT_EQ(p.ConfigLogo.FatorY, 1);
    EXPECT_FALSE(p.ConfigBarras.MostrarCodigo);
    EXPECT_EQ(p.ConfigQRCode.LarguraModulo, 4);

    dm.ImprimeTexto({"<n>CUPOM</n>", "</corte>"});
    // Of the three line feeds after the text, one ends the CUPOM line and two come from
    // LINHAS_ENTRE_CUPOM; the last one, after the cut, ends the line that held the cut tag.
    EXPECT_EQ(Impresso(), kInicio + QByteArray::fromHex("1b4501") + "CUPOM" + QByteArray::fromHex("1b4500") +
                              "\n\n\n" + QByteArray::fromHex("1d5600") + "\n");
}

TEST_F(DMImpressaoTest, KitchenPortReplacesTheTerminalPort) {
    Terminal("2", "BEMATECH", 40);
    core::TDMImpressao dm(*dados);
    const QString cozinha = db.Folder() + "/Cozinha.bin";
    dm.ConfiguraImpressora(cozinha);
    EXPECT_EQ(dm.VIZePosPrinter1.Porta, cozinha);
    dm.ImprimeTexto({"PEDIDO"});
    QFile f(cozinha);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the end is compared, so the test does not depend on the start-up bytes of this model.
    EXPECT_TRUE(f.readAll().endsWith("PEDIDO\n"));
}

// With printer type 1 the module stays inactive, and the print calls must return quietly without
// even creating the port file.
TEST_F(DMImpressaoTest, TerminalWithoutReceiptPrinterPrintsNothing) {
    Terminal("1", "EPSON", 48);
    core::TDMImpressao dm(*dados);
    dm.ConfiguraImpressora("");
    dm.ImprimeLogo();
    dm.ImprimeTexto({"NADA"});
    EXPECT_FALSE(dm.VIZePosPrinter1.Ativo());
    EXPECT_FALSE(QFile::exists(porta));
}

TEST_F(DMImpressaoTest, UnknownModelPrintsPlainTextAndNullColumnsTakeTheDefaults) {
    Terminal("2", "MARCA NOVA", QVariant());
    core::TDMImpressao dm(*dados);
    dm.ConfiguraImpressora("");
    EXPECT_EQ(dm.VIZePosPrinter1.Modelo, TPosPrinterModelo::ppTexto);
    EXPECT_EQ(dm.VIZePosPrinter1.ColunasFonteNormal, 42);
    EXPECT_EQ(dm.VIZePosPrinter1.LinhasEntreCupons, 5);
    dm.ImprimeTexto({"<ce>OK</ce>"});
    // Plain text has no centring command, so blanks do it: (42 - 2) / 2 = 20 before OK, and none
    // after.
    EXPECT_EQ(Impresso(), QString(20, ' ').toLatin1() + "OK\n");
}

// The lookup is static and needs no database, hence TEST without the fixture. Names match by exact
// case: "epson" falls back to plain text just as an empty name does.
TEST(DMImpressao, ModelTable) {
    const std::pair<const char*, TPosPrinterModelo> casos[] = {
        {"DARUMA", TPosPrinterModelo::ppEscDaruma},     {"BEMATECH", TPosPrinterModelo::ppEscBematech},
        {"ELGIN", TPosPrinterModelo::ppEscPosEpson},    {"DIEBOLD", TPosPrinterModelo::ppEscDiebold},
        {"EPSON", TPosPrinterModelo::ppEscPosEpson},    {"VOX", TPosPrinterModelo::ppEscVox},
        {"POSSTAR", TPosPrinterModelo::ppEscPosStar},   {"JIANG", TPosPrinterModelo::ppEscZJiang},
        {"GPRINTER", TPosPrinterModelo::ppEscGPrinter}, {"EPSONP2", TPosPrinterModelo::ppEscEpsonP2},
        {"epson", TPosPrinterModelo::ppTexto},          {"", TPosPrinterModelo::ppTexto},
    };
    for (const auto& [modelo, esperado] : casos)
        EXPECT_EQ(core::TDMImpressao::ModeloDaImpressora(modelo), esperado) << modelo;
}

TEST_F(DMImpressaoTest, LogoIsCentredWhenTheFileExists) {
    Terminal("2", "EPSON", 48);
    const QString logo = db.Folder() + "/logo.bmp";
    Exec("UPDATE OR INSERT INTO VENDAS_PARAMETROS (EMPRESA, LOGOMARCA) VALUES (:E, :L) MATCHING (EMPRESA)",
         {{"E", dados->idEmpresa}, {"L", logo}});
    // Closed after the update so that the logo path is read from the new row and not from one
    // already fetched.
    dados->qryConfig.Close();
    core::TDMImpressao dm(*dados);
    dm.ConfiguraImpressora("");
    dm.ImprimeLogo(); // no file yet: nothing, not even the centring line
    EXPECT_FALSE(QFile::exists(porta));
    QImage img(8, 1, QImage::Format_RGB32);
    img.fill(Qt::black);
    ASSERT_TRUE(img.save(logo, "BMP"));
    dm.ImprimeLogo();
    // The image is 8 by 1 pixels, so its data is a single byte, ff for eight black dots, preceded
    // by a width of 1 byte and a height of 1 row, low byte first.
    EXPECT_EQ(Impresso(), kInicio + QByteArray::fromHex("1b6101 0a 1d763000 0100 0100 ff 0a"));
}

// The roll's width caps the line: font A is 12 dots at 8 dots/mm, so a 58 mm roll prints
// 384 dots (32 columns) and an 80 mm roll 576 dots (48), as the printers' manuals give; the
// margins take whole 1.5 mm columns as blanks, the left one before each line, the right one
// after a centred line so it centres between them.
TEST_F(DMImpressaoTest, RollWidthAndMarginsLayTheReceiptOut) {
    const QByteArray feed = "\n";
    {
        // 58 mm, typed 42 columns (too many for it), 3 mm on the left: 32 - 2 = 30 columns
        Terminal("2", "EPSON", 42,
                 {{"LARGURA_BOBINA", 58}, {"MARGEM_ESQUERDA", 3.0}, {"MARGEM_DIREITA", 0.7}});
        // Each block makes its own module after changing the row, and that module is gone before
        // the next block starts.
        core::TDMImpressao dm(*dados);
        dm.ConfiguraImpressora("");
        // The 0.7 mm right margin is less than one 1.5 mm column and takes nothing, so only the
        // left margin's 2 columns come off the 32.
        EXPECT_EQ(dm.VIZePosPrinter1.ColunasUteis(), 30);
        dm.ImprimeTexto({"</linha_simples>", "A"});
        EXPECT_EQ(Impresso(), kInicio + "  " + QByteArray(30, '-') + feed + "  A" + feed);
    }
    {
        // 302 print-driver pixels at 96 dpi = 79.9 mm, no typed columns: 48; 1.5 mm on the
        // left (1 column), 3 mm on the right (2): 45 columns
        Terminal("2", "EPSON", QVariant(),
                 {{"LARGURA_BOBINA", 302}, {"MARGEM_ESQUERDA", 1.5}, {"MARGEM_DIREITA", 3.0}});
        QFile::remove(porta); // the port file is appended to
        core::TDMImpressao dm(*dados);
        dm.ConfiguraImpressora("");
        EXPECT_EQ(dm.VIZePosPrinter1.ColunasUteis(), 45);
        dm.ImprimeTexto({"</linha_dupla>", "<ce>OI</ce>"});
        const QByteArray centro = QByteArray::fromHex("1b6101"), esquerda = QByteArray::fromHex("1b6100");
        // The printer does the centring here, so the margins travel as blanks around the text: one
        // before OI and two after. Left alignment is restored afterwards so that later lines are
        // not centred.
        EXPECT_EQ(Impresso(),
                  kInicio + " " + QByteArray(45, '=') + feed + centro + " OI  " + feed + esquerda);
        // the preview shows the same line of 48
        const QStringList l = dm.VIZePosPrinter1.Visualizar("<ce>OI</ce>\n");
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l[0], QString(21, ' ') + " OI  "); // (48 - 5) / 2 blanks
    }
    {
        // margins that leave less than a readable line are refused, naming the settings
        Terminal("2", "EPSON", QVariant(),
                 {{"LARGURA_BOBINA", 58}, {"MARGEM_ESQUERDA", 20.0}, {"MARGEM_DIREITA", 20.0}});
        core::TDMImpressao dm(*dados);
        dm.ConfiguraImpressora("");
        // Each 20 mm margin takes 13 whole columns, leaving 32 - 26 = 6. The refusal is expected
        // from ImprimeTexto, since ConfiguraImpressora sits outside the try and must accept the
        // row.
        try {
            dm.ImprimeTexto({"A"});
            ADD_FAILURE() << "printed inside margins wider than the roll";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains("Marg. Esquerda")) << e.Message().toStdString();
        }
    }
}
