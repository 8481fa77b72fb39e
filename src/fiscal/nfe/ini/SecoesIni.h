#pragma once
#include "fiscal/nfe/ini/CamposIni.h"
#include "fiscal/nfe/modelo/NFe.h"

namespace qelt::fiscal::nfe {

// The key tables of the note INI format, one per section, bound to the model's fields. The
// reader and the writer both walk them, so names, older names and forms can't drift apart.
TCamposIni CamposInfNFeIni(TinfNFe& g, const QString& versaoPadrao);
TCamposIni CamposIdeIni(TIde& g);
TCamposIni CamposEmitIni(TEmit& g);
TCamposIni CamposAvulsaIni(TAvulsa& g);
TCamposIni CamposDestIni(TDest& g);
TCamposIni CamposLocalIni(TLocal<TRetirada>& g);
TCamposIni CamposLocalIni(TLocal<TEntrega>& g);
// The paper references of an NFref section, by its kind.
TCamposIni CamposRefNFIni(TRefNF& g);
TCamposIni CamposRefNFPIni(TRefNFP& g);
TCamposIni CamposRefECFIni(TRefECF& g);

TCamposIni CamposProdIni(TDetCollectionItem& d);
// The returned share, also carried by the item's section.
TCamposIni CamposImpostoDevolIni(TDetCollectionItem& d);
TCamposIni CamposICMSIni(TICMS& g);
TCamposIni CamposIPIIni(TIPI& g);
TCamposIni CamposIIIni(TII& g);
TCamposIni CamposPISIni(TPIS& g);
TCamposIni CamposCOFINSIni(TCOFINS& g);

TCamposIni CamposNVEIni(TNVECollectionItem& g);
TCamposIni CamposRastroIni(TRastroCollectionItem& g);
TCamposIni CamposDIIni(TDICollectionItem& g);
TCamposIni CamposAdiIni(TAdiCollectionItem& g, const QString& numero);
TCamposIni CamposDetExportIni(TdetExportCollectionItem& g);
TCamposIni CamposVeicProdIni(TveicProd& g);
TCamposIni CamposMedIni(TMedCollectionItem& g);
TCamposIni CamposArmaIni(TArmaCollectionItem& g);
TCamposIni CamposCombIni(TComb& g);
TCamposIni CamposOrigCombIni(TorigCombCollectionItem& g);
TCamposIni CamposCIDEIni(TCIDE& g);
TCamposIni CamposEncerranteIni(Tencerrante& g);
TCamposIni CamposICMSCombIni(TICMSComb& g);
TCamposIni CamposICMSInterIni(TICMSInter& g);
TCamposIni CamposICMSConsIni(TICMSCons& g);
TCamposIni CamposCredPresumidoIni(TCredPresumidoCollectionItem& g);
TCamposIni CamposICMSUFDestIni(TICMSUFDest& g);
TCamposIni CamposPISSTIni(TPISST& g);
TCamposIni CamposCOFINSSTIni(TCOFINSST& g);
TCamposIni CamposISSQNIni(TISSQN& g);
TCamposIni CamposObsContItemIni(TobsItem& g);
TCamposIni CamposObsFiscoItemIni(TobsItem& g);
TCamposIni CamposDFeReferenciadoIni(TDFeReferenciado& g);

TCamposIni CamposICMSTotIni(TICMSTot& g);
TCamposIni CamposISSQNtotIni(TISSQNtot& g);
TCamposIni CamposRetTribIni(TretTrib& g);
TCamposIni CamposProcRefIni(TprocRefCollectionItem& g);
TCamposIni CamposExportaIni(TExporta& g);
TCamposIni CamposCompraIni(TCompra& g);
TCamposIni CamposCanaIni(Tcana& g);
TCamposIni CamposForDiaIni(TForDiaCollectionItem& g);
TCamposIni CamposDeducIni(TDeducCollectionItem& g);
TCamposIni CamposInfNFeSuplIni(TinfNFeSupl& g);
TCamposIni CamposDefensivoIni(TdefensivoCollectionItem& g);
TCamposIni CamposGuiaTransitoIni(TguiaTransito& g);
TCamposIni CamposTranspIni(TTransp& g);
TCamposIni CamposVolIni(TVolCollectionItem& g);
TCamposIni CamposReboqueIni(TReboqueCollectionItem& g);
TCamposIni CamposLacreIni(TLacresCollectionItem& g);
TCamposIni CamposFatIni(TFat& g);
TCamposIni CamposDupIni(TDupCollectionItem& g);
TCamposIni CamposPagIni(TpagCollectionItem& g);
TCamposIni CamposInfAdicIni(TInfAdic& g);
TCamposIni CamposInfIntermedIni(TinfIntermed& g);
TCamposIni CamposObsContIni(TobsContCollectionItem& g);
TCamposIni CamposObsFiscoIni(TobsFiscoCollectionItem& g);
TCamposIni CamposInfRespTecIni(TinfRespTec& g);
// The authorisation's answer, for the reader of the text only.
TCamposIni CamposProtNFeIni(TProcNFe& g);

} // namespace qelt::fiscal::nfe
