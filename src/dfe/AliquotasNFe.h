#pragma once
#include <QString>

namespace qelt::fiscal::nfe {
struct TDetCollectionItem;
}

// The ICMS rates an item takes between states: the table's rate by state pair, or 4% for goods of
// foreign origin or of a high import content (the Senate's rule for imported goods). One rule the
// item fill, the destination's share and the document builder share.
namespace qelt::dfe {

// Origins 1, 2, 3 and 8; 0, 4, 5, 6 and 7 keep the states' rates.
bool OrigemImportadaNFe(const QString& origem);

// The interstate rate of goods of that origin, `tabela` being the rate the state pair gives.
double AliquotaInterestadualNFe(const QString& origem, double tabela);

// An interstate item of imported origin whose own ICMS was stored at another rate goes at 4%, its
// value computed again from its base.
void AliquotaImportadoNFe(fiscal::nfe::TDetCollectionItem& det, const QString& origem);

// The FCP of the state on an item's own ICMS (an internal operation): `fcp` % of the ICMS base in
// every group that carries FCP, none under Simples Nacional.
void FcpProprioNFe(fiscal::nfe::TDetCollectionItem& det, double fcp, bool simples);

} // namespace qelt::dfe
