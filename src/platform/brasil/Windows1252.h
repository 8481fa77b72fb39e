#pragma once
#include <QByteArray>
#include <QString>

namespace qelt::br {

// Windows-1252, the 8-bit code page of the text files the fiscal programs exchange (the
// SPED files, the TXT layouts), whatever the machine's locale. Written here rather than
// through QStringEncoder, whose Windows code pages depend on how Qt was built. A character
// the code page lacks becomes one "?"; the five bytes it leaves undefined (81, 8D, 8F, 90,
// 9D) stand for the control characters of the same value, as Windows reads and writes them.
QByteArray CodificarWindows1252(const QString& texto);
// The same, appended to what `destino` holds.
void AcrescentaWindows1252(QByteArray& destino, QStringView texto);
QString DecodificarWindows1252(const QByteArray& bytes);

} // namespace qelt::br
