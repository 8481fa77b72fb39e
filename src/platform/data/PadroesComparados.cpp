/*
 * Rewrites each ? that directly follows LIKE or CONTAINING as a cast to a wide text type, leaving
 * the rest of the statement as it was. One scan steps over quoted text and comments, whose
 * question marks are not parameters.
 */
#include "platform/data/PadroesComparados.h"

namespace qelt::data {

namespace {

bool Letra(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The word ending just before i (skipping blanks), upper case.
QString PalavraAntes(const QString& sql, qsizetype i) {
    qsizetype fim = i;
    while (fim > 0 && sql[fim - 1].isSpace())
        --fim;
    qsizetype ini = fim;
    while (ini > 0 && Letra(sql[ini - 1]))
        --ini;
    return sql.mid(ini, fim - ini).toUpper();
}

} // namespace

QString PadroesAlargados(const QString& sql) {
    // Firebird types a bare ? after the column it is compared with, so %abc% would not fit a
    // three-character column.
    static const QString largo = QStringLiteral("CAST(? AS VARCHAR(8191) CHARACTER SET UTF8)");
    QString r;
    qsizetype copiado = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // Stops on the closing quote; in 'O''Brien ?' the doubled quote does not end the text.
            for (++i; i < n; ++i)
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c)
                        ++i; // doubled quote inside
                    else
                        break;
                }
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            // Lands on the closing slash, or at the end of the text when the comment is never
            // closed.
            i = fim < 0 ? n : fim + 1;
        } else if (c == u'?') {
            // In LIKE UPPER(?) the parenthesis comes just before, so the word is empty and the
            // marker stays.
            const QString antes = PalavraAntes(sql, i);
            if (antes == QLatin1String("LIKE") || antes == QLatin1String("CONTAINING")) {
                r += QStringView(sql).mid(copiado, i - copiado);
                r += largo;
                copiado = i + 1;
            }
        }
    }
    // A replacement leaves copiado above zero, so zero means nothing changed.
    if (copiado == 0) return sql;
    r += QStringView(sql).mid(copiado);
    return r;
}

} // namespace qelt::data
