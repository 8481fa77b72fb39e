#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/Cobr.h"
#include "fiscal/nfe/modelo/Total.h"
#include "fiscal/nfe/modelo/Transp.h"

// The note's totals, transport, billing and payment groups.
namespace qelt::fiscal::nfe {

const TTabelaNFe<TICMSTot>& CamposICMSTot();
const TTabelaNFe<TISSQNtot>& CamposISSQNtot();
const TTabelaNFe<TretTrib>& CamposRetTrib();

// transp's own fields: the carrier, withholding and vehicle groups stand between modFrete
// and vagao.
const TTabelaNFe<TTransp>& CamposTransp();
const TTabelaNFe<TTransporta>& CamposTransporta();
const TTabelaNFe<TretTransp>& CamposRetTransp();
const TTabelaNFe<TveicTransp>& CamposVeicTransp();
const TTabelaNFe<TReboqueCollectionItem>& CamposReboque();
const TTabelaNFe<TVolCollectionItem>& CamposVol();
const TTabelaNFe<TLacresCollectionItem>& CamposLacres();

const TTabelaNFe<TFat>& CamposFat();
const TTabelaNFe<TDupCollectionItem>& CamposDup();
// detPag with its card fields (tpIntegra onwards), and the change of the whole pag group.
const TTabelaNFe<TpagCollectionItem>& CamposDetPag();
const TTabelaNFe<TpagCollection>& CamposPag();

} // namespace qelt::fiscal::nfe
