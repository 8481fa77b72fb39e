#pragma once
#include "fiscal/nfe/modelo/Det.h"
#include "fiscal/nfe/modelo/Total.h"

#include <QVariantMap>
#include <functional>
#include <vector>

// The stored columns of a note's rows, each with the member of the model it holds: one table per
// row kind, which the signed note's write-back (ValoresAssinadosNFe) and the imported note's
// rows walk, and the SPED staging takes the item's columns it names. A column's parameter in the
// statements is its own name.
namespace qelt::dfe {

template <class M> struct TColunaNota {
    const char* coluna;
    std::function<QVariant(const M&)> valor;
    const char* sped = nullptr; // the SPED staging's column it becomes
    int casasSped = -1;         // the decimals it is staged with, as stored when -1
};
template <class M> using TColunasNota = std::vector<TColunaNota<M>>;

// The own-ICMS, PIS and COFINS columns every item table of a note holds.
const TColunasNota<fiscal::nfe::TImposto>& ColunasImposto();
// NFE_DETALHE's and NFCE_DETALHE's columns written back from the signed item, the shared tax
// columns included; the situation code and NFE_DETALHE's CST_IPI the write-back states itself.
const TColunasNota<fiscal::nfe::TDetCollectionItem>& ColunasItemNFe();
const TColunasNota<fiscal::nfe::TDetCollectionItem>& ColunasItemNFCe();
// NFE_MASTER's and NFCE_MASTER's totals.
const TColunasNota<fiscal::nfe::TICMSTot>& ColunasTotaisNFe();
const TColunasNota<fiscal::nfe::TICMSTot>& ColunasTotaisNFCe();

template <class M> QVariantMap ValoresColunas(const TColunasNota<M>& t, const M& m) {
    QVariantMap r;
    for (const TColunaNota<M>& c : t)
        r.insert(QLatin1String(c.coluna), c.valor(m));
    return r;
}

// "A = :A, B = :B" for the table's columns.
template <class M> QString AtribuicoesColunas(const TColunasNota<M>& t) {
    QStringList r;
    for (const TColunaNota<M>& c : t)
        r << QStringLiteral("%1 = :%1").arg(QLatin1String(c.coluna));
    return r.join(QStringLiteral(", "));
}

// The shared tax columns with the values the note's item carries.
inline QVariantMap ColunasImpostoItem(const fiscal::nfe::TImposto& imp) {
    return ValoresColunas(ColunasImposto(), imp);
}

} // namespace qelt::dfe
