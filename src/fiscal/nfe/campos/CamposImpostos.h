#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/Det.h"

// The item's taxes other than ICMS, its returned-tax group and its observations.
namespace qelt::fiscal::nfe {

const TTabelaNFe<TICMSUFDest>& CamposICMSUFDest();
// IPI: the header, then IPITrib (CST, by rate or by quantity, value) or IPINT (CST).
const TTabelaNFe<TIPI>& CamposIPI();
const TTabelaNFe<TII>& CamposII();
// PIS and COFINS: CST, by rate (vBC, rate) or by quantity (qBCProd, vAliqProd), value.
const TTabelaNFe<TPIS>& CamposPIS();
const TTabelaNFe<TCOFINS>& CamposCOFINS();
const TTabelaNFe<TPISST>& CamposPISST();
const TTabelaNFe<TCOFINSST>& CamposCOFINSST();
const TTabelaNFe<TISSQN>& CamposISSQN();
const TTabelaNFe<TDetCollectionItem>& CamposImpostoDevol();
// The taxpayer's and the tax office's observation: xCampo is the group's attribute.
const TTabelaNFe<TobsItem>& CamposObsCont();
const TTabelaNFe<TobsItem>& CamposObsFisco();

} // namespace qelt::fiscal::nfe
