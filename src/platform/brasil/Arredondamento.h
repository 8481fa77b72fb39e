#pragma once
#include <QtGlobal>

// Rounding of money and quantities by named rule. Every rule but Pix works on the decimal
// value the user sees: the scaled value is written with 15 significant digits and read
// back, which drops the binary noise (1.15 * 100 is 114.99999...).
namespace qelt::br {

enum class TRegraArredondamento {
    MeioAcima,   // halves away from zero: 2.345 -> 2.35, -2.345 -> -2.35
    ABNT,        // ABNT NBR 5891: an exact half goes to the even digit, the rest to the nearest
    MeioPar,     // halves to even on the binary value (the banks' whole units)
    Truncamento, // cut towards zero
    Pix          // the PIX amount: ten-thousandths, halves away from zero
};

// Value rounded to `casas` decimals by the rule (the Pix rule always keeps 4).
double Arredondar(double valor, int casas, TRegraArredondamento regra);

// Halves away from zero.
double ArredondarMeioAcima(double valor, int casas);
// ABNT NBR 5891, a half being anything within `delta` of one.
double ArredondarABNT(double valor, int casas, double delta = 0.00001);
// The value as a whole number, halves to even (12345.5 -> 12346, 12344.5 -> 12344).
qint64 InteiroMeioPar(double valor);
// Cut to `casas` decimals; 0 when the scaled value does not fit a 64-bit integer.
double Truncar(double valor, int casas);
// The PIX amount: ten-thousandths, halves away from zero.
double ArredondarValorPix(double valor);

} // namespace qelt::br
