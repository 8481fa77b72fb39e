#pragma once
#include "dfe/LinhaDFe.h"
#include "dfe/MontagemNFe.h"

namespace qelt::fiscal::nfe {
struct TDetCollectionItem;
}

// The ICMS of an interstate sale to a final consumer who is no contributor: the item's own ICMS
// at the interstate rate and the destination state's share (the ICMSUFDest group).
namespace qelt::dfe {

struct TPartilhaNFe {
    QString UFEmitente, UFDestinatario;
    TBuscaIcms BuscaIcms; // the tax table: (origin, destination) rate, (state, state) internal rate
};

// Fills the group of an item whose stored row carries no partition (VBCUFDEST), for the regime
// normal's taxed situations (CST 00, 10, 20, 51, 70, 90): base the item's ICMS base (its
// operation value when none is stored), the interstate rate of the table (4, 7 or 12, else
// EMontagemNFe naming the states), the destination's internal rate (EMontagemNFe when the table
// has none), the product's FCP (P_FCP),
// the whole difference to the destination (100%). An item whose row holds a partition keeps it,
// its own ICMS at the partition's interstate rate.
void PartilhaInterestadualNFe(fiscal::nfe::TDetCollectionItem& det, const TLinhaDFe& item,
                              const TPartilhaNFe& p);

} // namespace qelt::dfe
