/*
 * Checks name parts character by character against ASCII ranges, so letters and digits of other
 * scripts fail; nothing is corrected, only accepted or refused.
 */
#include "platform/brasil/NomeArquivo.h"
#include "platform/brasil/Texto.h"

namespace qelt::br {

namespace {

bool LetraAscii(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

bool ChaveNomeArquivoValida(const QString& parte, int digitos, const QStringList& prefixos) {
    QStringView resto(parte);
    // Only the first matching prefix is removed, so list order matters when one begins another.
    // With "NFe" and 3 digits, "nfe123" passes and "NFeNFe123" fails.
    for (const QString& p : prefixos)
        if (!p.isEmpty() && resto.startsWith(p, Qt::CaseInsensitive)) {
            resto = resto.mid(p.size());
            break;
        }
    if (digitos < 1 || resto.size() != digitos) return false;
    for (const QChar c : resto)
        if (!DigitoAscii(c)) return false;
    return true;
}

bool NomeArquivoValido(const QString& parte) {
    if (parte.isEmpty() || parte.size() > 120 || parte.startsWith(u'.')) return false;
    for (const QChar c : parte)
        if (!LetraAscii(c) && !DigitoAscii(c) && c != u'-' && c != u'_' && c != u'.') return false;
    return true;
}

} // namespace qelt::br
