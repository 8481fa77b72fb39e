/*
 * Turns text into numbers only after checking its characters one by one. Both readers first split
 * off the sign through SemSinal, then refuse anything but ASCII digits, and apply the sign at the
 * end.
 */
#include "platform/brasil/NumeroEstrito.h"
#include "platform/brasil/Texto.h"

#include <QLocale>
#include <QString>

namespace qelt::br {

namespace {

// The text after an optional '-', and whether it had one; none when the sign is not allowed.
std::optional<QStringView> SemSinal(QStringView texto, bool sinal, bool& negativo) {
    negativo = texto.startsWith(u'-');
    if (!negativo) return texto;
    if (!sinal) return std::nullopt;
    return texto.mid(1);
}

} // namespace

std::optional<double> LerDecimalEstrito(QStringView texto, const TFormatoDecimal& formato) {
    bool negativo = false;
    const auto corpo = SemSinal(texto, formato.sinal, negativo);
    if (!corpo) return std::nullopt;
    // The split is at the first separator; a second one lands in fracao and fails the digit check
    // there.
    const qsizetype sep = corpo->indexOf(formato.separador);
    const QStringView inteira = sep < 0 ? *corpo : corpo->left(sep);
    const QStringView fracao = sep < 0 ? QStringView() : corpo->mid(sep + 1);
    // "5." and ".5" are accepted, while "." and "-" have no digit and are refused.
    if (inteira.isEmpty() && fracao.isEmpty()) return std::nullopt;
    if (inteira.size() > formato.inteiros || fracao.size() > formato.casas) return std::nullopt;
    for (QChar c : inteira)
        if (!DigitoAscii(c)) return std::nullopt;
    for (QChar c : fracao)
        if (!DigitoAscii(c)) return std::nullopt;
    // Digits only from here, so the C locale reads exactly what was written.
    const QString canonico =
        (inteira.isEmpty() ? QStringLiteral("0") : inteira.toString()) + u'.' + fracao.toString() + u'0';
    // The added zeros give the conversion digits on both sides: "5." is read as "5.0" and ".5" as
    // "0.50".
    bool ok = false;
    const double v = QLocale::c().toDouble(canonico, &ok);
    if (!ok) return std::nullopt;
    if (v == 0) return 0.0;
    return negativo ? -v : v;
}

std::optional<qint64> LerInteiroEstrito(QStringView texto, qint64 maximo, bool sinal) {
    bool negativo = false;
    const auto corpo = SemSinal(texto, sinal, negativo);
    if (!corpo || corpo->isEmpty()) return std::nullopt;
    qint64 v = 0;
    for (QChar c : *corpo) {
        if (!DigitoAscii(c)) return std::nullopt;
        const int d = c.unicode() - u'0';
        // Both limits are tested before the arithmetic, so v cannot overflow. With maximo 127,
        // "128" reaches v = 12, then 120, and 120 > 127 - 8 refuses it.
        if (v > maximo / 10) return std::nullopt;
        v *= 10;
        if (v > maximo - d) return std::nullopt;
        v += d;
    }
    return negativo ? -v : v;
}

} // namespace qelt::br
