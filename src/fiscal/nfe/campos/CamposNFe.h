#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/NFe.h"

// The tables of the note's groups, one function a group (the ICMS group's forms are in
// CamposICMS.h). Each is built once and read by the writer, the reader, the INI and the TXT
// layout.
namespace qelt::fiscal::nfe {

// The head of the note: identification, referenced documents and the parties.
const TTabelaNFe<TIde>& CamposIde();
const TTabelaNFe<TNFrefCollectionItem>& CamposNFref();
const TTabelaNFe<TRefNF>& CamposRefNF();
const TTabelaNFe<TRefNFP>& CamposRefNFP();
const TTabelaNFe<TRefECF>& CamposRefECF();
const TTabelaNFe<TEmit>& CamposEmit();
const TTabelaNFe<TenderEmit>& CamposEnderEmit();
const TTabelaNFe<TAvulsa>& CamposAvulsa();
const TTabelaNFe<TDest>& CamposDest();
const TTabelaNFe<TEnderDest>& CamposEnderDest();
const TTabelaNFe<TLocal<TRetirada>>& CamposRetirada();
const TTabelaNFe<TLocal<TEntrega>>& CamposEntrega();

// The item and its product: det, prod and the product's lists and sub-groups.
const TTabelaNFe<TDetCollectionItem>& CamposDet();
// The item's imposto frame: the rows before its tax groups.
const TTabelaNFe<TImposto>& CamposImpostoDet();
// In the writer's order; NVE, gCred, DI, detExport and the sub-groups from rastro to comb
// are written between the rows where the code places them.
const TTabelaNFe<TProd>& CamposProd();
// prod's rows of that tag taken out of its table, and rows joined after the last row of tag
// `apos`: the parts are marked again and every walk takes the table as changed. For a shop's
// extension or a test, before any note is written: the table is not guarded against a walk
// on another thread. A row that begins a marked part the writer names is not taken out.
TTabelaNFe<TProd> RetiraCamposProd(const char* tag);
void AcrescentaCamposProd(const TTabelaNFe<TProd>& linhas, const char* apos);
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

// The fuel groups of an item.
// comb in the writer's order; CIDE, encerrante and origComb are written between its rows.
const TTabelaNFe<TComb>& CamposComb();
const TTabelaNFe<TCIDE>& CamposCIDE();
const TTabelaNFe<Tencerrante>& CamposEncerrante();
const TTabelaNFe<TorigCombCollectionItem>& CamposOrigComb();
// The tax groups of a fuel item before layout 2.00.
const TTabelaNFe<TICMSComb>& CamposICMSComb();
const TTabelaNFe<TICMSInter>& CamposICMSInter();
const TTabelaNFe<TICMSCons>& CamposICMSCons();

// The item's taxes other than ICMS, its returned-tax group and its observations.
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
const TTabelaNFe<TobsItem>& CamposObsContItem();
const TTabelaNFe<TobsItem>& CamposObsFiscoItem();

// The consumption-tax reform groups: the item's selective tax and IBS/CBS, and their totals.
// Rows of the INI alone (ucIni) are keys the layout has no place for; rows the code writes
// or reads at another level say so where they stand.
// The item.
const TTabelaNFe<Tseletivo>& CamposSeletivo();
const TTabelaNFe<TgImpSel>& CamposImpSel();
const TTabelaNFe<TIBSCBSSel>& CamposIBSCBSSel();
const TTabelaNFe<TgIBSCBS>& CamposIBSCBS();
const TTabelaNFe<TgIBSUF>& CamposIBSUF();
const TTabelaNFe<TgIBSMun>& CamposIBSMun();
const TTabelaNFe<TgCBS>& CamposCBS();
const TTabelaNFe<TgDif>& CamposDif();
const TTabelaNFe<TgDevTrib>& CamposDevTrib();
const TTabelaNFe<TgRed>& CamposRed();
const TTabelaNFe<TgDeson>& CamposDeson();
const TTabelaNFe<TgIBSCBS>& CamposCredPresOper();
const TTabelaNFe<TgIBSCBSCredPres>& CamposCredPres();
const TTabelaNFe<TgTribRegular>& CamposTribRegular();
const TTabelaNFe<TgTribCompraGov>& CamposTribCompraGov();
const TTabelaNFe<TgIBSCBSMono>& CamposMono();

// The totals.
const TTabelaNFe<TIBSCBSSelTot>& CamposIBSCBSSelTot();
const TTabelaNFe<TgSel>& CamposSelTot();
const TTabelaNFe<TgIBS>& CamposIBSTot();
const TTabelaNFe<TgIBSUFTot>& CamposIBSUFTot();
const TTabelaNFe<TgIBSMunTot>& CamposIBSMunTot();
const TTabelaNFe<TgCBSTot>& CamposCBSTot();
const TTabelaNFe<TgMono>& CamposMonoTot();

// The groups after the items: totals, transport, billing, payment, the groups that close
// infNFe, the NFC-e supplement, the agricultural group and the authorisation protocol.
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
