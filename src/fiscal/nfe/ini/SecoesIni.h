#pragma once
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/ini/CamposIni.h"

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

TCamposIni CamposProdIni(TDetCollectionItem& d);
TCamposIni CamposICMSIni(TICMS& g);
TCamposIni CamposIPIIni(TIPI& g);
TCamposIni CamposIIIni(TII& g);
TCamposIni CamposPISIni(TPIS& g);
TCamposIni CamposCOFINSIni(TCOFINS& g);

TCamposIni CamposICMSTotIni(TICMSTot& g);
TCamposIni CamposTranspIni(TTransp& g);
TCamposIni CamposVolIni(TVolCollectionItem& g);
TCamposIni CamposFatIni(TFat& g);
TCamposIni CamposDupIni(TDupCollectionItem& g);
TCamposIni CamposPagIni(TpagCollectionItem& g);
TCamposIni CamposInfAdicIni(TInfAdic& g);

} // namespace qelt::fiscal::nfe
