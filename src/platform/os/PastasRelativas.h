#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace qelt::os {

// The folder settings of one row as an older version wrote them, absolute under the folder that
// version ran from. That folder is told by the values ending in their own relative default
// (".../NFCe/xml" for "NFCe/xml"); the values under it, or under the running program's folder,
// become relative, as a new row has them. Gives only the columns that change; the absolute
// values left as they are go to *fora as "COLUNA: valor".
QHash<QString, QString> PastasRelativas(const QHash<QString, QString>& valores,
                                        const QHash<QString, QString>& padroes, const QString& pastaAtual,
                                        QStringList* fora = nullptr);

} // namespace qelt::os
