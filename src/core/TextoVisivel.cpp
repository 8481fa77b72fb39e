/*
 * Spells out a text one character at a time, so "A" and a carriage return become "A #13 ".
 */
#include "core/TextoVisivel.h"

namespace qelt::core {

QString TextoVisivel(const QString& texto) {
    QString r;
    r.reserve(texto.size() * 3);
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        // The gaps between the ranges leave out codes 34, 39 and 96.
        const bool visivel = u == u' ' || u == u'!' || (u >= u'#' && u <= u'&') || (u >= u'(' && u <= u'_') ||
                             (u >= u'a' && u <= u'~');
        if (visivel)
            r += c;
        else
            r += QLatin1Char('#') + QString::number(u);
        r += QLatin1Char(' ');
    }
    return r;
}

} // namespace qelt::core
