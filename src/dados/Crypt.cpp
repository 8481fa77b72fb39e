/*
 * Seals and opens the settings' secrets. Crypt always writes the sealed form and, when reading,
 * picks the form by looking at the stored text; key and startValue matter only for the older one,
 * handled by CryptLegado.
 */
#include "dados/Crypt.h"

#include "core/Segredos.h"
#include "platform/Exception.h"

namespace qelt::core {

namespace {
QString Hex2(int v) {
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

int HexValue(const QString& src, qsizetype pos) {
    const QString pair = src.mid(pos, 2);
    bool ok = false;
    const int v = pair.toInt(&ok, 16);
    if (!ok || pair.size() != 2)
        throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg("$" + pair));
    return v;
}
} // namespace

QString CryptLegado(const QString& action, const QString& src, const QString& key, int startValue) {
    if (src.isEmpty() || key.isEmpty()) return QString();
    if (action == "C") {
        QString out = Hex2(startValue);
        int prev = startValue;
        qsizetype k = 0;
        for (const QChar c : src) {
            // k counts key positions from 1 and returns to 1 after the last, hence the k - 1
            // below.
            k = k == key.size() ? 1 : k + 1;
            // With start 10, key "A" (65) and the character "B" (66): (10 + 66) % 255 is 76, and
            // 76 xor 65 is 13, so the output is "0A0D".
            const int v = ((prev + c.unicode()) % 255) ^ key[k - 1].unicode();
            out += Hex2(v & 0xFF);
            prev = v & 0xFF;
        }
        return out;
    }
    if (action == "D") {
        QString out;
        int prev = HexValue(src, 0);
        qsizetype p = 3;
        qsizetype k = 0;
        // The body runs before the length is tested, so a text holding only the start pair raises
        // in HexValue.
        do {
            const int v = HexValue(src, p - 1);
            k = k == key.size() ? 1 : k + 1;
            int t = v ^ key[k - 1].unicode();
            // Undoes the % 255 of the writing side: 200 + 100 was stored as 45, and 45 + 255 - 200
            // gives 100 back.
            if (t <= prev)
                t = t + 255 - prev;
            else
                t = t - prev;
            out += QChar(t);
            prev = v;
            p += 2;
        } while (p < src.size());
        return out;
    }
    return QString();
}

QString Crypt(const QString& action, const QString& src, const QString& key, int startValue) {
    if (src.isEmpty()) return QString();
    if (action == QLatin1String("C")) return SelaSegredo(src);
    if (action == QLatin1String("D"))
        return EhSegredoSelado(src) ? AbreSegredo(src) : CryptLegado(action, src, key, startValue);
    return QString();
}

} // namespace qelt::core
