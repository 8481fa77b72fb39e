#pragma once
#include <QString>
#include <QStringView>

// Pieces that banks of different families compute alike.
namespace qelt::collection {
class TVizeCalcDigito;
} // namespace qelt::collection

namespace qelt::collection::Comum {

// Modulo 10, weights 2 and 1 from the rightmost digit, a product above 9 counting as the
// sum of its digits; 10 becomes 0.
QString DigitoModulo10(TVizeCalcDigito& modulo, const QString& documento);

// Modulo 11, weights 2 up to `pesoFinal` from the rightmost digit: 11 minus the remainder,
// or `restoZero` / `restoUm` for a remainder of 0 / 1.
QString DigitoModulo11(TVizeCalcDigito& modulo, const QString& documento, int pesoFinal = 9,
                       QStringView restoZero = u"0", QStringView restoUm = u"0");

} // namespace qelt::collection::Comum
