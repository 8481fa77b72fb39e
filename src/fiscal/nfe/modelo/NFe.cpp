#include "fiscal/nfe/modelo/NFe.h"

namespace qelt::fiscal::nfe {

TNFe::TNFe() : signature_(NovaAssinatura()), signature(*signature_) {}

TNFe::~TNFe() = default;

void TNFe::Assign(const TNFe& Source) {
    if (&Source == this) return;
    infNFe.Assign(Source.infNFe);
    Ide.Assign(Source.Ide);
    Emit.Assign(Source.Emit);
    Avulsa.Assign(Source.Avulsa);
    Dest.Assign(Source.Dest);
    Retirada.Assign(Source.Retirada);
    Entrega.Assign(Source.Entrega);
    autXML.Assign(Source.autXML);
    Det.Assign(Source.Det);
    Total.Assign(Source.Total);
    Transp.Assign(Source.Transp);
    Cobr.Assign(Source.Cobr);
    pag.Assign(Source.pag);
    infIntermed.Assign(Source.infIntermed);
    InfAdic.Assign(Source.InfAdic);
    exporta.Assign(Source.exporta);
    compra.Assign(Source.compra);
    cana.Assign(Source.cana);
    infNFeSupl.Assign(Source.infNFeSupl);
    CopiaAssinatura(signature, Source.signature);
    procNFe.Assign(Source.procNFe);
    infRespTec.Assign(Source.infRespTec);
    agropecuario.Assign(Source.agropecuario);
    IBSCBSSelTot.Assign(Source.IBSCBSSelTot);
}

bool TNFe::operator==(const TNFe& Other) const {
    return infNFe == Other.infNFe && Ide == Other.Ide && Emit == Other.Emit && Avulsa == Other.Avulsa &&
           Dest == Other.Dest && Retirada == Other.Retirada && Entrega == Other.Entrega &&
           autXML == Other.autXML && Det == Other.Det && Total == Other.Total && Transp == Other.Transp &&
           Cobr == Other.Cobr && pag == Other.pag && infIntermed == Other.infIntermed &&
           InfAdic == Other.InfAdic && exporta == Other.exporta && compra == Other.compra &&
           cana == Other.cana && infNFeSupl == Other.infNFeSupl &&
           AssinaturasIguais(signature, Other.signature) && procNFe == Other.procNFe &&
           infRespTec == Other.infRespTec && agropecuario == Other.agropecuario &&
           IBSCBSSelTot == Other.IBSCBSSelTot;
}

} // namespace qelt::fiscal::nfe
