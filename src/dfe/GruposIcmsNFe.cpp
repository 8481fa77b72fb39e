#include "dfe/GruposIcmsNFe.h"

#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/modelo/Det.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"

namespace qelt::dfe {

namespace fn = qelt::fiscal::nfe;
using namespace qelt::fiscal;

namespace {

// The blocks of elements a group can hold (layout 4.00).
struct TBlocos {
    bool Proprio = false, Fcp = false, St = false, Deson = false, Retido = false, Credito = false;
};

TBlocos blocosCst(TpcnCSTIcms cst) {
    TBlocos b;
    switch (cst) {
    case cst00:
        b.Proprio = b.Fcp = true;
        break;
    case cst10:
        b.Proprio = b.Fcp = b.St = true;
        break;
    case cst20:
        b.Proprio = b.Fcp = b.Deson = true;
        break;
    case cst30:
        b.St = b.Deson = true;
        break;
    case cst40:
    case cst41:
    case cst50:
        b.Deson = true;
        break;
    case cst51:
        b.Proprio = b.Fcp = true;
        break;
    case cst60:
        b.Retido = true;
        break;
    case cst70:
    case cst90:
        b.Proprio = b.Fcp = b.St = b.Deson = true;
        break;
    default:
        // the partition, representative and single-phase groups are not built here: left as given
        b.Proprio = b.Fcp = b.St = b.Deson = b.Retido = true;
        break;
    }
    return b;
}

TBlocos blocosCsosn(TpcnCSOSNIcms csosn) {
    TBlocos b;
    switch (csosn) {
    case csosn101:
        b.Credito = true;
        break;
    case csosn201:
        b.St = b.Credito = true;
        break;
    case csosn202:
    case csosn203:
        b.St = true;
        break;
    case csosn500:
        b.Retido = true;
        break;
    case csosn900:
        b.Proprio = b.St = b.Credito = true;
        break;
    default: // 102, 103, 300, 400: the situation alone
        break;
    }
    return b;
}

double centavos(double v) {
    return br::ArredondaReais(v);
}

} // namespace

void LimpaGrupoIcmsNFe(fn::TICMS& c, bool simples) {
    const TBlocos b = simples ? blocosCsosn(c.CSOSN) : blocosCst(c.CST);
    if (!b.Proprio) c.vBC = c.pICMS = c.vICMS = c.pRedBC = 0;
    if (!b.Fcp) c.vBCFCP = c.pFCP = c.vFCP = 0;
    if (!b.St) {
        c.pMVAST = c.pRedBCST = c.vBCST = c.pICMSST = c.vICMSST = 0;
        c.vBCFCPST = c.pFCPST = c.vFCPST = 0;
    }
    if (!b.Deson) c.vICMSDeson = c.vICMSSTDeson = 0;
    if (!b.Retido) {
        c.vBCSTRet = c.pST = c.vICMSSTRet = c.vICMSSubstituto = 0;
        c.vBCFCPSTRet = c.pFCPSTRet = c.vFCPSTRet = 0;
    }
    if (!b.Credito) c.pCredSN = c.vCredICMSSN = 0;
}

void SomaGruposIcmsNFe(const fn::TNFe& nfe, fn::TICMSTot& t) {
    t.vBC = t.vICMS = t.vICMSDeson = t.vFCP = t.vBCST = t.vST = t.vFCPST = t.vFCPSTRet = 0;
    t.vFCPUFDest = t.vICMSUFDest = t.vICMSUFRemet = 0;
    for (int i = 0; i < nfe.Det.Count(); ++i) {
        const fn::TImposto& imp = nfe.Det[i].Imposto;
        const fn::TICMS& c = imp.ICMS;
        t.vBC += centavos(c.vBC);
        t.vICMS += centavos(c.vICMS);
        t.vICMSDeson += centavos(c.vICMSDeson);
        t.vFCP += centavos(c.vFCP);
        t.vBCST += centavos(c.vBCST);
        t.vST += centavos(c.vICMSST);
        t.vFCPST += centavos(c.vFCPST);
        t.vFCPSTRet += centavos(c.vFCPSTRet);
        if (imp.ICMSUFDest.pICMSInterPart > 0) {
            t.vFCPUFDest += centavos(imp.ICMSUFDest.vFCPUFDest);
            t.vICMSUFDest += centavos(imp.ICMSUFDest.vICMSUFDest);
            t.vICMSUFRemet += centavos(imp.ICMSUFDest.vICMSUFRemet);
        }
    }
    for (double* v : {&t.vBC, &t.vICMS, &t.vICMSDeson, &t.vFCP, &t.vBCST, &t.vST, &t.vFCPST, &t.vFCPSTRet,
                      &t.vFCPUFDest, &t.vICMSUFDest, &t.vICMSUFRemet})
        *v = centavos(*v);
}

} // namespace qelt::dfe
