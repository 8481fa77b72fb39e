#pragma once
#include <QString>

namespace qelt::core {

// The terminal register's name column (VENDAS_TERMINAIS.NOME).
inline constexpr int kTamanhoNomeTerminal = 100;

// The terminal a program folder is: the name its Banco.ini gives ([TERMINAL] NOME), whole and
// as typed, so two folders named apart are two terminals; without one, the computer's name.
// A typed name longer than the register holds raises, naming the limit.
QString NomeTerminalDaPasta(const QString& pastaPrograma);

} // namespace qelt::core
