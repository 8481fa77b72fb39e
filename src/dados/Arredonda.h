#pragma once

namespace qelt::core {

// Rounding of money and quantities, written once for the whole system. Both work on
// the decimal value the user sees: the product is written as text with 15 significant
// digits and read back, which drops the binary noise (1.15 * 100 is 114.99999...).

// Value rounded to Decimals places, halves away from zero (2.345 -> 2.35, -2.345 -> -2.35).
double TBRound(double Value, int Decimals);

// Value cut (not rounded) to 1, 3 or 4 decimals when casas is 1, 3 or 4, to 2 otherwise;
// 0 when the scaled value does not fit a 64-bit integer.
double Truncar(double Valor, int casas);

} // namespace qelt::core
