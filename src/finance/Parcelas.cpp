/*
 * Splits an amount by integer division and adds what is left over to the first share.
 */
#include "finance/Parcelas.h"

namespace qelt::finance {

QVector<qint64> DivideParcelas(qint64 total, int parcelas) {
    if (parcelas < 1) return {};
    QVector<qint64> v(parcelas, total / parcelas);
    v[0] += total - v[0] * parcelas;
    return v;
}

} // namespace qelt::finance
