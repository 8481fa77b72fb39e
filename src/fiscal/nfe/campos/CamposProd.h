#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/Det.h"

// The item and its product: det, prod and the product's lists and sub-groups (the fuel
// groups are in CamposComb.h).
namespace qelt::fiscal::nfe {

const TTabelaNFe<TDetCollectionItem>& CamposDet();
// The item's imposto frame: the rows before its tax groups.
const TTabelaNFe<TImposto>& CamposImpostoDet();
// In the writer's order; NVE, gCred, DI, detExport and the sub-groups from rastro to comb
// are written between the rows where the code places them.
const TTabelaNFe<TProd>& CamposProd();
const TTabelaNFe<TNVECollectionItem>& CamposNVE();
const TTabelaNFe<TCredPresumidoCollectionItem>& CamposGCred();
const TTabelaNFe<TDICollectionItem>& CamposDI();
const TTabelaNFe<TAdiCollectionItem>& CamposAdi();
const TTabelaNFe<TdetExportCollectionItem>& CamposDetExport();
// The exportInd group inside detExport.
const TTabelaNFe<TdetExportCollectionItem>& CamposExportInd();
const TTabelaNFe<TRastroCollectionItem>& CamposRastro();
const TTabelaNFe<TveicProd>& CamposVeicProd();
const TTabelaNFe<TMedCollectionItem>& CamposMed();
const TTabelaNFe<TArmaCollectionItem>& CamposArma();

} // namespace qelt::fiscal::nfe
