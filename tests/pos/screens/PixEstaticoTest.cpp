/*
 * Drives the static PIX screen with key presses and clicks, then checks the approval flag, the BR
 * Code, the QR image and the printed receipt. Abrir builds a fresh screen and installs a modal
 * handler, so a test's step runs inside Mostrar while the dialog is visible. The screen is gone
 * once Abrir returns, so a step copies out what the test compares later. The payee's data comes
 * from the company row, and the terminal row's PORTA decides where the receipt goes.
 */
#include "pos/pagamento/screens/PixEstatico.h"
#include "PixTelasFixture.h"
#include "pix/BRCode.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace qelt;
using pos::TPixEstatico;

namespace {

class PixEstaticoTest : public PixTelasFixture {
protected:
    void SetUp() override {
        PixTelasFixture::SetUp();
        // A PDF as the printer port lets PdfTexto read the receipt back. The base SetUp must run
        // first: it opens the connection and creates this row.
        Exec("UPDATE VENDAS_TERMINAIS SET PORTA = :P WHERE NOME = :N",
             {{"P", Arquivo("comprovante.pdf")}, {"N", dados->NomeTerminal}});
    }

    // Opens the screen as the closing screen does, running `passo` while it shows.
    bool Abrir(const QString& valor, const std::function<void(TPixEstatico&)>& passo) {
        TPixEstatico tela(*dados);
        tela.edtValorPix->setText(valor);
        tela.VIZePSPBancoDoBrasil1.SetChavePIX("12345678909");
        tela.bChave = "123.456.789-09";
        ui::SetModalHandler([&](QDialog& d) {
            d.show();
            // The step is skipped if showing ended with the dialog closed again, as it would send
            // keys to a screen that is not up.
            if (d.isVisible()) passo(tela);
            return 0;
        });
        tela.Mostrar();
        return tela.bAprovado;
    }

    static QString PdfTexto(const QString& pdf) {
        QProcess p;
        // The last "-" sends the text to standard output. If the tool fails, the result is empty
        // and the contains() checks fail.
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(PixEstaticoTest, ShowsADecodableQrOfTheCompanyAndPrintsTheReceiptOnConfirmation) {
    QString brCode;
    const bool aprovado = Abrir("12,50", [&](TPixEstatico& tela) {
        brCode = tela.mQRE->toPlainText();
        QTest::keyClick(tela.btnConcluir, Qt::Key_F2);
    });
    EXPECT_TRUE(aprovado);
    // LerQrCode also returns an empty text on failure, so an empty code would match an image that
    // was never written.
    ASSERT_FALSE(brCode.isEmpty());
    // The image holds the BR Code alone: zbarimg reads back exactly it, with a valid CRC.
    EXPECT_EQ(LerQrCode(Arquivo("QrCode.png")), brCode);
    pix::TVizeBRCode br;
    br.SetAsString(brCode);
    // Accents are dropped and the text is cut at 25 characters for the name and 15 for the city,
    // so "São Domingos do Araguaia" ends after "do".
    EXPECT_EQ(br.MerchantName(), QStringLiteral("Padaria Sao Joao Ltda e F"));
    EXPECT_EQ(br.MerchantCity(), QStringLiteral("Sao Domingos do"));
    EXPECT_EQ(br.PostalCode(), QStringLiteral("68625000"));
    EXPECT_DOUBLE_EQ(br.TransactionAmount(), 12.5);
    // Field 01, length 11, then the key's eleven digits. The code carries the key bare, while the
    // receipt shows the punctuated text of bChave.
    EXPECT_TRUE(brCode.contains("011112345678909"));
    const QString pdf = PdfTexto(Arquivo("comprovante.pdf"));
    EXPECT_TRUE(pdf.contains("DETALHES DO PIX")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("12,50"));
    EXPECT_TRUE(pdf.contains("123.456.789-09"));
}

TEST_F(PixEstaticoTest, EscapeAndTheCancelButtonLeaveItNotApproved) {
    EXPECT_FALSE(
        Abrir("10,00", [](TPixEstatico& tela) { QTest::keyClick(tela.cxImprimir, Qt::Key_Escape); }));
    EXPECT_FALSE(Abrir("10,00", [](TPixEstatico& tela) { tela.btnCancelar->click(); }));
    // Return confirms the same amount, so the two refusals above are not just the flag's starting
    // value.
    EXPECT_TRUE(Abrir("10,00", [](TPixEstatico& tela) { QTest::keyClick(&tela, Qt::Key_Return); }));
}

TEST_F(PixEstaticoTest, AnUnreadableAmountLeavesTheAmountOut) {
    QString brCode;
    Abrir("abc", [&](TPixEstatico& tela) {
        brCode = tela.mQRE->toPlainText();
        tela.close();
    });
    pix::TVizeBRCode br;
    br.SetAsString(brCode);
    // Field 54 is the amount and 05 the length of a value such as "10.00". With the field left
    // out, the parser reports 0.
    EXPECT_FALSE(brCode.contains("5405"));
    EXPECT_EQ(br.TransactionAmount(), 0);
}

TEST_F(PixEstaticoTest, MissingCompanyDataEndsTheShowingWithTheComponentsMessage) {
    Exec("UPDATE EMPRESA SET FANTASIA = NULL, CIDADE = NULL WHERE CODIGO = 1");
    // The fixture already opened this query, so it has to run again to pick up the NULLs.
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    bool passou = false;
    try {
        Abrir("10,00", [&](TPixEstatico&) { passou = true; });
        FAIL();
    } catch (const pix::EVizePixException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Nome do Recebedor não informado\r\nCidade do Recebedor não informada\r\n"));
    }
    // The error comes before the step runs and before any QR image is written.
    EXPECT_FALSE(passou);
    EXPECT_FALSE(QFile::exists(Arquivo("QrCode.png")));
}

// "F2 | Recebido" on a receipt printer that fails: the payment stands and the failure names the
// terminal setting to check, as the other receipts do.
TEST_F(PixEstaticoTest, AReceiptThatCannotPrintNamesTheSetting) {
    Exec("UPDATE VENDAS_TERMINAIS SET PORTA = :P WHERE NOME = :N",
         {{"P", Arquivo("nao-existe/comprovante.pdf")}, {"N", dados->NomeTerminal}});
    const bool aprovado =
        Abrir("12,50", [](TPixEstatico& tela) { QTest::keyClick(tela.btnConcluir, Qt::Key_F2); });
    EXPECT_TRUE(aprovado);
    // Calling back() on an empty list is undefined, so the test stops here if no message was
    // shown.
    ASSERT_FALSE(messages.script.shown.empty());
    EXPECT_TRUE(messages.script.shown.back().text.contains("Configurações > Terminais"))
        << messages.script.shown.back().text.toStdString();
}

TEST_F(PixEstaticoTest, AnInvalidKeyIsRefusedByTheProvider) {
    TPixEstatico tela(*dados);
    try {
        tela.VIZePSPBancoDoBrasil1.SetChavePIX("chave ruim");
        FAIL();
    } catch (const pix::EVizePixException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Chave Inválida: chave ruim"));
    }
}

TEST_F(PixEstaticoTest, F10PreviewsTheQrPrintoutAndKeepsTheScreenOpen) {
    QStringList vistos;
    bool aberta = false;
    Abrir("10,00", [&](TPixEstatico& tela) {
        // Replaces Abrir's handler from inside the step. Otherwise the preview, also a modal
        // dialog, would run the step a second time.
        ui::SetModalHandler([&](QDialog& d) {
            vistos << QString::fromLatin1(d.metaObject()->className());
            return 0;
        });
        QTest::keyClick(tela.btnConcluir, Qt::Key_F10);
        aberta = tela.isVisible() && tela.cxImprimir->isEnabled();
        tela.close();
    });
    EXPECT_EQ(vistos, QStringList{"QPrintPreviewDialog"});
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
}

TEST(PixEstaticoAcentos, TheAccentTableReplacesCharacterByCharacter) {
    EXPECT_EQ(pos::TrocaAcentosPix(QStringLiteral("Padaria São João çÇñ Über")),
              QStringLiteral("Padaria Sao Joao cCn Uber"));
}

} // namespace
