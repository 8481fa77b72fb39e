#include "platform/brasil/Contribuinte.h"

namespace qelt::br {

namespace {

// The digits of an IE; "ISENTO", "0" or a run of zeros is the screens' way of leaving it blank.
QString digitosIE(const QString& ie) {
    QString d;
    for (const QChar c : ie)
        if (c.isDigit()) d += c;
    for (const QChar c : d)
        if (c != u'0') return d;
    return {};
}

} // namespace

TContribuinte ContribuinteDoCadastro(const QString& isento, const QString& ie) {
    TContribuinte r;
    if (isento.trimmed() == QLatin1String("1")) {
        r.Indicador = TIndicadorIE::Isento;
        return r;
    }
    r.IE = digitosIE(ie);
    r.Indicador = r.IE.isEmpty() ? TIndicadorIE::NaoContribuinte : TIndicadorIE::Contribuinte;
    return r;
}

QString CodigoContribuinte(const QString& ie) {
    return digitosIE(ie).isEmpty() ? QStringLiteral("2") : QStringLiteral("0");
}

} // namespace qelt::br
