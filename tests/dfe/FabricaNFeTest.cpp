// The service-tier configuration of an NF-e component: the session's company's settings row,
// with no data module in the way.
#include "DmNFeFixture.h"

#include "dfe/FabricaNFe.h"

#include <QDir>

using namespace qelt;
using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

TEST_F(DmNFeFixture, FabricaConfiguraPelaEmpresaDaSessao) {
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF) VALUES (2, 'FILIAL', 'CE')");
    Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, UF, AMBIENTE, IDTOKEN, TOKEN, VERSAONFE, MFE_INPUT) VALUES "
         "(2, 'CE', 0, '7', 'cifrado', 3, :M)",
         {{"M", Pasta("mfe-filial")}});
    TVizeNFe comp;
    TVizeIntegrador integrador;
    QStringList decifrados;
    const auto decifra = [&decifrados](const QString& s) {
        if (!s.isEmpty()) decifrados << s;
        return s == "cifrado" ? QStringLiteral("CSC-DA-FILIAL") : s;
    };
    core::TSessao sessao(conn.get());
    sessao.Empresa = 2;
    dfe::ConfiguraNFeDaEmpresa(sessao, comp, "NFCe", &integrador, decifra);
    const TConfiguracoesNFe& c = comp.Configuracoes();
    EXPECT_EQ(c.Geral().ModeloDF(), moNFCe);
    EXPECT_EQ(c.Geral().IdCSC(), "000007");
    EXPECT_EQ(c.Geral().CSC(), "CSC-DA-FILIAL");
    EXPECT_TRUE(decifrados.contains("cifrado"));
    EXPECT_EQ(c.WebServices().Ambiente, taProducao);
    // the documents carry the issuing state's offset, never the machine's
    EXPECT_EQ(c.WebServices().TimeZoneConf.ModoDeteccao(), tzPCN);
    EXPECT_EQ(comp.Integrador(), &integrador); // CE issues through the integrator
    EXPECT_EQ(QDir(integrador.PastaInput()).absolutePath(), QDir(Pasta("mfe-filial")).absolutePath());

    sessao.Empresa = 1;
    dfe::ConfiguraNFeDaEmpresa(sessao, comp, "NFe", &integrador, decifra);
    EXPECT_EQ(c.Geral().ModeloDF(), moNFe);
    EXPECT_EQ(c.WebServices().Ambiente, taHomologacao);
    EXPECT_EQ(comp.Integrador(), nullptr);

    // a column reads as stored now, whatever an open dataset holds; a name is never SQL text
    Parametro("PATHPDF", Pasta("pdf-novo"));
    EXPECT_EQ(dfe::CampoParametrosNFe(sessao, "PATHPDF"), Pasta("pdf-novo"));
    EXPECT_EQ(Erro([&] { dfe::CampoParametrosNFe(sessao, "1 FROM RDB$DATABASE --"); }),
              "Coluna inválida: 1 FROM RDB$DATABASE --");

    sessao.Empresa = 3;
    EXPECT_EQ(Erro([&] { dfe::ConfiguraNFeDaEmpresa(sessao, comp, "NFe", &integrador, decifra); }),
              "Configure os parâmetros para emissão do NFe/NFCe!");
    EXPECT_EQ(dfe::CampoParametrosNFe(sessao, "PATHPDF"), "");
}

} // namespace
