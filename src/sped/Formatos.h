#pragma once
#include <QDate>
#include <QString>

namespace qelt::sped {

// Number and date texts of the SPED files, built without the process locale: decimal
// comma, no thousands separator unless a mask asks for one ("."), day-first dates.

// Exactly `decimais` decimals (below 1: a whole number) with "," as separator; halves
// round away from zero on the value's 15 significant digits, so 2.675 gives "2,68".
QString FormatarDecimal(double valor, int decimais);
// The same text in ASCII at destino, which has room for TamanhoDecimal(decimais) characters;
// returns the end of what it wrote.
char* FormatarDecimal(char* destino, double valor, int decimais);
// The most characters FormatarDecimal writes: a sign, 309 digits of a double, the decimals and
// the comma.
constexpr qsizetype TamanhoDecimal(int decimais) {
    return 312 + (decimais > 0 ? decimais : 0);
}

// The value as a fixed-point amount of four decimals (value x 10000, halves to even).
qint64 ParaQuatroDecimais(double valor);

// The amount of four decimals formatted by a number mask: "0" and "#" are digit places,
// "." the decimal point, "," asks for thousands separators. Halves round away from zero.
QString FormatarMascara(qint64 valorQuatroDecimais, const QString& mascara);

// The decimals of a mask of the form "#0.00" (any number of "#" before one "0", then only
// "0" after the point), or -1 for any other mask.
int DecimaisMascaraSimples(const QString& mascara);
// FormatarMascara for such a mask, written in ASCII at destino (room for 22 characters and the
// decimals); returns the number of characters written.
qsizetype FormatarMascaraSimples(char* destino, qint64 valorQuatroDecimais, int decimais);

// A date by a mask of "d", "dd", "m", "mm", "yy", "yyyy" (any case); "/" is written as
// "/" and every other character as itself.
QString FormatarData(const QDate& data, const QString& mascara);

} // namespace qelt::sped
