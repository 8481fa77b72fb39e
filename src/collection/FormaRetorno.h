#pragma once
#include <QList>
#include <QStringList>

namespace qelt::collection {

class TDescricaoRegistro;

// Each CNAB 240 T and U detail line against the whole record its layout declares (formaT,
// formaU; null: that segment is not checked), before any value is taken: N all digits, K its
// constant, B blanks, A anything. larguras are the lines' widths as the file had them
// (LinhasConferidasRetorno): a detail line is the layout's width, or shorter by trailing blanks
// a bank stripped, so it ends in no blank and what it lacks are fields that may be blank.
// Whatever else refuses the file naming the line, the column and the field: a line that lost
// or gained one character inside is read one column off and must not be taken.
void ConferirFormaRetorno240(const QStringList& linhas, const QList<qsizetype>& larguras,
                             const TDescricaoRegistro* formaT, const TDescricaoRegistro* formaU,
                             const QString& nome);

} // namespace qelt::collection
