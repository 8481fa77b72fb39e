/*
 * Runs the TVizeGTIN component against a loopback server over mutual TLS and checks what it sends,
 * what it reads from the answer and which codes it refuses. The fixture gives each test a new
 * folder, server and component; SetUp must hand over the certificates and the service table before
 * a query is made. The expected values repeat the canned answers of RetornoGTIN and have to change
 * with them.
 */
#include "GtinTeste.h"
#include "XmlLint.h"
#include "fiscal/core/documentos/DFeException.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::teste;

namespace {

QString EsquemaGTIN(const char* nome) {
    return qelt::test::InstalledSchema(QStringLiteral("PL_010b_V1.30/") + QLatin1String(nome));
}

struct GtinFixture : ::testing::Test {
    void SetUp() override {
        TConfiguracoes& conf = gtin.Configuracoes();
        conf.Geral().SetSSLLib(libOpenSSL);
        conf.Certificados().SetSenha(kSenha);
        conf.Certificados().SetDadosPFX(Pki().cliente.Pkcs12(kSenha, false, &Pki().ca));
        conf.Certificados().SetArquivoCA(ArquivoCA());
        conf.Arquivos().SetPathSalvar(pasta.filePath("logs"));
        conf.Arquivos().SetIniServicos(autoridade.GravarTabela(pasta.path()));
        conf.WebServices().Ambiente = taProducao;
        gtin.OnGerarLog = [this](const QString& l, bool&) { log << l; };
    }
    // Folder and server are declared before the component, so they are destroyed after it.
    QTemporaryDir pasta;
    TAutoridadeGTIN autoridade;
    TVizeGTIN gtin;
    QStringList log;
};

} // namespace

TEST_F(GtinFixture, QueryOfARegisteredCodeOverMutualTls) {
    std::vector<TStatusGTIN> estados;
    // Records the status at each change; the query has to pass through "consulting" and end idle.
    gtin.OnStatusChange = [&](TVizeDFe&) { estados.push_back(gtin.Status()); };
    ASSERT_TRUE(gtin.Consultar("7891000315507"));
    const TRetConsGTIN& r = gtin.RetConsGTIN();
    EXPECT_EQ(r.cStat, 9490);
    EXPECT_EQ(r.xMotivo, "Consulta realizada com sucesso");
    EXPECT_EQ(r.tpGTIN, 13);
    EXPECT_EQ(r.xProd, "LEITE CONDENSADO MOCA 395G");
    EXPECT_EQ(r.NCM, "04029900");
    EXPECT_EQ(r.CEST, QStringList{"1702100"});
    EXPECT_EQ(r.dhResp, QDateTime::fromString("2026-01-02T10:20:30-03:00", Qt::ISODate));
    EXPECT_EQ(estados, (std::vector<TStatusGTIN>{stGTINConsultando, stGTINIdle}));

    const auto reqs = autoridade.srv.Requisicoes();
    // Must stop the test on failure, because reqs[0] is read next.
    ASSERT_EQ(reqs.size(), 1);
    EXPECT_EQ(reqs[0].linha, "POST /ws/ccgConsGTIN/ccgConsGTIN.asmx HTTP/1.1");
    EXPECT_TRUE(reqs[0].clienteSubject.contains("EMPRESA TESTE LTDA"));
    // the message inside the envelope is a valid consGTIN; the answer a valid retConsGTIN
    static const QRegularExpression msg(QStringLiteral("<consGTIN.*</consGTIN>"));
    // The dot does not match line breaks, so the message has to stand on one line of the envelope;
    // without a match the text is empty and the schema check fails.
    const QByteArray pedido = msg.match(QString::fromUtf8(reqs[0].corpo)).captured(0).toUtf8();
    EXPECT_TRUE(qelt::test::BemFormadoXmllint(pedido, EsquemaGTIN("consGTIN_v1.00.xsd")));
    EXPECT_TRUE(
        qelt::test::BemFormadoXmllint(RetornoGTIN("7891000315507"), EsquemaGTIN("retConsGTIN_v1.00.xsd")));
    EXPECT_TRUE(
        qelt::test::BemFormadoXmllint(RetornoGTIN("7890000000000"), EsquemaGTIN("retConsGTIN_v1.00.xsd")));
    EXPECT_TRUE(log.join("\n").contains("Status Código: 9490")) << log.join("\n").toStdString();
}

TEST_F(GtinFixture, UnknownCodeAnswersWithoutProductAndBadCodesSendNothing) {
    // An unregistered code is a regular answer: Consultar returns false and the result holds its
    // status, with no exception.
    EXPECT_FALSE(gtin.Consultar("7890000000000"));
    EXPECT_EQ(gtin.RetConsGTIN().cStat, 9494);
    EXPECT_TRUE(gtin.RetConsGTIN().xProd.isEmpty());
    // Empty, too short, not numeric and 15 digits long: these are refused before a request goes
    // out, which is why the server has still seen one request, the query above.
    for (const char* ruim : {"", "123", "ABCDEFGH", "789100031550712"}) {
        EXPECT_THROW(gtin.Consultar(QString::fromLatin1(ruim)), EVizeDFeException) << ruim;
    }
    EXPECT_EQ(autoridade.srv.Requisicoes().size(), 1);
    EXPECT_EQ(gtin.Status(), stGTINIdle);
}

TEST_F(GtinFixture, TheBuiltInTableNamesTheNationalService) {
    // A fresh component instead of the fixture's, whose table was replaced in SetUp.
    TVizeGTIN padrao;
    double v = 1.00;
    QString url;
    padrao.LerServicoDeParams("GTIN", "AN", taHomologacao, "ccgConsGTIN", v, url);
    EXPECT_EQ(url, "https://dfe-servico.svrs.rs.gov.br/ws/ccgConsGTIN/ccgConsGTIN.asmx");
}

TEST_F(GtinFixture, SaveFolderFollowsTheFileSettings) {
    gtin.PathGTIN = pasta.filePath("gtin");
    // Appends a GTIN subfolder to PathGTIN when set. Both sides go through cleanPath, so a
    // trailing separator makes no difference.
    gtin.Configuracoes().Arquivos().AdicionarLiteral = true;
    EXPECT_EQ(QDir::cleanPath(gtin.GetPathGTIN()), QDir::cleanPath(pasta.filePath("gtin/GTIN")));
    gtin.Configuracoes().Arquivos().AdicionarLiteral = false;
    EXPECT_EQ(QDir::cleanPath(gtin.GetPathGTIN()), QDir::cleanPath(pasta.filePath("gtin")));
}
