#pragma once
#include <QString>

namespace qelt::fiscal {

class TDFeSSL;

// A schema validator's message ("Element '{ns}vNF': 'x' is not a valid value of the atomic
// type 'TDec_1302'.") told in Portuguese, elements named without their namespace. A message
// of another form keeps its text after the element's name.
QString MensagemEsquemaEmPortugues(const QString& mensagem);

// Validates a document from outside against the schema file; one that fails raises naming
// `nome`, the schema and the first complaint, in Portuguese.
void ConferirNoEsquema(TDFeSSL& ssl, const QString& xml, const QString& esquema, const QString& nome);

} // namespace qelt::fiscal
