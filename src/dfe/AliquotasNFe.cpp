/*
 * Picks an item's interstate ICMS rate by the origin of the goods and writes the rate, value and
 * FCP figures into the item.
 */
#include "dfe/AliquotasNFe.h"

#include "fiscal/nfe/modelo/Det.h"
#include "fiscal/nfe/modelo/GruposICMS.h"
#include "platform/brasil/Dinheiro.h"

#include <cmath>

namespace qelt::dfe {

namespace {

constexpr double kAliquotaImportados = 4.0;

} // namespace

bool OrigemImportadaNFe(const QString& origem) {
    const QString o = origem.trimmed();
    return o == u'1' || o == u'2' || o == u'3' || o == u'8';
}

double AliquotaInterestadualNFe(const QString& origem, double tabela) {
    return OrigemImportadaNFe(origem) ? kAliquotaImportados : tabela;
}

void AliquotaImportadoNFe(fiscal::nfe::TDetCollectionItem& det, const QString& origem) {
    auto& icms = det.Imposto.ICMS;
    // A rate within 0.005 of 4 counts as 4 already, so the stored value is left alone.
    if (!OrigemImportadaNFe(origem) || icms.pICMS <= 0 || std::abs(icms.pICMS - kAliquotaImportados) < 0.005)
        return;
    icms.pICMS = kAliquotaImportados;
    // A base of 250.00 gives 10.00, whatever value was stored before.
    icms.vICMS = br::ArredondaQuatroCasas(br::ArredondaReais(icms.vBC * kAliquotaImportados / 100.0));
}

void FcpProprioNFe(fiscal::nfe::TDetCollectionItem& det, double fcp, bool simples) {
    auto& icms = det.Imposto.ICMS;
    // Leaves the FCP fields untouched, not zeroed, when a condition fails.
    if (simples || fcp <= 0 || icms.vBC <= 0 || !fiscal::nfe::BlocosCST(icms.CST).Fcp) return;
    icms.vBCFCP = icms.vBC;
    icms.pFCP = br::ArredondaQuatroCasas(fcp);
    icms.vFCP = br::ArredondaQuatroCasas(br::ArredondaReais(icms.vBC * fcp / 100.0));
}

} // namespace qelt::dfe
