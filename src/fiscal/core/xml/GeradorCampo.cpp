/*
 * Turns a QVariant into the text of a field according to its type, without building any XML.
 * FormatarCampo sends decimal and integer types to their own helpers and handles the rest in its
 * switch; dates and times first pass through ValorDataHora. The result carries the text, whether
 * the field counts as empty, and the alerts of the type, while length limits are left to the
 * caller. A zero number is empty only when ocorrencias is 0, so mandatory zeros are kept.
 */
#include "fiscal/core/xml/GeradorCampo.h"

#include "fiscal/core/xml/GeradorTexto.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace qelt::fiscal {

// A new decimal type must be added here: FormatarCampo and TGerador::wCampo both recognise
// decimals by a result of 0 or more.
int CasasDecimais(TpcnTipoCampo tipo) {
    switch (tipo) {
    case tcDe1:
        return 1;
    case tcDe2:
        return 2;
    case tcDe3:
        return 3;
    case tcDe4:
        return 4;
    case tcDe5:
        return 5;
    case tcDe6:
        return 6;
    case tcDe7:
        return 7;
    case tcDe8:
        return 8;
    case tcDe10:
        return 10;
    default:
        return -1;
    }
}

bool DataZero(const QDate& data) {
    return !data.isValid() || data == QDate(1899, 12, 30);
}

QString ValorComoTexto(const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest form shows 1.235 with all its digits, so an alert lets the user see what
        // was rounded.
        return DecimalCurto(valor.toDouble());
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    default:
        return valor.toString();
    }
}

namespace {

QString Preencher(const QString& texto, int min) {
    // Longer text is never cut; exceeding the maximum is for the caller to report.
    if (texto.size() >= min) return texto;
    // With min 4, "-5" becomes "-005": the sign counts towards the length.
    if (texto.startsWith(u'-')) // keep the sign in front of the zeros
        return u'-' + texto.mid(1).rightJustified(min - 1, u'0');
    return texto.rightJustified(min, u'0');
}

QDateTime ValorDataHora(const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::QDateTime:
        return valor.toDateTime();
    case QMetaType::QDate:
        return QDateTime(valor.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        // A bare time gets the zero date, so date types treat it as empty through DataZero while
        // the time types still read its clock part.
        return QDateTime(QDate(1899, 12, 30), valor.toTime());
    case QMetaType::QString: {
        QDateTime dt = QDateTime::fromString(valor.toString().trimmed(), Qt::ISODate);
        // Text that is not an ISO date and time is tried as a plain date at midnight. If that
        // fails too, the result is invalid and the field counts as empty.
        if (!dt.isValid())
            dt = QDateTime(QDate::fromString(valor.toString().trimmed(), Qt::ISODate), QTime(0, 0));
        return dt;
    }
    default:
        return QDateTime();
    }
}

bool ValorDouble(const QVariant& valor, double& r) {
    bool ok = false;
    if (valor.typeId() == QMetaType::QString) {
        QString s = valor.toString().trimmed();
        // A comma is taken as the decimal separator only when there is no dot: "1234,5" reads as
        // 1234.5, but "1.234,5" is refused.
        if (!s.contains(u'.')) s.replace(u',', u'.');
        r = s.toDouble(&ok);
    } else if (valor.canConvert<double>() && !valor.isNull()) {
        r = valor.toDouble(&ok);
    }
    // Infinity and NaN are refused, because FormatarDecimal works on the digits of the number's
    // text.
    return ok && std::isfinite(r);
}

void FormatarDecimalCampo(TCampoFormatado& f, const QVariant& valor, int casas, int min, int ocorrencias,
                          QChar decimalChar, bool suprimirDecimais) {
    double v = 0;
    // An unreadable value behaves as zero: left out when optional, written as 0.00 otherwise, with
    // no alert from here.
    if (!ValorDouble(valor, v)) {
        f.Texto = QStringLiteral("0.00");
        f.Vazio = ocorrencias == 0;
        return;
    }
    const QString curto = DecimalCurto(v);
    const qsizetype ponto = curto.indexOf(u'.');
    if (ponto >= 0) {
        // Looks for a nonzero digit past the allowed places. For 1.235 with 2 places the view
        // starts at index 4 and holds "5", which raises the alert; the value is still written,
        // rounded. std::min keeps the start inside short texts such as "1.5".
        const QStringView alem = QStringView(curto).mid(std::min(curto.size(), ponto + 1 + casas));
        if (std::any_of(alem.begin(), alem.end(), [](QChar c) { return c >= u'1' && c <= u'9'; }))
            f.Alertas << QStringLiteral("Numero máximo de casas decimais permitidas %1").arg(casas);
    }
    // Only whole values lose their decimals: with 2 places 5 becomes "5", but 5.5 stays "5.50".
    QString texto =
        suprimirDecimais && v == std::trunc(v) ? FormatarDecimal(v, 0) : FormatarDecimal(v, casas);
    texto.replace(u'.', decimalChar);
    f.Texto = Preencher(texto, min);
    // Tested on the number and not on its text, so an optional 0.001 with 2 places is written as
    // 0.00 instead of vanishing.
    f.Vazio = v == 0 && ocorrencias == 0;
}

template <typename Int>
void FormatarInteiro(TCampoFormatado& f, const QVariant& valor, int min, int ocorrencias) {
    bool ok = false;
    Int n = 0;
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
        double d = valor.toDouble();
        // A value with a fraction is not rounded: it fails here and ends as "0".
        ok = d == std::trunc(d) && std::isfinite(d);
        n = ok ? Int(d) : 0;
    } else {
        const QString s = valor.toString().trimmed();
        // Parsing at the width of Int makes a number that does not fit fail, and it then becomes
        // "0" instead of wrapping around.
        if constexpr (sizeof(Int) == 8)
            n = s.toLongLong(&ok);
        else
            n = s.toInt(&ok);
    }
    const QString texto = ok ? QString::number(n) : QStringLiteral("0");
    // Must be tested before the filling: with min 3 a zero becomes "000" and would no longer
    // compare equal to "0".
    f.Vazio = texto == QLatin1String("0") && ocorrencias == 0;
    f.Texto = Preencher(texto, min);
}

} // namespace

TCampoFormatado FormatarCampo(TpcnTipoCampo tipo, const QVariant& valor, int min, int ocorrencias,
                              QChar decimalChar, bool suprimirDecimais) {
    TCampoFormatado f;
    const int casas = CasasDecimais(tipo);
    if (casas >= 0) {
        FormatarDecimalCampo(f, valor, casas, min, ocorrencias, decimalChar, suprimirDecimais);
        return f;
    }
    switch (tipo) {
    case tcStr:
        f.Texto = valor.toString().trimmed();
        break;
    case tcStrOrig:
        f.Texto = valor.toString();
        break;
    case tcNumStr:
        f.Texto = valor.toString().trimmed();
        if (!f.Texto.isEmpty()) f.Texto = Preencher(f.Texto, min);
        break;
    case tcEsp:
        f.Texto = valor.toString().trimmed();
        // Empty text raises the alert as well, whatever ocorrencias says.
        if (f.Texto.isEmpty() || SomenteDigitos(f.Texto) != f.Texto)
            f.Alertas << QStringLiteral("Conteúdo inválido");
        break;
    case tcInt:
        FormatarInteiro<qint32>(f, valor, min, ocorrencias);
        return f;
    case tcInt64:
        FormatarInteiro<qint64>(f, valor, min, ocorrencias);
        return f;
    case tcDat:
    case tcDatCFe:
    case tcDatVcto:
    case tcDatBol:
    case tcDatHor:
    case tcDatHorCFe: {
        const QDateTime dt = ValorDataHora(valor);
        // Unreadable dates and the zero date both end here as an empty field, without an alert.
        if (DataZero(dt.date())) {
            f.Vazio = true;
            return f;
        }
        // Each type in the case labels above needs an entry, since a missing key gives an empty
        // format. The formats hold no time zone, so an offset in the value is not written.
        static const QHash<int, QString> formatos{{tcDat, QStringLiteral("yyyy-MM-dd")},
                                                  {tcDatCFe, QStringLiteral("yyyyMMdd")},
                                                  {tcDatVcto, QStringLiteral("dd/MM/yyyy")},
                                                  {tcDatBol, QStringLiteral("ddMMyyyy")},
                                                  {tcDatHor, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")},
                                                  {tcDatHorCFe, QStringLiteral("yyyyMMddHHmmss")}};
        f.Texto = dt.toString(formatos.value(tipo));
        return f;
    }
    case tcHor:
    case tcHorCFe: {
        const QTime t = ValorDataHora(valor).time();
        // Midnight cannot be told from a missing time, so 00:00:00 counts as empty; milliseconds
        // are ignored.
        if (!t.isValid() || (t.hour() == 0 && t.minute() == 0 && t.second() == 0)) {
            f.Vazio = true;
            return f;
        }
        f.Texto = t.toString(tipo == tcHor ? QStringLiteral("HH:mm:ss") : QStringLiteral("HHmmss"));
        return f;
    }
    case tcBoolStr:
        // Vazio stays false, so an optional false is still written.
        f.Texto = valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return f;
    default:
        break;
    }
    // Reached by the text types, and by types without a case of their own, whose text is empty.
    f.Vazio = f.Texto.isEmpty();
    return f;
}

} // namespace qelt::fiscal
