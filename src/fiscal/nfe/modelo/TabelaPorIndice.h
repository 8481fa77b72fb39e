#pragma once
#include <cstddef>

namespace qelt::fiscal::nfe {

// The entry of a table that holds one entry per value of an enumeration, in the
// enumeration's order; a value past the table's end (a stray byte) gives the default.
template <typename E, typename V, std::size_t N> V PorIndice(E valor, const V (&tabela)[N], V padrao = V{}) {
    const auto i = static_cast<std::size_t>(valor);
    return i < N ? tabela[i] : padrao;
}

} // namespace qelt::fiscal::nfe
