/*
 * Converts between UTF-16 text and Windows-1252 bytes, with one table serving both directions for
 * 0x80 to 0x9F; all other bytes equal their code point. What has no counterpart is replaced, not
 * reported, so a round trip can lose characters.
 */
#include "sped/Windows1252.h"

namespace qelt::sped {

namespace {
// Bytes 0x80 to 0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr char16_t kFaixa80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

QByteArray ParaWindows1252(const QString& texto) {
    QByteArray out;
    out.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        // The table position gives the byte: U+2013 sits at index 22 and becomes 0x96. A character
        // outside the BMP is two UTF-16 units and leaves two question marks.
        char byte = '?';
        for (int i = 0; i < 32; ++i)
            if (kFaixa80[i] != 0 && kFaixa80[i] == u) byte = static_cast<char>(0x80 + i);
        out.append(byte);
    }
    return out;
}

QString DeWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F)
            out.append(kFaixa80[b - 0x80] != 0 ? QChar(kFaixa80[b - 0x80]) : QChar(0xFFFD));
        else
            out.append(QChar(b));
    }
    return out;
}

} // namespace qelt::sped
