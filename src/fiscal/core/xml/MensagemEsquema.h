#pragma once
#include <QString>

namespace qelt::fiscal {

// A schema validator's message ("Element '{ns}vNF': 'x' is not a valid value of the atomic
// type 'TDec_1302'.") told in Portuguese, elements named without their namespace. A message
// of another form keeps its text after the element's name.
QString MensagemEsquemaEmPortugues(const QString& mensagem);

} // namespace qelt::fiscal
