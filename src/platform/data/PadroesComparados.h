#pragma once
#include <QString>

namespace qelt::data {

// A marker compared by LIKE or CONTAINING is described by the server with the column's own
// length, so a pattern longer than the column ('%' + a full-length text + '%') failed the
// read. Such a marker is only ever compared, never stored: it is cast to a long text. Texts
// in quotes, quoted names and comments are left alone.
QString PadroesAlargados(const QString& sql);

} // namespace qelt::data
