#pragma once
#include <QString>

namespace qelt::fiscal::cfe {

class TCFe;

// Loads the program's INI form of a CF-e into the model without clearing it: absent keys
// leave the header groups as they are and the list sections append. The argument is the
// INI text itself when it holds "[", "]" and "=" (with \xHH standing for a character),
// else the name of a file. A text that can be no file name raises "String INI informada
// não é válida.", a missing file "Arquivo: <nome> não encontrado.", and the model is
// untouched. Any other failure clears the model and answers false.
bool CarregarCFeIni(TCFe& CFe, const QString& IniArquivoOuString);

} // namespace qelt::fiscal::cfe
