/*
 * Forwards rounding and cutting to the shared br functions, narrowing the decimals that cutting
 * accepts.
 */
#include "dados/Arredonda.h"

#include "platform/brasil/Arredondamento.h"

namespace qelt::core {

double TBRound(double Value, int Decimals) {
    return br::ArredondarMeioAcima(Value, Decimals);
}

double Truncar(double Valor, int casas) {
    return br::Truncar(Valor, casas == 1 || casas == 3 || casas == 4 ? casas : 2);
}

} // namespace qelt::core
