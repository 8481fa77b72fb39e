/*
 * Drives the Banco do Brasil client over real HTTP connections to local test servers and checks
 * what arrives there, what the client makes of the answers and what reaches its log. A call on an
 * endpoint object first fetches a token where none is valid, then sends the API request with it.
 * The fixture answers the token path itself and hands other paths to the script in roteiro, which
 * a test sets before its call. API errors make the call return false and fill Problema(), whereas
 * token failures, refused redirects and bad arguments raise exceptions. Time comes from the agora
 * member, so a token can expire without waiting.
 */
#include "ServidorPixTeste.h"
#include "pix/PixEndPoints.h"
#include "pix/PixPSPBancoDoBrasil.h"

#include <QFile>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace qelt::pix;
using namespace qelt::test;

namespace {

// Takes the target, query included, out of a request line such as "GET /pix/v1/cob/t1 HTTP/1.1".
// value() gives an empty array when the part is missing, so a broken line makes a comparison fail
// instead of crashing the test.
QByteArray Caminho(const TRequisicaoRecebida& r) {
    return r.linha.split(' ').value(1);
}
QByteArray Metodo(const TRequisicaoRecebida& r) {
    return r.linha.split(' ').value(0);
}

QByteArray Gzip(const QByteArray& dados) {
    z_stream z{};
    // 31 is the largest window, 15, plus 16, which makes zlib write a gzip header and trailer
    // instead of its own.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so one deflate call with Z_FINISH can write
    // everything and no loop is needed.
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, dados.size()) + 32), '\0');
    // next_in is not a pointer to const in zlib's default declaration; deflate just reads from it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = static_cast<uInt>(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer to the bytes really written; the zeros after them would otherwise be sent as
    // part of the body.
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return out;
}

const QByteArray kCob =
    R"({"calendario":{"expiracao":3600},"valor":{"original":"10.00"},"chave":"12345678909"})";

// A Banco do Brasil client against a loopback bank: the token endpoint answers Basic
// credentials with a new token each time; the other paths follow the test's script.
class PspBancoDoBrasilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because the URLs set below are asked from the running server.
        srv = std::make_unique<TServidorPix>(&pki().servidor);
        srv->Roteiro([this](const TRequisicaoRecebida& r) { return Responder(r); });
        pix.SetPSP(&bb);
        pix.ArqLOG = dir.filePath(QStringLiteral("pix.log"));
        pix.NivelLog = 4;
        // The component asks this function for the time, so changing agora moves its clock at
        // once.
        pix.Agora = [this] { return agora; };
        bb.URLSandbox = srv->Url();
        // This base ends in a slash and the production one does not. Both must lead to
        // /oauth/token without a doubled slash.
        bb.URLOAuthSandbox = srv->Url(QStringLiteral("/"));
        bb.URLProducaoAPIV1 = srv->Url();
        bb.URLProducaoPixV2 = srv->Url();
        bb.URLOAuthProducao = srv->Url();
        bb.ChaveAppPortalTeste = QStringLiteral("0123456789abcdef0123456789abcdef");
        // The test server's certificate comes from the test's own authority, which the client
        // would not accept without this file.
        bb.Http().CABundle = TPkiPix::Instancia().caArquivo;
        bb.SetClientID(QStringLiteral("cliente-77"));
        bb.SetClientSecret(QStringLiteral("segredo-do-cliente"));
        bb.DeveloperApplicationKey = QStringLiteral("chavedev123");
        bb.SetChavePIX(QStringLiteral("12345678909"));
    }

    static TPkiTeste& pki() { return TPkiPix::Instancia().pki; }

    TRespostaTeste Responder(const TRequisicaoRecebida& r) {
        if (Caminho(r).startsWith("/oauth/token")) {
            // Counted before the status is looked at, so refused token requests count too. The
            // number ends up in the token text, and tok-2 in a later request proves a second
            // authentication.
            ++tokens;
            if (tokenStatus != 200) return {tokenStatus, {}, R"({"error":"invalid_client"})"};
            return {200,
                    {},
                    "{\"access_token\":\"tok-" + QByteArray::number(tokens) +
                        "\",\"token_type\":\"Bearer\",\"expires_in\":3600}"};
        }
        // Without a script an API request gets a 404, so a test that forgot to set one sees its
        // call fail.
        return roteiro ? roteiro(r) : TRespostaTeste{404, {}, {}};
    }

    // Leaves out the token requests, so a test can address its API requests by index however often
    // the client authenticated.
    QList<TRequisicaoRecebida> Api() const {
        QList<TRequisicaoRecebida> r;
        for (const auto& q : srv->Requisicoes())
            if (!Caminho(q).startsWith("/oauth/token")) r << q;
        return r;
    }

    QByteArray Log() const {
        QFile f(pix.ArqLOG);
        // A log that does not exist yet reads as empty, which EsperarLogSemSegredos treats as a
        // failure.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void EsperarLogSemSegredos() const {
        const QByteArray log = Log();
        // An empty log would pass the search below without proving anything. The credentials are
        // searched for in Base64 too, because that is the form they take in the Basic header. A
        // failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_FALSE(log.isEmpty());
        for (const QByteArray& s :
             {QByteArray("tok-"), QByteArray("segredo-do-cliente"), QByteArray("chavedev123"),
              QByteArray("cliente-77:"), QByteArray("cliente-77:segredo-do-cliente").toBase64(),
              QByteArray("0123456789abcdef0123456789abcdef")})
            EXPECT_FALSE(log.contains(s)) << s.constData();
    }

    // Declared before what uses them: the server, the component and the PSP.
    QTemporaryDir dir;
    QDateTime agora = QDateTime(QDate(2025, 5, 5), QTime(10, 0), Qt::OffsetFromUTC, -3 * 3600);
    int tokens = 0;
    int tokenStatus = 200;
    // Members are destroyed in reverse order: the PSP and the component go first, then the server,
    // and this script, which the server's handler calls, outlives them.
    std::function<TRespostaTeste(const TRequisicaoRecebida&)> roteiro;
    std::unique_ptr<TServidorPix> srv;
    TVizePixCD pix;
    TVizePSPBancoDoBrasil bb;
};

TEST_F(PspBancoDoBrasilTest, VersionOneCreatesInTheTestEnvironmentThroughCobQrCode) {
    roteiro = [](const TRequisicaoRecebida&) {
        return TRespostaTeste{
            200,
            {},
            R"({"txid":"Tx0123456789abcdefghijABCDE","status":"ATIVA","textoImagemQRcode":"000201copia"})"};
    };
    bb.epCob().CobSolicitada.SetAsJSON(QString::fromUtf8(kCob));
    // Version one without a txid creates the charge through cobqrcode, whose answer names the
    // payment text textoImagemQRcode; it must still arrive as pixCopiaECola.
    ASSERT_TRUE(bb.epCob().CriarCobrancaImediata()) << bb.epCob().Problema().detail().toStdString();
    EXPECT_EQ(bb.epCob().CobGerada.pixCopiaECola(), QStringLiteral("000201copia"));
    // A successful creation empties the request object, so it has to be filled again before the
    // next charge.
    EXPECT_TRUE(bb.epCob().CobSolicitada.IsEmpty());

    const auto reqs = srv->Requisicoes();
    ASSERT_EQ(reqs.size(), 2);
    // RFC 6749 client credentials: Basic credentials, form body, no bearer.
    EXPECT_EQ(reqs[0].linha, QByteArray("POST /oauth/token HTTP/1.1"));
    EXPECT_EQ(reqs[0].Cabecalho("Authorization"),
              "Basic " + QByteArray("cliente-77:segredo-do-cliente").toBase64());
    EXPECT_EQ(reqs[0].Cabecalho("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(reqs[0].corpo,
              QByteArray("grant_type=client_credentials&scope=cob.write%20cob.read%20pix.write%20pix.read"));
    EXPECT_EQ(reqs[1].linha, QByteArray("PUT /pix/v1/cobqrcode/?gw-dev-app-key=chavedev123 HTTP/1.1"));
    EXPECT_EQ(reqs[1].Cabecalho("Authorization"), QByteArray("Bearer tok-1"));
    EXPECT_EQ(reqs[1].Cabecalho("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(reqs[1].Cabecalho("Accept-Encoding"), QByteArray("gzip, compress, deflate"));
    EXPECT_TRUE(reqs[1].corpo.contains("\"original\":\"10.00\""));
    EXPECT_TRUE(Log().contains("TransmitirHttp( PUT, "));
    EsperarLogSemSegredos();
}

TEST_F(PspBancoDoBrasilTest, PathsMethodsAndQueriesOfTheEndpoints) {
    bb.BBAPIVersao = apiVersao2;
    // Without the key the client adds no gw-dev-app-key parameter, which keeps the paths compared
    // below to the query itself.
    bb.DeveloperApplicationKey.clear();
    pix.DadosAutomacao().CNPJSoftwareHouse = QStringLiteral("11222333000181");
    roteiro = [](const TRequisicaoRecebida& r) {
        if (Metodo(r) == "PUT")
            return TRespostaTeste{201, {}, R"({"txid":"Tx0123456789abcdefghijABCDE","status":"ATIVA"})"};
        return TRespostaTeste{200, {}, R"({"parametros":{},"cobs":[]})"};
    };
    bb.epCob().CobSolicitada.SetAsJSON(QString::fromUtf8(kCob));
    // The slash inside the txid has to travel as %2F; left as it is, it would split the id into
    // two path segments.
    EXPECT_TRUE(bb.epCob().CriarCobrancaImediata(QStringLiteral("t1/x")));
    const QDateTime ini(QDate(2025, 1, 2), QTime(3, 4, 5, 6));
    // The CPF loses its punctuation in the query. locationPresente is sent as false although the
    // caller did not give it.
    EXPECT_TRUE(bb.epCob().ConsultarCobrancas(ini, ini.addDays(1), QStringLiteral("123.456.789-09")));
    // The empty document is left out, while status and both paging values appear because they were
    // given.
    EXPECT_TRUE(bb.epCobV().ConsultarCobrancas(ini, ini.addDays(1), {}, true, stcATIVA, 2, 50));
    const auto reqs = Api();
    ASSERT_EQ(reqs.size(), 3);
    EXPECT_EQ(reqs[0].linha, QByteArray("PUT /pix/v2/cob/t1%2Fx HTTP/1.1"));
    EXPECT_EQ(reqs[0].Cabecalho("x-bb-portal-devx-cnpj-parceiro"), QByteArray("11222333000181"));
    EXPECT_EQ(Caminho(reqs[1]),
              QByteArray("/pix/v2/cob?inicio=2025-01-02T03%3A04%3A05.006Z&fim=2025-01-03T03%3A04%3A05."
                         "006Z&cpf=12345678909&locationPresente=false"));
    EXPECT_EQ(Caminho(reqs[2]),
              QByteArray("/pix/v2/cobv?inicio=2025-01-02T03%3A04%3A05.006Z&fim=2025-01-03T03%3A04%3A05."
                         "006Z&locationPresente=true&status=ATIVA&paginacao.paginaAtual=2&paginacao."
                         "itensPorPagina=50"));
}

TEST_F(PspBancoDoBrasilTest, ReceivedPixQueryIsSentInUtc) {
    roteiro = [](const TRequisicaoRecebida&) {
        return TRespostaTeste{200, {}, R"({"parametros":{},"pix":[]})"};
    };
    const QDateTime ini(QDate(2025, 5, 5), QTime(10, 0));
    // 10:00 leaves as 13:00Z, three hours later, and the end of the one-hour range as 14:00Z. The
    // txid is trimmed, and giving one also adds txIdPresente=true.
    ASSERT_TRUE(bb.epPix().ConsultarPixRecebidos(ini, ini.addSecs(3600), QStringLiteral(" tx1 ")));
    const auto reqs = Api();
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(Caminho(reqs[0]),
              QByteArray("/pix/v1/pix?inicio=2025-05-05T13%3A00%3A00.000Z&fim=2025-05-05T14%3A00%3A00."
                         "000Z&txid=tx1&txIdPresente=true&gw-dev-app-key=chavedev123"));
}

TEST_F(PspBancoDoBrasilTest, AnUnauthorizedAnswerMakesTheNextRequestAuthenticateAgain) {
    int chamadas = 0;
    roteiro = [&](const TRequisicaoRecebida&) {
        // Just the first API request is refused; from the second on the script answers normally.
        return ++chamadas == 1 ? TRespostaTeste{401, {}, {}}
                               : TRespostaTeste{200, {}, R"({"txid":"Tx0123456789abcdefghijABCDE"})"};
    };
    // The 401 makes the call return false without repeating the request by itself. As the body is
    // empty, status and title come from the HTTP answer.
    EXPECT_FALSE(bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t1")));
    EXPECT_EQ(bb.epCob().Problema().status(), 401);
    EXPECT_EQ(bb.epCob().Problema().title(), QStringLiteral("Unauthorized"));
    // The refused token is dropped at once, although by the clock it would still be valid. That is
    // what makes the next call fetch tok-2.
    EXPECT_FALSE(bb.Autenticado());
    EXPECT_TRUE(bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t1"), 3));
    EXPECT_EQ(tokens, 2);
    const auto reqs = Api();
    ASSERT_EQ(reqs.size(), 2);
    EXPECT_EQ(reqs[1].Cabecalho("Authorization"), QByteArray("Bearer tok-2"));
    EXPECT_EQ(Caminho(reqs[1]), QByteArray("/pix/v1/cob/t1?revisao=3&gw-dev-app-key=chavedev123"));
}

TEST_F(PspBancoDoBrasilTest, ATokenPastItsValidityIsRenewed) {
    roteiro = [](const TRequisicaoRecebida&) {
        return TRespostaTeste{200, {}, R"({"txid":"Tx0123456789abcdefghijABCDE"})"};
    };
    EXPECT_TRUE(bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t1")));
    // The token lasts 3600 seconds. At 3500 it is still used and the count stays at 1; 200 seconds
    // later, at 3700, it has run out and a second one is fetched.
    agora = agora.addSecs(3500);
    EXPECT_TRUE(bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t1")));
    EXPECT_EQ(tokens, 1);
    agora = agora.addSecs(200);
    EXPECT_TRUE(bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t1")));
    EXPECT_EQ(tokens, 2);
}

TEST_F(PspBancoDoBrasilTest, BothErrorFormatsOfTheBankAndTheStandardProblemAreRead) {
    struct Caso {
        QByteArray corpo;
        QString title;
        int status;
        QString detail;
    };
    // In the erros format, ocorrencia becomes the title, codigo the status and mensagem the
    // detail; a codigo that is no number, such as X9, gives -1. In the statusCode format the
    // body's 401 wins over the HTTP 404. A body that is not JSON becomes the detail, with title
    // and status taken from the HTTP answer.
    const Caso casos[] = {
        {R"({"erros":[{"codigo":"4769515","versao":"1","mensagem":"Chave nao cadastrada","ocorrencia":"BB-1"}]})",
         QStringLiteral("BB-1"), 4769515, QStringLiteral("Chave nao cadastrada")},
        {R"({"erros":[{"codigo":"X9","mensagem":"m","ocorrencia":"BB-2"}]})", QStringLiteral("BB-2"), -1,
         QStringLiteral("m")},
        {R"({"statusCode":401,"error":"Unauthorized","message":"token expirado"})",
         QStringLiteral("Unauthorized"), 401, QStringLiteral("token expirado")},
        {R"({"type":"https://pix.bcb.gov.br/api/v2/error/CobNaoEncontrado","title":"Cobrança não encontrada","status":404,"detail":"Nenhuma cobrança"})",
         QStringLiteral("Cobrança não encontrada"), 404, QStringLiteral("Nenhuma cobrança")},
        {"falha sem json", QStringLiteral("Not Found"), 404, QStringLiteral("falha sem json")},
    };
    for (const Caso& c : casos) {
        roteiro = [&](const TRequisicaoRecebida&) { return TRespostaTeste{404, {}, c.corpo}; };
        EXPECT_FALSE(bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t1")));
        const TVizePIXProblema& p = bb.epCob().Problema();
        EXPECT_EQ(p.title(), c.title) << c.corpo.constData();
        EXPECT_EQ(p.status(), c.status) << c.corpo.constData();
        EXPECT_EQ(p.detail(), c.detail) << c.corpo.constData();
        // A failed query must not leave a charge behind that a caller could take for the answer.
        EXPECT_TRUE(bb.epCob().CobCompleta.IsEmpty());
    }
}

TEST_F(PspBancoDoBrasilTest, TokenFailuresRaiseTheirTexts) {
    // Makes the token endpoint itself fail. This raises an exception instead of returning false,
    // since no API request was made that Problema() could describe.
    tokenStatus = 400;
    try {
        bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t1"));
        FAIL();
    } catch (const EVizePixHttpException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro HTTP: 400, Metodo: POST, URL: ") +
                                   srv->Url(QStringLiteral("/oauth/token")));
    }
    tokenStatus = 200;
    // Replaces the fixture's whole handler, so the token path now also gets this answer: a 200
    // that carries no access_token.
    srv->Roteiro([](const TRequisicaoRecebida&) {
        return TRespostaTeste{200, {}, R"({"expires_in":3600})"};
    });
    try {
        bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t1"));
        FAIL();
    } catch (const EVizePixHttpException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro de Autenticação"));
    }
    EXPECT_TRUE(Log().contains("EVizePixHttpException: Erro de Autenticação"));
}

TEST_F(PspBancoDoBrasilTest, ArgumentsAreCheckedBeforeAnythingIsSent) {
    const std::pair<std::function<void()>, QString> casos[] = {
        {[&] { bb.epPix().ConsultarPix(QStringLiteral("  ")); },
         QStringLiteral("Parâmetros e2eid inválido ou não informado")},
        {[&] { bb.epPix().ConsultarDevolucaoPix(QStringLiteral("E1"), QString()); },
         QStringLiteral("Parâmetros idDevolucao inválido ou não informado")},
        {[&] { bb.epPix().SolicitarDevolucaoPix(QStringLiteral("E1"), QStringLiteral("D1")); },
         QStringLiteral("Objeto DevolucaoSolicitada não preenchido")},
        {[&] { bb.epCob().CriarCobrancaImediata(); }, QStringLiteral("Objeto CobSolicitada não preenchido")},
        {[&] { bb.epCob().RevisarCobrancaImediata(QString()); },
         QStringLiteral("Parâmetros txid inválido ou não informado")},
        {[&] { bb.epCobV().CriarCobranca(QString()); },
         QStringLiteral("Parâmetros txid inválido ou não informado")},
        {[&] { bb.epCobV().ConsultarCobranca(QStringLiteral(" ")); },
         QStringLiteral("Parâmetros txid inválido ou não informado")},
        {[&] {
             // The CPF is reduced to its digits before the check, so the message shows 11111111112
             // without punctuation.
             bb.epCob().ConsultarCobrancas(QDateTime::currentDateTime(), QDateTime::currentDateTime(),
                                           QStringLiteral("111.111.111-12"));
         },
         QStringLiteral("CPF inválido: 11111111112")},
    };
    for (const auto& [f, texto] : casos) {
        try {
            f();
            ADD_FAILURE() << texto.toStdString();
        } catch (const EVizePixException& e) {
            EXPECT_EQ(e.Message(), texto);
        }
    }
    // Not even a token request may have been made, so the argument checks have to run ahead of
    // authentication.
    EXPECT_TRUE(srv->Requisicoes().isEmpty());
}

TEST_F(PspBancoDoBrasilTest, VersionTwoProductionNeedsTheClientCertificate) {
    // Given an authority as second argument, this server deals with client certificates, and the
    // subject it saw can be read from the request.
    TServidorPix mtls(&pki().servidor, &pki().ca);
    mtls.Roteiro([](const TRequisicaoRecebida&) {
        return TRespostaTeste{200, {}, R"({"txid":"Tx0123456789abcdefghijABCDE","status":"ATIVA"})"};
    });
    pix.Ambiente = ambProducao;
    bb.BBAPIVersao = apiVersao2;
    // Just the API address moves to this server. Tokens still come from the fixture's server,
    // which is why the bearer below is tok-1.
    bb.URLProducaoPixV2 = mtls.Url();
    const QString certArq = dir.filePath(QStringLiteral("cliente.crt"));
    GravarArquivo(certArq, pki().cliente.CertPem());
    // A certificate without its private key is not enough to identify the client, so the call is
    // refused until SetChavePrivada supplies the key.
    bb.SetArquivoCertificado(certArq);
    try {
        bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t9"));
        FAIL();
    } catch (const EVizePixHttpException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Certificado e/ou Chave Privada não informados"));
    }
    EXPECT_TRUE(mtls.Requisicoes().isEmpty()); // refused before anything was sent

    bb.SetChavePrivada(pki().cliente.KeyPem());
    ASSERT_TRUE(bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t9")));
    const auto reqs = mtls.Requisicoes();
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].linha, QByteArray("GET /pix/v2/cob/t9?gw-dev-app-key=chavedev123 HTTP/1.1"));
    EXPECT_EQ(reqs[0].Cabecalho("Authorization"), QByteArray("Bearer tok-1"));
    EXPECT_TRUE(reqs[0].clienteSubject.contains("EMPRESA TESTE LTDA"));
    EsperarLogSemSegredos();
    // PEM blocks open with a BEGIN line, so this word would give away a certificate or key copied
    // into the log.
    EXPECT_FALSE(Log().contains("BEGIN"));
}

TEST_F(PspBancoDoBrasilTest, PfxDataServesAsTheClientCertificate) {
    TServidorPix mtls(&pki().servidor, &pki().ca);
    mtls.Roteiro([](const TRequisicaoRecebida& r) {
        // This test points the token address here as well, so its script has to answer both kinds
        // of request.
        if (Caminho(r).startsWith("/oauth/token"))
            return TRespostaTeste{200, {}, R"({"access_token":"tok-p","expires_in":600})"};
        return TRespostaTeste{200, {}, R"({"txid":"Tx0123456789abcdefghijABCDE"})"};
    });
    bb.URLSandbox = mtls.Url();
    bb.URLOAuthSandbox = mtls.Url();
    bb.SetPFX(pki().cliente.Pkcs12("senha-pfx"));
    bb.SetSenhaPFX(QStringLiteral("senha-pfx"));
    ASSERT_TRUE(bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t9")));
    // The subject seen by the server proves that the certificate was taken out of the PFX data and
    // presented, here in the test environment too.
    EXPECT_TRUE(mtls.Requisicoes().last().clienteSubject.contains("EMPRESA TESTE LTDA"));
    EXPECT_FALSE(Log().contains("senha-pfx"));
}

TEST_F(PspBancoDoBrasilTest, RedirectsStayWithTheirOriginAndNeverCarryCredentialsAway) {
    // Same certificate but another server, hence another origin. The second one gets no
    // certificate and speaks plain http. Both would answer with a valid charge, so a redirect
    // wrongly followed would look like a success and be noticed.
    TServidorPix outro(&pki().servidor);
    TServidorPix claro(nullptr);
    outro.Roteiro([](const TRequisicaoRecebida&) {
        return TRespostaTeste{200, {}, R"({"txid":"Tx0123456789abcdefghijABCDE"})"};
    });
    claro.Roteiro([](const TRequisicaoRecebida&) {
        return TRespostaTeste{200, {}, R"({"txid":"Tx0123456789abcdefghijABCDE"})"};
    });

    // A 302 to a POST on the same origin is followed with a GET, bearer and all.
    bb.BBAPIVersao = apiVersao2;
    bb.DeveloperApplicationKey.clear();
    roteiro = [](const TRequisicaoRecebida& r) {
        // Just the POST is redirected; the request that follows has to be a GET to get the 201.
        // Had the method been kept, it would meet another 302.
        if (Metodo(r) == "POST") return TRespostaTeste{302, {"Location: /pix/v2/cob/novo"}, {}};
        return TRespostaTeste{201, {}, R"({"txid":"Tx0123456789abcdefghijABCDE","pixCopiaECola":"copia"})"};
    };
    bb.epCob().CobSolicitada.SetAsJSON(QString::fromUtf8(kCob));
    EXPECT_TRUE(bb.epCob().CriarCobrancaImediata());
    auto reqs = Api();
    ASSERT_EQ(reqs.size(), 2);
    EXPECT_EQ(reqs[0].linha, QByteArray("POST /pix/v2/cob HTTP/1.1"));
    EXPECT_EQ(reqs[1].linha, QByteArray("GET /pix/v2/cob/novo HTTP/1.1"));
    EXPECT_TRUE(reqs[1].corpo.isEmpty());
    EXPECT_EQ(reqs[1].Cabecalho("Authorization"), QByteArray("Bearer tok-1"));
    // Put back so that the key is part of the request URL again; otherwise looking for it in the
    // error text below would prove nothing.
    bb.DeveloperApplicationKey = QStringLiteral("chavedev123");

    // Another host, or plain http: the request ends with an error and nothing goes there.
    for (const QString& destino : {srv->Url(QStringLiteral("/x"), QStringLiteral("localhost")),
                                   outro.Url(QStringLiteral("/x")), claro.Url(QStringLiteral("/x"))}) {
        roteiro = [&](const TRequisicaoRecebida&) {
            return TRespostaTeste{307, {"Location: " + destino.toUtf8()}, {}};
        };
        // Clears the requests of the round before, so that the count below is for this round
        // alone. The token is still valid, so the single request expected is the redirected one.
        srv->Limpar();
        try {
            bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t1"));
            ADD_FAILURE() << destino.toStdString();
        } catch (const EVizePixHttpException& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Redirecionamento recusado")))
                << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(QStringLiteral("chavedev123")));
        }
        EXPECT_EQ(srv->Requisicoes().size(), 1);
    }
    EXPECT_TRUE(outro.Requisicoes().isEmpty());
    EXPECT_TRUE(claro.Requisicoes().isEmpty());
}

TEST_F(PspBancoDoBrasilTest, ElevenRedirectsAreFollowedAndTheTwelfthIsReturned) {
    int n = 0;
    roteiro = [&](const TRequisicaoRecebida&) {
        // Each answer points to a new path, so the chain never ends by itself and just the
        // client's own limit can stop it.
        return TRespostaTeste{301, {"Location: /pix/v1/cob/r" + QByteArray::number(++n)}, {}};
    };
    EXPECT_FALSE(bb.epCob().ConsultarCobrancaImediata(QStringLiteral("t1")));
    // One original request plus eleven followed redirects make twelve. The twelfth answer is not
    // followed but handed back, and its 301 becomes the status of the problem.
    EXPECT_EQ(Api().size(), 12);
    EXPECT_EQ(bb.epCob().Problema().status(), 301);
}

TEST_F(PspBancoDoBrasilTest, CompressedAnswersAreInflated) {
    roteiro = [](const TRequisicaoRecebida&) {
        return TRespostaTeste{200,
                              {"Content-Encoding: gzip"},
                              Gzip(R"({"txid":"Tx0123456789abcdefghijABCDE","status":"ATIVA"})")};
    };
    ASSERT_TRUE(bb.epCob().ConsultarCobrancaImediata(QStringLiteral("gz1")));
    EXPECT_EQ(bb.epCob().CobCompleta.txId(), QStringLiteral("Tx0123456789abcdefghijABCDE"));
    // The header claims gzip but the body is plain text: it comes back unchanged instead of being
    // lost.
    EXPECT_EQ(DescomprimirResposta("texto", {QStringLiteral("Content-Encoding: gzip")}), QByteArray("texto"));
    // qCompress puts a four-byte length before the zlib stream. Without these bytes the rest is
    // what HTTP calls deflate. The header name is matched in lower case as well.
    EXPECT_EQ(DescomprimirResposta(qCompress("abc").mid(4), {QStringLiteral("content-encoding: deflate")}),
              QByteArray("abc"));
}

TEST_F(PspBancoDoBrasilTest, TestPaymentMasksThePortalKeyInItsError) {
    roteiro = [](const TRequisicaoRecebida& r) {
        if (Caminho(r).startsWith("/testes-portal-desenvolvedor/v1/boletos-pix/pagar?gw-app-key="))
            return TRespostaTeste{200, {}, R"({"code":0,"texto":"Pagamento efetuado"})"};
        return TRespostaTeste{404, {}, {}};
    };
    // Starts at a value the answer does not contain, so the 0 checked below must have been read
    // from the JSON.
    int code = -1;
    QString texto;
    bb.SimularPagamentoPIX(QStringLiteral("000201copia"), code, texto);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(texto, QStringLiteral("Pagamento efetuado"));
    EXPECT_EQ(Api().last().corpo, QByteArray(R"({"pix":"000201copia"})"));
    roteiro = [](const TRequisicaoRecebida&) { return TRespostaTeste{500, {}, {}}; };
    try {
        bb.SimularPagamentoPIX(QStringLiteral("000201copia"), code, texto);
        FAIL();
    } catch (const EVizePixHttpException& e) {
        // The URL in the error ends in the portal key, so its value is replaced by asterisks
        // there. The log, which has by now seen a successful and a failed payment, is searched for
        // it afterwards.
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Erro HTTP: 500, Metodo: POST, URL: ") + srv->Url() +
                      QStringLiteral("/testes-portal-desenvolvedor/v1/boletos-pix/pagar?gw-app-key=*****"));
    }
    EsperarLogSemSegredos();
}

} // namespace
