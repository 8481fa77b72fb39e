#pragma once

namespace qelt::data {
class TDataSet;
}

namespace qelt::finance {

// The browsers' guards on their current title, each showing its message when it refuses:
// only an open ("A") title is edited; a settled ("T") one, or none, is not settled again.
bool PodeAlterarTitulo(const data::TDataSet& q);
bool PodeBaixarTitulo(const data::TDataSet& q);

} // namespace qelt::finance
