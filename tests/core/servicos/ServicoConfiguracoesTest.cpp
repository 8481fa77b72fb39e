/*
 * Checks the settings service against database rows, a fiscal component and an INI file. The
 * database tests edit a query's current row and let the service validate it or fill in its blanks.
 * The GTIN test writes and reads a temporary file, passing in a toy cipher so that the stored
 * passwords can be predicted. The remaining tests cover the SSL presets and whether a company has
 * its fiscal parameters.
 */
#include "core/ServicoConfiguracoes.h"
#include "ServicoFixture.h"
#include "fiscal/core/webservices/DFeComponente.h"
#include "platform/Exception.h"
#include "platform/ini/IniFile.h"

#include <QTemporaryDir>
#include <algorithm>

using namespace qelt;
using core::TServicoConfiguracoes;

namespace {

// A toy cipher for the file tests: the text reversed behind a mark; "D" refuses anything else.
QString Inverte(const QString& modo, const QString& texto) {
    // "C" turns "cert" into "#trec", and any other mode takes the mark off and reverses the text
    // back. The mark lets the reading side tell ciphered text from typed text.
    QString r = texto;
    if (modo == QLatin1String("C")) {
        std::reverse(r.begin(), r.end());
        return QStringLiteral("#") + r;
    }
    // The throw matters to the GTIN test: it is how the reader learns that a password was typed
    // into the file by hand.
    if (!texto.startsWith(u'#')) throw Exception(QStringLiteral("Texto não cifrado"));
    r = texto.mid(1);
    std::reverse(r.begin(), r.end());
    return r;
}

} // namespace

// Two kinds of failure are kept apart: a missing value comes back as a column and a message, while
// a filled CNPJ of the wrong length throws.
TEST_F(ServicoFixture, SoftHouseCnpjAndRequiredValues) {
    data::TQuery config(conn.get());
    config.SetSQL("SELECT * FROM CONFIG");
    config.Open();
    config.Edit();
    const std::pair<const char*, const char*> valores[] = {
        {"TITULO_SISTEMA", "Qelt"},   {"SUB_TITULO_SISTEMA", "ERP"},
        {"EMPRESA", "Instaladora"},   {"CNPJ", "11.222.333/0001-81"},
        {"EMAIL_SUPORTE", "s@i.com"}, {"FONE1", "91"},
        {"CONTATO", "Rita"}};
    for (const auto& [coluna, valor] : valores)
        config.FieldByName(coluna).SetAsString(valor);
    // An empty result means nothing is missing.
    EXPECT_FALSE(TServicoConfiguracoes::ConfereSoftHouse(config).has_value());
    // A lone space must count as blank, otherwise the CNPJ would go on to the length check and
    // give the other error.
    config.FieldByName("CNPJ").SetAsString(" ");
    const auto faltando = TServicoConfiguracoes::ConfereSoftHouse(config);
    ASSERT_TRUE(faltando.has_value());
    EXPECT_EQ(faltando->Coluna, "CNPJ");
    EXPECT_EQ(faltando->Mensagem, "Informe o CNPJ da SoftHouse!");
    // Without its last digit the number has 2 + 3 + 3 + 4 + 1 = 13 digits once the punctuation is
    // dropped, one short of a CNPJ.
    config.FieldByName("CNPJ").SetAsString("11.222.333/0001-8");
    try {
        TServicoConfiguracoes::ConfereSoftHouse(config);
        // Reached only if nothing was thrown. It records the failure without leaving the test, and
        // the catch below is then skipped.
        ADD_FAILURE() << "13 digits accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Tamanho do CPF/CNPJ Inválido!");
    }
}

TEST_F(ServicoFixture, CTeDefaultsAndTheSpedRegime) {
    data::TQuery config(conn.get());
    config.SetSQL("SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = 1");
    config.Open();
    config.Append();
    config.FieldByName("EMPRESA").SetAsInteger(1);
    // Set before the defaults are applied, to show that PreencheCTe fills blanks and leaves a
    // chosen folder alone.
    config.FieldByName("PATH_CCE_CTE").SetAsString("/srv/cce");
    TServicoConfiguracoes::PreencheCTe(config);
    EXPECT_EQ(config.FieldByName("PATH_CCE_CTE").AsString(), "/srv/cce");
    // relative, as the other folders: each program folder reads them beside itself
    EXPECT_EQ(config.FieldByName("PATH_INU_CTE").AsString(), "CTe/Inutilizacao");
    EXPECT_EQ(config.FieldByName("MDFE_PATH_MDFE").AsString(), "MDFe/MDFe");
    EXPECT_EQ(config.FieldByName("MDFE_SERIE").AsInteger(), 1);
    EXPECT_EQ(config.FieldByName("VERSAO_CTE").AsInteger(), 2);
    config.Post();
    // Read back from the table, since the checks above saw only the row being edited.
    EXPECT_EQ(Sql("SELECT VERSAO_CTE FROM VENDAS_PARAMETROS").toInt(), 2);
    // a row written without the column reads as layout 4.00 too
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (2)");
    EXPECT_EQ(Sql("SELECT VERSAO_CTE FROM VENDAS_PARAMETROS WHERE EMPRESA = 2").toInt(), 2);

    data::TQuery sped(conn.get());
    sped.SetSQL("SELECT * FROM SPED_CONFIG WHERE FK_EMPRESA = 1");
    sped.Open();
    sped.Append();
    // The regime alone is typed; AplicaRegime must derive the dependent indicators from it. The
    // row is never posted, so these checks concern the edit buffer only.
    sped.FieldByName("COD_REGIME_TRIBUTARIO").SetAsString("R");
    TServicoConfiguracoes::AplicaRegime(sped);
    EXPECT_EQ(sped.FieldByName("IND_APRO_CRED").AsString(), "1");
    EXPECT_EQ(sped.FieldByName("IND_REG_CUM").AsString(), "9");
}

// A preset number chooses the three libraries together. The answer reports the choice, and the
// component's own SSL object must show it too, which proves that the setting went through Geral to
// the component. Asking for libWinCrypt must throw rather than fall back to another library.
TEST_F(ServicoFixture, SslPresetsFromTheFiscalCore) {
    fiscal::TVizeDFe componente;
    const core::TBibliotecasSSL b =
        TServicoConfiguracoes::AplicaSSLLib(componente.Configuracoes().Geral(), 1);
    EXPECT_EQ(b.CryptLib, fiscal::cryOpenSSL);
    EXPECT_EQ(b.HttpLib, fiscal::httpOpenSSL);
    EXPECT_EQ(b.XmlSignLib, fiscal::xsLibXml2);
    EXPECT_EQ(componente.SSL().SSLHttpLib(), fiscal::httpOpenSSL);
    EXPECT_THROW(TServicoConfiguracoes::AplicaSSLLib(componente.Configuracoes().Geral(), fiscal::libWinCrypt),
                 std::exception);
}

TEST(ServicoConfiguracoesGTIN, FileDefaultsRoundTripAndTypedPasswords) {
    // The folder is deleted with this object, so it has to outlive the reads and writes below.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("Kolvemarte.ini");
    // The file does not exist yet, so the values come from the defaults, with the paths built on
    // the base folder "/opt/k".
    core::TConfigGTIN c = TServicoConfiguracoes::LeConfigGTIN(arquivo, "/opt/k", Inverte);
    EXPECT_EQ(c.UF, "SP");
    EXPECT_EQ(c.Ambiente, 0);
    EXPECT_EQ(c.TimeOut, 5000);
    EXPECT_EQ(c.PathSalvar, "/opt/k/Logs");
    EXPECT_EQ(c.PathSchemas, "/opt/k/Schemas/");
    EXPECT_TRUE(c.ExibirErroSchema && c.Salvar);
    EXPECT_FALSE(c.Visualizar || c.SalvarSOAP || c.SalvarArquivos || c.AddLiteral);

    c.Senha = "cert";
    c.ProxyPass = "proxy";
    c.SSLLib = 1;
    c.Visualizar = true;
    TServicoConfiguracoes::GravaConfigGTIN(arquivo, c, Inverte);
    // A plain INI reader bypasses the service, so these lines check the stored text: ciphered
    // passwords, and true written as "1".
    platform::TIniFile ini(arquivo);
    EXPECT_EQ(ini.ReadString("Certificado", "Senha", ""), "#trec");
    EXPECT_EQ(ini.ReadString("Proxy", "Pass", ""), "#yxorp");
    EXPECT_EQ(ini.ReadString("WebService", "Visualizar", ""), "1");
    EXPECT_EQ(ini.ReadString("Certificado", "SSLLib", ""), "1");
    // Reading through the service undoes the cipher, so the values match what was given to
    // GravaConfigGTIN.
    const core::TConfigGTIN lido = TServicoConfiguracoes::LeConfigGTIN(arquivo, "/opt/k", Inverte);
    EXPECT_EQ(lido.Senha, "cert");
    EXPECT_EQ(lido.ProxyPass, "proxy");
    EXPECT_TRUE(lido.Visualizar);

    // "digitada" has no mark, so Inverte throws on it; the reader must then return the text as it
    // stands instead of failing.
    ini.WriteString("Certificado", "Senha", "digitada");
    // Puts the change on disk before the service opens the file by name.
    ini.UpdateFile();
    EXPECT_EQ(TServicoConfiguracoes::LeConfigGTIN(arquivo, "/opt/k", Inverte).Senha, "digitada");
}

TEST_F(ServicoFixture, DFeModuleIsConfiguredPerCompany) {
    // Clears the table first, so that company 1 surely has no row and company 2 has the only one.
    Exec("DELETE FROM VENDAS_PARAMETROS");
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (2)");
    for (const auto& [empresa, configurado] : {std::pair{1, false}, std::pair{2, true}}) {
        sessao.Empresa = empresa;
        // The company is read from the session, and its number is printed on failure to tell the
        // two passes apart.
        EXPECT_EQ(TServicoConfiguracoes(sessao).ModuloDFeConfigurado(), configurado) << empresa;
    }
}
