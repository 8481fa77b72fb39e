/*
 * Converts between the texts of the note INI format and integers, decimals and dates. The readers
 * trim their input; the two numeric ones answer with an optional, while DataIni throws for text it
 * cannot read and returns an invalid QDateTime for the zero date. The writers produce forms these
 * readers accept, with the zero date as 30/12/1899, which DataIni turns back into an invalid
 * QDateTime. No state is kept between calls except the compiled patterns.
 */
#include "fiscal/nfe/ini/ValoresIni.h"

#include "fiscal/core/xml/Leitor.h"

#include "fiscal/nfe/modelo/ExcecaoNFe.h"
#include "platform/brasil/NumeroEstrito.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace qelt::fiscal::nfe {

std::optional<qint64> InteiroIni(const QString& valor) {
    // Decimal digits only: the layout's numbers, codes and quantities carry no sign, and a
    // "0x" or "$" prefix would read another number than the one written.
    return br::LerInteiroEstrito(valor.trimmed(), std::numeric_limits<qint64>::max());
}

std::optional<double> DecimalIni(const QString& valor) {
    // The last separator is the decimal one; the other may only group thousands before it.
    // Never exponents, "NaN" or "inf".
    QString v = valor.trimmed();
    // "1.234,56" gives position 5, so the comma is decimal and the point groups. "1.234" has one
    // separator, which counts as decimal: the result is 1.234, not 1234.
    const qsizetype ultimo = std::max(v.lastIndexOf(u'.'), v.lastIndexOf(u','));
    const QChar separador = ultimo >= 0 ? v.at(ultimo) : u',';
    const QChar milhar = separador == u',' ? u'.' : u',';
    // Reached only when both separators occur. The digits before the decimal one must form groups
    // of three: "1.234,56" becomes "1234,56", while "12.34,5" is refused.
    if (v.contains(milhar)) {
        const QString inteira = v.left(ultimo);
        static const QRegularExpression grupos(QStringLiteral("^-?\\d{1,3}(?:[.,]\\d{3})+$"));
        // The pattern accepts either separator between groups, so the second test is what refuses
        // "1.234,567,89", where the comma would both group and divide.
        if (!grupos.match(inteira).hasMatch() || inteira.contains(separador)) return std::nullopt;
        v = QString(inteira).remove(milhar) + v.mid(ultimo);
    }
    return br::LerDecimalEstrito(v, {separador, true, 15, 10});
}

QDateTime DataIni(const QString& valor) {
    QString v = valor.trimmed();
    if (v.isEmpty() || v == QLatin1String("0")) return {};
    static const QRegularExpression fuso(QStringLiteral("(Z|[+-]\\d\\d:\\d\\d)$"));
    static const QRegularExpression br(QStringLiteral(
        "^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4}|\\d{2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    // The date patterns know nothing of an offset, so it is cut off before matching and put back
    // at the end.
    const bool temHora = v.contains(u':');
    // The offset written is kept: dropping it would move the moment to the machine's zone.
    QString fusoEscrito;
    if (temHora && v.size() > 10)
        if (const auto f = fuso.match(v); f.hasMatch()) {
            fusoEscrito = f.captured(1);
            v.chop(fusoEscrito.size());
        }
    int d = 0, m = 0, a = 0, h = 0, n = 0, s = 0;
    auto mb = br.match(v);
    auto mi = iso.match(v);
    if (mb.hasMatch()) {
        d = mb.captured(1).toInt();
        m = mb.captured(2).toInt();
        a = mb.captured(3).toInt();
        // Two-digit years pivot at 50: "49" is 2049 and "50" is 1950.
        if (mb.captured(3).size() == 2) a += a < 50 ? 2000 : 1900;
        // A group that took no part in the match is empty and converts to 0, so a date without
        // time is midnight.
        h = mb.captured(4).toInt();
        n = mb.captured(5).toInt();
        s = mb.captured(6).toInt();
    } else if (mi.hasMatch()) {
        a = mi.captured(1).toInt();
        m = mi.captured(2).toInt();
        d = mi.captured(3).toInt();
        h = mi.captured(4).toInt();
        n = mi.captured(5).toInt();
        s = mi.captured(6).toInt();
    }
    const QDate data(a, m, d);
    const QTime hora(h, n, s);
    // Text matching neither pattern leaves day, month and year at 0, which is no valid date, so it
    // ends here together with dates such as 31/02/2024.
    if (!data.isValid() || !hora.isValid())
        throw EVizeNFeException(QStringLiteral("\"%1\" não é uma data e hora válida").arg(valor));
    // 30/12/1899 at midnight is how the zero date is written.
    if (data == QDate(1899, 12, 30) && hora == QTime(0, 0)) return {};
    const QDateTime local(data, hora);
    if (fusoEscrito.isEmpty()) return local;
    return ComFuso(local, local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + fusoEscrito);
}

// Rounds to `casas` places, then trims: 12.5 gives "12.5000" and finally "12,5". Zeros are cut
// only after a decimal point, so 100 with no places stays "100". A tiny negative that rounds to
// "-0" becomes "0".
QString NumeroIni(double valor, int casas) {
    QString r = QString::number(valor, 'f', casas);
    if (r.contains(u'.')) {
        while (r.endsWith(u'0'))
            r.chop(1);
        if (r.endsWith(u'.')) r.chop(1);
    }
    if (r == QLatin1String("-0")) r = QStringLiteral("0");
    return r.replace(u'.', u',');
}

// Spends 15 digits in total: 1234.5 has 4 integer digits and so gets up to 11 decimals. Zero
// leaves early because its logarithm is not finite.
QString NumeroDuploIni(double valor) {
    if (valor == 0) return QStringLiteral("0");
    const int inteiros = std::max(1, int(std::floor(std::log10(std::fabs(valor)))) + 1);
    return NumeroIni(valor, std::clamp(15 - inteiros, 0, 15));
}

QString DataTextoIni(const QDateTime& valor) {
    return valor.isValid() ? valor.date().toString(QStringLiteral("dd/MM/yyyy"))
                           : QStringLiteral("30/12/1899");
}

// Midnight is written as the date alone, which DataIni reads back as midnight.
QString DataHoraTextoIni(const QDateTime& valor) {
    if (!valor.isValid() || valor.time() == QTime(0, 0)) return DataTextoIni(valor);
    return DataTextoIni(valor) + u' ' + valor.time().toString(QStringLiteral("HH:mm:ss"));
}

// Keeps the time even at midnight; as in the other writers, no offset is written.
QString DataHoraFixaTextoIni(const QDateTime& valor) {
    return valor.isValid() ? valor.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                           : QStringLiteral("30/12/1899 00:00:00");
}

} // namespace qelt::fiscal::nfe
