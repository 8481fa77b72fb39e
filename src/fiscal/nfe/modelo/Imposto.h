/*
 * Holds the taxes of one invoice item as plain data, with one struct per tax gathered in TImposto.
 * Nothing here computes or validates: bases, rates and amounts stay as the caller stored them. The
 * groups are held by value, so an item has all of them at once, with numbers at zero until filled,
 * and equality runs member by member down the tree.
 */
#pragma once
#include "fiscal/nfe/modelo/IBSCBSSel.h"

#include <QString>

// The taxes of an item (imposto).
namespace qelt::fiscal::nfe {

// One group for every ICMS situation; the writer picks the fields by CST or CSOSN.
struct TICMS : TGrupo<TICMS> {
    TpcnOrigemMercadoria orig{};
    TpcnCSTIcms CST{};
    // Both codes sit side by side and the struct does not tell which one counts, so code that
    // reads it must know the tax regime.
    TpcnCSOSNIcms CSOSN{};
    TpcnDeterminacaoBaseIcms modBC{};
    double pRedBC = 0;
    double vBC = 0;
    double pICMS = 0;
    double vICMS = 0;
    TpcnDeterminacaoBaseIcmsST modBCST{};
    double pMVAST = 0;
    double pRedBCST = 0;
    double vBCST = 0;
    double pICMSST = 0;
    double vICMSST = 0;
    QString UFST;
    double pBCOp = 0;
    double vBCSTRet = 0;
    double vICMSSTRet = 0;
    TpcnMotivoDesoneracaoICMS motDesICMS{};
    double pCredSN = 0;
    double vCredICMSSN = 0;
    double vBCSTDest = 0;
    double vICMSSTDest = 0;
    double vICMSDeson = 0;
    // The tax before deferral. With 100.00 here and pDif at 30, vICMSDif is 30.00 and vICMS keeps
    // 70.00.
    double vICMSOp = 0;
    double pDif = 0;
    double vICMSDif = 0;
    double vBCFCP = 0;
    double pFCP = 0;
    double vFCP = 0;
    double vBCFCPST = 0;
    double pFCPST = 0;
    double vFCPST = 0;
    double vBCFCPSTRet = 0;
    double pFCPSTRet = 0;
    double vFCPSTRet = 0;
    double pST = 0;
    double pRedBCEfet = 0;
    double vBCEfet = 0;
    double pICMSEfet = 0;
    double vICMSEfet = 0;
    double vICMSSubstituto = 0;
    double vICMSSTDeson = 0;
    TpcnMotivoDesoneracaoICMS motDesICMSST{};
    double pFCPDif = 0;
    double vFCPDif = 0;
    double vFCPEfet = 0;
    // Single-phase taxation charges an amount per unit, so these fields pair a quantity with a
    // rate in money: 1,000 litres at 1.50 give 1,500.00.
    double adRemICMS = 0;
    double vICMSMono = 0;
    double qBCMono = 0;
    double adRemICMSReten = 0;
    double vICMSMonoReten = 0;
    double qBCMonoReten = 0;
    double pRedAdRem = 0;
    TmotRedAdRem motRedAdRem{};
    double vICMSMonoOp = 0;
    double vICMSMonoDif = 0;
    double adRemICMSRet = 0;
    double vICMSMonoRet = 0;
    double qBCMonoRet = 0;
    // A named start value, so the default does not hang on which enumerator happens to be zero.
    TIndicadorEx indDeduzDeson = tieNenhum;
    QString cBenefRBC;
    // Doubles compare exactly: 0.1 + 0.2 against 0.3 makes two groups unequal. A field added later
    // joins the comparison by itself.
    bool operator==(const TICMS&) const = default;
};

struct TIPI : TGrupo<TIPI> {
    QString clEnq;
    QString CNPJProd;
    QString cSelo;
    int qSelo = 0;
    QString cEnq;
    TpcnCstIpi CST{};
    // Two ways of charging share this group: vBC with the percentage pIPI, or qUnid times vUnid,
    // where 10 units at 2.50 make 25.00.
    double vBC = 0;
    double qUnid = 0;
    double vUnid = 0;
    double pIPI = 0;
    double vIPI = 0;
    bool operator==(const TIPI&) const = default;
};

// Import tax.
struct TII : TGrupo<TII> {
    double vBc = 0;
    double vDespAdu = 0;
    double vII = 0;
    double vIOF = 0;
    bool operator==(const TII&) const = default;
};

struct TPIS : TGrupo<TPIS> {
    TpcnCstPis CST{};
    double vBC = 0;
    double pPIS = 0;
    double vPIS = 0;
    double qBCProd = 0;
    double vAliqProd = 0;
    bool operator==(const TPIS&) const = default;
};

struct TPISST : TGrupo<TPISST> {
    double vBc = 0;
    double pPis = 0;
    double qBCProd = 0;
    double vAliqProd = 0;
    double vPIS = 0;
    TIndSomaPISST indSomaPISST{};
    bool operator==(const TPISST&) const = default;
};

struct TCOFINS : TGrupo<TCOFINS> {
    TpcnCstCofins CST{};
    double vBC = 0;
    double pCOFINS = 0;
    double vCOFINS = 0;
    double vBCProd = 0;
    double vAliqProd = 0;
    double qBCProd = 0;
    bool operator==(const TCOFINS&) const = default;
};

struct TCOFINSST : TGrupo<TCOFINSST> {
    double vBC = 0;
    double pCOFINS = 0;
    double qBCProd = 0;
    double vAliqProd = 0;
    double vCOFINS = 0;
    TIndSomaCOFINSST indSomaCOFINSST{};
    bool operator==(const TCOFINSST&) const = default;
};

// Service tax.
struct TISSQN : TGrupo<TISSQN> {
    double vBC = 0;
    // A percentage, although the v prefix usually marks an amount.
    double vAliq = 0;
    double vISSQN = 0;
    // Where the taxable event took place; cMun is where the tax is due, and the two can differ.
    int cMunFG = 0;
    QString cListServ;
    TpcnISSQNcSitTrib cSitTrib{};
    double vDeducao = 0;
    double vOutro = 0;
    double vDescIncond = 0;
    double vDescCond = 0;
    TpcnindISSRet indISSRet{};
    double vISSRet = 0;
    TpcnindISS indISS{};
    QString cServico;
    int cMun = 0;
    int cPais = 0;
    QString nProcesso;
    TpcnindIncentivo indIncentivo{};
    bool operator==(const TISSQN&) const = default;
};

// ICMS of the destination state in interstate sales to final consumers.
struct TICMSUFDest : TGrupo<TICMSUFDest> {
    double vBCUFDest = 0;
    double vBCFCPUFDest = 0;
    double pFCPUFDest = 0;
    double pICMSUFDest = 0;
    double pICMSInter = 0;
    // The destination's share of the rate difference. A base of 1,000.00 with rates 18 and 12 and
    // a share of 100 gives vICMSUFDest 60.00 and vICMSUFRemet 0.
    double pICMSInterPart = 0;
    double vFCPUFDest = 0;
    double vICMSUFDest = 0;
    double vICMSUFRemet = 0;
    bool operator==(const TICMSUFDest&) const = default;
};

struct TImposto : TGrupo<TImposto> {
    double vTotTrib = 0; // approximate total of the item's taxes
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;
    TIBSCBSSel IBSCBSSel;
    bool operator==(const TImposto&) const = default;
};

} // namespace qelt::fiscal::nfe
