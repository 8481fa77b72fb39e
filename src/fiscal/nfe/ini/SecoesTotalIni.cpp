#include "fiscal/nfe/ini/SecoesIni.h"

namespace qelt::fiscal::nfe {

namespace {
using T = TCampoIni;
inline QString Lt(const char* c) {
    return QString::fromLatin1(c);
}
inline T TxtT(const char* c, QString& f, const char* tambem = nullptr) {
    T r = TextoIni(Lt(c), f);
    if (tambem) r.Tambem(Lt(tambem));
    return r;
}
inline T DecT(const char* c, double& f, const char* tambem = nullptr) {
    T r = DecimalCampoIni(Lt(c), f);
    if (tambem) r.Tambem(Lt(tambem));
    return r;
}
} // namespace

TCamposIni CamposICMSTotIni(TICMSTot& g) {
    return {
        DecT("vBC", g.vBC, "BaseICMS"),
        DecT("vICMS", g.vICMS, "ValorICMS"),
        DecT("vICMSDeson", g.vICMSDeson),
        DecT("vFCP", g.vFCP, "ValorFCP"),
        DecT("vBCST", g.vBCST, "BaseICMSSubstituicao"),
        DecT("vST", g.vST, "ValorICMSSubstituicao"),
        DecT("vFCPST", g.vFCPST, "ValorFCPST"),
        DecT("vFCPSTRet", g.vFCPSTRet, "ValorFCPSTRet"),
        DecT("qBCMono", g.qBCMono),
        DecT("vICMSMono", g.vICMSMono),
        DecT("qBCMonoReten", g.qBCMonoReten),
        DecT("vICMSMonoReten", g.vICMSMonoReten),
        DecT("qBCMonoRet", g.qBCMonoRet),
        DecT("vICMSMonoRet", g.vICMSMonoRet),
        DecT("vProd", g.vProd, "ValorProduto"),
        DecT("vFrete", g.vFrete, "ValorFrete"),
        DecT("vSeg", g.vSeg, "ValorSeguro"),
        DecT("vDesc", g.vDesc, "ValorDesconto"),
        DecT("vII", g.vII, "ValorII"),
        DecT("vIPI", g.vIPI, "ValorIPI"),
        DecT("vIPIDevol", g.vIPIDevol, "ValorIPIDevol"),
        DecT("vPIS", g.vPIS, "ValorPIS"),
        DecT("vCOFINS", g.vCOFINS, "ValorCOFINS"),
        DecT("vOutro", g.vOutro, "ValorOutrasDespesas"),
        DecT("vNF", g.vNF, "ValorNota"),
        DecT("vTotTrib", g.vTotTrib),
        DecT("vFCPUFDest", g.vFCPUFDest),
        DecT("vICMSUFDest", g.vICMSUFDest),
        DecT("vICMSUFRemet", g.vICMSUFRemet),
    };
}

TCamposIni CamposTranspIni(TTransp& g) {
    return {
        CodigoIni(Lt("modFrete"), g.modFrete, StrToModFrete, ModFreteToStr, Lt("0"))
            .Tambem(Lt("FretePorConta")),
        TxtT("CNPJCPF", g.Transporta.CNPJCPF),
        TxtT("xNome", g.Transporta.xNome, "NomeRazao"),
        TxtT("IE", g.Transporta.IE),
        TxtT("xEnder", g.Transporta.xEnder, "Endereco"),
        TxtT("xMun", g.Transporta.xMun, "Cidade"),
        TxtT("UF", g.Transporta.UF),
        DecT("vServ", g.retTransp.vServ, "ValorServico"),
        DecT("vBCRet", g.retTransp.vBCRet, "ValorBase"),
        DecT("pICMSRet", g.retTransp.pICMSRet, "Aliquota"),
        DecT("vICMSRet", g.retTransp.vICMSRet, "Valor"),
        TxtT("CFOP", g.retTransp.CFOP),
        InteiroCampoIni(Lt("cMunFG"), g.retTransp.cMunFG).Tambem(Lt("CidadeCod")),
        TxtT("Placa", g.veicTransp.placa),
        TxtT("UFPlaca", g.veicTransp.UF),
        TxtT("RNTC", g.veicTransp.RNTC),
        TxtT("vagao", g.vagao),
        TxtT("balsa", g.balsa),
    };
}

TCamposIni CamposVolIni(TVolCollectionItem& g) {
    return {
        InteiroCampoIni(Lt("qVol"), g.qVol).Tambem(Lt("Quantidade")),
        TxtT("esp", g.esp, "Especie"),
        TxtT("Marca", g.marca),
        TxtT("nVol", g.nVol, "Numeracao"),
        DecT("pesoL", g.pesoL, "PesoLiquido"),
        DecT("pesoB", g.pesoB, "PesoBruto"),
    };
}

TCamposIni CamposFatIni(TFat& g) {
    return {TxtT("nFat", g.nFat, "Numero"), DecT("vOrig", g.vOrig, "ValorOriginal"),
            DecT("vDesc", g.vDesc, "ValorDesconto"), DecT("vLiq", g.vLiq, "ValorLiquido")};
}

TCamposIni CamposDupIni(TDupCollectionItem& g) {
    return {TxtT("nDup", g.nDup, "Numero"), DataCampoIni(Lt("dVenc"), g.dVenc).Tambem(Lt("DataVencimento")),
            DecT("vDup", g.vDup, "Valor")};
}

TCamposIni CamposPagIni(TpagCollectionItem& g) {
    return {
        CodigoIni(Lt("tpag"), g.tPag, StrToTPag, TPagToStr).Escreve(Lt("tPag")),
        TxtT("xPag", g.xPag),
        DecT("vPag", g.vPag),
        DataCampoIni(Lt("dPag"), g.dPag),
        TxtT("CNPJPag", g.CNPJPag),
        TxtT("UFPag", g.UFPag),
        CodigoIni(Lt("indPag"), g.indPag, StrToIndPag, IndPagToStr),
        CodigoIni(Lt("tpIntegra"), g.tpIntegra, StrToTpIntegra, TpIntegraToStr),
        TxtT("CNPJ", g.CNPJ),
        CodigoIni(Lt("tBand"), g.tBand, StrToTBand, TBandToStr),
        TxtT("cAut", g.cAut),
        TxtT("CNPJReceb", g.CNPJReceb),
        TxtT("idTermPag", g.idTermPag),
    };
}

TCamposIni CamposInfAdicIni(TInfAdic& g) {
    return {TxtT("infAdFisco", g.infAdFisco, "Fisco"), TxtT("infCpl", g.infCpl, "Complemento")};
}

} // namespace qelt::fiscal::nfe
