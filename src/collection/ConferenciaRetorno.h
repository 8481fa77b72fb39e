#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qelt::collection {

// The lines of a CNAB return file, checked before any title is read: a CNAB 400 or 240
// header first, every line exactly the layout's width (short lines of a 240 file lost their
// trailing blanks, as banks often send them, and are padded, unless cut inside their data), a trailer last
// whose counts (filled, numeric) agree with the file, and in CNAB 240 every lot closed by its trailer whose
// count of records agrees. A UTF-8 file is read only when every line has the width in characters; any other
// file is read byte for byte as Windows-1252. Whatever disagrees raises EVizeBoleto naming the line, and
// nothing of the file is taken. larguras, when given, gets each line's width as the file had it, before
// padding or cutting, for the layout's own check (ConferirFormaRetorno240).
// A control character (NUL, tab) or a byte Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) is no text of a field: it is read as a blank, and relatorio, when given, gets a
// line naming the line and the column.
QStringList LinhasConferidasRetorno(QByteArray conteudo, const QString& nome,
                                    QList<qsizetype>* larguras = nullptr, QStringList* relatorio = nullptr);

// The totals of each CNAB 240 lot trailer (titles and amounts of the four portfolios) against
// the lot's T segments (value at 82-96), for layouts whose totals describe the lot and not
// the whole portfolio. A total left at zero is not checked; a filled one that disagrees
// raises EVizeBoleto naming the line.
void ConferirTotaisLotes240(const QStringList& linhas, const QString& nome);

} // namespace qelt::collection
