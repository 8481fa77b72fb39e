#include "fiscal/core/webservices/Configuracoes.h"
#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::fiscal;

namespace {

class TComponenteConfiguracoes : public IDFeComponente {
public:
    TDFeSSL& SSL() override { return ssl; }
    QString GetNomeModeloDFe() override { return QStringLiteral("NFCe"); }
    TDFeSSL ssl;
};

class Configuracoes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        anterior_ = qelt::os::ProgramFolder();
        qelt::os::SetProgramFolder(dir_.path());
    }
    void TearDown() override { qelt::os::SetProgramFolder(anterior_); }
    QString Pasta(const QString& rel) const { return dir_.filePath(rel); }

    QTemporaryDir dir_;
    QString anterior_;
    TComponenteConfiguracoes comp_;
};

TEST_F(Configuracoes, PresetsAndBackEndsReachTheFacade) {
    TConfiguracoes conf(&comp_);
    TGeralConf& g = conf.Geral();
    EXPECT_EQ(g.SSLLib(), libNone);
    g.SetSSLCryptLib(cryOpenSSL);
    EXPECT_EQ(g.SSLLib(), libCustom);
    g.SetSSLHttpLib(httpOpenSSL);
    g.SetSSLXmlSignLib(xsLibXml2);
    EXPECT_EQ(g.SSLLib(), libOpenSSL);
    EXPECT_EQ(comp_.ssl.SSLCryptLib(), cryOpenSSL);
    EXPECT_EQ(comp_.ssl.SSLHttpLib(), httpOpenSSL);
    EXPECT_EQ(comp_.ssl.SSLXmlSignLib(), xsLibXml2);

    // The Windows presets are refused at their first back-end; nothing changes.
    EXPECT_THROW(g.SetSSLLib(libWinCrypt), EVizeDFeException);
    EXPECT_THROW(g.SetSSLLib(libCapicom), EVizeDFeException);
    EXPECT_EQ(g.SSLLib(), libOpenSSL);
    EXPECT_EQ(comp_.ssl.SSLCryptLib(), cryOpenSSL);

    g.SetSSLLib(libNone);
    EXPECT_EQ(comp_.ssl.SSLXmlSignLib(), xsNone);
    g.SetSSLLib(libOpenSSL);
    EXPECT_EQ(comp_.ssl.SSLHttpLib(), httpOpenSSL);
    EXPECT_EQ(g.FormaEmissaoCodigo(), 1);
    g.FormaEmissao = teOffLine;
    EXPECT_EQ(g.FormaEmissaoCodigo(), 9);
}

TEST_F(Configuracoes, GeneralAndWebServiceRules) {
    TConfiguracoes conf(&comp_);
    TGeralConf& g = conf.Geral();
    g.SetFormatoAlerta(QStringLiteral("abc"));
    EXPECT_EQ(g.FormatoAlerta(), kFormatoAlertaPadrao);
    g.SetFormatoAlerta(QStringLiteral("%MSG%"));
    EXPECT_EQ(g.FormatoAlerta(), QStringLiteral("%MSG%"));
    g.SetFormatoAlerta(QString());
    EXPECT_EQ(g.FormatoAlerta(), kFormatoAlertaPadrao);

    TWebServicesConf& ws = conf.WebServices();
    EXPECT_EQ(ws.UF(), QStringLiteral("SP"));
    EXPECT_EQ(ws.UFCodigo(), 35);
    ws.SetUF(QStringLiteral("sp"));
    ws.SetUF(QStringLiteral("XX"));
    EXPECT_EQ(ws.UF(), QStringLiteral("SP"));
    ws.SetUF(QStringLiteral("TO"));
    EXPECT_EQ(ws.UFCodigo(), 17);
    EXPECT_EQ(ws.AmbienteCodigo(), 2);
    // 0 queries the answer once, with no repeat; a negative count is refused and changes nothing
    ws.SetTentativas(0);
    EXPECT_EQ(ws.Tentativas(), 0);
    try {
        ws.SetTentativas(-3);
        ADD_FAILURE() << "a negative count was taken";
    } catch (const EVizeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Número de tentativas inválido: -3 (informe 0 ou mais)"));
    }
    EXPECT_EQ(ws.Tentativas(), 0);
    ws.SetIntervaloTentativas(500);
    EXPECT_EQ(ws.IntervaloTentativas(), 1000u);
    ws.SetIntervaloTentativas(2500);
    EXPECT_EQ(ws.IntervaloTentativas(), 2500u);

    ws.SetProxyHost(QStringLiteral("proxy.local"));
    ws.SetProxyPort(QStringLiteral("3128"));
    ws.SetTimeOut(9000);
    ws.SetTimeOutPorThread(true);
    ws.SetSSLType(LT_TLSv1_3);
    EXPECT_EQ(comp_.ssl.ProxyHost, QStringLiteral("proxy.local"));
    EXPECT_EQ(comp_.ssl.ProxyPort, QStringLiteral("3128"));
    EXPECT_EQ(comp_.ssl.TimeOut, 9000);
    EXPECT_TRUE(comp_.ssl.TimeOutPorThread);
    EXPECT_EQ(comp_.ssl.SSLType, LT_TLSv1_3);
}

TEST_F(Configuracoes, CertificateSettings) {
    TConfiguracoes conf(&comp_);
    TCertificadosConf& c = conf.Certificados();
    c.SetNumeroSerie(QStringLiteral("  1a 2b 3c "));
    EXPECT_EQ(c.NumeroSerie(), QStringLiteral("1A2B3C"));
    EXPECT_EQ(comp_.ssl.NumeroSerie(), QStringLiteral("1A2B3C"));
    c.SetSenha("segredo");
    EXPECT_EQ(c.Senha(), QByteArray("segredo"));
    EXPECT_EQ(comp_.ssl.Senha(), QByteArray("segredo"));
    c.SetSenha("segredo");
    EXPECT_EQ(c.Senha(), QByteArray("segredo"));
    c.SetSenha("outra");
    EXPECT_EQ(c.Senha(), QByteArray("outra"));
    c.SetArquivoPFX(QStringLiteral("/x/cert.pfx"));
    EXPECT_EQ(comp_.ssl.ArquivoPFX(), QStringLiteral("/x/cert.pfx"));
    EXPECT_TRUE(comp_.ssl.NumeroSerie().isEmpty());
    c.SetPastaCertificados(QStringLiteral("/certificados"));
    c.SetArquivoCA(QStringLiteral("/ca.pem"));
    EXPECT_EQ(comp_.ssl.PastaCertificados, QStringLiteral("/certificados"));
    EXPECT_EQ(comp_.ssl.ArquivoCA, QStringLiteral("/ca.pem"));

    // Without an owner the settings stand alone.
    TConfiguracoes solta;
    solta.Certificados().SetSenha("x");
    solta.Geral().SetSSLLib(libWinCrypt); // nothing to refuse it
    EXPECT_EQ(solta.Geral().SSLLib(), libWinCrypt);
    EXPECT_TRUE(solta.Arquivos().PathSalvar().isEmpty());
}

TEST_F(Configuracoes, FoldersOfDocuments) {
    TConfiguracoes conf(&comp_);
    TArquivosConf& a = conf.Arquivos();
    EXPECT_EQ(a.PathSalvar(), Pasta(QStringLiteral("Docs/")));
    EXPECT_EQ(a.PathSchemas(), Pasta(QStringLiteral("Schemas/")));
    EXPECT_EQ(a.IniServicos(), Pasta(QStringLiteral("VIZeServicos.ini")));

    const QDateTime novembro(QDate(2023, 11, 17), QTime(10, 0));
    a.SepararPorCNPJ = true;
    a.SetSepararPorMes(true);
    a.AdicionarLiteral = true;
    const QString r =
        a.GetPath({}, QStringLiteral("NFe"), QStringLiteral("11.222.333/0001-81"), {}, novembro);
    EXPECT_EQ(r, Pasta(QStringLiteral("Docs/11222333000181/202311/NFe")));
    EXPECT_TRUE(QDir(r).exists());
    // The order list was filled once: the IE flag switched on later adds nothing.
    a.SepararPorIE = true;
    EXPECT_EQ(a.GetPath({}, QStringLiteral("NFe"), QStringLiteral("11222333000181"), QStringLiteral("123"),
                        novembro),
              r);

    struct Caso {
        bool ano, mes, dia;
        const char* esperado;
    } casos[] = {{true, true, false, "b/2023/11"},
                 {false, true, false, "b/202311"},
                 {false, false, true, "b/202311/17"}};
    for (const Caso& c : casos) {
        TConfiguracoes outra(&comp_);
        TArquivosConf& o = outra.Arquivos();
        o.SepararPorAno = c.ano;
        o.SetSepararPorMes(c.mes);
        o.SetSepararPorDia(c.dia);
        EXPECT_EQ(o.GetPath(Pasta(QStringLiteral("b")), {}, {}, {}, novembro),
                  Pasta(QString::fromLatin1(c.esperado)));
    }

    TConfiguracoes literal(&comp_);
    literal.Arquivos().AdicionarLiteral = true;
    EXPECT_EQ(literal.Arquivos().GetPath(Pasta(QStringLiteral("x/NFe")), QStringLiteral("NFe")),
              Pasta(QStringLiteral("x/NFe")));
    // No CNPJ and no certificate: no CNPJ level; the model level takes the component's name.
    TConfiguracoes modelo(&comp_);
    modelo.Arquivos().SepararPorCNPJ = true;
    modelo.Arquivos().SepararPorModelo = true;
    EXPECT_EQ(modelo.Arquivos().GetPath(Pasta(QStringLiteral("m")), {}), Pasta(QStringLiteral("m/NFCe")));

    // A flag switched on after a first call with every flag off takes effect.
    TConfiguracoes tardia(&comp_);
    EXPECT_EQ(tardia.Arquivos().GetPath(Pasta(QStringLiteral("t")), QStringLiteral("Inu")),
              Pasta(QStringLiteral("t")));
    tardia.Arquivos().AdicionarLiteral = true;
    EXPECT_EQ(tardia.Arquivos().GetPath(Pasta(QStringLiteral("t")), QStringLiteral("Inu")),
              Pasta(QStringLiteral("t/Inu")));
    EXPECT_EQ(tardia.Arquivos().GetPathDownload(), Pasta(QStringLiteral("Docs/Down")));
}

TEST_F(Configuracoes, AssignCopiesThroughTheSetters) {
    TConfiguracoes origem;
    origem.Geral().SetSSLLib(libOpenSSL);
    origem.WebServices().SetUF(QStringLiteral("RS"));
    origem.WebServices().SetTimeOut(7000);
    origem.Certificados().SetSenha("copiada");
    origem.Arquivos().SetSepararPorDia(true);
    origem.RespTec().CSRT = QStringLiteral("csrt");
    TConfiguracoes destino(&comp_);
    destino.Assign(origem);
    EXPECT_EQ(destino.Geral().SSLLib(), libOpenSSL);
    EXPECT_EQ(comp_.ssl.SSLCryptLib(), cryOpenSSL);
    EXPECT_EQ(destino.WebServices().UFCodigo(), 43);
    EXPECT_EQ(comp_.ssl.TimeOut, 7000);
    EXPECT_EQ(comp_.ssl.Senha(), QByteArray("copiada"));
    EXPECT_TRUE(destino.Arquivos().SepararPorMes());
    EXPECT_EQ(destino.RespTec().CSRT, QStringLiteral("csrt"));
}

TEST_F(Configuracoes, IniStoreRoundTrip) {
    const QString arquivo = Pasta(QStringLiteral("conf.ini"));
    {
        TConfiguracoes conf(&comp_, QStringLiteral("NFe"));
        conf.ChaveCryptINI = "chave";
        conf.Geral().SetSSLLib(libOpenSSL);
        conf.Geral().IdentarXML = true;
        conf.WebServices().SetUF(QStringLiteral("MG"));
        conf.WebServices().SetProxyHost(QStringLiteral("proxy"));
        conf.WebServices().SetProxyPass(QStringLiteral("senhaproxy"));
        conf.WebServices().SetTentativas(9);
        conf.WebServices().Ambiente = taProducao;
        conf.Certificados().SetDadosPFX("\x01\x02pfx");
        conf.Certificados().SetSenha("senhacert");
        conf.Certificados().SetArquivoCA(QStringLiteral("/etc/ca-extra.pem"));
        conf.Arquivos().SetSepararPorDia(true);
        conf.RespTec().IdCSRT = 3;
        conf.RespTec().CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
        qelt::platform::TIniFile ini(arquivo);
        conf.GravarIni(ini);
        ini.UpdateFile();
        EXPECT_NE(ini.ReadString(QStringLiteral("DFe"), QStringLiteral("Senha"), {}),
                  QStringLiteral("senhacert"));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("DFe"), QStringLiteral("SSLHttpLib"), -1), 3);
    }
    TComponenteConfiguracoes outro;
    TConfiguracoes lida(&outro, QStringLiteral("NFe"));
    lida.ChaveCryptINI = "chave";
    qelt::platform::TIniFile ini(arquivo);
    lida.LerIni(ini);
    EXPECT_EQ(lida.Geral().SSLLib(), libOpenSSL);
    EXPECT_EQ(outro.ssl.SSLCryptLib(), cryOpenSSL);
    EXPECT_TRUE(lida.Geral().IdentarXML);
    EXPECT_EQ(lida.WebServices().UF(), QStringLiteral("MG"));
    EXPECT_EQ(lida.WebServices().ProxyPass(), QStringLiteral("senhaproxy"));
    EXPECT_EQ(outro.ssl.ProxyPass, QStringLiteral("senhaproxy"));
    EXPECT_EQ(lida.WebServices().Tentativas(), 9);
    EXPECT_EQ(lida.WebServices().Ambiente, taProducao);
    EXPECT_EQ(lida.Certificados().DadosPFX(), QByteArray("\x01\x02pfx"));
    EXPECT_EQ(lida.Certificados().Senha(), QByteArray("senhacert"));
    EXPECT_EQ(outro.ssl.ArquivoCA, QStringLiteral("/etc/ca-extra.pem"));
    EXPECT_TRUE(lida.Arquivos().SepararPorMes());
    EXPECT_EQ(lida.RespTec().IdCSRT, 3);
    EXPECT_EQ(lida.RespTec().CSRT, QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"));
}

TEST_F(Configuracoes, IniStoreWithoutSectionOrKey) {
    const QString arquivo = Pasta(QStringLiteral("sem.ini"));
    {
        TConfiguracoes conf(&comp_);
        conf.WebServices().SetProxyHost(QStringLiteral("hostproxy"));
        conf.WebServices().SetProxyPass(QStringLiteral("pp"));
        conf.Certificados().SetSenha("nao gravar");
        conf.RespTec().CSRT = QStringLiteral("nao gravar");
        qelt::platform::TIniFile ini(arquivo);
        conf.GravarIni(ini);
        ini.UpdateFile();
        EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("DFe"), QStringLiteral("Proxy")}));
        EXPECT_FALSE(ini.ValueExists(QStringLiteral("DFe"), QStringLiteral("Senha")));
        // The proxy password is enciphered with the proxy host as key.
        EXPECT_EQ(ini.ReadString(QStringLiteral("Proxy"), QStringLiteral("Senha"), {}).toLatin1(),
                  CifrarTextoIni("pp", "hostproxy"));
    }
    TComponenteConfiguracoes outro;
    TConfiguracoes lida(&outro, QStringLiteral("NFe"));
    lida.Geral().SetFormatoAlerta(QStringLiteral("%MSG%"));
    qelt::platform::TIniFile ini(arquivo);
    lida.LerIni(ini);
    EXPECT_EQ(lida.WebServices().ProxyPass(), QStringLiteral("pp"));
    EXPECT_EQ(lida.Geral().FormatoAlerta(), QStringLiteral("%MSG%")); // a missing key changes nothing
    EXPECT_EQ(lida.WebServices().Tentativas(), 5);

    EXPECT_THROW(lida.LerParams(Pasta(QStringLiteral("falta.ini"))), EVizeDFeException);
    QFile f(Pasta(QStringLiteral("servicos.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[NFe_SP_H]\r\nStatusServico_4.00=https://exemplo/ws\r\n");
    f.close();
    lida.LerParams(f.fileName());
    EXPECT_EQ(
        lida.WebServices().Params,
        (QStringList{QStringLiteral("[NFe_SP_H]"), QStringLiteral("StatusServico_4.00=https://exemplo/ws")}));
    // The table file of IniServicos replaces the built-in one.
    lida.Arquivos().SetIniServicos(f.fileName());
    lida.WebServices().Params.clear();
    lida.WebServices().LerParams();
    EXPECT_EQ(lida.WebServices().Params.size(), 2);
    lida.Arquivos().SetIniServicos(Pasta(QStringLiteral("nenhum.ini")));
    EXPECT_THROW(lida.WebServices().LerParams(), EVizeDFeException);
}

} // namespace
