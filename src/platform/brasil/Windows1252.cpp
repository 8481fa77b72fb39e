/*
 * Converts between UTF-16 text and single bytes, using one table in both directions for 0x80 to
 * 0x9F and copying the other values directly. Encoding appends to a buffer, and the variant
 * returning a new array simply starts from an empty one.
 */
#include "platform/brasil/Windows1252.h"

namespace qelt::br {

namespace {
// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr char16_t kFaixa80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

void AcrescentaWindows1252(QByteArray& destino, QStringView texto) {
    const qsizetype inicio = destino.size();
    // One byte per UTF-16 unit is the most the result can take; surrogate pairs need less, so the
    // end is truncated. The write pointer is taken after the resize, which may move the buffer.
    destino.resize(inicio + texto.size());
    char* d = destino.data() + inicio;
    const char16_t* u = texto.utf16();
    const char16_t* fim = u + texto.size();
    while (u < fim) {
        const char16_t c = *u++;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *d++ = static_cast<char>(c);
            continue;
        }
        char byte = '?';
        if (QChar::isHighSurrogate(c) && u < fim && QChar::isLowSurrogate(*u)) {
            ++u; // a character beyond the BMP is one character
        } else {
            // The position in the table gives the byte: U+20AC is at index 0 and becomes 0x80. A
            // lone surrogate is not in the table and stays '?'.
            for (int i = 0; i < 32; ++i) {
                if (kFaixa80[i] == c) {
                    byte = static_cast<char>(0x80 + i);
                    break;
                }
            }
        }
        *d++ = byte;
    }
    destino.truncate(d - destino.data());
}

QByteArray CodificarWindows1252(const QString& texto) {
    QByteArray out;
    AcrescentaWindows1252(out, texto);
    return out;
}

QString DecodificarWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        // char may be signed, so the range test and the index need the unsigned value.
        const auto b = static_cast<unsigned char>(ch);
        out.append(b >= 0x80 && b <= 0x9F ? QChar(kFaixa80[b - 0x80]) : QChar(b));
    }
    return out;
}

} // namespace qelt::br
