// The closing sections' keys come from the groups' tables; where the INI format orders them
// otherwise than the layout, the format's order holds, since files in use follow it.
#include "fiscal/nfe/ini/SecoesIni.h"

#include <gtest/gtest.h>

namespace {

using namespace qelt::fiscal::nfe;

QStringList Chaves(const TCamposIni& campos) {
    QStringList r;
    for (const TCampoIni& c : campos)
        r << (c.chaveEscrita.isEmpty() ? c.chave : c.chaveEscrita);
    return r;
}

QStringList Lista(const char* texto) {
    return QString::fromLatin1(texto).split(u' ');
}

TEST(SecoesTotalIni, OrdemDoFormatoOndeDifereDaDoLeiaute) {
    TNFe n;
    TpagCollectionItem pag;
    const std::pair<QStringList, const char*> casos[] = {
        {Chaves(CamposICMSTotIni(n.Total.ICMSTot)),
         "vBC vICMS vICMSDeson vFCP vBCST vST vFCPST vFCPSTRet qBCMono vICMSMono qBCMonoReten vICMSMonoReten "
         "qBCMonoRet vICMSMonoRet vProd vFrete vSeg vDesc vII vIPI vIPIDevol vPIS vCOFINS vOutro vNF "
         "vTotTrib "
         "vFCPUFDest vICMSUFDest vICMSUFRemet"},
        {Chaves(CamposTranspIni(n.Transp)), "modFrete CNPJCPF xNome IE xEnder xMun UF vServ vBCRet pICMSRet "
                                            "vICMSRet CFOP cMunFG Placa UFPlaca RNTC vagao balsa"},
        {Chaves(CamposPagIni(pag)),
         "tPag xPag vPag dPag CNPJPag UFPag indPag tpIntegra CNPJ tBand cAut CNPJReceb idTermPag"},
        {Chaves(CamposGuiaTransitoIni(n.agropecuario.guiaTransito)), "UFGuia tpGuia serieGuia nGuia"},
        {Chaves(CamposVolIni(*n.Transp.Vol.New())), "qVol esp Marca nVol pesoL pesoB"},
        {Chaves(CamposExportaIni(n.exporta)), "UFembarq xLocEmbarq UFSaidaPais xLocExporta xLocDespacho"},
    };
    for (const auto& [chaves, esperadas] : casos)
        EXPECT_EQ(chaves, Lista(esperadas));
}

// Older names and defaults the tables don't hold are still taken.
TEST(SecoesTotalIni, NomesAntigosEPadroes) {
    TIniNFe ini;
    ini.Escrever(QStringLiteral("Transportador"), QStringLiteral("NomeRazao"), QStringLiteral("Trans Ltda"));
    ini.Escrever(QStringLiteral("Transportador"), QStringLiteral("CidadeCod"), QStringLiteral("3550308"));
    ini.Escrever(QStringLiteral("Total"), QStringLiteral("ValorNota"), QStringLiteral("12.5"));
    ini.Escrever(QStringLiteral("cana"), QStringLiteral("qTotMes"), QStringLiteral("1.1234567891"));
    ini.Escrever(QStringLiteral("forDia"), QStringLiteral("dia"), QStringLiteral("x"));
    TNFe n;
    n.Transp.modFrete = mfSemFrete;
    LerCamposIni(ini, QStringLiteral("Transportador"), CamposTranspIni(n.Transp));
    LerCamposIni(ini, QStringLiteral("Total"), CamposICMSTotIni(n.Total.ICMSTot));
    LerCamposIni(ini, QStringLiteral("cana"), CamposCanaIni(n.cana));
    EXPECT_EQ(n.Transp.Transporta.xNome, QStringLiteral("Trans Ltda"));
    EXPECT_EQ(n.Transp.retTransp.cMunFG, 3550308);
    EXPECT_EQ(n.Transp.modFrete, mfContaEmitente); // absent: "0"
    EXPECT_DOUBLE_EQ(n.Total.ICMSTot.vNF, 12.5);
    EXPECT_DOUBLE_EQ(n.cana.qTotMes, 1.1234567891);
    TForDiaCollectionItem dia;
    EXPECT_ANY_THROW(LerCamposIni(ini, QStringLiteral("forDia"), CamposForDiaIni(dia)));
}

} // namespace
