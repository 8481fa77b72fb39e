#pragma once
#include <QByteArray>
#include <QString>

namespace qelt::sped {

// The SPED files are Windows-1252 text whatever the machine's locale. Written here
// rather than through QStringEncoder, whose Windows code pages depend on how Qt was
// built. A character the code page lacks becomes "?".
QByteArray ParaWindows1252(const QString& texto);
QString DeWindows1252(const QByteArray& bytes);

} // namespace qelt::sped
