#include "dfe/GruposIcmsNFe.h"

#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/campos/CamposICMS.h"
#include "fiscal/nfe/modelo/Det.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"

namespace qelt::dfe {

namespace fn = qelt::fiscal::nfe;
using namespace qelt::fiscal;

namespace {

double centavos(double v) {
    return br::ArredondaReais(v);
}

} // namespace

void LimpaGrupoIcmsNFe(fn::TICMS& c, bool simples) {
    const fn::TBlocosICMS b = simples ? fn::BlocosCSOSN(c.CSOSN) : fn::BlocosCST(c.CST);
    if (!b.Proprio) c.vBC = c.pICMS = c.vICMS = c.pRedBC = 0;
    if (!b.Fcp) c.vBCFCP = c.pFCP = c.vFCP = 0;
    if (!b.St) {
        c.pMVAST = c.pRedBCST = c.vBCST = c.pICMSST = c.vICMSST = 0;
        c.vBCFCPST = c.pFCPST = c.vFCPST = 0;
    }
    if (!b.Deson) c.vICMSDeson = 0;
    if (!b.StDeson) c.vICMSSTDeson = 0;
    if (!b.Retido) {
        c.vBCSTRet = c.pST = c.vICMSSTRet = c.vICMSSubstituto = 0;
        c.vBCFCPSTRet = c.pFCPSTRet = c.vFCPSTRet = 0;
    }
    if (!b.Credito) c.pCredSN = c.vCredICMSSN = 0;
}

QStringList SituacoesComBlocoNFe(bool simples, bool fn::TBlocosICMS::*bloco) {
    // the forms whose blocks are their rows: the stored items' plain situations
    QStringList r;
    for (const fn::TFormaICMS& f : fn::FormasICMS()) {
        if (!f.blocosDasLinhas) continue;
        if (simples) {
            for (const TpcnCSOSNIcms c : f.CSOSN)
                if (fn::BlocosCSOSN(c).*bloco) r << CSOSNIcmsToStr(c);
        } else {
            for (const TpcnCSTIcms c : f.CST)
                if (fn::BlocosCST(c).*bloco) r << CSTICMSToStr(c);
        }
    }
    return r;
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
