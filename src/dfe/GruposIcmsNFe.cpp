/*
 * Decides which ICMS blocks an item's situation allows, clears the others from the model, and sums
 * the note's totals from the items. Clearing has to come before summing, because the sum takes
 * whatever values the items still hold.
 */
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
    fn::LimpaBlocosICMS(c, simples ? fn::BlocosCSOSN(c.CSOSN) : fn::BlocosCST(c.CST));
}

// The stored CST carries one character before the two-digit situation: "060" gives "60". Trimming
// comes first so that a leading blank does not shift the cut. The CSOSN is passed whole.
fn::TBlocosICMS BlocosItemNFe(const TLinhaDFe& item, bool simples) {
    return fn::BlocosSituacaoICMS(simples, simples ? item.S("CSOSN") : item.S("CST").trimmed().mid(1, 2));
}

void SomaGruposIcmsNFe(const fn::TNFe& nfe, fn::TICMSTot& t) {
    t.vBC = t.vICMS = t.vICMSDeson = t.vFCP = t.vBCST = t.vST = t.vFCPST = t.vFCPSTRet = 0;
    t.vFCPUFDest = t.vICMSUFDest = t.vICMSUFRemet = 0;
    for (int i = 0; i < nfe.Det.Count(); ++i) {
        const fn::TImposto& imp = nfe.Det[i].Imposto;
        const fn::TICMS& c = imp.ICMS;
        // Each item is rounded before it is added: two items of 10.004 give 20.00, where rounding
        // only their sum would give 20.01.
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
    // The addends are already in cents; this removes the binary residue that adding doubles
    // leaves.
    for (double* v : {&t.vBC, &t.vICMS, &t.vICMSDeson, &t.vFCP, &t.vBCST, &t.vST, &t.vFCPST, &t.vFCPSTRet,
                      &t.vFCPUFDest, &t.vICMSUFDest, &t.vICMSUFRemet})
        *v = centavos(*v);
}

} // namespace qelt::dfe
