#pragma once
#include <QString>

namespace qelt::purchases {

// The folder of the purchases' notes, the one the archive's uploader reads.
QString PastaXmlEntrada(const QString& pastaPrograma);

// The supplier's note of a finished purchase written whole into that folder as
// "<chave>-procNFe.xml" (made when missing); returns the file. A failure raises naming the file.
QString GravaXmlEntrada(const QString& pastaPrograma, const QString& chave, const QString& xml);

} // namespace qelt::purchases
