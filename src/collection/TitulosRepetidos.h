#pragma once
#include <QStringList>

namespace qelt::collection {

// A title a return file gives twice: the same detail record (CNAB 400: the detail line and
// the lines after it of other types; CNAB 240: the T segment and the segments after it), but
// for its sequence numbers (and in CNAB 240 its lot's: a whole lot given twice), again. Its lines are
// emptied, which the readers pass over, so that the title is read once (an import would settle the receivable
// twice); the lines keep their numbers. Gives the report's lines, one per repetition.
QStringList ApagarTitulosRepetidos(QStringList& linhas, bool cnab240);

} // namespace qelt::collection
