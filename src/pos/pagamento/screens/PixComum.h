#pragma once
#include "pos/pagamento/ServicoPix.h"

#include <QString>
#include <functional>

namespace qelt::data {
class TConnection;
}
namespace qelt::report {
class TRelatorio;
}

namespace qelt::pos {

// Reads an amount typed with a comma or a point; `ok` false (and 0) when it is none.
double LeValorPix(const QString& texto, bool* ok = nullptr);

// Appends one line to LogPIX.txt in the program folder; a failure to write is ignored.
void RegistraLogPIX(const QString& mensagem);

// Prints a prepared report on the terminal's printer: a port ending in ".pdf" is a PDF
// file, anything else a printer name.
void ImprimeRelatorioNaPorta(report::TRelatorio& relatorio, const QString& porta);

} // namespace qelt::pos
