#pragma once
#include <QString>

namespace qelt::core {

// VENDAS_TERMINAIS.TIPOIMPRESSORA as the terminal settings store it ("1" "Papel A4", "2" "Bobina"),
// read the same way everywhere: "1" is the A4 printer, any other value the receipt printer.
inline bool ImpressoraA4(const QString& tipoImpressora) {
    return tipoImpressora.trimmed() == QLatin1String("1");
}

} // namespace qelt::core
