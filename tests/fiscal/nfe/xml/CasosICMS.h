/*
 * Pairs each ICMS tax situation with the values to fill in and the XML group that should result,
 * so that one loop in a test can cover the whole matrix. A row supplies the issuer's regime, a
 * function that fills a TICMS and the expected element name. The functions set only the fields
 * their row needs, and several share ST for the tax-substitution values. The amounts are literals,
 * mostly worked from a base of 21 at 18%, and nothing here calculates or checks them.
 */
#pragma once
// The ICMS matrix of the writer tests: one case per group, each with the values its
// group requires; the reader's round trip reuses it.
#include "fiscal/nfe/modelo/NFe.h"

#include <functional>
#include <vector>

namespace qelt::test {

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

// The strings are plain pointers to literals and own nothing. Several rows may expect the same
// grupo, so nome is what tells the cases apart.
struct TCasoICMS {
    const char* nome;
    TpcnCRT CRT;
    // Leaves the fields it does not name untouched, so it needs a fresh TICMS; a reused one would
    // carry over values from the previous row.
    std::function<void(TICMS&)> preencher;
    const char* grupo; // the group element expected inside ICMS
};

// Fills the substitution fields and leaves the CST or CSOSN to the caller. The base is 21 plus
// 40%, 29.40; 18% of it is 5.292, and less the 3.78 of own tax that leaves 1.51. The amounts stay
// the same in every row, even where the own tax differs.
inline void ST(TICMS& c) {
    c.modBCST = dbisMargemValorAgregado;
    c.pMVAST = 40;
    c.vBCST = 29.4;
    c.pICMSST = 18;
    c.vICMSST = 1.51;
}

// One case per group of the matrix, each with the values its group requires.
inline const std::vector<TCasoICMS> kCasosICMS = {
    {"cst00", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst00;
         c.modBC = dbiValorOperacao;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         // 2% of the same base of 21 gives 0.42.
         c.pFCP = 2;
         c.vFCP = 0.42;
     },
     "ICMS00"},
    {"cst10", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst10;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         ST(c);
         // This fund is worked on the substitution base: 2% of 29.40 is 0.588, rounded to 0.59.
         c.vBCFCPST = 29.4;
         c.pFCPST = 2;
         c.vFCPST = 0.59;
     },
     "ICMS10"},
    {"cst20", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst20;
         // 10% off 21 leaves a base of 18.90, taxed at 3.40; the relief of 0.38 is what is missing
         // from the full 3.78.
         c.pRedBC = 10;
         c.vBC = 18.9;
         c.pICMS = 18;
         c.vICMS = 3.4;
         c.vICMSDeson = 0.38;
         c.motDesICMS = mdiOutros;
         c.indDeduzDeson = tieSim;
     },
     "ICMS20"},
    {"cst30", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst30;
         ST(c);
     },
     "ICMS30"},
    {"cst40", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst40;
         // The whole 3.78 is relieved. The two rows after this one expect the same group with no
         // amounts at all.
         c.vICMSDeson = 3.78;
         c.motDesICMS = mdiSuframa;
     },
     "ICMS40"},
    {"cst41", crtRegimeNormal, [](TICMS& c) { c.CST = cst41; }, "ICMS40"},
    {"cst50", crtRegimeNormal, [](TICMS& c) { c.CST = cst50; }, "ICMS40"},
    {"cst51", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst51;
         c.pRedBC = 0;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMSOp = 3.78;
         // Full deferral: the 3.78 of the operation is all deferred, which leaves 0 to pay.
         c.pDif = 100;
         c.vICMSDif = 3.78;
         c.vICMS = 0;
     },
     "ICMS51"},
    {"cst60", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst60;
         c.vBCSTRet = 21;
         c.pST = 18;
         // 1.00 and the 2.78 withheld add up to 3.78, which is 18% of 21.
         c.vICMSSubstituto = 1;
         c.vICMSSTRet = 2.78;
     },
     "ICMS60"},
    {"cst70", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst70;
         c.pRedBC = 10;
         c.vBC = 18.9;
         c.pICMS = 18;
         c.vICMS = 3.4;
         ST(c);
         c.vICMSSTDeson = 0.5;
         c.motDesICMSST = mdiOutros;
     },
     "ICMS70"},
    {"cst90", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst90;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         // A substitution rate with no base or amount beside it. The next row sets nothing but the
         // CST and still expects the group.
         c.pICMSST = 18;
     },
     "ICMS90"},
    {"cst90vazio", crtRegimeNormal, [](TICMS& c) { c.CST = cst90; }, "ICMS90"},
    {"part10", crtRegimeNormal,
     [](TICMS& c) {
         // Has its own enum value apart from cst10, because the sharing between states goes to
         // ICMSPart and not to ICMS10; cstRep41 and cstRep60 are likewise kept apart from cst41
         // and cst60.
         c.CST = cstPart10;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         ST(c);
         c.pBCOp = 50;
         c.UFST = QStringLiteral("RJ");
     },
     "ICMSPart"},
    {"part90", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cstPart90;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         ST(c);
         c.pBCOp = 50;
         c.UFST = QStringLiteral("RJ");
     },
     "ICMSPart"},
    {"rep41", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cstRep41;
         c.vBCSTRet = 21;
         c.vICMSSTRet = 3.78;
     },
     "ICMSST"},
    {"rep60", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cstRep60;
         c.vBCSTRet = 21;
         c.vICMSSTRet = 3.78;
     },
     "ICMSST"},
    {"cst02", crtSimplesNacional,
     [](TICMS& c) {
         // A CST under the Simples Nacional regime, whose other rows use a CSOSN: the regime alone
         // does not decide which code applies. The tax is per unit, 100 at 1.20 making 120.
         c.CST = cst02;
         c.qBCMono = 100;
         c.adRemICMS = 1.2;
         c.vICMSMono = 120;
     },
     "ICMS02"},
    {"cst15", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst15;
         c.qBCMono = 100;
         c.adRemICMS = 1.2;
         c.vICMSMono = 120;
         // The withheld part has its own quantity: 50 at 1.20 is 60.
         c.qBCMonoReten = 50;
         c.adRemICMSReten = 1.2;
         c.vICMSMonoReten = 60;
         c.pRedAdRem = 10;
         c.motRedAdRem = motOutros;
     },
     "ICMS15"},
    {"cst53", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst53;
         c.qBCMono = 100;
         c.adRemICMS = 1.2;
         c.vICMSMonoOp = 120;
         // Half of the 120 is deferred, so 60 is deferred and 60 remains due.
         c.pDif = 50;
         c.vICMSMonoDif = 60;
         c.vICMSMono = 60;
     },
     "ICMS53"},
    {"cst61", crtRegimeNormal,
     [](TICMS& c) {
         c.CST = cst61;
         c.qBCMonoRet = 100;
         c.adRemICMSRet = 1.2;
         c.vICMSMonoRet = 120;
     },
     "ICMS61"},
    {"csosn101", crtSimplesNacional,
     [](TICMS& c) {
         c.CSOSN = csosn101;
         // The credit is 2.5% of 21, 0.525 rounded to 0.53.
         c.pCredSN = 2.5;
         c.vCredICMSSN = 0.53;
     },
     "ICMSSN101"},
    {"csosn102", crtSimplesNacional, [](TICMS& c) { c.CSOSN = csosn102; }, "ICMSSN102"},
    {"csosn103", crtSimplesNacional, [](TICMS& c) { c.CSOSN = csosn103; }, "ICMSSN102"},
    {"csosn300", crtMEI, [](TICMS& c) { c.CSOSN = csosn300; }, "ICMSSN102"},
    {"csosn400", crtSimplesNacional, [](TICMS& c) { c.CSOSN = csosn400; }, "ICMSSN102"},
    {"csosn201", crtSimplesNacional,
     [](TICMS& c) {
         c.CSOSN = csosn201;
         ST(c);
         c.pCredSN = 2.5;
         c.vCredICMSSN = 0.53;
     },
     "ICMSSN201"},
    {"csosn202", crtSimplesNacional,
     [](TICMS& c) {
         c.CSOSN = csosn202;
         ST(c);
     },
     "ICMSSN202"},
    {"csosn203", crtSimplesNacional,
     [](TICMS& c) {
         // Shares its group with csosn202, just as 103, 300 and 400 share that of 102, so the
         // element name alone does not give the code back.
         c.CSOSN = csosn203;
         ST(c);
     },
     "ICMSSN202"},
    {"csosn500", crtSimplesNacional,
     [](TICMS& c) {
         c.CSOSN = csosn500;
         c.vBCSTRet = 21;
         c.pST = 18;
         c.vICMSSTRet = 3.78;
         c.vBCFCPSTRet = 21;
         c.pFCPSTRet = 2;
         c.vFCPSTRet = 0.42;
     },
     "ICMSSN500"},
    {"csosn900", crtSimplesNacional,
     [](TICMS& c) {
         // Own tax, substitution and credit all filled together in one group.
         c.CSOSN = csosn900;
         c.vBC = 21;
         c.pICMS = 18;
         c.vICMS = 3.78;
         ST(c);
         c.pCredSN = 2.5;
         c.vCredICMSSN = 0.53;
     },
     "ICMSSN900"},
};

} // namespace qelt::test
