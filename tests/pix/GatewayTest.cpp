#include "ServidorPixTeste.h"
#include "pix/GerarJsonPix.h"
#include "pix/PixException.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace qelt::pix;
using namespace qelt::test;

namespace {

const QByteArray kCobranca =
    R"({"id":1324567890,"status":"pending","point_of_interaction":{"type":"PIX","transaction_data":{"qr_code":"00020126580014br.gov.bcb.pix","qr_code_base64":"iVBORw0KGgo="}}})";

class GatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        srv = std::make_unique<TServidorPix>(&TPkiPix::Instancia().pki.servidor);
        srv->Roteiro([this](const TRequisicaoRecebida& r) { return roteiro(r); });
        conexao = {srv->Url(QStringLiteral("/")), 3000, TPkiPix::Instancia().caArquivo};
    }

    bool Cobrar(QString& erro, QString& copia, QString& qr, QString& id) {
        const QDateTime momento(QDate(2025, 5, 5), QTime(14, 30), Qt::OffsetFromUTC, -3 * 3600);
        return GerarCobrancaPix(conexao, QStringLiteral("Referente a Venda Num: 42"),
                                QStringLiteral("a@b.com"), QStringLiteral("CONSUMIDOR"), 12.5, momento,
                                QStringLiteral("FINAL"), false, QStringLiteral("00000000000"),
                                QStringLiteral("TOKEN-GW"), erro, copia, qr, id);
    }

    struct TConsulta {
        QString detalhe, erro, data, nome, valor, transferencia, transacao, collector, status;
    };
    TConsulta Consultar(const QString& id = QStringLiteral("1324567890"), double cobrado = 12.5) {
        TConsulta c;
        ConsultarPagamento(conexao, id, QStringLiteral("TOKEN-GW"), c.detalhe, c.erro, c.data, c.nome,
                           c.valor, c.transferencia, c.transacao, c.collector, c.status, cobrado);
        return c;
    }

    std::unique_ptr<TServidorPix> srv;
    TConexaoGateway conexao;
    std::function<TRespostaTeste(const TRequisicaoRecebida&)> roteiro = [](const TRequisicaoRecebida&) {
        return TRespostaTeste{201, {}, kCobranca};
    };
};

TEST_F(GatewayTest, ChargeRequestCarriesTheBodyAndHeadersOfTheGateway) {
    QString erro, copia, qr, id;
    ASSERT_TRUE(Cobrar(erro, copia, qr, id));
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(id, QStringLiteral("1324567890"));
    EXPECT_EQ(copia, QStringLiteral("00020126580014br.gov.bcb.pix"));
    EXPECT_EQ(qr, QStringLiteral("iVBORw0KGgo="));
    ASSERT_TRUE(Cobrar(erro, copia, qr, id));

    const auto reqs = srv->Requisicoes();
    ASSERT_EQ(reqs.size(), 2);
    const auto& r = reqs[0];
    EXPECT_EQ(r.linha, QByteArray("POST /v1/payments HTTP/1.1"));
    EXPECT_EQ(r.Cabecalho("Authorization"), QByteArray("Bearer TOKEN-GW"));
    EXPECT_EQ(r.Cabecalho("Content-Type"), QByteArray("application/json; charset=utf-8"));
    EXPECT_EQ(r.Cabecalho("Accept"), QByteArray("application/json, text/javascript, */*; q=0.01"));
    EXPECT_TRUE(r.Cabecalho("User-Agent").startsWith("Mozilla/5.0 (Windows NT 10.0; WOW64)"));
    const QByteArray chave = r.Cabecalho("X-Idempotency-Key");
    EXPECT_EQ(chave.size(), 38);
    EXPECT_EQ(chave, chave.toUpper());
    EXPECT_NE(chave, reqs[1].Cabecalho("X-Idempotency-Key"));
    EXPECT_EQ(
        r.corpo,
        QByteArray(
            R"({"date_of_expiration":"2025-05-05T14:40:00.000-03:00","description":"Referente a Venda Num: 42",)"
            R"("payment_method_id":"pix","transaction_amount":12.5,"payer":{"email":"a@b.com",)"
            R"("first_name":"CONSUMIDOR","last_name":"FINAL","identification":{"type":"CPF","number":"00000000000"}}})"));
}

TEST_F(GatewayTest, ExpiryEndsInZAtUtcAndTheBodyNeverHoldsANotificationUrl) {
    const QDateTime utc(QDate(2025, 1, 31), QTime(23, 55), Qt::UTC);
    EXPECT_EQ(DataExpiracaoGateway(utc.addSecs(600)), QStringLiteral("2025-02-01T00:05:00.000Z"));
    EXPECT_EQ(DataExpiracaoGateway(QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::OffsetFromUTC, 5400)),
              QStringLiteral("2025-01-01T08:00:00.000+01:30"));
    const QString json = GerarJsonCobranca(QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("n"), 1,
                                           utc, QStringLiteral("s"), true, QStringLiteral("11222333000181"));
    EXPECT_FALSE(json.contains(QStringLiteral("notification_url")));
    EXPECT_TRUE(json.contains(QStringLiteral(R"("type":"CNPJ","number":"11222333000181")")));
}

TEST_F(GatewayTest, ChargeFailuresAreToldByTheErrorText) {
    struct Caso {
        TRespostaTeste resposta;
        bool resultado;
        QString erro;
    };
    const Caso casos[] = {
        {{401, {}, R"({"message":"invalid token"})"},
         false,
         QStringLiteral(R"(Erro 401: {"message":"invalid token"})")},
        {{500, {}, "falhou"}, false, QStringLiteral("Erro 500: falhou")},
        {{201, {}, R"({"status":"pending"})"},
         true,
         QStringLiteral("Erro geral: Campo id não encontrado na resposta")},
        {{201, {}, R"({"id":77,"point_of_interaction":{"transaction_data":{"qr_code":"x"}}})"},
         true,
         QStringLiteral("Erro geral: Campo qr_code_base64 não encontrado na resposta")},
        {{201, {}, R"({"id":77})"}, true, QString()},
    };
    for (const Caso& c : casos) {
        roteiro = [&](const TRequisicaoRecebida&) { return c.resposta; };
        QString erro, copia, qr, id;
        EXPECT_EQ(Cobrar(erro, copia, qr, id), c.resultado) << c.erro.toStdString();
        EXPECT_EQ(erro, c.erro);
        if (c.erro.isEmpty()) {
            EXPECT_EQ(id, QStringLiteral("77"));
            EXPECT_TRUE(copia.isEmpty() && qr.isEmpty());
        }
    }
    srv.reset(); // nobody listening
    QString erro, copia, qr, id;
    EXPECT_FALSE(Cobrar(erro, copia, qr, id));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro geral: "))) << erro.toStdString();
    EXPECT_FALSE(erro.contains(QStringLiteral("TOKEN-GW")));
}

TEST_F(GatewayTest, StatusQueryMapsTheGatewayWords) {
    const std::pair<QByteArray, QString> casos[] = {
        {"pending", QStringLiteral("PENDENTE")},
        {"cancelled", QStringLiteral("CANCELADO")},
        {"rejected", QStringLiteral("rejected")},
    };
    for (const auto& [gateway, palavra] : casos) {
        roteiro = [&](const TRequisicaoRecebida&) {
            return TRespostaTeste{
                200, {}, R"({"id":1324567890,"status":")" + gateway + R"(","status_detail":"d1"})"};
        };
        const TConsulta c = Consultar();
        EXPECT_EQ(c.status, palavra);
        EXPECT_EQ(c.detalhe, QStringLiteral("d1"));
    }
    roteiro = [](const TRequisicaoRecebida&) {
        return TRespostaTeste{
            200,
            {},
            R"({"id":1324567890,"status":"approved","status_detail":"accredited","date_approved":"2025-05-05T14:31:02.000-04:00",)"
            R"("collector_id":987654,"transaction_amount":12.5,"transaction_details":{"bank_transfer_id":5551,"transaction_id":"TX-9"},)"
            R"("point_of_interaction":{"transaction_data":{"bank_info":{"payer":{"long_name":"MARIA DA SILVA"}}}}})"};
    };
    const TConsulta c = Consultar();
    EXPECT_EQ(c.status, QStringLiteral("PAGO"));
    EXPECT_EQ(c.data, QStringLiteral("2025-05-05T14:31:02.000-04:00"));
    EXPECT_EQ(c.collector, QStringLiteral("987654"));
    EXPECT_EQ(c.valor, QStringLiteral("12.5"));
    EXPECT_EQ(c.transferencia, QStringLiteral("5551"));
    EXPECT_EQ(c.transacao, QStringLiteral("TX-9"));
    EXPECT_EQ(c.nome, QStringLiteral("MARIA DA SILVA"));
    const auto reqs = srv->Requisicoes();
    EXPECT_EQ(reqs.last().linha, QByteArray("GET /v1/payments/1324567890 HTTP/1.1"));
    EXPECT_EQ(reqs.last().Cabecalho("Authorization"), QByteArray("Bearer TOKEN-GW"));
    EXPECT_TRUE(reqs.last().Cabecalho("X-Idempotency-Key").isEmpty());
}

TEST_F(GatewayTest, StatusQueryFailures) {
    roteiro = [](const TRequisicaoRecebida&) { return TRespostaTeste{401, {}, "negado"}; };
    TConsulta c = Consultar();
    EXPECT_EQ(c.erro, QStringLiteral("Erro 401: \r\nnegado"));
    EXPECT_TRUE(c.status.isEmpty());
    roteiro = [](const TRequisicaoRecebida&) { return TRespostaTeste{503, {}, "fora"}; };
    EXPECT_EQ(Consultar().erro, QStringLiteral("HTTP/1.1 503 Service Unavailable: \r\nfora"));
    roteiro = [](const TRequisicaoRecebida&) { return TRespostaTeste{200, {}, "<html>"}; };
    c = Consultar();
    EXPECT_TRUE(c.status.isEmpty() && c.erro.isEmpty());
    roteiro = [](const TRequisicaoRecebida&) {
        return TRespostaTeste{200, {}, R"({"id":1324567890,"status":"approved","status_detail":"x"})"};
    };
    EXPECT_THROW(Consultar(), EVizePixException);
    // A path separator in the id stays inside the one path segment.
    roteiro = [](const TRequisicaoRecebida&) {
        return TRespostaTeste{200, {}, R"({"id":1324567890,"status":"pending","status_detail":"x"})"};
    };
    Consultar(QStringLiteral("1/../../admin"));
    EXPECT_EQ(srv->Requisicoes().last().linha, QByteArray("GET /v1/payments/1%2F..%2F..%2Fadmin HTTP/1.1"));
}

// A payment's status counts for its own id and for the charge's amount or more; the gateway's
// answer names its payment ("id") and what was paid ("transaction_amount").
TEST_F(GatewayTest, AStatusOfAnotherPaymentOrAShortAmountDoesNotPay) {
    struct TCaso {
        const char* nome;
        QByteArray id, valor;
        QString status, erro;
    };
    const TCaso casos[] = {
        {"its own, the amount", "777001", "12.5", "PAGO", {}},
        {"its own, more", "777001", "13.0", "PAGO", {}},
        {"another payment",
         "555999",
         "12.5",
         {},
         "A resposta do gateway é do pagamento 555999, não do 777001 pedido."},
        {"no id", {}, "12.5", {}, "A resposta do gateway não diz de que pagamento é (pedido o 777001)."},
        {"a cent", "777001", "0.01", "VALOR MENOR",
         "O PIX 777001 foi pago com R$ 0,01, menos que os R$ 12,50 cobrados: a cobrança não está paga."},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        roteiro = [&](const TRequisicaoRecebida&) {
            const QByteArray id = c.id.isEmpty() ? QByteArray() : "\"id\":" + c.id + ",";
            return TRespostaTeste{
                200,
                {},
                "{" + id +
                    R"("status":"approved","status_detail":"accredited","date_approved":"2025-05-05T14:31:02.000-04:00",)"
                    R"("collector_id":987654,"transaction_amount":)" +
                    c.valor + "}"};
        };
        const TConsulta r = Consultar(QStringLiteral("777001"), 12.5);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.erro, c.erro);
    }
}

TEST_F(GatewayTest, ALateAnswerEndsAtTheTimeOutOfTheSettings) {
    conexao.TimeOut = 300;
    roteiro = [](const TRequisicaoRecebida&) {
        return TRespostaTeste{200, {}, R"({"status":"pending","status_detail":"x"})", 1500};
    };
    // A pending answer would not raise: the raise is the time-out's.
    EXPECT_THROW(Consultar(), EVizePixException);
}

TEST_F(GatewayTest, JsonFieldsOfTheCharge) {
    EXPECT_EQ(LerCampoJson(QStringLiteral(R"({"id":5})"), QStringLiteral("id")), QStringLiteral("5"));
    EXPECT_EQ(LerCampoJson(QStringLiteral("x"), QStringLiteral("id")), QString());
    EXPECT_EQ(LerDadoTransacao(QString::fromUtf8(kCobranca), QStringLiteral("qr_code")),
              QStringLiteral("00020126580014br.gov.bcb.pix"));
    EXPECT_EQ(LerDadoTransacao(QStringLiteral(R"({"point_of_interaction":{}})"), QStringLiteral("qr_code")),
              QString());
}

} // namespace
