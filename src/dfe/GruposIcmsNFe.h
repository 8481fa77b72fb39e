#pragma once

#include "dfe/LinhaDFe.h"
#include "fiscal/nfe/modelo/GruposICMS.h"

#include <QStringList>

namespace qelt::fiscal::nfe {
struct TICMS;
struct TICMSTot;
struct TNFe;
} // namespace qelt::fiscal::nfe

// What an item's ICMS group may carry by its situation, and the note's ICMS totals as the sums
// of what the groups carry: the authority sums the written groups, never our stored columns.
namespace qelt::dfe {

// Clears every ICMS value the item's group does not write under its CST (regime normal) or
// CSOSN (`simples`): own ICMS, FCP, substitution, FCP-ST, relief, retained ST and SN credit.
void LimpaGrupoIcmsNFe(fiscal::nfe::TICMS& icms, bool simples);

// The blocks of a stored item's situation: its CST under the regime normal, its CSOSN under
// Simples Nacional (`simples`).
fiscal::nfe::TBlocosICMS BlocosItemNFe(const TLinhaDFe& item, bool simples);

// vBC, vICMS, vICMSDeson, vFCP, vBCST, vST, vFCPST, vFCPSTRet and the interstate partition's
// three totals summed from the note's items as written (the partition only where its group is
// written), each item's value to the cent.
void SomaGruposIcmsNFe(const fiscal::nfe::TNFe& nfe, fiscal::nfe::TICMSTot& t);

} // namespace qelt::dfe
