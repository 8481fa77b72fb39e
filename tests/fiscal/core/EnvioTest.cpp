#include "CertificadosTeste.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/webservices/DFeHttpOpenSSL.h"
#include "fiscal/core/webservices/DFeSendThread.h"
#include "platform/net/TlsTestServer.h"
#include "support/Mensagem.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace qelt::fiscal;
using namespace qelt::fiscal::teste;
using qelt::test::TServidorTesteHttp;

namespace {

using qelt::test::MensagemDe;

const QByteArray kEnvelope = "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                             "<soap12:Body><nfeDadosMsg>ação</nfeDadosMsg></soap12:Body></soap12:Envelope>";

TEST(Envio, SoapOverMutualTls) {
    TServidorTesteHttp srv(&Pki().servidor, &Pki().ca);
    srv.DefinirCorpo("<retorno>autorizado</retorno>");
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl, Pki().cliente, true);
    QByteArray envelope = kEnvelope;
    EXPECT_EQ(ssl.Enviar(envelope, srv.Url(), QStringLiteral("urn:NFeAutorizacao4")),
              QByteArray("<retorno>autorizado</retorno>"));
    EXPECT_TRUE(ssl.CertificadoLido());
    EXPECT_EQ(ssl.HTTPResultCode(), 200);
    EXPECT_TRUE(ssl.SSLHttpClass().HeaderResp.contains(QStringLiteral("X-Teste: sim")));
    const auto reqs = srv.Requisicoes();
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].corpo, kEnvelope);
    EXPECT_EQ(reqs[0].Cabecalho("Content-Type"), QByteArray("application/soap+xml; charset=utf-8"));
    EXPECT_EQ(reqs[0].Cabecalho("SOAPAction"), QByteArray("\"urn:NFeAutorizacao4\""));
    EXPECT_EQ(reqs[0].Cabecalho("Host"), QByteArray("127.0.0.1")); // never with the port
    EXPECT_TRUE(reqs[0].Cabecalho("Authorization").isEmpty());
    EXPECT_TRUE(reqs[0].clienteSubject.contains("EMPRESA TESTE LTDA"));
}

TEST(Envio, ResultCodesAndFailures) {
    TServidorTesteHttp srv(&Pki().servidor);
    srv.status = 500;
    srv.DefinirCorpo("<Fault>falhou</Fault>");
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl);
    QByteArray envelope = kEnvelope;
    // Not validated: a SOAP fault comes back as the answer.
    EXPECT_EQ(ssl.Enviar(envelope, srv.Url(), {}, {}, QStringLiteral("Bearer x"), false),
              QByteArray("<Fault>falhou</Fault>"));
    EXPECT_EQ(srv.Requisicoes().last().Cabecalho("Authorization"), QByteArray("Bearer x"));
    EXPECT_EQ(MensagemDe([&] { ssl.Enviar(envelope, srv.Url(), {}); }),
              QStringLiteral("Erro Interno: 0\r\nErro HTTP: 500\r\nURL: ") + srv.Url() +
                  QStringLiteral("\r\n\r\n<Fault>falhou</Fault>"));
    // HTTPGet and HTTPPost return an error answer's body.
    EXPECT_EQ(ssl.HTTPGet(srv.Url()), QByteArray("<Fault>falhou</Fault>"));
    EXPECT_EQ(srv.Requisicoes().last().linha, QByteArray("GET /ws HTTP/1.1"));
    EXPECT_EQ(ssl.HTTPPost("dados", srv.Url()), QByteArray("<Fault>falhou</Fault>"));
    EXPECT_EQ(srv.Requisicoes().last().corpo, QByteArray("dados"));

    // Nothing listens: the text says the authority was not reached, then the transport's code and HTTP 0.
    const QString url = QStringLiteral("https://127.0.0.1:1/ws");
    const QString m = MensagemDe([&] { ssl.Enviar(envelope, url, {}); });
    EXPECT_TRUE(
        m.startsWith(QStringLiteral("Não foi possível comunicar com o servidor da SEFAZ (sem resposta): "
                                    "verifique a conexão com a internet e tente de novo.\r\n"
                                    "Erro Interno: 7\r\nErro HTTP: 0\r\nURL: ") +
                     url + QStringLiteral("\r\n")))
        << m.toStdString();
    EXPECT_TRUE(m.endsWith(QStringLiteral("\r\n")));
}

TEST(Envio, ClientCertificateAndServerCheck) {
    TServidorTesteHttp srv(&Pki().servidor, &Pki().ca);
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl);
    ssl.SetUseCertificateHTTP(false);
    QByteArray envelope = kEnvelope;
    EXPECT_TRUE(
        MensagemDe([&] { ssl.Enviar(envelope, srv.Url(), {}); }).contains(QStringLiteral("Erro Interno: ")));
    EXPECT_TRUE(srv.Requisicoes().isEmpty());
    auto& http = dynamic_cast<TDFeHttpOpenSSL&>(ssl.SSLHttpClass());
    EXPECT_TRUE(http.Client().ClientPkcs12.isEmpty());
    EXPECT_TRUE(http.Client().ClientPassword.isEmpty());

    // Without the test CA the loopback server is not trusted: no way around the check.
    ssl.SetUseCertificateHTTP(true);
    ssl.ArquivoCA.clear();
    EXPECT_TRUE(MensagemDe([&] {
                    ssl.Enviar(envelope, srv.Url(), {});
                }).contains(QStringLiteral("Erro Interno: 60\r\n")));
    ssl.ArquivoCA = ArquivoCA();
    EXPECT_NO_THROW(ssl.Enviar(envelope, srv.Url(), {}));
}

TEST(Envio, TlsVersions) {
    TServidorTesteHttp srv(&Pki().servidor, nullptr, TLS1_2_VERSION);
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl);
    QByteArray envelope = kEnvelope;
    ssl.SSLType = LT_TLSv1_2;
    EXPECT_NO_THROW(ssl.Enviar(envelope, srv.Url(), {}));
    ssl.SSLType = LT_TLSv1_3; // version-flexible: meets the server at 1.2
    EXPECT_NO_THROW(ssl.Enviar(envelope, srv.Url(), {}));
    // the settings' older positions no longer pin TLS 1.0 or 1.1: they meet the server at 1.2
    for (const TSSLType antigo : {LT_TLSv1, LT_TLSv1_1, LT_all}) {
        ssl.SSLType = antigo;
        EXPECT_NO_THROW(ssl.Enviar(envelope, srv.Url(), {})) << int(antigo);
    }
    ssl.SSLType = LT_SSLv3;
    const QString m = MensagemDe([&] { ssl.Enviar(envelope, srv.Url(), {}); });
    EXPECT_TRUE(m.contains(QStringLiteral(", não suporta LT_SSLv3"))) << m.toStdString();
}

TEST(Envio, ProxySettingsReachTheTransport) {
    TServidorTesteHttp proxy(nullptr);
    proxy.DefinirCorpo("<ok/>");
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl);
    ssl.ProxyHost = QStringLiteral("127.0.0.1");
    ssl.ProxyPort = QString::number(proxy.Porta());
    ssl.ProxyUser = QStringLiteral("u");
    ssl.ProxyPass = QStringLiteral("p");
    QByteArray envelope = kEnvelope;
    EXPECT_EQ(ssl.Enviar(envelope, QStringLiteral("http://sefaz.invalid/ws"), {}), QByteArray("<ok/>"));
    ASSERT_EQ(proxy.Requisicoes().size(), 1);
    EXPECT_EQ(proxy.Requisicoes()[0].linha, QByteArray("POST http://sefaz.invalid/ws HTTP/1.1"));
    EXPECT_EQ(proxy.Requisicoes()[0].Cabecalho("Proxy-Authorization"),
              "Basic " + QByteArray("u:p").toBase64());
}

TEST(Envio, SendThreadAnswersOrTimesOut) {
    TServidorTesteHttp srv(&Pki().servidor, &Pki().ca);
    srv.DefinirCorpo("<retorno/>");
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl);
    ssl.TimeOutPorThread = true;
    ssl.TimeOut = 5000;
    QByteArray envelope = kEnvelope;
    EXPECT_EQ(ssl.Enviar(envelope, srv.Url(), QStringLiteral("urn:a"), {}, QStringLiteral("Bearer nao")),
              QByteArray("<retorno/>"));
    EXPECT_TRUE(srv.Requisicoes().last().Cabecalho("Authorization").isEmpty()); // never in thread mode

    // Code always validated in thread mode.
    srv.status = 500;
    EXPECT_TRUE(MensagemDe([&] {
                    ssl.Enviar(envelope, srv.Url(), {}, {}, {}, false);
                }).startsWith(QStringLiteral("Erro na thread de envio: Erro Interno: 0\r\nErro HTTP: 500")));
    // An empty body reads as the time-out.
    srv.status = 200;
    srv.DefinirCorpo({});
    EXPECT_EQ(MensagemDe([&] { ssl.Enviar(envelope, srv.Url(), {}); }),
              QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));

    // A slow server: the caller leaves at the deadline; the aborted worker ends on its own.
    srv.DefinirCorpo("<tarde/>");
    srv.atrasoMs = qelt::test::kSemResposta;
    ssl.TimeOut = 1500; // the deadline drops the fraction: one second, before the transport gives up
    EXPECT_EQ(MensagemDe([&] { ssl.Enviar(envelope, srv.Url(), {}); }),
              QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));
    // Below a second the deadline is the start itself.
    ssl.TimeOut = 900;
    EXPECT_EQ(MensagemDe([&] { ssl.Enviar(envelope, srv.Url(), {}); }),
              QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));
    srv.atrasoMs = 0;
}

// The wait for a silent server is told to the caller at each pause, with the seconds waited, and
// the caller may stop it: the send then ends as a time-out would, long before the deadline.
TEST(Envio, TheWaitForTheServerIsToldAndCanBeStopped) {
    TServidorTesteHttp srv(&Pki().servidor, &Pki().ca);
    srv.DefinirCorpo("<tarde/>");
    srv.atrasoMs = qelt::test::kSemResposta;
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl);
    ssl.TimeOutPorThread = true;
    ssl.TimeOut = 600000;
    qelt::os::TRelogioManual relogio; // each pause of 50 ms moves it at once
    ssl.Relogio = &relogio;
    QList<int> segundos;
    ssl.AoAguardar = [&](int s) {
        segundos << s;
        return segundos.size() < 40; // the person stops after 40 pauses: 2 s of the clock
    };
    QByteArray envelope = kEnvelope;
    EXPECT_EQ(MensagemDe([&] { ssl.Enviar(envelope, srv.Url(), {}); }),
              QStringLiteral(
                  "Timeout - Não foi possível obter a resposta do servidor: a espera foi interrompida."));
    ASSERT_EQ(segundos.size(), 40);
    EXPECT_EQ(segundos.first(), 0);
    EXPECT_EQ(segundos.last(), 2); // 40 x 50 ms
    srv.atrasoMs = 0;
}

// A worker aborted while it waits for the send lock, before its transfer starts, never
// sends: without the kept abort it would hold the next sends until the server's time-out.
TEST(Envio, AnAbortBeforeTheTransferStartsIsKept) {
    TServidorTesteHttp srv(&Pki().servidor, &Pki().ca);
    srv.DefinirCorpo("<tarde/>");
    srv.atrasoMs = qelt::test::kSemResposta;
    TDFeSSL ssl;
    ConfigurarOpenSSL(ssl);
    ssl.TimeOut = 20000;
    {
        std::unique_lock<std::mutex> outroEnvio(*ssl.TravaEnvio());
        TDFeSendThread envio(&ssl, kEnvelope, srv.Url(), QStringLiteral("urn:a"), {});
        envio.Abort();
        outroEnvio.unlock();
        while (!envio.Done())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(envio.ExceptMessage(), QStringLiteral("Envio interrompido antes de começar"));
        EXPECT_TRUE(envio.Response().isEmpty());
    }
    EXPECT_TRUE(srv.Requisicoes().isEmpty());
    srv.atrasoMs = 0;
}

TEST(Envio, SendThreadRefusesMissingArguments) {
    TDFeSSL ssl;
    EXPECT_EQ(MensagemDe([&] { TDFeSendThread t(nullptr, "x", QStringLiteral("u"), {}, {}); }),
              QStringLiteral("TDFeSendThread, parâmetros inválidos"));
    EXPECT_EQ(MensagemDe([&] { TDFeSendThread t(&ssl, {}, QStringLiteral("u"), {}, {}); }),
              QStringLiteral("TDFeSendThread, parâmetros inválidos"));
    EXPECT_EQ(MensagemDe([&] { TDFeSendThread t(&ssl, "x", {}, {}, {}); }),
              QStringLiteral("TDFeSendThread, parâmetros inválidos"));
}

TEST(Envio, CertificateDownloadWithCache) {
    TServidorTesteHttp srv(&Pki().servidor);
    const QByteArray pfx = Pki().cliente.Pkcs12(kSenha, false, &Pki().ca);
    srv.DefinirCorpo(pfx);
    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("sub/cache.pfx"));

    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLHttpLib(httpOpenSSL);
    ssl.ArquivoCA = ArquivoCA();
    ssl.SetSenha(kSenha);
    ssl.SetArquivoPFX(cache);
    ssl.SetURLPFX(srv.Url(QStringLiteral("/cert.pfx")));
    ssl.CarregarCertificado();
    EXPECT_EQ(ssl.CertCNPJ(), QStringLiteral("11222333000181"));
    EXPECT_TRUE(QFileInfo::exists(cache));
    EXPECT_EQ(srv.Requisicoes().size(), 1);
    EXPECT_TRUE(srv.Requisicoes()[0].clienteSubject.isEmpty()); // no client certificate for the download
    EXPECT_TRUE(ssl.URLPFX().isEmpty());
    EXPECT_EQ(ssl.DadosPFX(), pfx);

    // A fresh cache with a year of validity is used without downloading.
    TDFeSSL outro;
    outro.SetSSLCryptLib(cryOpenSSL);
    outro.SetSSLHttpLib(httpOpenSSL);
    outro.ArquivoCA = ArquivoCA();
    outro.SetSenha(kSenha);
    outro.SetArquivoPFX(cache);
    outro.SetURLPFX(srv.Url(QStringLiteral("/cert.pfx")));
    outro.CarregarCertificado();
    EXPECT_EQ(srv.Requisicoes().size(), 1);

    srv.status = 404;
    TDFeSSL falha;
    falha.SetSSLCryptLib(cryOpenSSL);
    falha.SetSSLHttpLib(httpOpenSSL);
    falha.ArquivoCA = ArquivoCA();
    falha.SetURLPFX(srv.Url(QStringLiteral("/cert.pfx")));
    EXPECT_EQ(MensagemDe([&] { falha.CarregarCertificado(); }),
              QStringLiteral("Http erro 404, baixando Certificado de ") +
                  srv.Url(QStringLiteral("/cert.pfx")));
    srv.status = 200;
    srv.DefinirCorpo("lixo");
    falha.SetURLPFX(srv.Url(QStringLiteral("/outro.pfx")));
    EXPECT_EQ(MensagemDe([&] { falha.CarregarCertificado(); }), QStringLiteral("Certificado obtido de ") +
                                                                    srv.Url(QStringLiteral("/outro.pfx")) +
                                                                    QStringLiteral(" é inválido"));
}

} // namespace
