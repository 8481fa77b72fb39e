#include "fiscal/nfe/modelo/NFe.h"

#include <tuple>

namespace qelt::fiscal::nfe {

TNFe::TNFe() : signature_(NovaAssinatura()), signature(*signature_) {}

TNFe::~TNFe() = default;

namespace {

// Every group of the note but the signature, once for copying and comparing.
template <typename N> auto GruposDaNota(N& n) {
    return std::tie(n.infNFe, n.Ide, n.Emit, n.Avulsa, n.Dest, n.Retirada, n.Entrega, n.autXML, n.Det,
                    n.Total, n.Transp, n.Cobr, n.pag, n.infIntermed, n.InfAdic, n.exporta, n.compra, n.cana,
                    n.infNFeSupl, n.procNFe, n.infRespTec, n.agropecuario, n.IBSCBSSelTot);
}

} // namespace

void TNFe::Assign(const TNFe& Source) {
    if (&Source == this) return;
    // A group's copy is deep: lists copy their items.
    GruposDaNota(*this) = GruposDaNota(Source);
    CopiaAssinatura(signature, Source.signature);
}

bool TNFe::operator==(const TNFe& Other) const {
    return GruposDaNota(*this) == GruposDaNota(Other) && AssinaturasIguais(signature, Other.signature);
}

} // namespace qelt::fiscal::nfe
