/*
 * Carries the totals as plain values in two separate trees: TTotal joins the ICMS, service and
 * withholding totals, and TIBSCBSSelTot joins the tax-reform ones. Each leaf is a struct whose
 * amounts start at zero, and each parent holds its parts by value, so no part can be null.
 * Comparing two parents compares their whole trees.
 */
#pragma once
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QDateTime>

// The note totals (total) and the tax-reform totals. The model never computes them: the
// caller fills them and the local rules compare them with the item sums.
namespace qelt::fiscal::nfe {

// A zero here does not tell an amount that was never filled from one that is really zero.
struct TICMSTot : TGrupo<TICMSTot> {
    double vBC = 0;
    double vICMS = 0;
    double vICMSDeson = 0;
    double vFCPUFDest = 0;
    double vICMSUFDest = 0;
    double vICMSUFRemet = 0;
    double vFCP = 0;
    double vBCST = 0;
    double vST = 0;
    double vFCPST = 0;
    double vFCPSTRet = 0;
    double vProd = 0;
    double vFrete = 0;
    double vSeg = 0;
    double vDesc = 0;
    double vII = 0;
    double vIPI = 0;
    double vIPIDevol = 0;
    double vPIS = 0;
    double vCOFINS = 0;
    double vOutro = 0;
    double vNF = 0;
    double vTotTrib = 0;
    double vICMSMono = 0;
    double vICMSMonoReten = 0;
    double vICMSMonoRet = 0;
    double qBCMono = 0;
    double qBCMonoReten = 0;
    double qBCMonoRet = 0;
    // Amounts are compared as exact doubles, with no tolerance: a total reached as 0.1 + 0.2
    // differs from one set to 0.3. Use this to detect a change, not to check sums.
    bool operator==(const TICMSTot&) const = default;
};

// Services.
struct TISSQNtot : TGrupo<TISSQNtot> {
    double vServ = 0;
    // The names shared with TICMSTot (vBC, vPIS, vCOFINS, vOutro) are separate amounts; neither
    // struct feeds the other.
    double vBC = 0;
    double vISS = 0;
    double vPIS = 0;
    double vCOFINS = 0;
    // Invalid until set, unlike the amounts, which start at zero.
    QDateTime dCompet;
    double vDeducao = 0;
    double vOutro = 0;
    double vDescIncond = 0;
    double vDescCond = 0;
    double vISSRet = 0;
    TpcnRegTribISSQN cRegTrib{};
    bool operator==(const TISSQNtot&) const = default;
};

// Withheld taxes.
struct TretTrib : TGrupo<TretTrib> {
    double vRetPIS = 0;
    double vRetCOFINS = 0;
    double vRetCSLL = 0;
    double vBCIRRF = 0;
    double vIRRF = 0;
    double vBCRetPrev = 0;
    double vRetPrev = 0;
    bool operator==(const TretTrib&) const = default;
};

// The tax-reform totals are not part of this struct; they live in TIBSCBSSelTot.
struct TTotal : TGrupo<TTotal> {
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;
    bool operator==(const TTotal&) const = default;
};

struct TgSel : TGrupo<TgSel> {
    double vBCSel = 0;
    double vImpSel = 0;
    bool operator==(const TgSel&) const = default;
};

struct TgIBSUFTot : TGrupo<TgIBSUFTot> {
    double vDif = 0;
    double vDevTrib = 0;
    double vDeson = 0;
    double vIBSUF = 0;
    bool operator==(const TgIBSUFTot&) const = default;
};

struct TgIBSMunTot : TGrupo<TgIBSMunTot> {
    double vDif = 0;
    double vDevTrib = 0;
    double vDeson = 0;
    double vIBSMun = 0;
    double vIBSTot = 0;
    bool operator==(const TgIBSMunTot&) const = default;
};

// IBS is split into a state and a municipal part, each with its own vDif, vDevTrib and vDeson,
// while the two credit amounts belong to the whole.
struct TgIBS : TGrupo<TgIBS> {
    TgIBSUFTot gIBSUFTot;
    TgIBSMunTot gIBSMunTot;
    double vCresPres = 0;
    double vCredPresCondSus = 0;
    bool operator==(const TgIBS&) const = default;
};

// Flat where TgIBS is nested: vDif, vDevTrib and vDeson sit directly here, beside the credit
// amounts.
struct TgCBSTot : TGrupo<TgCBSTot> {
    double vCresPres = 0;
    double vCredPresCondSus = 0;
    double vDif = 0;
    double vDevTrib = 0;
    double vDeson = 0;
    double vCBS = 0;
    bool operator==(const TgCBSTot&) const = default;
};

struct TgMono : TGrupo<TgMono> {
    double vTotIBSMono = 0;
    double vTotCBSMono = 0;
    double vIBSMonoReten = 0;
    double vCBSMonoReten = 0;
    double vIBSMonoRet = 0;
    double vCBSMonoRet = 0;
    bool operator==(const TgMono&) const = default;
};

struct TIBSCBSSelTot : TGrupo<TIBSCBSSelTot> {
    TgSel gSel;
    double vBCIBSCBS = 0;
    TgIBS gIBS;
    TgCBSTot gCBS;
    TgMono gMono;
    // Independent of vNF in TICMSTot; a change to one does not reach the other.
    double vTotNF = 0;
    bool operator==(const TIBSCBSSelTot&) const = default;
};

} // namespace qelt::fiscal::nfe
