// "Buscar Online" against both product services played by one loopback server.
#include "registers/produtos/BuscaGTIN.h"
#include "platform/Exception.h"
#include "platform/net/TlsTestServer.h"
#include "registers/produtos/JsonDTO.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt;
using registers::TBuscaGTIN;
using registers::TConfigBuscaGTIN;

namespace {

// The same bytes answer both picture paths, so a test can compare the stored file with them byte
// for byte. The length is given for the first part because it is raw bytes, not text.
const QByteArray kFoto = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray("foto do produto");

// The product database: token T1 is spent, T2 answers; the open service knows the rice.
class BuscaGTIN : public ::testing::Test {
protected:
    // One server plays both services, told apart by the first path segment: /base for the product
    // database, /dl for the open service. Tests assert the exact order and number of requests, so
    // a new branch here must not change what an existing code answers.
    void SetUp() override {
        servidor.DefinirResponder([](const test::TRequisicaoRecebida& r, int& status, QByteArray& corpo,
                                     int&) {
            // The request line reads method, path, protocol, so field 1 is the path. value(1)
            // yields an empty array when the field is absent, and such a request ends in the 404
            // branch.
            const QByteArray caminho = r.linha.split(' ').value(1);
            status = 200;
            if (caminho.startsWith("/base/gtins/")) {
                // The token is looked at before the code, so T1 gets 429 even for a code the
                // database knows. That is what makes a lookup repeat the same path with T2.
                if (r.Cabecalho("X-Cosmos-Token") == "T1") {
                    status = 429;
                    corpo = "{\"message\":\"limite\"}";
                } else if (caminho == "/base/gtins/7891000100103.json") {
                    // The member x has no counterpart in the result and must not disturb the
                    // reading. The text goes out as UTF-8, so the accents reach the client intact
                    // and their removal is the client's doing.
                    corpo =
                        QStringLiteral(R"({"description":"PÃO DE AÇÚCAR","ncm":{"code":"19059090"},"x":1})")
                            .toUtf8();
                } else if (caminho == "/base/gtins/7890000000019.json") {
                    // The answer has status 200 and a valid ncm, but a null description. The
                    // lookup has to treat it as not found and go on to the open service.
                    corpo = R"({"description":null,"ncm":{"code":"07133319"}})";
                } else {
                    status = 404;
                    corpo = "{}";
                }
            } else if (caminho.startsWith("/base/products/")) {
                corpo = kFoto;
            } else if (caminho == "/dl/api/desc/7890000000002") {
                // Nome and NCM are written in another case than in the next answer, and marca and
                // peso are extra members. Both answers must still fill the same fields.
                corpo =
                    R"({"Nome":"ARROZ TIPO 1","NCM":"10063021","cest_codigo":"1700100","marca":"X","peso":5})";
            } else if (caminho == "/dl/api/desc/7890000000019") {
                // The null cest_codigo must come out as an empty CEST, not as the word null.
                corpo = R"({"nome":"FEIJAO PRETO","ncm":"07133319","cest_codigo":null})";
            } else if (caminho == "/dl/api/fotoexiste/7890000000002") {
                corpo = "Sim";
            } else if (caminho.startsWith("/dl/api/fotoexiste/")) {
                corpo = QStringLiteral("Não").toUtf8();
            } else if (caminho == "/dl/api/gtin/7890000000002") {
                corpo = kFoto;
            } else {
                status = 404;
                corpo = "nada";
            }
        });
        // Both services share one port, so the prefixes in these addresses must match the ones the
        // responder tests.
        config.UrlProdutos = servidor.Url("/base");
        config.UrlImagens = servidor.Url("/base");
        config.UrlDataLoad = servidor.Url("/dl");
        config.Tokens = {"T1", "T2"};
        config.TimeOut = 60000;
        // Pictures are stored below this folder, in img or dataload depending on the service.
        // QTemporaryDir removes it with the fixture, so no picture survives into the next test.
        config.PastaPrograma = pasta.path();
        config.NomePrograma = "Kolvemarte";
    }
    // A log line is a time, a separator and a message. Taking everything from field 1 on drops the
    // time, which changes from run to run, and keeps a message whole even if it contains the
    // separator.
    QStringList Mensagens(const TBuscaGTIN& b) {
        QStringList m;
        for (const QString& l : b.Log())
            m << l.section(" | ", 1);
        return m;
    }
    // Paths in the order the server received them, which lets a test check both the sequence and
    // the number of requests.
    QStringList Caminhos() {
        QStringList c;
        for (const auto& r : servidor.Requisicoes())
            c << QString::fromUtf8(r.linha.split(' ').value(1));
        return c;
    }

    test::TServidorTesteHttp servidor{nullptr};
    QTemporaryDir pasta;
    TConfigBuscaGTIN config;
};

TEST_F(BuscaGTIN, AnEmptyBarCodeAsksNothing) {
    TBuscaGTIN b(config);
    // Three blanks count as an empty code: the lookup returns before the first request and before
    // the first log line.
    EXPECT_FALSE(b.Busca("   ").Encontrado);
    EXPECT_TRUE(servidor.Requisicoes().isEmpty());
    EXPECT_TRUE(b.Log().isEmpty());
}

TEST_F(BuscaGTIN, ASpentTokenPassesToTheNextAndTheDescriptionLosesItsAccents) {
    TBuscaGTIN b(config);
    const auto r = b.Busca("7891000100103");
    ASSERT_TRUE(r.Encontrado);
    EXPECT_FALSE(r.SegundoServico);
    EXPECT_EQ(r.Descricao, "PAO DE ACUCAR");
    EXPECT_EQ(r.NCM, "19059090");
    // The path appears twice because T1 is answered with 429 and T2 repeats the request; the
    // picture follows once the description is known.
    EXPECT_EQ(Caminhos(), QStringList({"/base/gtins/7891000100103.json", "/base/gtins/7891000100103.json",
                                       "/base/products/7891000100103"}));
    const auto reqs = servidor.Requisicoes();
    EXPECT_EQ(reqs[0].Cabecalho("X-Cosmos-Token"), "T1");
    EXPECT_EQ(reqs[1].Cabecalho("X-Cosmos-Token"), "T2");
    EXPECT_EQ(reqs[1].Cabecalho("User-Agent"), "Cosmos-API-Request");
    EXPECT_EQ(reqs[1].Cabecalho("Accept"), "application/json");
    EXPECT_EQ(r.Foto, pasta.path() + "/img/7891000100103.jpg");
    QFile f(r.Foto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kFoto);
    // A hit in the first service leaves a single line. It keeps the accents that Descricao has
    // lost, so the text is logged as it was received.
    ASSERT_EQ(b.Log().size(), 1);
    EXPECT_EQ(Mensagens(b), QStringList{QStringLiteral("Produto encontrado: PÃO DE AÇÚCAR")});
    // The pattern fixes the time format: day, month and four-digit year with dots, then the clock
    // time with a colon, not a dot, before the last three digits.
    EXPECT_TRUE(QRegularExpression(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d:\d{3} \| )")
                    .match(b.Log().first())
                    .hasMatch());
    for (const QString& l : b.Log())
        EXPECT_FALSE(l.contains("T2")) << "tokens are never logged";

    // the next lookup starts again with the first token
    b.Busca("7891000100103");
    // The first lookup made requests 0 to 2, so index 3 is the first request of the second one. It
    // carries T1 again: a spent token is not remembered between lookups.
    EXPECT_EQ(servidor.Requisicoes()[3].Cabecalho("X-Cosmos-Token"), "T1");
}

TEST_F(BuscaGTIN, AnUnknownCodeGoesToTheOpenServiceWithItsPhoto) {
    TBuscaGTIN b(config);
    QString carregada;
    // The lookup hands the stored file to this callback and keeps the picture only if it returns
    // true.
    b.CarregaFoto = [&](const QString& arquivo, QString&) {
        carregada = arquivo;
        return true;
    };
    const auto r = b.Busca("7890000000002");
    ASSERT_TRUE(r.Encontrado);
    EXPECT_TRUE(r.SegundoServico);
    EXPECT_EQ(r.Descricao, "ARROZ TIPO 1");
    EXPECT_EQ(r.NCM, "10063021");
    EXPECT_EQ(r.CEST, "1700100");
    EXPECT_EQ(r.Foto, pasta.path() + "/dataload/7890000000002.jpg");
    EXPECT_EQ(carregada, r.Foto);
    // Both tokens are used up first, T1 with 429 and T2 with 404. The open service then takes
    // three requests: the description, whether a picture exists, and the picture itself.
    EXPECT_EQ(Caminhos(), QStringList({"/base/gtins/7890000000002.json", "/base/gtins/7890000000002.json",
                                       "/dl/api/desc/7890000000002", "/dl/api/fotoexiste/7890000000002",
                                       "/dl/api/gtin/7890000000002"}));
    // Request 4 is the picture download. The open service sees the configured program name as
    // User-Agent, while the product database gets a fixed one.
    EXPECT_EQ(servidor.Requisicoes()[4].Cabecalho("User-Agent"), "Kolvemarte");
    // The line about trying another server stands last although the first service was asked first,
    // so the order of the log is not the order of the requests.
    EXPECT_EQ(
        Mensagens(b),
        QStringList({"Campos limpos", QStringLiteral("Preparando conexão"), "Dados encontrados com sucesso",
                     "Verificando foto do produto", "Fazendo download da imagem",
                     "Imagem baixada com sucesso", "Consulta finalizada",
                     QStringLiteral("Produto não encontrado. Tentaremos encontrar em outro servidor.")}));

    // a picture that cannot be loaded leaves the product without one
    b.CarregaFoto = [](const QString&, QString& erro) {
        // The reason given here ends up in the log line checked below. The product still counts as
        // found, with an empty Foto.
        erro = "formato";
        return false;
    };
    const auto r2 = b.Busca("7890000000002");
    EXPECT_TRUE(r2.Encontrado);
    EXPECT_TRUE(r2.Foto.isEmpty());
    EXPECT_TRUE(Mensagens(b).contains("Erro ao carregar a imagem: formato"));
}

TEST_F(BuscaGTIN, AnAnswerWithoutDescriptionEndsTheTokensAndAPhotoOtherThanSimIsNone) {
    TBuscaGTIN b(config);
    const auto r = b.Busca("7890000000019");
    EXPECT_TRUE(r.Encontrado);
    // The description comes from the open service, although the first one had answered with an
    // ncm: without a description its answer is dropped.
    EXPECT_EQ(r.Descricao, "FEIJAO PRETO");
    EXPECT_TRUE(r.CEST.isEmpty());
    EXPECT_TRUE(r.Foto.isEmpty());
    EXPECT_EQ(Caminhos().first(), "/base/gtins/7890000000019.json");
    EXPECT_EQ(Caminhos().count("/base/gtins/7890000000019.json"), 2) << "T1 spent, T2 without description";
    EXPECT_TRUE(Mensagens(b).contains(QStringLiteral("GTIN não possui foto no serviço")));
    // The service answered that there is no picture, so no file may be created, not even an empty
    // one.
    EXPECT_FALSE(QFile::exists(pasta.path() + "/dataload/7890000000019.jpg"));
}

TEST_F(BuscaGTIN, NothingFoundAnywhereIsOnlyLogged) {
    TBuscaGTIN b(config);
    const auto r = b.Busca("7899999999999");
    EXPECT_FALSE(r.Encontrado);
    // The 404 of the open service becomes a log line instead of an exception reaching the caller.
    // The picture steps are missing because there is no product to ask about.
    EXPECT_EQ(
        Mensagens(b),
        QStringList({"Campos limpos", QStringLiteral("Preparando conexão"), "EHTTPProtocolo: HTTP/1.1 404",
                     "Consulta finalizada",
                     QStringLiteral("Produto não encontrado. Tentaremos encontrar em outro servidor.")}));

    // every token spent: the open service is asked
    config.Tokens = {"T1", "T1"};
    // Both entries are T1, so each attempt ends in 429 and no token is left. The lookup object is
    // built after the list was changed.
    TBuscaGTIN gastos(config);
    EXPECT_TRUE(gastos.Busca("7890000000002").SegundoServico);
}

TEST_F(BuscaGTIN, NoNetworkIsALogLine) {
    int porta = 0;
    {
        // Opening a server and destroying it at the end of the block yields a real port number on
        // which the test no longer listens.
        test::TServidorTesteHttp fechado{nullptr};
        porta = fechado.Porta();
    }
    const QString morto = QStringLiteral("http://127.0.0.1:%1").arg(porta);
    config.UrlProdutos = config.UrlImagens = config.UrlDataLoad = morto;
    TBuscaGTIN b(config);
    const auto r = b.Busca("7890000000002");
    EXPECT_FALSE(r.Encontrado);
    const QStringList m = Mensagens(b);
    ASSERT_EQ(m.size(), 5);
    EXPECT_FALSE(m[2].isEmpty());
    EXPECT_EQ(m[3], "Consulta finalizada");
}

TEST_F(BuscaGTIN, ATypedPathNeverLeavesTheFoldersOrTheRequestPath) {
    TBuscaGTIN b(config);
    b.Busca("../../etc/7890000000002");
    for (const QString& c : Caminhos())
        EXPECT_FALSE(c.contains("/../")) << c.toStdString();
    // Appended to the img or dataload folder, the typed path would climb out of that folder and
    // then out of the program folder, ending in an etc folder beside it. That folder must not
    // appear.
    EXPECT_FALSE(QFile::exists(pasta.path() + "/../etc"));
}

TEST(DataLoadProduct, JsonMembersByNameWithoutCaseNullAndRefusals) {
    registers::TDataLoadProduct p;
    // The names differ in case from the usual ones and still match. The number 12 is kept as the
    // text "12".
    p.SetAsJson(R"({"NOME":"CAFE","Ncm":"09012100","CEST_CODIGO":"1709600","quantidadeEmbalagem":12})");
    EXPECT_EQ(p.FNome, "CAFE");
    EXPECT_EQ(p.FNcm, "09012100");
    EXPECT_EQ(p.FCest_Codigo, "1709600");
    EXPECT_EQ(p.FQuantidadeEmbalagem, "12");
    // A JSON null and, below, an empty array are accepted without an error and leave the values
    // read earlier in place.
    p.SetAsJson("null");
    EXPECT_EQ(p.FNome, "CAFE");
    p.SetAsJson("[]");
    EXPECT_TRUE(p.AsJson().contains("\"nome\":\"CAFE\""));
    // A bare text, a bare number and broken JSON share one message, so a caller cannot tell bad
    // syntax from a wrong kind of value.
    for (const char* ruim : {"\"texto\"", "42", "{quebrado"}) {
        try {
            p.SetAsJson(ruim);
            ADD_FAILURE() << ruim;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "The input value is not a valid Object");
        }
    }
}

} // namespace
