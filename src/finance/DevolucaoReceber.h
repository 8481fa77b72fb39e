#pragma once
#include <QtGlobal>

namespace qelt::data {
class TConnection;
}

namespace qelt::finance {

// A sale's return comes off its receivables, on the caller's connection: when every item
// went back (tudo), instalments with nothing received go and the others come down to what
// was received; otherwise the amount returned (centavos) comes off the latest instalments
// first, money already received staying on record.
void AbateReceberDevolucao(data::TConnection& banco, int venda, bool tudo, qint64 resto);

} // namespace qelt::finance
