#pragma once
#include <QVector>

namespace qelt::finance {

// A sum split into `parcelas` instalments of whole centavos, the remainder on the first
// (100,00 in three: 33,34 33,33 33,33). Empty for no instalments.
QVector<qint64> DivideParcelas(qint64 total, int parcelas);

} // namespace qelt::finance
