#pragma once
#include "platform/data/Connection.h"

#include <QDate>

namespace qelt::core {

// The shop's day starts with the indexes' statistics recomputed once for all its terminals: the
// start that claims the day (the task's row moved to `hoje` in a short transaction of its own)
// runs them, an index per transaction; a start that finds the day taken, or loses the claim to
// another terminal starting at the same moment, does not. True when this call ran them. A clock
// that reads another day than the last run's (set back or forward) runs them again.
bool AtualizaEstatisticasDoDia(data::TConnection& conexao, const QDate& hoje);

// The same on a pool thread over a connection of its own, so no window or till waits on it; a
// failure is logged and the next day's start tries again.
void AtualizaEstatisticasDoDiaEmSegundoPlano(const data::TConnectionParams& banco, const QDate& hoje);

} // namespace qelt::core
