#pragma once
#include "core/Sessao.h"

#include <QVariantMap>

namespace qelt::nfce {

// Re-derives a stored note's lines from the product register and the IBPT table, with the
// tax derivation of the note issued from a sale, then its header totals. The lines are
// renumbered 1..n; a line's amount is its net TOTAL. The product register is only read: a
// CEST that is not 7 characters is left off the line, never cleared in PRODUTO. One unit of
// work: a product whose NCM has no IBPT row raises a refusal naming the NCM and the product,
// and nothing of the note changes.
void RecalculaNFCe(core::TSessao sessao, int codigo);

// A product's register columns a note's line takes its taxes from, and the IBPT row of its NCM
// (empty when the NCM has none).
struct TProdutoTributosNFCe {
    QVariantMap Produto, Ibpt;
};
TProdutoTributosNFCe LeProdutoTributosNFCe(data::TConnection& banco, const QVariant& produto);

} // namespace qelt::nfce
