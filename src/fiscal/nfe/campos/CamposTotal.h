#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/Cobr.h"
#include "fiscal/nfe/modelo/InfAdic.h"
#include "fiscal/nfe/modelo/Partes.h"
#include "fiscal/nfe/modelo/ProcNFe.h"
#include "fiscal/nfe/modelo/Total.h"
#include "fiscal/nfe/modelo/Transp.h"

// The groups after the items: totals, transport, billing, payment, the groups that close
// infNFe, the NFC-e supplement, the agricultural group and the authorisation protocol.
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
