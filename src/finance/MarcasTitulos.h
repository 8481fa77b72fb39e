#pragma once

namespace qelt::data {
class TConnection;
}

namespace qelt::finance {

// Marks the data module sets on titles, on the caller's connection.

// Clears the selection mark of a customer's receivables.
void LimpaMarcaReceber(data::TConnection& banco, int cliente);
// Clears the selection mark of a supplier's payables.
void LimpaMarcaPagar(data::TConnection& banco, int fornecedor);
// Turns a receivable into a boleto under the given number.
void MarcaBoleto(data::TConnection& banco, int titulo, int numero);

} // namespace qelt::finance
