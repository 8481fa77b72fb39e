// The consumption-tax reform groups: the item's selective tax (IS) and IBS/CBS, and their
// totals. Each group is written only when the model fills it, in the order of the reform
// layout; fields the model keeps from earlier drafts with no place there are left out.
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::S;

QString Codigo3(int valor) {
    return QStringLiteral("%1").arg(valor, 3, 10, QLatin1Char('0'));
}

QString Codigo6(int valor) {
    return QStringLiteral("%1").arg(valor, 6, 10, QLatin1Char('0'));
}

bool AlgumValor(std::initializer_list<double> valores) {
    for (double v : valores)
        if (v != 0) return true;
    return false;
}

bool CredPresPreenchido(const TgIBSCBSCredPres& c) {
    return AlgumValor({c.pCredPres, c.vCredPres, c.vCredPresCondSus});
}

bool MonoPreenchido(const TgIBSCBSMono& m) {
    return AlgumValor({m.qBCMono,      m.adRemIBS,      m.adRemCBS,      m.vIBSMono,      m.vCBSMono,
                       m.qBCMonoReten, m.adRemIBSReten, m.vIBSMonoReten, m.adRemCBSReten, m.vCBSMonoReten,
                       m.qBCMonoRet,   m.adRemIBSRet,   m.vIBSMonoRet,   m.adRemCBSRet,   m.vCBSMonoRet,
                       m.pDifIBS,      m.vIBSMonoDif,   m.pDifCBS,       m.vCBSMonoDif,   m.vTotIBSMono,
                       m.vTotCBSMono});
}

bool TribRegularPreenchido(const TgTribRegular& t) {
    return t.CSTReg != 0 || t.cClassTribReg != 0 ||
           AlgumValor({t.pAliqEfetRegIBSUF, t.vTribRegIBSUF, t.pAliqEfetRegIBSMun, t.vTribRegIBSMun,
                       t.pAliqEfetRegCBS, t.vTribRegCBS});
}

bool CompraGovPreenchido(const TgTribCompraGov& t) {
    return AlgumValor({t.pAliqIBSUF, t.vTribIBSUF, t.pAliqIBSMun, t.vTribIBSMun, t.pAliqCBS, t.vTribCBS});
}

bool IBSCBSPreenchido(const TgIBSCBS& g) {
    return AlgumValor({g.vBC, g.gIBSUF.pIBSUF, g.gIBSUF.vIBSUF, g.gIBSMun.pIBSMun, g.gIBSMun.vIBSMun, g.vIBS,
                       g.gCBS.pCBS, g.gCBS.vCBS}) ||
           TribRegularPreenchido(g.gTribRegular) || CompraGovPreenchido(g.gTribCompraGov);
}

} // namespace

bool TNFeW::ReformaPreenchida(int i) const {
    const TIBSCBSSel& r = NFe.Det[i].Imposto.IBSCBSSel;
    return r.CST != 0 || r.cClassTrib != 0 || IBSCBSPreenchido(r.gIBSCBS) || MonoPreenchido(r.gIBSCBSMono);
}

void TNFeW::Aliquota(const QString& id, const QString& tag, double valor, const QString& desc) {
    Campo(tcDe4, id, tag, 1, 8, 1, valor, desc);
}

void TNFeW::Valor(const QString& id, const QString& tag, double valor, const QString& desc) {
    Campo(tcDe2, id, tag, 1, 15, 1, valor, desc);
}

void TNFeW::EscreverIS(int i) {
    const Tseletivo& s = NFe.Det[i].Imposto.IBSCBSSel.seletivo;
    const TgImpSel& g = s.gImpSel;
    const bool valores = AlgumValor({g.vBCImpSel, g.pImpSel, g.pImpSelEspec, g.qTrib, g.vImpSel});
    if (s.CST == 0 && s.cClassTrib == 0 && !valores) return;
    Grupo(S("IS"), S("UB01"));
    Campo(tcStr, S("UB02"), S("CSTIS"), 3, 3, 1, Codigo3(s.CST),
          S("Situação tributária do Imposto Seletivo"));
    Campo(tcStr, S("UB03"), S("cClassTribIS"), 6, 6, 1, Codigo6(s.cClassTrib),
          S("Classificação tributária do Imposto Seletivo"));
    if (valores) {
        Valor(S("UB05"), S("vBCIS"), g.vBCImpSel, S("Base de cálculo do Imposto Seletivo"));
        Aliquota(S("UB06"), S("pIS"), g.pImpSel, S("Alíquota do Imposto Seletivo"));
        if (g.pImpSelEspec != 0)
            Aliquota(S("UB07"), S("pISEspec"), g.pImpSelEspec, S("Alíquota específica do Imposto Seletivo"));
        if (!g.uTrib.trimmed().isEmpty() || g.qTrib != 0) {
            Campo(tcStr, S("UB09"), S("uTrib"), 1, 6, 1, g.uTrib, S("Unidade de medida tributável"));
            Campo(tcDe4, S("UB10"), S("qTrib"), 1, 15, 1, g.qTrib, S("Quantidade tributável"));
        }
        Valor(S("UB11"), S("vIS"), g.vImpSel, S("Valor do Imposto Seletivo"));
    }
    Grupo(S("/IS"));
}

void TNFeW::EscreverDiferimentoEReducao(const TgDif& dif, const TgDevTrib& dev, const TgRed& red) {
    if (AlgumValor({dif.pDif, dif.vDif})) {
        Grupo(S("gDif"));
        Aliquota(S("UB"), S("pDif"), dif.pDif, S("Percentual do diferimento"));
        Valor(S("UB"), S("vDif"), dif.vDif, S("Valor do diferimento"));
        Grupo(S("/gDif"));
    }
    if (dev.vDevTrib != 0) {
        Grupo(S("gDevTrib"));
        Valor(S("UB"), S("vDevTrib"), dev.vDevTrib, S("Valor do tributo devolvido"));
        Grupo(S("/gDevTrib"));
    }
    if (AlgumValor({red.pRedAliq, red.pAliqEfet})) {
        Grupo(S("gRed"));
        Aliquota(S("UB"), S("pRedAliq"), red.pRedAliq, S("Percentual da redução de alíquota"));
        Aliquota(S("UB"), S("pAliqEfet"), red.pAliqEfet, S("Alíquota efetiva"));
        Grupo(S("/gRed"));
    }
}

void TNFeW::EscreverCredPres(const QString& tag, const TgIBSCBSCredPres& c) {
    if (!CredPresPreenchido(c)) return;
    Grupo(tag);
    Aliquota(S("UB"), S("pCredPres"), c.pCredPres, S("Percentual do crédito presumido"));
    if (c.vCredPresCondSus != 0)
        Valor(S("UB"), S("vCredPresCondSus"), c.vCredPresCondSus,
              S("Valor do crédito presumido em condição suspensiva"));
    else
        Valor(S("UB"), S("vCredPres"), c.vCredPres, S("Valor do crédito presumido"));
    Grupo(S("/") + tag);
}

void TNFeW::EscreverIBSCBS(int i) {
    if (!ReformaPreenchida(i)) return;
    const TIBSCBSSel& r = NFe.Det[i].Imposto.IBSCBSSel;
    Grupo(S("IBSCBS"), S("UB12"));
    Campo(tcStr, S("UB13"), S("CST"), 3, 3, 1, Codigo3(r.CST), S("Situação tributária do IBS e da CBS"));
    Campo(tcStr, S("UB14"), S("cClassTrib"), 6, 6, 1, Codigo6(r.cClassTrib),
          S("Classificação tributária do IBS e da CBS"));
    const TgIBSCBS& g = r.gIBSCBS;
    if (IBSCBSPreenchido(g)) {
        Grupo(S("gIBSCBS"), S("UB15"));
        Valor(S("UB16"), S("vBC"), g.vBC, S("Base de cálculo do IBS e da CBS"));
        Grupo(S("gIBSUF"), S("UB17"));
        Aliquota(S("UB18"), S("pIBSUF"), g.gIBSUF.pIBSUF, S("Alíquota do IBS estadual"));
        EscreverDiferimentoEReducao(g.gIBSUF.gDif, g.gIBSUF.gDevTrib, g.gIBSUF.gRed);
        Valor(S("UB35"), S("vIBSUF"), g.gIBSUF.vIBSUF, S("Valor do IBS estadual"));
        Grupo(S("/gIBSUF"));
        Grupo(S("gIBSMun"), S("UB36"));
        Aliquota(S("UB37"), S("pIBSMun"), g.gIBSMun.pIBSMun, S("Alíquota do IBS municipal"));
        EscreverDiferimentoEReducao(g.gIBSMun.gDif, g.gIBSMun.gDevTrib, g.gIBSMun.gRed);
        Valor(S("UB54"), S("vIBSMun"), g.gIBSMun.vIBSMun, S("Valor do IBS municipal"));
        Grupo(S("/gIBSMun"));
        Valor(S("UB54a"), S("vIBS"), g.vIBS, S("Valor do IBS"));
        Grupo(S("gCBS"), S("UB55"));
        Aliquota(S("UB56"), S("pCBS"), g.gCBS.pCBS, S("Alíquota da CBS"));
        EscreverDiferimentoEReducao(g.gCBS.gDif, g.gCBS.gDevTrib, g.gCBS.gRed);
        Valor(S("UB67"), S("vCBS"), g.gCBS.vCBS, S("Valor da CBS"));
        Grupo(S("/gCBS"));
        EscreverTribRegularECompraGov(g);
        Grupo(S("/gIBSCBS"));
    } else if (MonoPreenchido(r.gIBSCBSMono)) {
        EscreverMonofasia(r.gIBSCBSMono);
    }
    const TgIBSCBSCredPres& credIBS = g.gIBSCredPres;
    const TgIBSCBSCredPres& credCBS = g.gCBS.gCBSCredPres;
    if (CredPresPreenchido(credIBS) || CredPresPreenchido(credCBS)) {
        Grupo(S("gCredPresOper"), S("UB120"));
        Valor(S("UB121"), S("vBCCredPres"), g.vBCCredPres, S("Base do crédito presumido"));
        const int codigo = credIBS.cCredPres != 0 ? credIBS.cCredPres : credCBS.cCredPres;
        Campo(tcStr, S("UB122"), S("cCredPres"), 2, 2, 1,
              QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0')), S("Código do crédito presumido"));
        EscreverCredPres(S("gIBSCredPres"), credIBS);
        EscreverCredPres(S("gCBSCredPres"), credCBS);
        Grupo(S("/gCredPresOper"));
    }
    Grupo(S("/IBSCBS"));
}

void TNFeW::EscreverTribRegularECompraGov(const TgIBSCBS& g) {
    const TgTribRegular& r = g.gTribRegular;
    if (TribRegularPreenchido(r)) {
        Grupo(S("gTribRegular"), S("UB68"));
        Campo(tcStr, S("UB69"), S("CSTReg"), 3, 3, 1, Codigo3(r.CSTReg), S("Situação tributária regular"));
        Campo(tcStr, S("UB70"), S("cClassTribReg"), 6, 6, 1, Codigo6(r.cClassTribReg),
              S("Classificação tributária regular"));
        Aliquota(S("UB71"), S("pAliqEfetRegIBSUF"), r.pAliqEfetRegIBSUF,
                 S("Alíquota efetiva regular do IBS estadual"));
        Valor(S("UB72"), S("vTribRegIBSUF"), r.vTribRegIBSUF, S("Valor regular do IBS estadual"));
        Aliquota(S("UB73"), S("pAliqEfetRegIBSMun"), r.pAliqEfetRegIBSMun,
                 S("Alíquota efetiva regular do IBS municipal"));
        Valor(S("UB74"), S("vTribRegIBSMun"), r.vTribRegIBSMun, S("Valor regular do IBS municipal"));
        Aliquota(S("UB75"), S("pAliqEfetRegCBS"), r.pAliqEfetRegCBS, S("Alíquota efetiva regular da CBS"));
        Valor(S("UB76"), S("vTribRegCBS"), r.vTribRegCBS, S("Valor regular da CBS"));
        Grupo(S("/gTribRegular"));
    }
    const TgTribCompraGov& c = g.gTribCompraGov;
    if (CompraGovPreenchido(c)) {
        Grupo(S("gTribCompraGov"), S("UB82a"));
        Aliquota(S("UB82b"), S("pAliqIBSUF"), c.pAliqIBSUF,
                 S("Alíquota do IBS estadual na compra governamental"));
        Valor(S("UB82c"), S("vTribIBSUF"), c.vTribIBSUF, S("Valor do IBS estadual na compra governamental"));
        Aliquota(S("UB82d"), S("pAliqIBSMun"), c.pAliqIBSMun,
                 S("Alíquota do IBS municipal na compra governamental"));
        Valor(S("UB82e"), S("vTribIBSMun"), c.vTribIBSMun,
              S("Valor do IBS municipal na compra governamental"));
        Aliquota(S("UB82f"), S("pAliqCBS"), c.pAliqCBS, S("Alíquota da CBS na compra governamental"));
        Valor(S("UB82g"), S("vTribCBS"), c.vTribCBS, S("Valor da CBS na compra governamental"));
        Grupo(S("/gTribCompraGov"));
    }
}

void TNFeW::EscreverMonofasia(const TgIBSCBSMono& m) {
    Grupo(S("gIBSCBSMono"), S("UB84"));
    if (AlgumValor({m.qBCMono, m.adRemIBS, m.adRemCBS, m.vIBSMono, m.vCBSMono})) {
        Grupo(S("gMonoPadrao"));
        Campo(tcDe4, S("UB85"), S("qBCMono"), 1, 15, 1, m.qBCMono, S("Quantidade tributada na monofasia"));
        Aliquota(S("UB86"), S("adRemIBS"), m.adRemIBS, S("Alíquota ad rem do IBS"));
        Aliquota(S("UB87"), S("adRemCBS"), m.adRemCBS, S("Alíquota ad rem da CBS"));
        Valor(S("UB88"), S("vIBSMono"), m.vIBSMono, S("Valor do IBS monofásico"));
        Valor(S("UB89"), S("vCBSMono"), m.vCBSMono, S("Valor da CBS monofásica"));
        Grupo(S("/gMonoPadrao"));
    }
    if (AlgumValor({m.qBCMonoReten, m.adRemIBSReten, m.vIBSMonoReten, m.adRemCBSReten, m.vCBSMonoReten})) {
        Grupo(S("gMonoReten"));
        Campo(tcDe4, S("UB91"), S("qBCMonoReten"), 1, 15, 1, m.qBCMonoReten,
              S("Quantidade sujeita a retenção"));
        Aliquota(S("UB92"), S("adRemIBSReten"), m.adRemIBSReten, S("Alíquota ad rem do IBS retido"));
        Valor(S("UB93"), S("vIBSMonoReten"), m.vIBSMonoReten, S("Valor do IBS monofásico retido"));
        Aliquota(S("UB93a"), S("adRemCBSReten"), m.adRemCBSReten, S("Alíquota ad rem da CBS retida"));
        Valor(S("UB93b"), S("vCBSMonoReten"), m.vCBSMonoReten, S("Valor da CBS monofásica retida"));
        Grupo(S("/gMonoReten"));
    }
    if (AlgumValor({m.qBCMonoRet, m.adRemIBSRet, m.vIBSMonoRet, m.adRemCBSRet, m.vCBSMonoRet})) {
        Grupo(S("gMonoRet"));
        Campo(tcDe4, S("UB95"), S("qBCMonoRet"), 1, 15, 1, m.qBCMonoRet,
              S("Quantidade cobrada anteriormente"));
        Aliquota(S("UB96"), S("adRemIBSRet"), m.adRemIBSRet,
                 S("Alíquota ad rem do IBS cobrado anteriormente"));
        Valor(S("UB97"), S("vIBSMonoRet"), m.vIBSMonoRet, S("Valor do IBS cobrado anteriormente"));
        Aliquota(S("UB98"), S("adRemCBSRet"), m.adRemCBSRet,
                 S("Alíquota ad rem da CBS cobrada anteriormente"));
        Valor(S("UB99"), S("vCBSMonoRet"), m.vCBSMonoRet, S("Valor da CBS cobrada anteriormente"));
        Grupo(S("/gMonoRet"));
    }
    if (AlgumValor({m.pDifIBS, m.vIBSMonoDif, m.pDifCBS, m.vCBSMonoDif})) {
        Grupo(S("gMonoDif"));
        Aliquota(S("UB101"), S("pDifIBS"), m.pDifIBS, S("Percentual do diferimento do IBS"));
        Valor(S("UB102"), S("vIBSMonoDif"), m.vIBSMonoDif, S("Valor do IBS monofásico diferido"));
        Aliquota(S("UB103"), S("pDifCBS"), m.pDifCBS, S("Percentual do diferimento da CBS"));
        Valor(S("UB104"), S("vCBSMonoDif"), m.vCBSMonoDif, S("Valor da CBS monofásica diferida"));
        Grupo(S("/gMonoDif"));
    }
    Valor(S("UB105"), S("vTotIBSMonoItem"), m.vTotIBSMono, S("Total do IBS monofásico do item"));
    Valor(S("UB106"), S("vTotCBSMonoItem"), m.vTotCBSMono, S("Total da CBS monofásica do item"));
    Grupo(S("/gIBSCBSMono"));
}

void TNFeW::EscreverTotaisReforma() {
    const TIBSCBSSelTot& t = NFe.IBSCBSSelTot;
    if (AlgumValor({t.gSel.vBCSel, t.gSel.vImpSel})) {
        Grupo(S("ISTot"), S("W31"));
        Valor(S("W32"), S("vIS"), t.gSel.vImpSel, S("Total do Imposto Seletivo"));
        Grupo(S("/ISTot"));
    }
    const TgIBS& ibs = t.gIBS;
    const bool temIBS = AlgumValor({ibs.gIBSUFTot.vDif, ibs.gIBSUFTot.vDevTrib, ibs.gIBSUFTot.vIBSUF,
                                    ibs.gIBSMunTot.vDif, ibs.gIBSMunTot.vDevTrib, ibs.gIBSMunTot.vIBSMun,
                                    ibs.gIBSMunTot.vIBSTot, ibs.vCresPres, ibs.vCredPresCondSus});
    const TgCBSTot& cbs = t.gCBS;
    const bool temCBS = AlgumValor({cbs.vDif, cbs.vDevTrib, cbs.vCBS, cbs.vCresPres, cbs.vCredPresCondSus});
    const TgMono& mono = t.gMono;
    const bool temMono = AlgumValor({mono.vTotIBSMono, mono.vTotCBSMono, mono.vIBSMonoReten,
                                     mono.vCBSMonoReten, mono.vIBSMonoRet, mono.vCBSMonoRet});
    if (t.vBCIBSCBS != 0 || temIBS || temCBS || temMono) {
        Grupo(S("IBSCBSTot"), S("W34"));
        Valor(S("W35"), S("vBCIBSCBS"), t.vBCIBSCBS, S("Total da base de cálculo do IBS e da CBS"));
        if (temIBS) {
            Grupo(S("gIBS"), S("W36"));
            Grupo(S("gIBSUF"), S("W37"));
            Valor(S("W38"), S("vDif"), ibs.gIBSUFTot.vDif, S("Total do diferimento do IBS estadual"));
            Valor(S("W39"), S("vDevTrib"), ibs.gIBSUFTot.vDevTrib, S("Total devolvido do IBS estadual"));
            Valor(S("W40"), S("vIBSUF"), ibs.gIBSUFTot.vIBSUF, S("Total do IBS estadual"));
            Grupo(S("/gIBSUF"));
            Grupo(S("gIBSMun"), S("W41"));
            Valor(S("W42"), S("vDif"), ibs.gIBSMunTot.vDif, S("Total do diferimento do IBS municipal"));
            Valor(S("W43"), S("vDevTrib"), ibs.gIBSMunTot.vDevTrib, S("Total devolvido do IBS municipal"));
            Valor(S("W44"), S("vIBSMun"), ibs.gIBSMunTot.vIBSMun, S("Total do IBS municipal"));
            Grupo(S("/gIBSMun"));
            Valor(S("W45"), S("vIBS"), ibs.gIBSMunTot.vIBSTot, S("Total do IBS"));
            Valor(S("W46"), S("vCredPres"), ibs.vCresPres, S("Total do crédito presumido do IBS"));
            Valor(S("W47"), S("vCredPresCondSus"), ibs.vCredPresCondSus,
                  S("Total do crédito presumido do IBS em condição suspensiva"));
            Grupo(S("/gIBS"));
        }
        if (temCBS) {
            Grupo(S("gCBS"), S("W48"));
            Valor(S("W49"), S("vDif"), cbs.vDif, S("Total do diferimento da CBS"));
            Valor(S("W50"), S("vDevTrib"), cbs.vDevTrib, S("Total devolvido da CBS"));
            Valor(S("W51"), S("vCBS"), cbs.vCBS, S("Total da CBS"));
            Valor(S("W52"), S("vCredPres"), cbs.vCresPres, S("Total do crédito presumido da CBS"));
            Valor(S("W53"), S("vCredPresCondSus"), cbs.vCredPresCondSus,
                  S("Total do crédito presumido da CBS em condição suspensiva"));
            Grupo(S("/gCBS"));
        }
        if (temMono) {
            Grupo(S("gMono"), S("W54"));
            Valor(S("W55"), S("vIBSMono"), mono.vTotIBSMono, S("Total do IBS monofásico"));
            Valor(S("W56"), S("vCBSMono"), mono.vTotCBSMono, S("Total da CBS monofásica"));
            Valor(S("W57"), S("vIBSMonoReten"), mono.vIBSMonoReten, S("Total do IBS monofásico retido"));
            Valor(S("W58"), S("vCBSMonoReten"), mono.vCBSMonoReten, S("Total da CBS monofásica retida"));
            Valor(S("W59"), S("vIBSMonoRet"), mono.vIBSMonoRet, S("Total do IBS cobrado anteriormente"));
            Valor(S("W60"), S("vCBSMonoRet"), mono.vCBSMonoRet, S("Total da CBS cobrada anteriormente"));
            Grupo(S("/gMono"));
        }
        Grupo(S("/IBSCBSTot"));
    }
    if (t.vTotNF != 0) Valor(S("W61"), S("vNFTot"), t.vTotNF, S("Valor total da NF-e com IBS, CBS e IS"));
}

} // namespace qelt::fiscal::nfe
