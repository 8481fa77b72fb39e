#pragma once
#include <QString>

namespace qelt::fiscal::cte {

// A CT-e, CT-e OS, simplified CT-e or GTV-e from outside (issued or processed) checked against
// the schema of its kind and layout version before it is read, from `pastaEsquemas` or else
// the program's Schemas/CTe. One that fails is refused naming `nome` and the schema's message
// in Portuguese; a version or kind with no schema there is left to the reader, which refuses
// the groups without the fields they require.
void ConferirEsquemaCTeDeFora(const QString& texto, const QString& nome, const QString& pastaEsquemas = {});

} // namespace qelt::fiscal::cte
