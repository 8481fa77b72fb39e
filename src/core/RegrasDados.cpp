/*
 * Computes late days, padded text and identifiers from the arguments alone, with no shared state.
 */
#include "core/RegrasDados.h"

namespace qelt::core {

int DiasAtraso(const QDate& DataVencimento, const QDate& DataAtual, int Carencia) {
    if (!DataVencimento.isValid() || !DataAtual.isValid()) return 0;
    // The grace decides only whether it is late; the count still starts at the due date. Due on
    // the 10th with 5 days of grace: 0 on the 15th, 6 on the 16th.
    if (DataAtual > DataVencimento.addDays(Carencia))
        return static_cast<int>(DataVencimento.daysTo(DataAtual));
    return 0;
}

QString Spaces(int C) {
    return C > 0 ? QString(C, QLatin1Char(' ')) : QString();
}

QString Alinha(const QString& Texto, int Total, bool Lado) {
    const int falta = Total - static_cast<int>(Texto.size());
    if (falta <= 0) return Texto;
    return Lado ? Spaces(falta) + Texto : Texto + Spaces(falta);
}

QString IdentificadorChat(const QString& fone) {
    QString limpo = fone;
    for (const QChar c : {u' ', u'(', u')', u',', u'-', u'.', u'/'})
        limpo.remove(c);
    const QString ddd = limpo.left(2);
    // Eleven digits split into 2 and 9; anything past the twelfth character is dropped.
    const QString numero = limpo.mid(2, 10).trimmed();
    return QStringLiteral("55") + ddd + numero + QStringLiteral("@c.us");
}

QString TipoPDV(const QString& delivery, const QString& restaurante) {
    // Delivery wins when both flags are S.
    if (delivery == QLatin1String("S")) return QStringLiteral("DELIVERY");
    if (restaurante == QLatin1String("S")) return QStringLiteral("RESTAURANTE");
    return QStringLiteral("PDV");
}

} // namespace qelt::core
