// Reads back the consumption-tax reform groups the writer puts in an item and in the totals.
#include "fiscal/nfe/xml/NFeR.h"

namespace qelt::fiscal::nfe {

namespace {

const QString Q(const char* texto) {
    return QString::fromLatin1(texto);
}

} // namespace

void TNFeR::LerReforma(TImposto& imp) {
    TIBSCBSSel& r = imp.IBSCBSSel;
    if (Extrair(3, Q("IS"))) {
        Tseletivo& s = r.seletivo;
        s.CST = Int(Q("CSTIS"));
        s.cClassTrib = Int(Q("cClassTribIS"));
        s.gImpSel.vBCImpSel = Dec(Q("vBCIS"));
        s.gImpSel.pImpSel = Dec(Q("pIS"));
        s.gImpSel.pImpSelEspec = Dec(Q("pISEspec"));
        s.gImpSel.uTrib = Str(Q("uTrib"));
        s.gImpSel.qTrib = Dec(Q("qTrib"));
        s.gImpSel.vImpSel = Dec(Q("vIS"));
    }
    if (!Extrair(3, Q("IBSCBS"))) return;
    r.CST = Int(Q("CST"));
    r.cClassTrib = Int(Q("cClassTrib"));
    TgIBSCBS& g = r.gIBSCBS;
    if (Extrair(4, Q("gIBSCBS"))) {
        g.vBC = Dec(Q("vBC"));
        g.vIBS = Dec(Q("vIBS"));
        if (Extrair(5, Q("gIBSUF"))) {
            g.gIBSUF.pIBSUF = Dec(Q("pIBSUF"));
            g.gIBSUF.vIBSUF = Dec(Q("vIBSUF"));
            LerDifDevRed(5, g.gIBSUF.gDif, g.gIBSUF.gDevTrib, g.gIBSUF.gRed);
        }
        if (Extrair(5, Q("gIBSMun"))) {
            g.gIBSMun.pIBSMun = Dec(Q("pIBSMun"));
            g.gIBSMun.vIBSMun = Dec(Q("vIBSMun"));
            LerDifDevRed(5, g.gIBSMun.gDif, g.gIBSMun.gDevTrib, g.gIBSMun.gRed);
        }
        if (Extrair(5, Q("gCBS"))) {
            g.gCBS.pCBS = Dec(Q("pCBS"));
            g.gCBS.vCBS = Dec(Q("vCBS"));
            LerDifDevRed(5, g.gCBS.gDif, g.gCBS.gDevTrib, g.gCBS.gRed);
        }
        if (Extrair(5, Q("gTribRegular"))) {
            TgTribRegular& t = g.gTribRegular;
            t.CSTReg = Int(Q("CSTReg"));
            t.cClassTribReg = Int(Q("cClassTribReg"));
            t.pAliqEfetRegIBSUF = Dec(Q("pAliqEfetRegIBSUF"));
            t.vTribRegIBSUF = Dec(Q("vTribRegIBSUF"));
            t.pAliqEfetRegIBSMun = Dec(Q("pAliqEfetRegIBSMun"));
            t.vTribRegIBSMun = Dec(Q("vTribRegIBSMun"));
            t.pAliqEfetRegCBS = Dec(Q("pAliqEfetRegCBS"));
            t.vTribRegCBS = Dec(Q("vTribRegCBS"));
        }
        if (Extrair(5, Q("gTribCompraGov"))) {
            TgTribCompraGov& t = g.gTribCompraGov;
            t.pAliqIBSUF = Dec(Q("pAliqIBSUF"));
            t.vTribIBSUF = Dec(Q("vTribIBSUF"));
            t.pAliqIBSMun = Dec(Q("pAliqIBSMun"));
            t.vTribIBSMun = Dec(Q("vTribIBSMun"));
            t.pAliqCBS = Dec(Q("pAliqCBS"));
            t.vTribCBS = Dec(Q("vTribCBS"));
        }
    }
    Voltar(3);
    if (Extrair(4, Q("gIBSCBSMono"))) LerMonofasia(r.gIBSCBSMono);
    Voltar(3);
    if (Extrair(4, Q("gCredPresOper"))) {
        g.vBCCredPres = Dec(Q("vBCCredPres"));
        const int codigo = Int(Q("cCredPres"));
        LerCredPres(4, Q("gIBSCredPres"), g.gIBSCredPres, codigo);
        LerCredPres(4, Q("gCBSCredPres"), g.gCBS.gCBSCredPres, codigo);
    }
}

void TNFeR::LerDifDevRed(int nivel, TgDif& dif, TgDevTrib& dev, TgRed& red) {
    if (Extrair(nivel + 1, Q("gDif"))) {
        dif.pDif = Dec(Q("pDif"));
        dif.vDif = Dec(Q("vDif"));
    }
    if (Extrair(nivel + 1, Q("gDevTrib"))) dev.vDevTrib = Dec(Q("vDevTrib"));
    if (Extrair(nivel + 1, Q("gRed"))) {
        red.pRedAliq = Dec(Q("pRedAliq"));
        red.pAliqEfet = Dec(Q("pAliqEfet"));
    }
    Voltar(nivel);
}

void TNFeR::LerCredPres(int nivel, const QString& tag, TgIBSCBSCredPres& c, int cCredPres) {
    if (Extrair(nivel + 1, tag)) {
        c.cCredPres = cCredPres;
        c.pCredPres = Dec(Q("pCredPres"));
        c.vCredPres = Dec(Q("vCredPres"));
        c.vCredPresCondSus = Dec(Q("vCredPresCondSus"));
    }
    Voltar(nivel);
}

void TNFeR::LerMonofasia(TgIBSCBSMono& m) {
    // Every field name is unique inside the group, so the whole group is read flat.
    m.qBCMono = Dec(Q("qBCMono"));
    m.adRemIBS = Dec(Q("adRemIBS"));
    m.adRemCBS = Dec(Q("adRemCBS"));
    m.vIBSMono = Dec(Q("vIBSMono"));
    m.vCBSMono = Dec(Q("vCBSMono"));
    m.qBCMonoReten = Dec(Q("qBCMonoReten"));
    m.adRemIBSReten = Dec(Q("adRemIBSReten"));
    m.vIBSMonoReten = Dec(Q("vIBSMonoReten"));
    m.adRemCBSReten = Dec(Q("adRemCBSReten"));
    m.vCBSMonoReten = Dec(Q("vCBSMonoReten"));
    m.qBCMonoRet = Dec(Q("qBCMonoRet"));
    m.adRemIBSRet = Dec(Q("adRemIBSRet"));
    m.vIBSMonoRet = Dec(Q("vIBSMonoRet"));
    m.adRemCBSRet = Dec(Q("adRemCBSRet"));
    m.vCBSMonoRet = Dec(Q("vCBSMonoRet"));
    m.pDifIBS = Dec(Q("pDifIBS"));
    m.vIBSMonoDif = Dec(Q("vIBSMonoDif"));
    m.pDifCBS = Dec(Q("pDifCBS"));
    m.vCBSMonoDif = Dec(Q("vCBSMonoDif"));
    m.vTotIBSMono = Dec(Q("vTotIBSMonoItem"));
    m.vTotCBSMono = Dec(Q("vTotCBSMonoItem"));
}

void TNFeR::LerTotaisReforma() {
    TIBSCBSSelTot& t = NFe.IBSCBSSelTot;
    if (Extrair(2, Q("ISTot"))) t.gSel.vImpSel = Dec(Q("vIS"));
    Voltar(1);
    t.vTotNF = Dec(Q("vNFTot"));
    if (!Extrair(2, Q("IBSCBSTot"))) return;
    t.vBCIBSCBS = Dec(Q("vBCIBSCBS"));
    if (Extrair(3, Q("gIBS"))) {
        t.gIBS.gIBSMunTot.vIBSTot = Dec(Q("vIBS"));
        t.gIBS.vCresPres = Dec(Q("vCredPres"));
        t.gIBS.vCredPresCondSus = Dec(Q("vCredPresCondSus"));
        if (Extrair(4, Q("gIBSUF"))) {
            t.gIBS.gIBSUFTot.vDif = Dec(Q("vDif"));
            t.gIBS.gIBSUFTot.vDevTrib = Dec(Q("vDevTrib"));
            t.gIBS.gIBSUFTot.vIBSUF = Dec(Q("vIBSUF"));
        }
        Voltar(3);
        if (Extrair(4, Q("gIBSMun"))) {
            t.gIBS.gIBSMunTot.vDif = Dec(Q("vDif"));
            t.gIBS.gIBSMunTot.vDevTrib = Dec(Q("vDevTrib"));
            t.gIBS.gIBSMunTot.vIBSMun = Dec(Q("vIBSMun"));
        }
    }
    Voltar(2);
    if (Extrair(3, Q("gCBS"))) {
        t.gCBS.vDif = Dec(Q("vDif"));
        t.gCBS.vDevTrib = Dec(Q("vDevTrib"));
        t.gCBS.vCBS = Dec(Q("vCBS"));
        t.gCBS.vCresPres = Dec(Q("vCredPres"));
        t.gCBS.vCredPresCondSus = Dec(Q("vCredPresCondSus"));
    }
    Voltar(2);
    if (Extrair(3, Q("gMono"))) {
        t.gMono.vTotIBSMono = Dec(Q("vIBSMono"));
        t.gMono.vTotCBSMono = Dec(Q("vCBSMono"));
        t.gMono.vIBSMonoReten = Dec(Q("vIBSMonoReten"));
        t.gMono.vCBSMonoReten = Dec(Q("vCBSMonoReten"));
        t.gMono.vIBSMonoRet = Dec(Q("vIBSMonoRet"));
        t.gMono.vCBSMonoRet = Dec(Q("vCBSMonoRet"));
    }
}

} // namespace qelt::fiscal::nfe
