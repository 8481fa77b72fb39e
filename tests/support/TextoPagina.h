#pragma once
// Reading a reference page or a source file as text: the pages held to the code by a test.
#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace qelt::test {

// Each first capture of `padrao` over the text.
inline QSet<QString> Nomes(const QString& texto, const char* padrao) {
    QSet<QString> r;
    const QRegularExpression e(QLatin1String(padrao), QRegularExpression::MultilineOption);
    for (const auto& m : e.globalMatch(texto))
        r.insert(m.captured(1));
    return r;
}

// The text from `de` to the first `ate` after it; empty when `de` is not there.
inline QString Trecho(const QString& texto, const QString& de, const QString& ate) {
    const qsizetype a = texto.indexOf(de);
    if (a < 0) return {};
    const qsizetype b = texto.indexOf(ate, a + de.size());
    return texto.mid(a, b < 0 ? -1 : b - a);
}

} // namespace qelt::test
