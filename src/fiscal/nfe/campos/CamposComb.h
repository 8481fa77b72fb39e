#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/ProdGrupos.h"

// The fuel groups of an item.
namespace qelt::fiscal::nfe {

// comb in the writer's order; CIDE, encerrante and origComb are written between its rows.
const TTabelaNFe<TComb>& CamposComb();
const TTabelaNFe<TCIDE>& CamposCIDE();
const TTabelaNFe<Tencerrante>& CamposEncerrante();
const TTabelaNFe<TorigCombCollectionItem>& CamposOrigComb();
// The tax groups of a fuel item before layout 2.00.
const TTabelaNFe<TICMSComb>& CamposICMSComb();
const TTabelaNFe<TICMSInter>& CamposICMSInter();
const TTabelaNFe<TICMSCons>& CamposICMSCons();

} // namespace qelt::fiscal::nfe
