#pragma once
#include "core/Sessao.h"

#include <QString>

namespace qelt::pos {

// Moves the stock of a sale's product lines (service lines hold none) through the stock
// service: "S" takes it, "E" gives it back. The caller keeps the sale's flag of what it holds.
void MoveEstoqueItensVenda(const core::TSessao& sessao, int venda, const QString& tipo, bool semCancelados);

} // namespace qelt::pos
