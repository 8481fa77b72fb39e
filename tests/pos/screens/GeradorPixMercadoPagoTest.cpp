/*
 * Drives the Pix charge screen against a scripted gateway and checks what it shows, records in
 * table PIX and prints. The fixture installs Responder as the gateway's answer function, Abrir
 * builds a filled but hidden screen, and show() then creates the charge and makes its first status
 * query. Each test steers the answers through the fixture's shared fields (status, valorPago,
 * idResposta, statusCriacao), so a field must be set before the query that reads it. Later queries
 * are mostly made by calling tmrStatusTimer() directly, without waiting for the timer.
 */
#include "PixTelasFixture.h"
#include "core/MensagemImpressora.h"
#include "pix/BRCode.h"
#include "pix/PIXQRCode.h"
#include "platform/imagem/QRCodeImage.h"
#include "pos/pagamento/screens/FrmGeradorPixMercadoPago.h"

#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <nlohmann/json.hpp>

using namespace qelt;
using pos::TfrmGeradorPixMercadoPago;

namespace {

// The text comes from the program's own encoder, so the gateway's answer carries a code that can
// be drawn, read back from the image and compared character by character.
QString BRCodeCobranca() {
    pix::TVizePIXQRCodeDinamico qr;
    qr.SetMerchantName(QStringLiteral("GATEWAY PAGAMENTOS"));
    qr.SetMerchantCity(QStringLiteral("SAO PAULO"));
    qr.SetURL(QStringLiteral("qr.exemplo.com.br/v2/cobv/9d36b84f"));
    return qr.AsString();
}

// QBuffer keeps a pointer to png, so png is declared first and outlives it. The buffer has to be
// open for writing before save() can put the PNG bytes there.
QByteArray PngBase64(const QString& texto) {
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    pix::DrawQRCode(texto, 6, 4).save(&b, "PNG");
    return png.toBase64();
}

// The gateway of these tests: each POST creates charge 5001, 5002, ...; each status GET
// answers the next word of that charge's script (the last one repeats).
class GeradorPixTest : public PixTelasFixture {
protected:
    // The base SetUp runs first because gateway must exist before its script is set. brCode is
    // filled before any request can arrive, since Responder puts it into each accepted creation.
    void SetUp() override {
        PixTelasFixture::SetUp();
        brCode = BRCodeCobranca();
        gateway->Roteiro([this](const test::TRequisicaoRecebida& r) { return Responder(r); });
    }

    // Produces the whole answer to one request line such as "GET /path/5001 HTTP/1.1": the second
    // word is the path, and its last segment is the charge id. Any request that is not the
    // creation POST is treated as a status query.
    test::TRespostaTeste Responder(const test::TRequisicaoRecebida& r) {
        const QByteArray caminho = r.linha.split(' ').value(1);
        if (r.linha.startsWith("POST /v1/payments ")) {
            // A refused creation returns before the counter moves, so cobrancas counts accepted
            // charges only and the next accepted one still gets the next id.
            if (statusCriacao != 201) return {statusCriacao, {}, R"({"message":"unauthorized"})"};
            // The increment comes before the sum: with cobrancas at 0 the first charge is 5001,
            // the next 5002. Tests rely on this to script a charge before it exists.
            const QByteArray id = QByteArray::number(5000 + ++cobrancas);
            return {201,
                    {},
                    "{\"id\":" + id +
                        R"(,"status":"pending","point_of_interaction":{"transaction_data":{"qr_code":")" +
                        brCode.toUtf8() + R"(","qr_code_base64":")" + PngBase64(brCode) + "\"}}}"};
        }
        const QByteArray id = caminho.mid(caminho.lastIndexOf('/') + 1);
        // This is a reference into the map, so taking a word below uses it up for later queries.
        // An id with no script gets an empty list here and answers "pending" each time.
        QStringList& roteiro = status[id];
        // With {"pending", "approved"} the first query removes "pending"; the second finds a
        // single word and leaves it, so the third reads "approved" again.
        const QString palavra = roteiro.size() > 1 ? roteiro.takeFirst() : roteiro.value(0, "pending");
        // the gateway names the payment it answers about; idResposta stands another in its place
        const QByteArray comId = "{\"id\":" + (idResposta.isEmpty() ? id : idResposta) + ",";
        // The body says "pending", but the kSemResposta mark makes this the query that fails in
        // the unreachable gateway test.
        if (palavra == "lento")
            return {200, {}, comId + R"("status":"pending","status_detail":"x"})", test::kSemResposta};
        if (palavra != "approved")
            return {200, {}, comId + R"("status":")" + palavra.toUtf8() + R"(","status_detail":"x"})"};
        // valorPago is spliced in as a bare JSON number, so it needs a decimal point and no
        // quotes: "25.5", not "25,50". A comma would break the document.
        return {
            200,
            {},
            comId +
                R"("status":"approved","status_detail":"accredited","date_approved":"2025-05-05T14:31:02.000-04:00",)"
                R"("collector_id":987654,"transaction_amount":)" +
                valorPago.toUtf8() +
                R"(,"transaction_details":{"bank_transfer_id":5551,"transaction_id":"TX-)" + id +
                R"("},"point_of_interaction":{"transaction_data":{"bank_info":{"payer":{"long_name":"MARIA DA SILVA"}}}}})"};
    }

    // Returns the screen without showing it, so a test can still change a property before the
    // charge is made. The gateway address is copied here, which means that a test replacing
    // gateway must do so before this call.
    std::unique_ptr<TfrmGeradorPixMercadoPago> Abrir(double total) {
        auto tela = std::make_unique<TfrmGeradorPixMercadoPago>(*dados);
        tela->rValorTotalPix = total;
        tela->sDescricao = "Referente a Venda Num: 7";
        tela->sEmail = "cliente@exemplo.com";
        tela->sNome = "CONSUMIDOR";
        tela->sSobreNome = "FINAL";
        tela->sDoc = "00000000000";
        tela->idVenda = 7;
        tela->idVendaFPG = 70;
        tela->VIZePosPrinter1 = &impressora;
        tela->Configuracao.UrlGateway = gateway->Url();
        tela->Configuracao.TimeOut = 60000;
        tela->Configuracao.CABundle = test::TPkiPix::Instancia().caArquivo;
        // A fixed clock at 14:30, offset -03:00, makes the expiry in the request body predictable
        // whatever the machine's time or zone.
        tela->Agora = [] {
            return QDateTime(QDate(2025, 5, 5), QTime(14, 30), Qt::OffsetFromUTC, -3 * 3600);
        };
        return tela;
    }

    // Status queries share the same request log, so the creations are picked out by their method.
    QList<test::TRequisicaoRecebida> Posts() const {
        QList<test::TRequisicaoRecebida> r;
        for (const auto& q : gateway->Requisicoes())
            if (q.linha.startsWith("POST")) r << q;
        return r;
    }

    QString brCode;
    int cobrancas = 0;
    int statusCriacao = 201;
    // Read at the moment of each approved answer, so changing it between two queries changes what
    // the gateway claims was paid.
    QString valorPago = "25.5";
    // Empty means that the answer carries the id that was asked for.
    QByteArray idResposta;
    // Keyed by the id as text, as it stands in the request path; the lists shrink as queries are
    // answered.
    QMap<QByteArray, QStringList> status;
};

TEST_F(GeradorPixTest, ChargeShowsItsQrAndPollsUntilPaidThenRecordsAndPrints) {
    status["5001"] = QStringList{"pending", "approved"};
    auto tela = Abrir(25.5);
    tela->show();
    ASSERT_EQ(cobrancas, 1) << messages.script.Texts().join("|").toStdString();
    EXPECT_EQ(tela->sIDPix, QStringLiteral("5001"));
    EXPECT_EQ(tela->TextoProgresso(), QStringLiteral("PENDENTE"));
    // The bar starts at 600 and drops by one for each answered query; show() has already made one.
    EXPECT_EQ(tela->cxProgressBar->value(), 599);
    EXPECT_EQ(tela->edtValorPix->text(), QStringLiteral("25,50"));
    EXPECT_TRUE(tela->btnImpQrCode->isEnabled());
    EXPECT_TRUE(tela->tmrStatus->isActive());
    // The image on screen is the gateway's: it reads back to its copy-and-paste text.
    const QString lido = LerQrCode(Arquivo("QrCode.png"));
    EXPECT_EQ(lido, brCode);
    pix::TVizeBRCode br;
    br.SetAsString(lido);

    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 1);
    const auto corpo = nlohmann::json::parse(posts[0].corpo.toStdString());
    EXPECT_EQ(corpo["transaction_amount"], 25.5);
    // Ten minutes after the fixed 14:30 clock, with the same offset.
    EXPECT_EQ(corpo["date_of_expiration"], "2025-05-05T14:40:00.000-03:00");
    // The type that goes with the eleven-digit sDoc set in Abrir.
    EXPECT_EQ(corpo["payer"]["identification"]["type"], "CPF");
    EXPECT_EQ(corpo["payer"]["first_name"], "CONSUMIDOR");
    EXPECT_EQ(posts[0].Cabecalho("Authorization"), QByteArray("Bearer TOKEN-GATEWAY-1"));

    // The second query reads "approved", and this one call records the payment, prints the receipt
    // and closes the screen.
    tela->tmrStatusTimer();
    EXPECT_TRUE(tela->bAprovado);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PIX").toInt(), 1);
    EXPECT_EQ(Sql("SELECT FK_VENDA || '/' || FK_VENDA_FPG || '/' || ID_PIX FROM PIX").toString(),
              QStringLiteral("7/70/5001"));
    EXPECT_TRUE(
        messages.script.Texts().contains("PAGAMENTO DE PIX NO VALOR DE R$ 25,50 ,FEITO COM SUCESSO!"));
    const QByteArray recibo = Ler("impressora.txt");
    EXPECT_TRUE(recibo.contains("COMPRA QR CODE PIX"));
    EXPECT_TRUE(recibo.contains("MARIA DA SILVA"));
    EXPECT_TRUE(recibo.contains("R$ 25,50"));
    EXPECT_TRUE(recibo.contains("Collector ID: 987654"));
    // The receipt's text file must not be left on disk once it has been printed.
    EXPECT_FALSE(QFile::exists(Arquivo("ComprovantePIX.txt")));
    // Nothing queries again once the screen has gone.
    const int pedidos = gateway->Requisicoes().size();
    tela->close();
    EXPECT_EQ(gateway->Requisicoes().size(), pedidos);
}

TEST_F(GeradorPixTest, ReceiptLinesFollowTheirOrder) {
    auto tela = Abrir(10);
    // The screen is never shown, so no charge is made. The amount goes in with a point, "1234.5",
    // and comes out in Brazilian form, 1.234,50.
    const QStringList linhas =
        tela->LinhasComprovante("2025-05-05T14:31:02.000-04:00", "MARIA", "1234.5", "5551", "TX-1", "987654");
    ASSERT_EQ(linhas.size(), 12);
    EXPECT_EQ(linhas[4], QStringLiteral("MARIA<ad><n>R$ 1.234,50</n></ad>"));
    EXPECT_EQ(linhas[8], QStringLiteral("RUA DAS FLORES, CENTRO, Nº 120, São Domingos do Araguaia - PA"));
    EXPECT_EQ(linhas[10], QStringLiteral("ID do Banco de Transferencia: 5551<ad>Collector ID: 987654</ad>"));
    EXPECT_EQ(linhas[11], QStringLiteral("ID de Transação: TX-1"));
}

TEST_F(GeradorPixTest, APartialPaymentLeavesTheRestToANewCharge) {
    // 5001 is left unscripted and so stays pending. 5002 is approved at its first query, while
    // 5003 needs a second one.
    status["5002"] = QStringList{"approved"};
    status["5003"] = QStringList{"pending", "approved"};
    valorPago = "40";
    auto tela = Abrir(100);
    tela->show();
    ASSERT_EQ(tela->sIDPix, QStringLiteral("5001"));
    tela->edtValorPix->setText("40,00");
    // The key is sent to a button but acts for the form. It creates 5002 for 40,00, whose first
    // query already approves it: 100 - 40 leaves 60 to charge.
    QTest::keyClick(tela->btnGerarPix, Qt::Key_F2);
    EXPECT_EQ(cobrancas, 2);
    EXPECT_FALSE(tela->bAprovado);
    EXPECT_DOUBLE_EQ(tela->rValorRestante, 60);
    EXPECT_EQ(tela->edtValorPix->text(), QStringLiteral("60,00"));
    EXPECT_EQ(tela->TextoProgresso(), QStringLiteral("NÃO GERADO"));
    // With part of the value still owed, the paid charge is dropped from the screen along with its
    // image, so that its QR code cannot be paid again by mistake.
    EXPECT_TRUE(tela->sIDPix.isEmpty());
    EXPECT_FALSE(QFile::exists(Arquivo("QrCode.png")));
    EXPECT_TRUE(messages.script.Texts().contains("GERE O RESTANTE DO VALOR DO PIX."));

    tela->btnGerarPix->click();
    EXPECT_EQ(tela->sIDPix, QStringLiteral("5003"));
    // Changed after 5003 was created and found pending, so that the next query reports the 60 that
    // settles the rest.
    valorPago = "60";
    tela->tmrStatusTimer();
    EXPECT_TRUE(tela->bAprovado);
    EXPECT_EQ(Sql("SELECT LIST(ID_PIX, ',') FROM (SELECT ID_PIX FROM PIX ORDER BY CODIGO)").toString(),
              QStringLiteral("5002,5003"));
    // The two payments are rows 1 and 2: each partial payment gets a row of its own.
    EXPECT_EQ(Sql("SELECT MAX(CODIGO) FROM PIX").toInt(), 2);
}

// The 12,50 charge is paid only by an approval of its own id for 12,50 or more; the amount
// taken off is what the gateway says was paid.
TEST_F(GeradorPixTest, AnotherPaymentOrAShortAmountDoesNotPayTheCharge) {
    status["5001"] = QStringList{"pending", "approved"};
    auto tela = Abrir(12.5);
    tela->show();
    ASSERT_EQ(tela->sIDPix, QStringLiteral("5001"));
    // The next answer is an approval for 25.5, more than the 12,50 asked, so the foreign id is the
    // only thing that can refuse it.
    idResposta = "555999";
    tela->tmrStatusTimer();
    EXPECT_FALSE(tela->bAprovado);
    EXPECT_TRUE(tela->tmrStatus->isActive());
    idResposta.clear();
    valorPago = "0.01";
    tela->tmrStatusTimer();
    EXPECT_FALSE(tela->bAprovado);
    EXPECT_EQ(tela->TextoProgresso(), QStringLiteral("VALOR MENOR"));
    // The 0,01 is not taken off: a short payment leaves the whole 12,50 owed and writes no row.
    EXPECT_DOUBLE_EQ(tela->rValorRestante, 12.5);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PIX").toInt(), 0);

    // paid 13,00 for 12,50: it pays, and the 0,50 more is shown
    valorPago = "13";
    tela->tmrStatusTimer();
    EXPECT_TRUE(tela->bAprovado);
    // The rest stops at zero and does not go to -0,50.
    EXPECT_DOUBLE_EQ(tela->rValorRestante, 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PIX").toInt(), 1);
    EXPECT_TRUE(messages.script.Texts().contains(
        "O PIX FOI PAGO COM R$ 13,00, R$ 0,50 A MAIS QUE O COBRADO (R$ 12,50)."))
        << messages.script.Texts().join("|").toStdString();
    EXPECT_TRUE(
        messages.script.Texts().contains("PAGAMENTO DE PIX NO VALOR DE R$ 13,00 ,FEITO COM SUCESSO!"));
}

TEST_F(GeradorPixTest, AChargeStillPendingAfterSixHundredQueriesExpires) {
    // Six hundred queries: plain HTTP on loopback keeps the test quick.
    gateway = std::make_unique<test::TServidorPix>(nullptr);
    // The replacement server starts without the script set in SetUp, so it is installed again, and
    // before Abrir copies the new address.
    gateway->Roteiro([this](const test::TRequisicaoRecebida& r) { return Responder(r); });
    auto tela = Abrir(10);
    tela->show();
    // show() left the bar at 599, so 599 more pending answers bring it exactly to 0 with the
    // charge still alive.
    for (int i = 0; i < 599; ++i)
        tela->tmrStatusTimer();
    EXPECT_EQ(tela->cxProgressBar->value(), 0);
    EXPECT_EQ(tela->TextoProgresso(), QStringLiteral("PENDENTE"));
    tela->tmrStatusTimer();
    EXPECT_EQ(tela->TextoProgresso(), QStringLiteral("TEMPO EXPIRADO"));
    EXPECT_TRUE(tela->sIDPix.isEmpty());
    EXPECT_FALSE(tela->tmrStatus->isActive());
    EXPECT_FALSE(QFile::exists(Arquivo("QrCode.png")));
    // One POST and 600 status queries: one from show() and 599 from the loop. The call that
    // expires the charge sends nothing.
    EXPECT_EQ(gateway->Requisicoes().size(), 601);
    tela->close();
    EXPECT_FALSE(tela->bAprovado);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PIX").toInt(), 0);
}

TEST_F(GeradorPixTest, ACancelledChargeKeepsPolling) {
    status["5001"] = QStringList{"cancelled"};
    auto tela = Abrir(10);
    tela->show();
    tela->tmrStatusTimer();
    EXPECT_EQ(tela->TextoProgresso(), QStringLiteral("CANCELADO"));
    // Two answered queries, one from show() and one from the timer call: 600 - 2.
    EXPECT_EQ(tela->cxProgressBar->value(), 598);
    EXPECT_TRUE(tela->tmrStatus->isActive());
}

TEST_F(GeradorPixTest, RefusedChargesAndAmountsShowTheirMessages) {
    statusCriacao = 401;
    auto tela = Abrir(10);
    tela->show();
    // back() on an empty list is undefined, so the test stops here if no message was shown.
    ASSERT_FALSE(messages.script.shown.empty());
    EXPECT_EQ(messages.script.shown.back().caption, QStringLiteral("Falha PIX"));
    EXPECT_EQ(messages.script.shown.back().text,
              QStringLiteral(R"(Falha ao Gerar PIX: Erro 401: {"message":"unauthorized"})"));
    EXPECT_FALSE(messages.script.shown.back().text.contains("TOKEN-GATEWAY-1"));
    // Generation is offered again after a refusal, while printing stays off because there is no QR
    // code to print.
    EXPECT_TRUE(tela->btnGerarPix->isEnabled());
    EXPECT_FALSE(tela->btnImpQrCode->isEnabled());
    EXPECT_TRUE(tela->sIDPix.isEmpty());

    // Both sides of the allowed range: zero, and one cent above the remaining 10,00. Each is
    // refused with its own message and the button must come back enabled.
    for (const auto& [texto, mensagem] :
         {std::pair<QString, QString>{"0,00", "Valor não pode ser Negativo ou Zero."},
          std::pair<QString, QString>{"10,01", "Valor não pode ser maior que o valor restante."}}) {
        tela->edtValorPix->setText(texto);
        tela->btnGerarPix->click();
        EXPECT_EQ(messages.script.shown.back().caption, QStringLiteral("Falha"));
        EXPECT_EQ(messages.script.shown.back().text, mensagem);
        EXPECT_TRUE(tela->btnGerarPix->isEnabled());
    }
    EXPECT_EQ(cobrancas, 0);
}

TEST_F(GeradorPixTest, AnUnreachableGatewayIsLoggedAndPollingGoesOn) {
    status["5001"] = QStringList{"pending", "lento", "lento", "approved"};
    auto tela = Abrir(10);
    // Equal to the charge, so the approval settles it without the surplus message that the default
    // 25.5 would cause.
    valorPago = "10";
    tela->show();
    tela->tmrStatusTimer();
    tela->Configuracao.TimeOut = 1000; // the gateway stops answering
    tela->tmrStatusTimer();
    EXPECT_EQ(tela->cxProgressBar->value(), 599); // a failed query does not count
    EXPECT_TRUE(tela->tmrStatus->isActive());
    // Text that ends in a newline splits into one part more than its lines, so three parts stand
    // for two logged failures.
    const QList<QByteArray> linhas = Ler("LogPIX.txt").split('\n');
    EXPECT_EQ(linhas.size(), 3) << Ler("LogPIX.txt").constData();
    EXPECT_TRUE(linhas[0].startsWith("Falha na consulta do PIX 5001"));
    EXPECT_FALSE(Ler("LogPIX.txt").contains("TOKEN-GATEWAY-1"));
    // polling goes on until the approval arrives (the gateway's last answer stays "approved")
    tela->tmrStatus->stop();
    // Limits the wait: if the approval never comes, the loop ends after a minute and the
    // expectation below fails instead of the test hanging.
    QDeadlineTimer prazo(60000);
    while (!tela->bAprovado && !prazo.hasExpired()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        tela->tmrStatusTimer();
        // Stopped again after each call, so that queries come from this loop alone.
        tela->tmrStatus->stop();
    }
    EXPECT_TRUE(tela->bAprovado);
}

TEST_F(GeradorPixTest, LeavingWithAChargeOnScreenAsksOnceMoreAndKeepsAPaidOne) {
    status["5001"] = QStringList{"pending", "approved"};
    valorPago = "10";
    auto tela = Abrir(10);
    tela->show();
    ASSERT_EQ(tela->TextoProgresso(), QStringLiteral("PENDENTE"));
    // Leaving makes a last query, which reads "approved". Without it, a customer who paid just
    // before Escape would have no payment recorded.
    QTest::keyClick(tela->btnCancelar, Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_TRUE(tela->bAprovado);
    EXPECT_EQ(Sql("SELECT ID_PIX FROM PIX").toString(), QStringLiteral("5001"));
    EXPECT_TRUE(Ler("impressora.txt").contains("COMPRA QR CODE PIX"));
}

TEST_F(GeradorPixTest, WithoutThePrinterCheckTheReceiptIsNotPrintedButThePaymentStays) {
    status["5001"] = QStringList{"approved"};
    valorPago = "10";
    auto tela = Abrir(10);
    // Set before show(), because this charge is approved by the very first query and the receipt
    // step runs inside show().
    tela->VerificarImpressora = false;
    tela->show();
    EXPECT_TRUE(tela->bAprovado);
    EXPECT_TRUE(messages.script.Texts().contains(core::MensagemImpressora()));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PIX").toInt(), 1);
    EXPECT_TRUE(Ler("impressora.txt").isEmpty());
}

TEST_F(GeradorPixTest, QrPrintoutPreviewsTheTemplateAndGivesF3Back) {
    auto tela = Abrir(10);
    tela->show();
    QStringList vistos;
    // The handler notes the class of each modal dialog and returns 0, the rejected result, so the
    // preview never waits for a user. Comparing the whole list also proves that one dialog opened
    // and no other.
    ui::SetModalHandler([&](QDialog& d) {
        vistos << QString::fromLatin1(d.metaObject()->className());
        return 0;
    });
    QTest::keyClick(tela->btnGerarPix, Qt::Key_F3);
    EXPECT_EQ(vistos, QStringList{"QPrintPreviewDialog"});
    EXPECT_TRUE(tela->btnImpQrCode->isEnabled());
    EXPECT_TRUE(messages.script.shown.empty()) << messages.script.Texts().join("|").toStdString();
}

} // namespace
