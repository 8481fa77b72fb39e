#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace qelt::finance {

// Money is carried in whole centavos; doubles appear only at the edges (fields, texts).

// The value in centavos, halves away from zero on the decimal value shown.
qint64 Centavos(double reais);
// A database value (numeric, text or null) in centavos; null is 0.
qint64 Centavos(const QVariant& valor);
inline double Reais(qint64 centavos) {
    return static_cast<double>(centavos) / 100.0;
}
// "1.234,56" (the ",0.00" display format: thousands with ".", decimal comma).
QString FormataValor(qint64 centavos);
// A typed amount with a decimal comma ("1234,5"); false when the text is no number.
bool LeValor(const QString& texto, qint64& centavos);

} // namespace qelt::finance
