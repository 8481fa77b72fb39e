#pragma once
#include <QString>

namespace qelt::fiscal::cfe {

class TCFe;

// The CF-e in the program's INI form (the one CarregarCFeIni reads), lines ending in
// CR LF and no blank line. Numbers are written with a decimal comma and dates as
// "dd/MM/yyyy HH:mm:ss" whatever the machine's locale. The CF-e is left unchanged.
QString GerarCFeIni(const TCFe& CFe);

} // namespace qelt::fiscal::cfe
