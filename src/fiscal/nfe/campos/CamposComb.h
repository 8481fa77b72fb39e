#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/ProdGrupos.h"

// The fuel groups of an item.
namespace qelt::fiscal::nfe {

const TTabelaNFe<Tencerrante>& CamposEncerrante();
const TTabelaNFe<TorigCombCollectionItem>& CamposOrigComb();

} // namespace qelt::fiscal::nfe
