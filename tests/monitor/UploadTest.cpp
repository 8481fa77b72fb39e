/*
 * Calls UploadXML directly, without a scan or the store, to fix what one request contains and how
 * each kind of answer is treated. Three outcomes are kept apart: true for a delivery, false plus a
 * log line for a refusal or an answer that is not JSON, and an exception when the file or the
 * service cannot be reached or the JSON is not an object. The HTTPS test also depends on a shared
 * CA setting, which it restores itself.
 */
#include "MonitorFixture.h"
#include "monitor/UploadXML.h"
#include "platform/Exception.h"
#include "platform/net/TestPki.h"

using namespace qelt::test;
using qelt::monitor::UploadXML;

namespace {

class UploadTest : public MonitorFixture {};

TEST_F(UploadTest, SendsKeyAndTheFilesOwnNameAndBytes) {
    const QString arq = Pasta("XML/NFe/2024/arq.xml");
    Gravar(arq, Nota("123"));
    EXPECT_TRUE(UploadXML(servidor_.Url("/api/docs/nfe/upload"), "QWERTY", arq));
    const auto reqs = servidor_.Requisicoes();
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].linha, "POST /api/docs/nfe/upload HTTP/1.1");
    EXPECT_TRUE(reqs[0].Cabecalho("Content-Type").startsWith("multipart/form-data; boundary="));
    // The key travels as a form field, so no Authorization header is expected.
    EXPECT_TRUE(reqs[0].Cabecalho("Authorization").isEmpty());
    const auto campos = Campos(reqs[0]);
    ASSERT_EQ(campos.size(), 2);
    EXPECT_EQ(campos["key"].valor, "QWERTY");
    EXPECT_EQ(campos["file"].valor, Nota("123"));
    EXPECT_TRUE(campos["file"].disposition.contains("filename=\"arq.xml\""))
        << campos["file"].disposition.toStdString();
    // Campos keeps the part's whole header block in disposition, which is why the content type is
    // found there.
    EXPECT_TRUE(campos["file"].disposition.contains("Content-Type: text/xml"));
    EXPECT_LT(reqs[0].corpo.indexOf("name=\"key\""), reqs[0].corpo.indexOf("name=\"file\""));
}

struct CasoResposta {
    int status;
    const char* corpo;
    bool aceito;
    const char* linhaLog; // expected in the log ({arq}: the file's path), or null for no new line
};

class RespostaServico : public MonitorFixture, public ::testing::WithParamInterface<CasoResposta> {};

TEST_P(RespostaServico, OnlyASuccessStatusWithMsg100Delivers) {
    const CasoResposta c = GetParam();
    const QString arq = Pasta("a.xml");
    Gravar(arq, Nota("1"));
    servidor_.status = c.status;
    servidor_.DefinirCorpo(c.corpo);
    // The log is shared with the other tests, so only text added after this point is judged.
    const qsizetype antes = LogText().size();
    EXPECT_EQ(UploadXML(servidor_.Url("/"), "QWERTY", arq), c.aceito);
    const QString novo = LogText().mid(antes);
    if (c.linhaLog) // each error names the file it was about
        EXPECT_TRUE(novo.contains(QString::fromUtf8(c.linhaLog).replace("{arq}", arq))) << novo.toStdString();
    else
        EXPECT_TRUE(novo.isEmpty()) << novo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RespostaServico,
    ::testing::Values(
        CasoResposta{200, R"({"msg":"100"})", true, nullptr},
        CasoResposta{200, R"({"msg":100,"x":1})", true, nullptr},
        CasoResposta{201, R"({"msg":"100"})", true, nullptr},
        CasoResposta{200, R"({"msg":"200"})", false, R"(ERRO - Envio: {arq}: HTTP 200: {"msg":"200"})"},
        CasoResposta{500, "<html><body>erro interno</body></html>", false,
                     "ERRO - Envio: {arq}: HTTP 500, resposta que não é JSON: "
                     "<html><body>erro interno</body></html>"},
        CasoResposta{200, "", false, "ERRO - Envio: {arq}: HTTP 200, resposta que não é JSON: "},
        CasoResposta{200, R"({"msg":"10)", false, "resposta que não é JSON: {\"msg\":\"10"},
        CasoResposta{500, R"({"msg":"100"})", false, "ERRO - Envio: {arq}: HTTP 500"},
        CasoResposta{200, R"({"erro":"chave inválida"})", false,
                     R"(ERRO - Envio: {arq}: {"erro":"chave inv\u00e1lida"})"},
        CasoResposta{200, R"({"erro":"a\nb\\n"})", false, R"(ERRO - Envio: {arq}: {"erro":"a\u000ab\\n"})"}));

// The array is valid JSON, so it does not take the "not JSON" path that logs and returns false.
TEST_F(UploadTest, JsonThatIsNotAnObjectRaises) {
    const QString arq = Pasta("a.xml");
    Gravar(arq, Nota("1"));
    servidor_.DefinirCorpo("[1,2]");
    EXPECT_THROW(UploadXML(servidor_.Url("/"), "QWERTY", arq), qelt::Exception);
}

TEST_F(UploadTest, ServiceDownOrMissingFileRaises) {
    const QString arq = Pasta("a.xml");
    Gravar(arq, Nota("1"));
    int porta = 0;
    {
        TServidorTesteHttp fechado(nullptr);
        // The port is noted while the server lives; once the block ends nothing listens there.
        porta = fechado.Porta();
    }
    EXPECT_THROW(UploadXML(QStringLiteral("http://127.0.0.1:%1/").arg(porta), "K", arq), qelt::Exception);
    EXPECT_THROW(UploadXML(servidor_.Url("/"), "K", Pasta("nada.xml")), qelt::Exception);
    // The missing file must be noticed before a request reaches the running server.
    EXPECT_TRUE(servidor_.Requisicoes().isEmpty());
}

TEST_F(UploadTest, HttpsWithTheServiceAuthority) {
    TPkiTeste pki;
    TServidorTesteHttp https(&pki.servidor);
    https.DefinirCorpo(R"({"msg":"100"})");
    const QString ca = Pasta("ca.pem");
    Gravar(ca, pki.ca.CertPem());
    const QString arq = Pasta("b.xml");
    Gravar(arq, Nota("2"));
    // Unknown authority: refused before anything is sent.
    EXPECT_THROW(UploadXML(https.Url("/api/docs/cte/upload"), "K", arq), qelt::Exception);
    // This returns a reference to a shared setting, so the value would carry over to later tests
    // if it were not cleared after the upload.
    qelt::monitor::UploadCABundle() = ca;
    EXPECT_TRUE(UploadXML(https.Url("/api/docs/cte/upload"), "K", arq));
    qelt::monitor::UploadCABundle().clear();
    // Two calls but one request: the first failed at the TLS handshake, before any HTTP was sent.
    ASSERT_EQ(https.Requisicoes().size(), 1);
    EXPECT_EQ(Campos(https.Requisicoes()[0])["file"].valor, Nota("2"));
}

} // namespace
