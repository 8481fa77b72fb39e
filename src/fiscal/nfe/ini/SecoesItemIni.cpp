#include "fiscal/nfe/ini/SecoesIni.h"

#include "fiscal/nfe/campos/CamposICMS.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"

namespace qelt::fiscal::nfe {

namespace {
using T = TCampoIni;
inline QString Li(const char* c) {
    return QString::fromLatin1(c);
}
inline T TxtI(const char* c, QString& f) {
    return TextoIni(Li(c), f);
}
inline T IntI(const char* c, int& f, const char* p = "0") {
    return InteiroCampoIni(Li(c), f, Li(p));
}
inline T DecI(const char* c, double& f, const char* tambem = nullptr, bool duplo = false) {
    T r = DecimalCampoIni(Li(c), f, duplo);
    if (tambem) r.Tambem(Li(tambem));
    return r;
}
} // namespace

TCamposIni CamposProdIni(TDetCollectionItem& d) {
    TProd& p = d.Prod;
    return {
        IntI("nItem", p.nItem).SoEscrita(),
        TxtI("cProd", p.cProd).Tambem(Li("Codigo")),
        TxtI("cEAN", p.cEAN).Tambem(Li("EAN")).SoNaoVazio(),
        TxtI("cBarra", p.cBarra),
        TxtI("xProd", p.xProd).Tambem(Li("Descricao")),
        TxtI("NCM", p.NCM),
        TxtI("CEST", p.CEST),
        CodigoIni(Li("indEscala"), p.indEscala, StrToIndEscala, IndEscalaToStr),
        TxtI("CNPJFab", p.CNPJFab),
        TxtI("cBenef", p.cBenef),
        TxtI("EXTIPI", p.EXTIPI),
        TxtI("CFOP", p.CFOP),
        TxtI("uCom", p.uCom).Tambem(Li("Unidade")),
        DecI("qCom", p.qCom, "Quantidade"),
        DecI("vUnCom", p.vUnCom, "ValorUnitario", true),
        DecI("vProd", p.vProd, "ValorTotal"),
        TxtI("cEANTrib", p.cEANTrib).SoNaoVazio(),
        TxtI("cBarraTrib", p.cBarraTrib),
        TxtI("uTrib", p.uTrib), // absent: the reader copies uCom, qCom, vUnCom
        DecI("qTrib", p.qTrib),
        DecI("vUnTrib", p.vUnTrib, nullptr, true),
        DecI("vFrete", p.vFrete),
        DecI("vSeg", p.vSeg),
        DecI("vDesc", p.vDesc, "ValorDesconto"),
        DecI("vOutro", p.vOutro),
        CodigoIni(Li("indTot"), p.IndTot, StrToIndTot, IndTotToStr, Li("1")).Escreve(Li("IndTot")),
        TxtI("xPed", p.xPed),
        TxtI("nItemPed", p.nItemPed),
        TxtI("nFCI", p.nFCI),
        TxtI("nRECOPI", p.nRECOPI),
        TxtI("infAdProd", d.infAdProd),
        CampoIniNFe(CampoNFe(CamposImpostoDevol(), u"pDevol"), d),
        CampoIniNFe(CampoNFe(CamposImpostoDevol(), u"vIPIDevol"), d),
        DecI("vTotTrib", d.Imposto.vTotTrib),
    };
}

namespace {} // namespace

TCamposIni CamposICMSIni(TICMS& g) {
    TCamposIni r = CamposIniNFe(CamposICMS(), g);
    NomesAntigosIni(r, {{u"orig", "Origem"},
                        {u"modBC", "Modalidade"},
                        {u"pRedBC", "PercentualReducao"},
                        {u"vBC", "ValorBase"},
                        {u"pICMS", "Aliquota"},
                        {u"vICMS", "Valor"},
                        {u"vBCFCP", "ValorBaseFCP"},
                        {u"pFCP", "PercentualFCP"},
                        {u"vFCP", "ValorFCP"},
                        {u"modBCST", "ModalidadeST"},
                        {u"pMVAST", "PercentualMargemST"},
                        {u"pRedBCST", "PercentualReducaoST"},
                        {u"vBCST", "ValorBaseST"},
                        {u"pICMSST", "AliquotaST"},
                        {u"vICMSST", "ValorST"},
                        {u"vBCFCPST", "ValorBaseFCPST"},
                        {u"pFCPST", "PercentualFCPST"},
                        {u"vFCPST", "ValorFCPST"},
                        {u"vBCFCPSTRet", "ValorBaseFCPSTRes"},
                        {u"pFCPSTRet", "PercentualFCPSTRet"},
                        {u"vFCPSTRet", "ValorFCPSTRet"}});
    CampoIniDe(r, u"CST").Padrao(Li("00"));
    for (const char16_t* c : {u"orig", u"modBC", u"modBCST", u"motDesICMS", u"motDesICMSST", u"motRedAdRem"})
        CampoIniDe(r, c).Padrao(Li("0"));
    return r;
}

TCamposIni CamposIPIIni(TIPI& g) {
    TCamposIni r = CamposIniNFe(CamposIPI(), g);
    NomesAntigosIni(r, {{u"clEnq", "ClasseEnquadramento"},
                        {u"CNPJProd", "CNPJProdutor"},
                        {u"cSelo", "CodigoSeloIPI"},
                        {u"qSelo", "QuantidadeSelos"},
                        {u"cEnq", "CodigoEnquadramento"},
                        {u"vBC", "ValorBase"},
                        {u"qUnid", "Quantidade"},
                        {u"vUnid", "ValorUnidade"},
                        {u"pIPI", "Aliquota"},
                        {u"vIPI", "Valor"}});
    return r;
}

TCamposIni CamposIIIni(TII& g) {
    TCamposIni r = CamposIniNFe(CamposII(), g);
    NomesAntigosIni(r, {{u"vBC", "ValorBase"},
                        {u"vDespAdu", "ValorDespAduaneiras"},
                        {u"vII", "ValorII"},
                        {u"vIOF", "ValorIOF"}});
    CampoIniDe(r, u"vBC").Escreve(Li("vBc"));
    return r;
}

namespace {
// Written keys follow the situation: 01/02 by rate, 03 by quantity, 99 both, others none.
bool EscreveChavePISCOFINS(const QString& cst, const QString& chave) {
    const bool porAliquota = chave == QLatin1String("vBC") || chave.startsWith(u'p');
    const bool porQuantidade = chave == QLatin1String("qBCProd") || chave == QLatin1String("vAliqProd");
    const bool valor = !porAliquota && !porQuantidade;
    if (cst == QLatin1String("01") || cst == QLatin1String("02")) return porAliquota || valor;
    if (cst == QLatin1String("03")) return porQuantidade || valor;
    return cst == QLatin1String("99");
}

template <class G> void LimitarEscritaPISCOFINS(TCamposIni& campos, G& g, QString (*para)(decltype(g.CST))) {
    for (TCampoIni& c : campos) {
        if (c.chave == QLatin1String("CST")) continue;
        auto texto = c.texto;
        const QString chave = c.chave;
        c.texto = nullptr;
        if (EscreveChavePISCOFINS(para(g.CST), chave)) c.texto = texto;
    }
}
} // namespace

namespace {
template <class G>
TCamposIni CamposContribuicaoIni(const TTabelaNFe<G>& tabela, G& g, const char16_t* aliquota,
                                 const char16_t* valor, QString (*para)(decltype(g.CST))) {
    TCamposIni r = CamposIniNFe(tabela, g);
    NomesAntigosIni(r, {{u"vBC", "ValorBase"},
                        {aliquota, "Aliquota"},
                        {u"qBCProd", "Quantidade"},
                        {u"vAliqProd", "ValorAliquota"},
                        {valor, "Valor"}});
    LimitarEscritaPISCOFINS(r, g, para);
    return r;
}
} // namespace

TCamposIni CamposPISIni(TPIS& g) {
    return CamposContribuicaoIni(CamposPIS(), g, u"pPIS", u"vPIS", CSTPISToStr);
}

TCamposIni CamposCOFINSIni(TCOFINS& g) {
    return CamposContribuicaoIni(CamposCOFINS(), g, u"pCOFINS", u"vCOFINS", CSTCOFINSToStr);
}

} // namespace qelt::fiscal::nfe
