#pragma once
#include <QString>

namespace qelt::pos {

// The history a cash refund writes in the till's movements, and the test the closing reads it
// back by: a refund leaves the till's cash but is no withdrawal.
QString HistoricoDevolucaoCaixa(int venda);
bool EhDevolucaoCaixa(const QString& historico);

} // namespace qelt::pos
