/*
 * Runs THttpClient against loopback servers that record the requests they take, so a test can
 * check both what the client reports and what reached the other end. Certificates come from one
 * test PKI built for the whole suite, whose CA each test writes to a file of its own. A call
 * returns true when an HTTP answer came, whatever its status; on false, ErrorCode holds the
 * libcurl code and ErrorText the message in Portuguese.
 */
#include "platform/net/HttpClient.h"
#include "platform/net/TestPki.h"
#include "platform/net/TlsTestServer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <thread>

using qelt::net::THttpClient;
using qelt::net::THttpPart;
using qelt::net::TTlsVersion;
using namespace qelt::test;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    // One PKI serves the whole suite, so certificates are not generated again for each test; tests
    // must treat it as read-only.
    static void SetUpTestSuite() { pki_ = new TPkiTeste; }
    static void TearDownTestSuite() { delete pki_; }

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Clients are given the CA as a path, so the file has to exist before the first request;
        // dir_ removes it after the test.
        caFile_ = dir_.filePath(QStringLiteral("ca.pem"));
        GravarArquivo(caFile_, pki_->ca.CertPem());
    }

    // A client that trusts the test CA and presents the company's certificate.
    void Preparar(THttpClient& c, bool legado = false) {
        c.CABundle = caFile_;
        // The password used here to seal the PKCS#12 must equal ClientPassword;
        // RefusedWithoutClientCertificateOrWithAWrongPassword breaks just that match.
        c.ClientPkcs12 = pki_->cliente.Pkcs12("segredo", legado);
        c.ClientPassword = "segredo";
        c.TimeOut = 10000;
    }

    static TPkiTeste* pki_;
    QTemporaryDir dir_;
    QString caFile_;
};
// A static member needs this definition outside the class; it stays null until SetUpTestSuite
// runs.
TPkiTeste* HttpClientTest::pki_ = nullptr;

TEST_F(HttpClientTest, SoapPostOverMutualTls) {
    // Passing the CA as second argument makes the server demand a client certificate signed by it;
    // tests that leave it out use server authentication only.
    TServidorTesteHttp srv(&pki_->servidor, &pki_->ca);
    srv.DefinirCorpo("<resposta>ok</resposta>");
    THttpClient c;
    Preparar(c);
    // Without a fourth argument the envelope goes out as SOAP 1.2, where the action travels inside
    // Content-Type.
    ASSERT_TRUE(c.PostSoap(srv.Url(), "<env>ção</env>", QStringLiteral("urn:acao")))
        << c.ErrorText().toStdString();
    EXPECT_EQ(c.ResultCode(), 200);
    EXPECT_EQ(c.ResponseBody(), QByteArray("<resposta>ok</resposta>"));
    EXPECT_TRUE(c.ResponseHeaders().contains(QStringLiteral("X-Teste: sim")));
    const auto reqs = srv.Requisicoes();
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].linha, QByteArray("POST /ws HTTP/1.1"));
    EXPECT_EQ(reqs[0].corpo, QByteArray("<env>ção</env>"));
    EXPECT_EQ(reqs[0].Cabecalho("Content-Type"),
              QByteArray("application/soap+xml; charset=utf-8; action=\"urn:acao\""));
    // The subject is what the server read from the client's certificate, which proves the mutual
    // half of the handshake.
    EXPECT_TRUE(reqs[0].clienteSubject.contains("EMPRESA TESTE LTDA")) << reqs[0].clienteSubject.constData();
}

TEST_F(HttpClientTest, Soap11SendsTheActionHeaderAndLegacyPkcs12Works) {
    TServidorTesteHttp srv(&pki_->servidor, &pki_->ca);
    THttpClient c;
    Preparar(c, true);
    // The false selects SOAP 1.1: the action moves to a quoted SOAPAction header and Content-Type
    // becomes text/xml without it.
    ASSERT_TRUE(c.PostSoap(srv.Url(), "<e/>", QStringLiteral("urn:x"), false)) << c.ErrorText().toStdString();
    const auto reqs = srv.Requisicoes();
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].Cabecalho("SOAPAction"), QByteArray("\"urn:x\""));
    EXPECT_EQ(reqs[0].Cabecalho("Content-Type"), QByteArray("text/xml; charset=utf-8"));
    EXPECT_TRUE(c.Headers.isEmpty()); // the action header belonged to that request only
}

TEST_F(HttpClientTest, RefusedWithoutClientCertificateOrWithAWrongPassword) {
    TServidorTesteHttp srv(&pki_->servidor, &pki_->ca);
    THttpClient semCert;
    semCert.CABundle = caFile_;
    EXPECT_FALSE(semCert.Get(srv.Url()));
    // Only a non-zero code is asked for: under TLS 1.3 a client can finish its side of the
    // handshake before the server's refusal arrives, so the libcurl code may vary.
    EXPECT_NE(semCert.ErrorCode(), 0);
    EXPECT_TRUE(srv.Requisicoes().isEmpty());

    THttpClient senhaErrada;
    Preparar(senhaErrada);
    senhaErrada.ClientPassword = "outra";
    EXPECT_FALSE(senhaErrada.Get(srv.Url()));
    // The PKCS#12 cannot be opened with the wrong password, so the failure is a local certificate
    // problem and the message can say so.
    EXPECT_EQ(senhaErrada.ErrorCode(), CURLE_SSL_CERTPROBLEM);
    EXPECT_TRUE(senhaErrada.ErrorText().contains(QStringLiteral("senha errada")));
}

TEST_F(HttpClientTest, ServerCertificateIsAlwaysChecked) {
    // No client certificate is demanded here, so the refusal can only come from the client's own
    // check of the server.
    TServidorTesteHttp srv(&pki_->servidor);
    THttpClient c; // the test CA is not trusted
    EXPECT_FALSE(c.Get(srv.Url()));
    EXPECT_EQ(c.ErrorCode(), CURLE_PEER_FAILED_VERIFICATION);
    EXPECT_TRUE(c.ErrorText().startsWith(QString::fromUtf8("Certificado do servidor recusado: 127.0.0.1")))
        << c.ErrorText().toStdString();
    EXPECT_EQ(srv.Requisicoes().size(), 0);

    // The wrong name for the certificate fails as well, even with the CA trusted.
    THttpClient nome;
    nome.CABundle = caFile_;
    EXPECT_FALSE(nome.Get(QStringLiteral("https://127.0.0.2:%1/ws").arg(srv.Porta())));
}

TEST_F(HttpClientTest, TlsVersionIsAFloorNeverAPin) {
    // The third argument caps the server's TLS version and the fourth sets its lowest, zero
    // leaving the cap open. With this server capped at 1.2, a floor of 1.3 leaves no version in
    // common, while 1.2 and Any both connect.
    TServidorTesteHttp srv(&pki_->servidor, nullptr, TLS1_2_VERSION);
    THttpClient c;
    c.CABundle = caFile_;
    c.TlsVersion = TTlsVersion::TLSv1_3;
    EXPECT_FALSE(c.Get(srv.Url()));
    EXPECT_TRUE(c.ErrorText().startsWith(QString::fromUtf8("Versão de TLS recusada: 127.0.0.1")))
        << c.ErrorText().toStdString();
    c.TlsVersion = TTlsVersion::TLSv1_2;
    EXPECT_TRUE(c.Get(srv.Url())) << c.ErrorText().toStdString();
    c.TlsVersion = TTlsVersion::Any;
    EXPECT_TRUE(c.Get(srv.Url()));

    // a server that speaks TLS 1.3 only is reached whatever the floor
    TServidorTesteHttp novo(&pki_->servidor, nullptr, 0, TLS1_3_VERSION);
    // The 1.2 setting is the telling case: were it an exact version, this server would refuse it.
    for (TTlsVersion v : {TTlsVersion::Any, TTlsVersion::TLSv1_2, TTlsVersion::TLSv1_3}) {
        c.TlsVersion = v;
        EXPECT_TRUE(c.Get(novo.Url())) << int(v) << " " << c.ErrorText().toStdString();
    }

    // below TLS 1.2 nothing is spoken, whatever the setting asks
    TServidorTesteHttp antigo(&pki_->servidor, nullptr, TLS1_1_VERSION);
    for (TTlsVersion v : {TTlsVersion::Any, TTlsVersion::TLSv1_2}) {
        c.TlsVersion = v;
        EXPECT_FALSE(c.Get(antigo.Url()));
        EXPECT_TRUE(c.ErrorText().startsWith(QString::fromUtf8("Versão de TLS recusada: 127.0.0.1")))
            << c.ErrorText().toStdString();
    }
    // The handshake failed each time, so no HTTP request was ever read.
    EXPECT_TRUE(antigo.Requisicoes().isEmpty());
}

namespace {

// libcurl in this process without the program's floor: allowed down to TLS 1.0.
CURLcode GetSemPiso(const QString& url, const QString& ca) {
    // Gives the floor test below its point of comparison: the same library, CA check included, but
    // with the minimum version lowered.
    CURL* c = curl_easy_init();
    const QByteArray u = url.toUtf8(), a = ca.toLocal8Bit();
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    curl_easy_setopt(c, CURLOPT_CAINFO, a.constData());
    // This constant means TLS 1.0 or later, a minimum and not one exact version. The cast matters
    // because curl_easy_setopt is variadic and reads a long for this option.
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 10000L);
    // The unary plus turns the lambda into a plain function pointer, which a variadic call needs.
    // Returning t * n tells libcurl that all bytes were taken; a smaller number would end the
    // transfer with CURLE_WRITE_ERROR.
    curl_easy_setopt(
        c, CURLOPT_WRITEFUNCTION, +[](char*, size_t t, size_t n, void*) { return t * n; });
    const CURLcode r = curl_easy_perform(c);
    curl_easy_cleanup(c);
    return r;
}

} // namespace

// Run by its own CTest entry under an OpenSSL policy that allows TLS 1.0 and 1.1, so that
// only the program's own floor can refuse the old server.
TEST_F(HttpClientTest, DISABLED_OldTlsRefusedByTheProgramsOwnFloor) {
    TServidorTesteHttp antigo(&pki_->servidor, nullptr, TLS1_1_VERSION);
    // The control step: unless plain libcurl gets through to this server, the refusals below would
    // prove nothing about the program's floor.
    ASSERT_EQ(GetSemPiso(antigo.Url(), caFile_), CURLE_OK) << "the system policy still refuses TLS 1.1";
    ASSERT_EQ(antigo.Requisicoes().size(), 1);
    THttpClient c;
    c.CABundle = caFile_;
    for (TTlsVersion v : {TTlsVersion::Any, TTlsVersion::TLSv1_2, TTlsVersion::TLSv1_3}) {
        c.TlsVersion = v;
        EXPECT_FALSE(c.Get(antigo.Url())) << int(v);
    }
    // Still the one request made by GetSemPiso; none of the three settings let the client add
    // another.
    EXPECT_EQ(antigo.Requisicoes().size(), 1);
}

TEST_F(HttpClientTest, ErrorStatusIsAnAnswerNotAFailure) {
    TServidorTesteHttp srv(&pki_->servidor);
    srv.status = 500;
    srv.DefinirCorpo("<Fault/>");
    THttpClient c;
    c.CABundle = caFile_;
    // True although the status is 500: the caller has to look at ResultCode, and the body stays
    // available so that a SOAP fault can be read.
    ASSERT_TRUE(c.Post(srv.Url(), "x", QStringLiteral("text/plain")));
    EXPECT_EQ(c.ResultCode(), 500);
    EXPECT_EQ(c.ResponseBody(), QByteArray("<Fault/>"));
}

TEST_F(HttpClientTest, TimeOutAndAbort) {
    TServidorTesteHttp srv(&pki_->servidor);
    // The server takes the request but holds back its answer, so the client's own time-out has to
    // end the call.
    srv.atrasoMs = kSemResposta;
    THttpClient c;
    c.CABundle = caFile_;
    c.TimeOut = 300;
    EXPECT_FALSE(c.Get(srv.Url()));
    EXPECT_EQ(c.ErrorCode(), CURLE_OPERATION_TIMEDOUT);

    // the server never answers and the time-out is far: only the abort ends the request
    c.TimeOut = 600000;
    // Waits for the second recorded request, the first being the one that timed out, so that the
    // abort lands while the call below is in progress. The deadline bounds the wait, and Abort is
    // called even when it runs out, so that the main thread is not left blocked.
    std::thread abortar([&c, &srv] {
        QDeadlineTimer prazo(60000);
        while (srv.Requisicoes().size() < 2 && !prazo.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        c.Abort();
    });
    EXPECT_FALSE(c.Get(srv.Url()));
    // The thread holds references to c and srv, so it must have ended before either goes out of
    // scope.
    abortar.join();
    EXPECT_EQ(c.ErrorCode(), CURLE_ABORTED_BY_CALLBACK);
    EXPECT_EQ(c.ErrorText(), QStringLiteral("Requisição interrompida"));

    // an abort before the request starts is kept: the request never reaches the server, and
    // the abort is spent on it, so the one after runs
    const qsizetype recebidas = srv.Requisicoes().size();
    // The server answers at once from here on, so only the abort kept from before the call can
    // make the next Get fail.
    srv.atrasoMs = 0;
    c.Abort();
    EXPECT_FALSE(c.Get(srv.Url()));
    EXPECT_EQ(c.ErrorCode(), CURLE_ABORTED_BY_CALLBACK);
    EXPECT_EQ(srv.Requisicoes().size(), recebidas);
    EXPECT_TRUE(c.Get(srv.Url())) << c.ErrorText().toStdString();
    EXPECT_EQ(srv.Requisicoes().size(), recebidas + 1);
}

TEST_F(HttpClientTest, ProxyWithCredentials) {
    // A plain loopback server stands as the proxy: it sees the absolute address.
    TServidorTesteHttp proxy(nullptr);
    proxy.DefinirCorpo("via proxy");
    THttpClient c;
    c.ProxyHost = QStringLiteral("127.0.0.1");
    // The port is handed over as text, unlike the server's numeric Porta.
    c.ProxyPort = QString::number(proxy.Porta());
    c.ProxyUser = QStringLiteral("usuario");
    c.ProxyPass = QStringLiteral("s3nha");
    // Names under .invalid never resolve, so an answer can only have come through the proxy, which
    // receives the host name unresolved.
    ASSERT_TRUE(c.Get(QStringLiteral("http://servidor.invalid/consulta?x=1"))) << c.ErrorText().toStdString();
    EXPECT_EQ(c.ResponseBody(), QByteArray("via proxy"));
    const auto reqs = proxy.Requisicoes();
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].linha, QByteArray("GET http://servidor.invalid/consulta?x=1 HTTP/1.1"));
    // Basic credentials are the Base64 of user, colon and password.
    EXPECT_EQ(reqs[0].Cabecalho("Proxy-Authorization"), "Basic " + QByteArray("usuario:s3nha").toBase64());
}

TEST_F(HttpClientTest, MultipartVerbsHeadersAndHost) {
    TServidorTesteHttp srv(nullptr);
    THttpClient c;
    c.Headers << QStringLiteral("Authorization: Bearer abc");
    // The server listens on a port of its own that is part of its Url; with this off the Host
    // header must leave the port out.
    c.AddPortToHost = false;
    // A part is given as name, content, file name and type. The first leaves the last two empty
    // and must be sent as a plain field, the second as a file.
    ASSERT_TRUE(c.PostMultipart(
        srv.Url(QStringLiteral("/upload")),
        {THttpPart{"campo", "valor", {}, {}}, THttpPart{"arquivo", "<xml/>", "nota.xml", "text/xml"}}));
    ASSERT_TRUE(c.Put(srv.Url(QStringLiteral("/r/1")), "{}", QStringLiteral("application/json")));
    ASSERT_TRUE(c.Delete(srv.Url(QStringLiteral("/r/1"))));
    const auto reqs = srv.Requisicoes();
    ASSERT_EQ(reqs.size(), 3);
    EXPECT_TRUE(reqs[0].Cabecalho("Content-Type").startsWith("multipart/form-data; boundary="));
    // The blank line straight after the name shows that a plain field gets neither a file name nor
    // a type of its own.
    EXPECT_TRUE(reqs[0].corpo.contains("name=\"campo\"\r\n\r\nvalor"));
    EXPECT_TRUE(reqs[0].corpo.contains("name=\"arquivo\"; filename=\"nota.xml\"\r\nContent-Type: text/xml"));
    EXPECT_EQ(reqs[0].Cabecalho("Authorization"), QByteArray("Bearer abc"));
    EXPECT_EQ(reqs[0].Cabecalho("Host"), QByteArray("127.0.0.1"));
    EXPECT_EQ(reqs[1].linha, QByteArray("PUT /r/1 HTTP/1.1"));
    EXPECT_EQ(reqs[1].corpo, QByteArray("{}"));
    EXPECT_EQ(reqs[2].linha, QByteArray("DELETE /r/1 HTTP/1.1"));
}

} // namespace

// A failed request's address reaches the log with its query's keys masked.
TEST(HttpClientFalhas, TheLoggedAddressOfAFailedRequestHoldsNoKey) {
    // Static because a message handler is a plain function pointer: the lambda cannot capture, so
    // it reaches only static storage. Cleared so that a repeated run starts empty.
    static QStringList registro;
    registro.clear();
    const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { registro << m; });
    THttpClient c;
    c.TimeOut = 3000;
    EXPECT_FALSE(c.Get(QStringLiteral("http://127.0.0.1:1/cobrancas?gw-app-key=SEGREDO7&pagina=2")));
    // Put back before the assertions, since a failed ASSERT returns at once and would leave the
    // test's handler installed.
    qInstallMessageHandler(anterior);
    ASSERT_FALSE(registro.isEmpty());
    // Log and error text are searched together, so the key may appear in neither. The page
    // parameter must survive: only the key's value is masked.
    const QString tudo = registro.join('\n') + c.ErrorText();
    EXPECT_FALSE(tudo.contains("SEGREDO7")) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains("gw-app-key=*****&pagina=2")) << tudo.toStdString();
}

TEST(HttpClientFalhas, TransportFailuresAreToldInPortugueseNamingTheServer) {
    // a loopback port nobody listens on: refused at once
    THttpClient c;
    c.TimeOut = 3000;
    EXPECT_FALSE(c.Get(QStringLiteral("http://127.0.0.1:1/x")));
    EXPECT_EQ(c.ErrorCode(), CURLE_COULDNT_CONNECT);
    EXPECT_EQ(c.ErrorText(), QString::fromUtf8("Não foi possível conectar ao servidor 127.0.0.1"));
    // Calls the text function directly with libcurl codes and an invented address, so no network
    // is involved and only the host may appear in the text. CURLE_WRITE_ERROR stands for codes
    // without a sentence of their own: it gets the general text with its number, 23.
    const struct {
        int codigo;
        const char* texto;
    } casos[] = {
        {CURLE_COULDNT_RESOLVE_HOST, "Servidor sefaz.exemplo não encontrado"},
        {CURLE_OPERATION_TIMEDOUT, "O servidor sefaz.exemplo não respondeu a tempo"},
        {CURLE_PEER_FAILED_VERIFICATION, "Certificado do servidor recusado: sefaz.exemplo"},
        {CURLE_SSL_CONNECT_ERROR, "Falha na conexão segura com o servidor sefaz.exemplo"},
        {CURLE_RECV_ERROR, "A conexão com o servidor sefaz.exemplo foi interrompida"},
        {CURLE_WRITE_ERROR, "Falha na comunicação com o servidor sefaz.exemplo (código 23)"},
    };
    // Only the beginning is compared, so further detail may follow the sentence.
    for (const auto& k : casos)
        EXPECT_TRUE(qelt::net::TextoFalhaHttp(k.codigo, "https://sefaz.exemplo/ws")
                        .startsWith(QString::fromUtf8(k.texto)))
            << k.codigo;
}
