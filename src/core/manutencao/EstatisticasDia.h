#pragma once
#include "platform/data/Connection.h"

#include <QDate>

class QThreadPool;

namespace qelt::core {

// The shop's day starts with the indexes' statistics recomputed once for all its terminals: the
// start that claims the day (the task's row moved to `hoje` in a short transaction of its own)
// runs them, an index per transaction; a start that finds the day taken, or loses the claim to
// another terminal starting at the same moment, does not. True when this call ran them. A clock
// that reads another day than the last run's (set back or forward) runs them again.
bool AtualizaEstatisticasDoDia(data::TConnection& conexao, const QDate& hoje);

// The same on a thread of `tarefas` over a connection of its own, so no window or till waits on
// it; a failure is logged and the next day's start tries again. The pool's owner outlives the
// run (its destructor waits), so the work never meets a database or driver already gone.
void AtualizaEstatisticasDoDiaEmSegundoPlano(QThreadPool& tarefas, const data::TConnectionParams& banco,
                                             const QDate& hoje);

} // namespace qelt::core
