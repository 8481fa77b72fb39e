#pragma once
#include "platform/Exception.h"

namespace qelt::data {
class TConnection;
}

namespace qelt::pos {

// A sale another program finished, cancelled or froze, acted on as if this screen still held it
// open; nothing was written. The screen says so and starts a new sale.
class EVendaEncerrada : public Exception {
public:
    EVendaEncerrada(int venda, const QString& situacao);
    int Venda = 0;
    QString Situacao; // VENDAS_MASTER.SITUACAO as found ("" when the row is gone)
};

// The till batch a screen sells in was closed on another terminal: nothing was written and the
// sale stays open, for the till the person opens next.
class ECaixaFechado : public Exception {
public:
    using Exception::Exception;
};

// Raises ECaixaFechado, naming the till, unless the till is still open in that batch (closing
// empties the batch, and a reopening draws another); read in the caller's unit of work. Without
// the till's code (0) the batch alone is looked for.
void ExigeCaixaAberto(data::TConnection& banco, int caixa, int lote);

// Locks the sale's row for the caller's unit of work while it is open (SITUACAO 'X'): a finish
// by another terminal waits for this unit, and one it already committed raises EVendaEncerrada.
void TravaVendaAberta(data::TConnection& banco, int venda);

} // namespace qelt::pos
