#pragma once
#include "core/manutencao/RegrasImportacao.h"

namespace qelt::registers {

// The spreadsheet import of products: the columns, the tax defaults by CSOSN, the company's
// numbering or the sheet's, and a row whose bar code is stored updating that product.
core::TRegrasImportacao RegrasImportacaoProdutos(const core::TAliquotasEmpresa& aliquotas);
// Gives the import its product rules.
void RegistraImportacaoProdutos();

// The tax defaults of a product's CSOSN ("102", "500", "400"), for columns not yet written.
void ImpostosDoCsosn(core::TLinhaImportacao& linha, const QString& csosn,
                     const core::TAliquotasEmpresa& aliquotas);

} // namespace qelt::registers
