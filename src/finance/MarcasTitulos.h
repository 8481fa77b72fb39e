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
// The next boleto number: after the largest one of the boleto titles, else the collection
// settings' first number, at least 1.
int ProximoNumeroBoleto(data::TConnection& banco);
// Turns a receivable into a boleto under the given number. When another terminal stored that
// number for the same company first (the unique key refuses it), the next free one is taken,
// a few times at most. Returns the number stored.
int MarcaBoleto(data::TConnection& banco, int titulo, int numero);

} // namespace qelt::finance
