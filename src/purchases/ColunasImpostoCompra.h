#pragma once
#include "fiscal/nfe/modelo/Imposto.h"
#include "fiscal/nfe/modelo/Total.h"

#include <optional>
#include <variant>
#include <vector>

// The note's taxes as the purchase keeps them: each stored column beside the member of the
// NF-e model it holds, for the staged invoice (XML_DETAIL, XML_MASTER) and the purchase
// (COMPRA_ITENS, COMPRA). The single import, the batch import, the auditor's staging and the
// finish that turns a staged invoice into a purchase all walk these tables.
namespace qelt::purchases {

// The two finishes of a staged invoice: a purchase, or items of an NF-e being entered (no
// link applied at import, no instalments, no cost spreading, the ST reductions kept).
enum class TVarianteXml { Compra, NFe };

using TMembroImpostoCompra = std::variant<double fiscal::nfe::TICMS::*, double fiscal::nfe::TIPI::*,
                                          double fiscal::nfe::TPIS::*, double fiscal::nfe::TCOFINS::*>;

struct TColunaImpostoCompra {
    const char* staging; // XML_DETAIL's column; nullptr when the staging keeps none
    const char* compra;  // COMPRA_ITENS's column; nullptr when the purchase keeps none
    TMembroImpostoCompra membro;
    // the staging's finish that keeps the column; both when empty
    std::optional<TVarianteXml> soNaVariante = {};

    double Valor(const fiscal::nfe::TImposto& imp) const;
    bool NaStaging(TVarianteXml variante) const {
        return staging && (!soNaVariante || *soNaVariante == variante);
    }
};

const std::vector<TColunaImpostoCompra>& ColunasImpostoCompra();

// The situation codes of the taxes whose code the purchase keeps as the note gives it (the
// ICMS's is decided by the entry's rules): the staging's column, the purchase's, and the
// code's text in the layout.
struct TColunaSituacaoCompra {
    const char* staging;
    const char* compra;
    QString (*texto)(const fiscal::nfe::TImposto& imp);
};

const std::vector<TColunaSituacaoCompra>& ColunasSituacaoCompra();

// The header's totals: XML_MASTER's column, COMPRA's, and the note's total.
struct TColunaTotalCompra {
    const char* staging;
    const char* compra;
    double fiscal::nfe::TICMSTot::*membro;
};

const std::vector<TColunaTotalCompra>& ColunasTotalCompra();

} // namespace qelt::purchases
