#include "fiscal/nfe/ini/SecoesIni.h"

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
        DecI("pDevol", d.pDevol),
        DecI("vIPIDevol", d.vIPIDevol),
        DecI("vTotTrib", d.Imposto.vTotTrib),
    };
}

TCamposIni CamposICMSIni(TICMS& g) {
    return {
        CodigoIni(Li("orig"), g.orig, StrToOrig, OrigToStr, Li("0")).Tambem(Li("Origem")),
        CodigoIni(Li("CST"), g.CST, StrToCSTICMS, CSTICMSToStr, Li("00")),
        CodigoIni(Li("CSOSN"), g.CSOSN, StrToCSOSNIcms, CSOSNIcmsToStr),
        CodigoIni(Li("modBC"), g.modBC, StrToModBC, ModBCToStr, Li("0")).Tambem(Li("Modalidade")),
        DecI("pRedBC", g.pRedBC, "PercentualReducao"),
        TxtI("cBenefRBC", g.cBenefRBC),
        DecI("vBC", g.vBC, "ValorBase"),
        DecI("pICMS", g.pICMS, "Aliquota"),
        DecI("vICMS", g.vICMS, "Valor"),
        DecI("vBCFCP", g.vBCFCP, "ValorBaseFCP"),
        DecI("pFCP", g.pFCP, "PercentualFCP"),
        DecI("vFCP", g.vFCP, "ValorFCP"),
        CodigoIni(Li("modBCST"), g.modBCST, StrToModBCST, ModBCSTToStr, Li("0")).Tambem(Li("ModalidadeST")),
        DecI("pMVAST", g.pMVAST, "PercentualMargemST"),
        DecI("pRedBCST", g.pRedBCST, "PercentualReducaoST"),
        DecI("vBCST", g.vBCST, "ValorBaseST"),
        DecI("pICMSST", g.pICMSST, "AliquotaST"),
        DecI("vICMSST", g.vICMSST, "ValorST"),
        DecI("vBCFCPST", g.vBCFCPST, "ValorBaseFCPST"),
        DecI("pFCPST", g.pFCPST, "PercentualFCPST"),
        DecI("vFCPST", g.vFCPST, "ValorFCPST"),
        TxtI("UFST", g.UFST),
        DecI("pBCOp", g.pBCOp),
        DecI("vBCSTRet", g.vBCSTRet),
        DecI("pST", g.pST),
        DecI("vICMSSTRet", g.vICMSSTRet),
        DecI("vBCFCPSTRet", g.vBCFCPSTRet, "ValorBaseFCPSTRes"),
        DecI("pFCPSTRet", g.pFCPSTRet, "PercentualFCPSTRet"),
        DecI("vFCPSTRet", g.vFCPSTRet, "ValorFCPSTRet"),
        CodigoIni(Li("motDesICMS"), g.motDesICMS, StrToMotDesICMS, MotDesICMSToStr, Li("0")),
        DecI("pCredSN", g.pCredSN),
        DecI("vCredICMSSN", g.vCredICMSSN),
        DecI("vBCSTDest", g.vBCSTDest),
        DecI("vICMSSTDest", g.vICMSSTDest),
        DecI("vICMSDeson", g.vICMSDeson),
        DecI("vICMSOp", g.vICMSOp),
        DecI("pDif", g.pDif),
        DecI("vICMSDif", g.vICMSDif),
        DecI("pRedBCEfet", g.pRedBCEfet),
        DecI("vBCEfet", g.vBCEfet),
        DecI("pICMSEfet", g.pICMSEfet),
        DecI("vICMSEfet", g.vICMSEfet),
        DecI("vICMSSubstituto", g.vICMSSubstituto),
        DecI("vICMSSTDeson", g.vICMSSTDeson),
        CodigoIni(Li("motDesICMSST"), g.motDesICMSST, StrToMotDesICMS, MotDesICMSToStr, Li("0")),
        DecI("pFCPDif", g.pFCPDif),
        DecI("vFCPDif", g.vFCPDif),
        DecI("vFCPEfet", g.vFCPEfet),
        DecI("adRemICMS", g.adRemICMS),
        DecI("vICMSMono", g.vICMSMono),
        DecI("adRemICMSReten", g.adRemICMSReten),
        DecI("vICMSMonoReten", g.vICMSMonoReten),
        DecI("vICMSMonoDif", g.vICMSMonoDif),
        DecI("adRemICMSRet", g.adRemICMSRet),
        DecI("vICMSMonoRet", g.vICMSMonoRet),
        DecI("qBCMono", g.qBCMono),
        DecI("qBCMonoReten", g.qBCMonoReten),
        DecI("pRedAdRem", g.pRedAdRem),
        CodigoIni(Li("motRedAdRem"), g.motRedAdRem, StrToMotRedAdRem, MotRedAdRemToStr, Li("0")),
        DecI("qBCMonoRet", g.qBCMonoRet),
        DecI("vICMSMonoOp", g.vICMSMonoOp),
        CodigoIni(Li("indDeduzDeson"), g.indDeduzDeson, StrToTIndicadorEx, TIndicadorExToStr),
    };
}

TCamposIni CamposIPIIni(TIPI& g) {
    return {
        CodigoIni(Li("CST"), g.CST, StrToCSTIPI, CSTIPIToStr),
        TxtI("clEnq", g.clEnq).Tambem(Li("ClasseEnquadramento")),
        TxtI("CNPJProd", g.CNPJProd).Tambem(Li("CNPJProdutor")),
        TxtI("cSelo", g.cSelo).Tambem(Li("CodigoSeloIPI")),
        IntI("qSelo", g.qSelo).Tambem(Li("QuantidadeSelos")),
        TxtI("cEnq", g.cEnq).Tambem(Li("CodigoEnquadramento")),
        DecI("vBC", g.vBC, "ValorBase"),
        DecI("qUnid", g.qUnid, "Quantidade"),
        DecI("vUnid", g.vUnid, "ValorUnidade"),
        DecI("pIPI", g.pIPI, "Aliquota"),
        DecI("vIPI", g.vIPI, "Valor"),
    };
}

TCamposIni CamposIIIni(TII& g) {
    return {DecI("vBC", g.vBc, "ValorBase").Escreve(Li("vBc")),
            DecI("vDespAdu", g.vDespAdu, "ValorDespAduaneiras"), DecI("vII", g.vII, "ValorII"),
            DecI("vIOF", g.vIOF, "ValorIOF")};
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

TCamposIni CamposPISIni(TPIS& g) {
    TCamposIni r{CodigoIni(Li("CST"), g.CST, StrToCSTPIS, CSTPISToStr),
                 DecI("vBC", g.vBC, "ValorBase"),
                 DecI("pPIS", g.pPIS, "Aliquota"),
                 DecI("qBCProd", g.qBCProd, "Quantidade"),
                 DecI("vAliqProd", g.vAliqProd, "ValorAliquota"),
                 DecI("vPIS", g.vPIS, "Valor")};
    LimitarEscritaPISCOFINS(r, g, CSTPISToStr);
    return r;
}

TCamposIni CamposCOFINSIni(TCOFINS& g) {
    TCamposIni r{CodigoIni(Li("CST"), g.CST, StrToCSTCOFINS, CSTCOFINSToStr),
                 DecI("vBC", g.vBC, "ValorBase"),
                 DecI("pCOFINS", g.pCOFINS, "Aliquota"),
                 DecI("qBCProd", g.qBCProd, "Quantidade"),
                 DecI("vAliqProd", g.vAliqProd, "ValorAliquota"),
                 DecI("vCOFINS", g.vCOFINS, "Valor")};
    LimitarEscritaPISCOFINS(r, g, CSTCOFINSToStr);
    return r;
}

} // namespace qelt::fiscal::nfe
