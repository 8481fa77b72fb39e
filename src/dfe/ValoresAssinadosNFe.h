#pragma once
#include "platform/data/Connection.h"

namespace qelt::fiscal::nfe {
class TNFe;
}

// What a note was signed with goes back to its rows, in the signing's transaction, so that the
// rows every report reads and the XML the authority gets never disagree: each item's CFOP,
// situation codes (with the origin digit), bases, rates and values, its shares of freight,
// insurance, other costs and discount; the note's totals, payment and its issue date and hour as
// the XML states them. Items are matched by their number (nItem is the row's ITEM).
namespace qelt::dfe {

void GravaValoresAssinadosNFe(data::TConnection& banco, int codigo, const fiscal::nfe::TNFe& nfe);
void GravaValoresAssinadosNFCe(data::TConnection& banco, int master, const fiscal::nfe::TNFe& nfe);

} // namespace qelt::dfe
