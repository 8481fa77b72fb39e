#pragma once
#include <QString>
#include <QtGlobal>

namespace qelt::finance {

// The amount in Portuguese words ("três mil, quinhentos e dezessete reais e quarenta e
// dois centavos"); "zero" for 0; an error text from a thousand trillion up. Pure.
QString ExtensoReais(double valor);
// The same for an amount that needs more precision than a double keeps (up to
// 999 999 999 999 999,99).
QString ExtensoReais(long double valor);
// The text a receipt shows: the words in capitals, at most 200 characters.
QString ExtensoRecibo(double valor);

} // namespace qelt::finance
