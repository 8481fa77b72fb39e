#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/modelo/IBSCBSSel.h"
#include "fiscal/nfe/modelo/Total.h"

// The consumption-tax reform groups: the item's selective tax and IBS/CBS, and their totals.
// Rows of the INI alone (ucIni) are keys the layout has no place for; rows the code writes
// or reads at another level say so where they stand.
namespace qelt::fiscal::nfe {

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

// Whether a number the writer takes, from the row of tag `de` through the row of tag `ate`
// (the whole table when both are empty), is not zero: these groups are written only then,
// and a text alone does not fill them.
template <class G>
bool AlgumValorNFe(const TTabelaNFe<G>& tabela, const G& g, QStringView de = {}, QStringView ate = {}) {
    bool dentro = de.isEmpty();
    for (const auto& c : tabela) {
        dentro = dentro || QLatin1StringView(c.tag) == de;
        if (dentro && (c.uso & ucEscrita)) {
            const QVariant v = c.Valor(g);
            const bool numero = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int;
            if (numero && v.toDouble() != 0) return true;
        }
        if (!ate.isEmpty() && QLatin1StringView(c.tag) == ate) break;
    }
    return false;
}

} // namespace qelt::fiscal::nfe
