#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

namespace qelt::fiscal::nfe {

// Value forms of the note INI format. Reading never depends on the process locale: numbers
// take "." or "," (one of them, once) as decimal separator and dates are day/month/year or ISO.
std::optional<qint64> InteiroIni(const QString& valor);
std::optional<double> DecimalIni(const QString& valor);
// "0" or empty: the zero date (invalid QDateTime). Unreadable: EVizeNFeException.
QDateTime DataIni(const QString& valor);

// Writing: numbers with a decimal comma and at most `casas` decimals (trailing zeros dropped),
// dates as dd/mm/yyyy, the zero date as 30/12/1899.
QString NumeroIni(double valor, int casas = 4);
QString NumeroDuploIni(double valor);
QString DataTextoIni(const QDateTime& valor);
QString DataHoraTextoIni(const QDateTime& valor);
QString DataHoraFixaTextoIni(const QDateTime& valor);

} // namespace qelt::fiscal::nfe
