#include "platform/brasil/Texto.h"

#include <QList>

namespace qelt::br {

namespace {

// The plain letter of U+00C0 to U+017F ("." where the character is no accented letter).
// Ø, Đ and Ł have no canonical decomposition but read as O, D and L all the same.
constexpr char kLetraBase[] = "AAAAAA.CEEEEIIII.NOOOOO.OUUUUY.."
                              "aaaaaa.ceeeeiiii.nooooo.ouuuuy.y"
                              "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg"
                              "GgGgHh..IiIiIiIiI...JjKk.LlLlLl."
                              ".LlNnNnNn...OoOoOo..RrRrRrSsSsSs"
                              "SsTtTt..UuUuUuUuUuUuWwYyYZzZzZz.";
static_assert(sizeof(kLetraBase) == 0x180 - 0xC0 + 1);

// `maiuscula`: the letter stands in a line written in capitals, where it keeps the case of its
// line: upper-casing turns a to z only, so "São José" upper-cased reads "SãO JOSé" and must
// come out as "SAO JOSE", not "SaO JOSe".
QChar LetraSemAcento(QChar c, bool maiuscula) {
    const char16_t u = c.unicode();
    if (u < 0xC0 || u >= 0x180) return c;
    const char base = kLetraBase[u - 0xC0];
    if (base == '.') return c;
    return QChar(char16_t(maiuscula && base >= 'a' && base <= 'z' ? base - 32 : base));
}

// For each character, whether its line is written in capitals: at least one letter A-Z and
// no letter a-z between two line breaks.
QList<bool> LinhasMaiusculas(QStringView texto) {
    QList<bool> r(texto.size(), false);
    qsizetype inicio = 0;
    while (inicio < texto.size()) {
        qsizetype fim = inicio;
        bool maiuscula = false, minuscula = false;
        for (; fim < texto.size() && texto[fim] != u'\n' && texto[fim] != u'\r'; ++fim) {
            const QChar c = texto[fim];
            maiuscula = maiuscula || (c >= u'A' && c <= u'Z');
            minuscula = minuscula || (c >= u'a' && c <= u'z');
        }
        for (qsizetype i = inicio; i < fim; ++i)
            r[i] = maiuscula && !minuscula;
        inicio = fim + 1;
    }
    return r;
}

} // namespace

QString SomenteDigitos(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

bool EhNumerico(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString RemoverAcentos(const QString& texto) {
    const QList<bool> maiusculas = LinhasMaiusculas(texto);
    QString r = texto;
    for (qsizetype i = 0; i < r.size(); ++i)
        r[i] = LetraSemAcento(r[i], maiusculas[i]);
    return r;
}

bool TemAcento(QStringView texto) {
    for (const QChar c : texto)
        if (LetraSemAcento(c, false) != c) return true;
    return false;
}

QString TextoAscii(const QString& texto, QStringView manter) {
    const QList<bool> maiusculas = LinhasMaiusculas(texto);
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        QChar c = texto[i];
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            ++i; // a character beyond the BMP is one blank
            c = QChar(u' ');
        }
        c = LetraSemAcento(c, maiusculas[i]);
        const bool imprimivel = c.unicode() >= 0x20 && c.unicode() <= 0x7E;
        r += imprimivel || (c.unicode() < 0x20 && manter.contains(c)) ? c : QChar(u' ');
    }
    return r;
}

QString MaiusculasAZ(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return r;
}

} // namespace qelt::br
