#pragma once
#include <QString>

namespace qelt::fiscal::nfe {

class TVizeNFe;

// Each note of a text from outside (a supplier's note or processed note, a lot, notes one
// after the other) checked against the schema of its layout version before it is read: the
// component's schema folder, else the program's Schemas/NFe. A note that fails is refused
// naming `nome` and the schema's message in Portuguese; a version with no schema there is
// left to the reader, which refuses the groups without the fields they require.
void ConferirEsquemaNFeDeFora(TVizeNFe& comp, const QString& texto, const QString& nome);

// The schema file of that layout version, or empty when neither folder has it.
QString EsquemaNFeDaVersao(TVizeNFe& comp, const QString& versao);

} // namespace qelt::fiscal::nfe
