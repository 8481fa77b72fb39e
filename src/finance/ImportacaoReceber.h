#pragma once
#include "core/manutencao/RegrasImportacao.h"

namespace qelt::finance {

// The spreadsheet import of receivables: dates and numbers read from the cells, the
// defaults of a title not yet sent to the bank.
core::TRegrasImportacao RegrasImportacaoReceber();
// Gives the import its receivables rules.
void RegistraImportacaoReceber();

} // namespace qelt::finance
