// The taxes of an item (imposto), its returned-tax group and observations.
#include "fiscal/nfe/xml/NFeR.h"

namespace qelt::fiscal::nfe {

void TNFeR::LerImposto(TDetCollectionItem& det) {
    if (!Extrair(2, QStringLiteral("imposto"))) return;
    TImposto& imp = det.Imposto;
    imp.vTotTrib = Dec(QStringLiteral("vTotTrib"));
    if (Extrair(3, QStringLiteral("ICMS"))) LerICMS(imp.ICMS);
    if (Extrair(3, QStringLiteral("ICMSUFDest"))) {
        TICMSUFDest& u = imp.ICMSUFDest;
        u.vBCUFDest = Dec(QStringLiteral("vBCUFDest"));
        u.vBCFCPUFDest = Dec(QStringLiteral("vBCFCPUFDest"));
        u.pFCPUFDest = Dec(QStringLiteral("pFCPUFDest"));
        u.pICMSUFDest = Dec(QStringLiteral("pICMSUFDest"));
        u.pICMSInter = Dec(QStringLiteral("pICMSInter"));
        u.pICMSInterPart = Dec(QStringLiteral("pICMSInterPart"));
        u.vFCPUFDest = Dec(QStringLiteral("vFCPUFDest"));
        u.vICMSUFDest = Dec(QStringLiteral("vICMSUFDest"));
        u.vICMSUFRemet = Dec(QStringLiteral("vICMSUFRemet"));
    }
    if (Extrair(3, QStringLiteral("IPI"))) LerIPI(imp.IPI);
    if (Extrair(3, QStringLiteral("II"))) {
        imp.II.vBc = Dec(QStringLiteral("vBC"));
        imp.II.vDespAdu = Dec(QStringLiteral("vDespAdu"));
        imp.II.vII = Dec(QStringLiteral("vII"));
        imp.II.vIOF = Dec(QStringLiteral("vIOF"));
    }
    LerPISCOFINS(imp);
    if (Extrair(3, QStringLiteral("ISSQN"))) LerISSQN(imp.ISSQN);
    LerReforma(imp);
}

void TNFeR::LerICMS(TICMS& c) {
    bool ok = false;
    // One flat reading: the elements are taken from the whole ICMS group, whatever
    // sub-group holds them.
    c.orig = StrToOrig(ok, Str(QStringLiteral("orig")));
    c.CST = StrToCSTICMS(ok, Str(QStringLiteral("CST")));
    c.CSOSN = StrToCSOSNIcms(ok, QString::number(Int(QStringLiteral("CSOSN"))));
    c.modBC = StrToModBC(ok, Str(QStringLiteral("modBC")));
    c.pRedBC = Dec(QStringLiteral("pRedBC"));
    c.vBC = Dec(QStringLiteral("vBC"));
    c.pICMS = Dec(QStringLiteral("pICMS"));
    c.vICMSOp = Dec(QStringLiteral("vICMSOp"));
    c.pDif = Dec(QStringLiteral("pDif"));
    c.vICMSDif = Dec(QStringLiteral("vICMSDif"));
    c.vICMS = Dec(QStringLiteral("vICMS"));
    c.vBCFCP = Dec(QStringLiteral("vBCFCP"));
    c.pFCP = Dec(QStringLiteral("pFCP"));
    c.vFCP = Dec(QStringLiteral("vFCP"));
    c.modBCST = StrToModBCST(ok, Str(QStringLiteral("modBCST")));
    c.pMVAST = Dec(QStringLiteral("pMVAST"));
    c.pRedBCST = Dec(QStringLiteral("pRedBCST"));
    c.vBCST = Dec(QStringLiteral("vBCST"));
    c.pICMSST = Dec(QStringLiteral("pICMSST"));
    c.vICMSST = Dec(QStringLiteral("vICMSST"));
    c.vBCFCPST = Dec(QStringLiteral("vBCFCPST"));
    c.pFCPST = Dec(QStringLiteral("pFCPST"));
    c.vFCPST = Dec(QStringLiteral("vFCPST"));
    c.UFST = Str(QStringLiteral("UFST"));
    c.pBCOp = Dec(QStringLiteral("pBCOp"));
    c.vBCSTRet = Dec(QStringLiteral("vBCSTRet"));
    c.vICMSSTRet = Dec(QStringLiteral("vICMSSTRet"));
    c.vICMSDeson = Dec(QStringLiteral("vICMSDeson"));
    c.vBCFCPSTRet = Dec(QStringLiteral("vBCFCPSTRet"));
    c.pFCPSTRet = Dec(QStringLiteral("pFCPSTRet"));
    c.vFCPSTRet = Dec(QStringLiteral("vFCPSTRet"));
    c.pST = Dec(QStringLiteral("pST"));
    c.motDesICMS = StrToMotDesICMS(ok, Str(QStringLiteral("motDesICMS")));
    c.pCredSN = Dec(QStringLiteral("pCredSN"));
    c.vCredICMSSN = Dec(QStringLiteral("vCredICMSSN"));
    c.vBCSTDest = Dec(QStringLiteral("vBCSTDest"));
    c.vICMSSTDest = Dec(QStringLiteral("vICMSSTDest"));
    c.pRedBCEfet = Dec(QStringLiteral("pRedBCEfet"));
    c.vBCEfet = Dec(QStringLiteral("vBCEfet"));
    c.pICMSEfet = Dec(QStringLiteral("pICMSEfet"));
    c.vICMSEfet = Dec(QStringLiteral("vICMSEfet"));
    c.vICMSSTDeson = Dec(QStringLiteral("vICMSSTDeson"));
    c.motDesICMSST = StrToMotDesICMS(ok, Str(QStringLiteral("motDesICMSST")));
    c.pFCPDif = Dec(QStringLiteral("pFCPDif"));
    c.vFCPDif = Dec(QStringLiteral("vFCPDif"));
    c.vFCPEfet = Dec(QStringLiteral("vFCPEfet"));
    c.adRemICMS = Dec(QStringLiteral("adRemICMS"));
    c.vICMSMono = Dec(QStringLiteral("vICMSMono"));
    c.adRemICMSReten = Dec(QStringLiteral("adRemICMSReten"));
    c.vICMSMonoReten = Dec(QStringLiteral("vICMSMonoReten"));
    c.vICMSMonoDif = Dec(QStringLiteral("vICMSMonoDif"));
    c.adRemICMSRet = Dec(QStringLiteral("adRemICMSRet"));
    c.vICMSMonoRet = Dec(QStringLiteral("vICMSMonoRet"));
    c.qBCMono = Dec(QStringLiteral("qBCMono"));
    c.qBCMonoReten = Dec(QStringLiteral("qBCMonoReten"));
    c.pRedAdRem = Dec(QStringLiteral("pRedAdRem"));
    if (c.pRedAdRem != 0) c.motRedAdRem = StrToMotRedAdRem(ok, Str(QStringLiteral("motRedAdRem")));
    c.qBCMonoRet = Dec(QStringLiteral("qBCMonoRet"));
    c.vICMSMonoOp = Dec(QStringLiteral("vICMSMonoOp"));
    c.vICMSSubstituto = Dec(QStringLiteral("vICMSSubstituto"));
    const QString deduz = Str(QStringLiteral("indDeduzDeson"));
    c.indDeduzDeson = deduz == u'1' ? tieSim : deduz == u'0' ? tieNao : tieNenhum;
    c.cBenefRBC = Str(QStringLiteral("cBenefRBC"));
    // The situations that share a code with another group are told apart by the group.
    if (Extrair(4, QStringLiteral("ICMSPart"))) {
        if (c.CST == cst10) c.CST = cstPart10;
        if (c.CST == cst90) c.CST = cstPart90;
    } else if (Extrair(4, QStringLiteral("ICMSST"))) {
        if (c.CST == cst41) c.CST = cstRep41;
        if (c.CST == cst60) c.CST = cstRep60;
    }
}

void TNFeR::LerIPI(TIPI& ipi) {
    bool ok = false;
    ipi.clEnq = Str(QStringLiteral("clEnq"));
    ipi.CNPJProd = Str(QStringLiteral("CNPJProd"));
    ipi.cSelo = Str(QStringLiteral("cSelo"));
    ipi.qSelo = Int(QStringLiteral("qSelo"));
    ipi.cEnq = Str(QStringLiteral("cEnq"));
    ipi.CST = NFe.Ide.tpNF == tnEntrada ? ipi03 : ipi53;
    if (Extrair(3, QStringLiteral("IPITrib"))) {
        ipi.CST = StrToCSTIPI(ok, Str(QStringLiteral("CST")));
        ipi.vBC = Dec(QStringLiteral("vBC"));
        ipi.qUnid = Dec(QStringLiteral("qUnid"));
        ipi.vUnid = Dec(QStringLiteral("vUnid"));
        ipi.pIPI = Dec(QStringLiteral("pIPI"));
        ipi.vIPI = Dec(QStringLiteral("vIPI"));
    }
    if (Extrair(3, QStringLiteral("IPINT"))) ipi.CST = StrToCSTIPI(ok, Str(QStringLiteral("CST")));
}

void TNFeR::LerPISCOFINS(TImposto& imp) {
    bool ok = false;
    if (Extrair(3, QStringLiteral("PIS"))) {
        imp.PIS.CST = StrToCSTPIS(ok, Str(QStringLiteral("CST")));
        imp.PIS.vBC = Dec(QStringLiteral("vBC"));
        imp.PIS.pPIS = Dec(QStringLiteral("pPIS"));
        imp.PIS.vPIS = Dec(QStringLiteral("vPIS"));
        imp.PIS.qBCProd = Dec(QStringLiteral("qBCProd"));
        imp.PIS.vAliqProd = Dec(QStringLiteral("vAliqProd"));
    }
    if (Extrair(3, QStringLiteral("PISST"))) {
        imp.PISST.vBc = Dec(QStringLiteral("vBC"));
        imp.PISST.pPis = Dec(QStringLiteral("pPIS"));
        imp.PISST.qBCProd = Dec(QStringLiteral("qBCProd"));
        imp.PISST.vAliqProd = Dec(QStringLiteral("vAliqProd"));
        imp.PISST.vPIS = Dec(QStringLiteral("vPIS"));
        imp.PISST.indSomaPISST = StrToIndSomaPISST(ok, Str(QStringLiteral("indSomaPISST")));
    }
    if (Extrair(3, QStringLiteral("COFINS"))) {
        imp.COFINS.CST = StrToCSTCOFINS(ok, Str(QStringLiteral("CST")));
        imp.COFINS.vBC = Dec(QStringLiteral("vBC"));
        imp.COFINS.pCOFINS = Dec(QStringLiteral("pCOFINS"));
        imp.COFINS.qBCProd = Dec(QStringLiteral("qBCProd"));
        imp.COFINS.vAliqProd = Dec(QStringLiteral("vAliqProd"));
        imp.COFINS.vCOFINS = Dec(QStringLiteral("vCOFINS"));
    }
    if (Extrair(3, QStringLiteral("COFINSST"))) {
        imp.COFINSST.vBC = Dec(QStringLiteral("vBC"));
        imp.COFINSST.pCOFINS = Dec(QStringLiteral("pCOFINS"));
        imp.COFINSST.qBCProd = Dec(QStringLiteral("qBCProd"));
        imp.COFINSST.vAliqProd = Dec(QStringLiteral("vAliqProd"));
        imp.COFINSST.vCOFINS = Dec(QStringLiteral("vCOFINS"));
        imp.COFINSST.indSomaCOFINSST = StrToIndSomaCOFINSST(ok, Str(QStringLiteral("indSomaCOFINSST")));
    }
}

void TNFeR::LerISSQN(TISSQN& s) {
    bool ok = false;
    s.vBC = Dec(QStringLiteral("vBC"));
    s.vAliq = Dec(QStringLiteral("vAliq"));
    s.vISSQN = Dec(QStringLiteral("vISSQN"));
    s.cMunFG = Int(QStringLiteral("cMunFG"));
    s.cListServ = Str(QStringLiteral("cListServ"));
    s.cSitTrib = StrToCSitTribISSQN(ok, Str(QStringLiteral("cSitTrib")));
    s.vDeducao = Dec(QStringLiteral("vDeducao"));
    s.vOutro = Dec(QStringLiteral("vOutro"));
    s.vDescIncond = Dec(QStringLiteral("vDescIncond"));
    s.vDescCond = Dec(QStringLiteral("vDescCond"));
    s.vISSRet = Dec(QStringLiteral("vISSRet"));
    s.indISS = StrToIndISS(ok, Str(QStringLiteral("indISS")));
    s.cServico = Str(QStringLiteral("cServico"));
    s.cMun = Int(QStringLiteral("cMun"));
    s.cPais = Int(QStringLiteral("cPais"));
    s.nProcesso = Str(QStringLiteral("nProcesso"));
    s.indIncentivo = StrToIndIncentivo(ok, Str(QStringLiteral("indIncentivo")));
}

void TNFeR::LerDevolEObs(TDetCollectionItem& det) {
    if (Extrair(2, QStringLiteral("impostoDevol"))) {
        det.pDevol = Dec(QStringLiteral("pDevol"));
        if (Extrair(3, QStringLiteral("IPI"))) det.vIPIDevol = Dec(QStringLiteral("vIPIDevol"));
    }
    if (!Extrair(2, QStringLiteral("obsItem"))) return;
    if (Extrair(3, QStringLiteral("obsCont"))) {
        det.obsCont.xCampo = Leitor.rAtributo(QStringLiteral("xCampo")).toString();
        det.obsCont.xTexto = Str(QStringLiteral("xTexto"));
    }
    if (Extrair(3, QStringLiteral("obsFisco"))) {
        det.obsFisco.xCampo = Leitor.rAtributo(QStringLiteral("xCampo")).toString();
        det.obsFisco.xTexto = Str(QStringLiteral("xTexto"));
    }
}

} // namespace qelt::fiscal::nfe
