#pragma once
#include <QChar>
#include <QStringView>
#include <QtGlobal>

#include <limits>
#include <optional>

// Numbers of outside files read the strict way: what a layout field may hold and nothing
// else. A failure comes back empty; the caller names the field in its message.
namespace qelt::br {

struct TFormatoDecimal {
    QChar separador = u'.';
    bool sinal = false; // a leading '-' allowed
    int inteiros = 13;  // digits before the separator, at most
    int casas = 10;     // digits after it, at most
};

// Digits with at most one separator (the format's) and, where the format has one, a leading
// '-'; at least one digit. Blanks, letters, exponents, "NaN", "inf", a second separator or
// more digits than the format allows give no value. "-0" reads as 0.
std::optional<double> LerDecimalEstrito(QStringView texto, const TFormatoDecimal& formato = {});

// Digits only (a leading '-' where `sinal`), of a value within -maximo..maximo.
std::optional<qint64> LerInteiroEstrito(QStringView texto, qint64 maximo = std::numeric_limits<qint32>::max(),
                                        bool sinal = false);

} // namespace qelt::br
