/*
 * Cuts a schema script into statements by gathering lines until one ends in the current
 * terminator.
 */
#include "dados/ScriptBanco.h"

#include <QRegularExpression>

namespace qelt::core {

QStringList ComandosDoScript(const QString& script) {
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    QString atual;
    for (const QString& linha : script.split('\n')) {
        const QString t = linha.trimmed();
        // Blank lines are dropped between statements but kept inside one; comment lines are
        // dropped in both places.
        if (t.startsWith(QLatin1String("--")) || (atual.isEmpty() && t.isEmpty())) continue;
        atual += linha + '\n';
        // Only the end of the line counts: "A; B;" on one line stays a single statement, "A; B".
        if (!t.endsWith(terminador)) continue;
        QString comando = atual.trimmed();
        comando.chop(terminador.size());
        atual.clear();
        // "SET TERM ^;" names the new terminator followed by the old one
        if (const QRegularExpressionMatch m = setTerm.match(comando.trimmed()); m.hasMatch())
            terminador = m.captured(1);
        else
            comandos << comando.trimmed();
    }
    return comandos;
}

} // namespace qelt::core
