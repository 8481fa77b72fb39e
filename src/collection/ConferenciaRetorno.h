#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qelt::collection {

// The lines of a CNAB return file, checked before any title is read: a CNAB 400 or 240
// header first, every line exactly the layout's width (short lines of a 240 file lost their
// trailing blanks, as banks often send them, and are padded), a trailer last whose
// counts agree with the file. A UTF-8 file is read only when every line has the width in
// characters; any other file is read byte for byte as Latin-1. Whatever disagrees raises
// EVizeBoleto naming the line, and nothing of the file is taken.
QStringList LinhasConferidasRetorno(QByteArray conteudo, const QString& nome);

} // namespace qelt::collection
