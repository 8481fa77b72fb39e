/*
 * Names the terminal of a program folder from its Banco.ini, or from the computer when the entry
 * is missing or blank.
 */
#include "core/instalacao/NomeTerminal.h"

#include "platform/Exception.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"

namespace qelt::core {

QString NomeTerminalDaPasta(const QString& pastaPrograma) {
    const QString proprio = platform::TIniFile(pastaPrograma + QStringLiteral("/Banco.ini"))
                                .ReadString(QStringLiteral("TERMINAL"), QStringLiteral("NOME"), QString())
                                .trimmed();
    // Tested after trimming, so a name of spaces counts as none. The limit below applies to the
    // typed name: 100 characters pass, 101 raise.
    if (proprio.isEmpty()) return os::ComputerName();
    // cut to fit, two long names would become one terminal sharing sale and series
    if (proprio.size() > kTamanhoNomeTerminal)
        throw Exception(QStringLiteral("Banco.ini, campo NOME da seção [TERMINAL]: o nome \"%1\" tem %2 "
                                       "caracteres; o limite é %3.")
                            .arg(proprio)
                            .arg(proprio.size())
                            .arg(kTamanhoNomeTerminal));
    return proprio;
}

} // namespace qelt::core
