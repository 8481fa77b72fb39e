#include "fiscal/nfe/ini/SecoesIni.h"

#include "fiscal/nfe/campos/CamposICMS.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/ini/CamposIniNFe.h"

namespace qelt::fiscal::nfe {

TCamposIni CamposProdIni(TDetCollectionItem& d) {
    TProd& p = d.Prod;
    // the item's number is its place in the list
    TCamposIni r = JuntarCamposIni(
        {{InteiroCampoIni(QStringLiteral("nItem"), p.nItem).SoEscrita()}, CamposIniNFe(CamposProd(), p)});
    NomesAntigosIni(r, {{u"cProd", "Codigo"},
                        {u"cEAN", "EAN"},
                        {u"xProd", "Descricao"},
                        {u"uCom", "Unidade"},
                        {u"qCom", "Quantidade"},
                        {u"vProd", "ValorTotal"},
                        {u"vUnCom", "ValorUnitario"},
                        {u"vDesc", "ValorDesconto"}});
    CampoIniDe(r, u"cEAN").SoNaoVazio();
    CampoIniDe(r, u"cEANTrib").SoNaoVazio();
    CampoIniDe(r, u"indTot").Padrao(QStringLiteral("1")).Escreve(QStringLiteral("IndTot"));
    // absent uTrib: the reader copies uCom, qCom and vUnCom
    return JuntarCamposIni({r, CamposIniNFe(CamposDet(), d), CamposImpostoDevolIni(d),
                            CamposIniNFe(CamposImpostoDet(), d.Imposto)});
}

TCamposIni CamposImpostoDevolIni(TDetCollectionItem& d) {
    return CamposIniNFe(CamposImpostoDevol(), d);
}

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
    CampoIniDe(r, u"CST").Padrao(QStringLiteral("00"));
    for (const char16_t* c : {u"orig", u"modBC", u"modBCST", u"motDesICMS", u"motDesICMSST", u"motRedAdRem"})
        CampoIniDe(r, c).Padrao(QStringLiteral("0"));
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
    CampoIniDe(r, u"vBC").Escreve(QStringLiteral("vBc"));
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
