#include "platform/brasil/Texto.h"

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

QChar LetraSemAcento(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0xC0 || u >= 0x180) return c;
    const char base = kLetraBase[u - 0xC0];
    return base == '.' ? c : QChar(char16_t(base));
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
    QString r = texto;
    for (QChar& c : r)
        c = LetraSemAcento(c);
    return r;
}

QString TextoAscii(const QString& texto, QStringView manter) {
    QString r;
    r.reserve(texto.size());
    for (const char32_t u : texto.toUcs4()) { // a character beyond the BMP is one blank
        const QChar c = u <= 0xFFFF ? LetraSemAcento(QChar(char16_t(u))) : QChar(u' ');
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
