/*
 * Rounds and truncates decimal values after removing binary noise from the scaled number.
 */
#include "core/Arredonda.h"

#include <QString>
#include <cmath>

namespace qelt::core {

namespace {
double SemRuido(double v) {
    return QString::number(v, 'g', 15).toDouble();
}
} // namespace

// Halves move away from zero: 1.005 at two places scales to 100.49999999999999, is cleaned to
// 100.5 and gives 1.01.
double TBRound(double Value, int Decimals) {
    const double p = std::pow(10.0, Decimals);
    const double t = SemRuido(Value * p);
    double inteiro = std::trunc(t);
    const double fracao = t - inteiro;
    if (fracao >= 0.5)
        inteiro += 1;
    else if (fracao <= -0.5)
        inteiro -= 1;
    return inteiro / p;
}

double Truncar(double Valor, int casas) {
    double fator = 100;
    if (casas == 1)
        fator = 10;
    else if (casas == 3)
        fator = 1000;
    else if (casas == 4)
        fator = 10000;
    const double t = SemRuido(Valor * fator);
    // Guards the cast: long long ends near 9.22e18.
    if (!std::isfinite(t) || std::fabs(t) >= 9.2e18) return 0;
    return static_cast<double>(static_cast<long long>(t)) / fator;
}

} // namespace qelt::core
