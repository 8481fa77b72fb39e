#pragma once
#include "core/manutencao/RegrasImportacao.h"

namespace qelt::registers {

// The spreadsheet import of people: the columns and their widths, the document's kind, the
// city's code by its name and the defaults of a customer.
core::TRegrasImportacao RegrasImportacaoPessoas(core::TCodigoCidade codigoCidade);
// Gives the import its people rules.
void RegistraImportacaoPessoas();

} // namespace qelt::registers
