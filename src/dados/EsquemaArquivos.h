#pragma once
#include <QSet>
#include <QString>
#include <optional>

namespace qelt::data {
class TConnection;
}

namespace qelt::core {

// One statement of a schema file as the upgrade runs it on a database that may hold its objects
// already: nothing when what it makes exists (a table, index, sequence, exception, the columns an
// ALTER TABLE adds, a DROP's object gone), a procedure, trigger, view or function created or altered, and
// rows inserted only into a table this upgrade has made (criadas); any other statement as it is.
// Reads the catalogue in the caller's transaction.
std::optional<QString> ComandoDoEsquema(data::TConnection& conexao, const QString& sql,
                                        QSet<QString>& criadas);

// Whether the statement changes the schema: isql commits each such statement on its own, and the
// files count on it.
bool ComandoDeDefinicao(const QString& sql);

} // namespace qelt::core
