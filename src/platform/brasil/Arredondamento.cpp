/*
 * Rounds doubles to a number of decimal places under several rules, with Arredondar choosing the
 * rule. Most work by scaling with a power of ten, settling the integer part and scaling back. They
 * differ in how they treat halves and the noise of binary fractions, so swapping one for another
 * can change the last digit.
 */
#include "platform/brasil/Arredondamento.h"

#include <QString>
#include <cfenv>
#include <cmath>

namespace qelt::br {

namespace {
// Fifteen significant digits drop the binary noise: 1.005 * 100 is 100.49999999999999 and becomes
// 100.5, which then rounds up.
double SemRuidoBinario(double v) {
    return QString::number(v, 'g', 15).toDouble();
}
} // namespace

double ArredondarMeioAcima(double valor, int casas) {
    const double p = std::pow(10.0, casas);
    const double t = SemRuidoBinario(valor * p);
    double inteiro = std::trunc(t);
    const double fracao = t - inteiro;
    if (fracao >= 0.5)
        inteiro += 1;
    else if (fracao <= -0.5)
        inteiro -= 1;
    return inteiro / p;
}

// Works on the absolute value and restores the sign, so both signs round alike. Within delta of a
// half the even digit wins: to two places, 0.125 gives 0.12 and 0.375 gives 0.38.
double ArredondarABNT(double valor, int casas, double delta) {
    const double p = std::pow(10.0, casas);
    const double escalado = std::fabs(valor) * p;
    double inteiro = std::floor(escalado);
    const double resto = escalado - inteiro;
    if (std::fabs(resto - 0.5) <= delta) {
        if (std::fmod(inteiro, 2.0) != 0.0) inteiro += 1.0; // exact half: to the even digit
    } else if (resto > 0.5) {
        inteiro += 1.0;
    }
    const double r = inteiro / p;
    return valor < 0 ? -r : r;
}

// Halves go to the even neighbour, below zero too: -2.5 has floor -3 and rest 0.5, and as -3 is
// odd the result is -2.
qint64 InteiroMeioPar(double valor) {
    // floor and the difference are exact in any rounding mode, so the mode is never touched
    // (setting it per call cost a tenth of a bank file's formatting)
    const double abaixo = std::floor(valor);
    const double resto = valor - abaixo;
    if (resto > 0.5) return qint64(abaixo) + 1;
    if (resto < 0.5) return qint64(abaixo);
    return std::fmod(abaixo, 2.0) == 0 ? qint64(abaixo) : qint64(abaixo) + 1;
}

double Truncar(double valor, int casas) {
    const double p = std::pow(10.0, casas);
    const double t = SemRuidoBinario(valor * p);
    // Casting a double beyond the 64-bit range is undefined, so such values, infinities and NaN
    // give 0.
    if (!std::isfinite(t) || std::fabs(t) >= 9.2e18) return 0;
    return static_cast<double>(static_cast<long long>(t)) / p;
}

double ArredondarValorPix(double valor) {
    return double(std::llround(valor * 10000.0)) / 10000.0;
}

double Arredondar(double valor, int casas, TRegraArredondamento regra) {
    switch (regra) {
    case TRegraArredondamento::MeioAcima:
        return ArredondarMeioAcima(valor, casas);
    case TRegraArredondamento::ABNT:
        return ArredondarABNT(valor, casas);
    case TRegraArredondamento::MeioPar:
        return double(InteiroMeioPar(valor * std::pow(10.0, casas))) / std::pow(10.0, casas);
    case TRegraArredondamento::Truncamento:
        return Truncar(valor, casas);
    // This rule ignores casas and keeps four places.
    case TRegraArredondamento::Pix:
        return ArredondarValorPix(valor);
    }
    return valor;
}

} // namespace qelt::br
