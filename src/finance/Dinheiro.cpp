/*
 * Converts money between doubles, database values, texts and whole centavos. The conversions from
 * doubles and texts end in the same rounding, so one amount gives the same centavos whichever way
 * it arrives.
 */
#include "finance/Dinheiro.h"

#include "platform/brasil/Arredondamento.h"

#include <QLocale>
#include <cmath>

namespace qelt::finance {

qint64 Centavos(double reais) {
    return static_cast<qint64>(std::llround(br::ArredondarMeioAcima(reais, 2) * 100.0));
}

qint64 Centavos(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return 0;
    // Text is tried with a decimal point first, then with a comma: "12.50" and "12,50" both give
    // 1250. Text that is neither counts as 0.
    if (valor.metaType().id() == QMetaType::QString) {
        qint64 c = 0;
        QString t = valor.toString();
        bool ok = false;
        const double d = t.toDouble(&ok); // the driver's decimal text uses a point
        if (ok) return Centavos(d);
        return LeValor(t, c) ? c : 0;
    }
    // Whole numbers are scaled as integers and never pass through a double.
    if (valor.canConvert<qlonglong>() &&
        (valor.metaType().id() == QMetaType::LongLong || valor.metaType().id() == QMetaType::Int))
        return valor.toLongLong() * 100;
    return Centavos(valor.toDouble());
}

QString FormataValor(qint64 centavos) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Reais(centavos), 'f', 2);
}

// On failure `centavos` keeps its previous value, so callers must look at the result first.
bool LeValor(const QString& texto, qint64& centavos) {
    QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    // the comma is the decimal point; a second one (or any other character) is no number
    if (t.count(',') > 1) return false;
    t.replace(',', '.');
    for (QChar c : t)
        if (!c.isDigit() && c != '.' && c != '-') return false;
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok) return false;
    centavos = Centavos(d);
    return true;
}

} // namespace qelt::finance
