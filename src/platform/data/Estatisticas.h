#pragma once
#include "platform/data/Connection.h"

#include <QStringList>

namespace qelt::data {

// Recomputes the selectivity of the indexes of the database's own tables (of those named, when
// some are), so the server plans with what the tables hold now, not what they held when each
// index was made (an empty template's for a new shop). Each index in a short transaction of its
// own: a till writing meanwhile waits on none of them. Returns the indexes done.
int AtualizaEstatisticas(TConnection& conn, const QStringList& tabelas = {});

// The same after a unit of work that has already committed: a failure here is only logged, as
// the work stands without fresh statistics. False when it failed.
bool AtualizaEstatisticasDepois(TConnection& conn, const QStringList& tabelas = {}) noexcept;

} // namespace qelt::data
