#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/InfAdic.h"
#include "fiscal/nfe/modelo/Partes.h"
#include "fiscal/nfe/modelo/ProcNFe.h"

// The groups that close infNFe, the NFC-e supplement and the agricultural group.
namespace qelt::fiscal::nfe {

const TTabelaNFe<TinfIntermed>& CamposInfIntermed();
// infAdic's own texts: the observation and process lists follow them.
const TTabelaNFe<TInfAdic>& CamposInfAdic();
// The observation's text; its field name is an attribute of the group.
const TTabelaNFe<TobsContCollectionItem>& CamposObsCont();
const TTabelaNFe<TobsFiscoCollectionItem>& CamposObsFisco();
const TTabelaNFe<TprocRefCollectionItem>& CamposProcRef();
// Both forms of the export group: the embarkation of the older layouts, the exit since 3.10.
const TTabelaNFe<TExporta>& CamposExporta();
const TTabelaNFe<TCompra>& CamposCompra();
// cana's own fields: the daily supplies follow ref, the deductions qTotGer.
const TTabelaNFe<Tcana>& CamposCana();
// The day is an attribute of the group.
const TTabelaNFe<TForDiaCollectionItem>& CamposForDia();
const TTabelaNFe<TDeducCollectionItem>& CamposDeduc();
// The CSRT fields are computed from the options; CNPJ is written by its own rule.
const TTabelaNFe<TinfRespTec>& CamposInfRespTec();
const TTabelaNFe<TinfNFeSupl>& CamposInfNFeSupl();
const TTabelaNFe<TdefensivoCollectionItem>& CamposDefensivo();
const TTabelaNFe<TguiaTransito>& CamposGuiaTransito();
// The authorisation's protocol (infProt), as the authority sends it.
const TTabelaNFe<TProcNFe>& CamposProtNFe();

} // namespace qelt::fiscal::nfe
