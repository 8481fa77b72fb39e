#pragma once
#include "core/Sessao.h"

// Small writes other areas make on a product's rows. Each joins the caller's transaction,
// or commits on its own.
namespace qelt::registers {

// The product's price changed today.
void AlteraDataPreco(const core::TSessao& sessao, int produto);
// A serial number given back to stock: no exit document, situation or date.
void EstornaSerial(const core::TSessao& sessao, int idSerial);

} // namespace qelt::registers
