#pragma once
#include <QString>
#include <QStringList>

namespace qelt::core {

// The statements of a schema file as isql reads the ones in db/schema: each ends at a line
// ending in the terminator (";" until "SET TERM" changes it), "--" lines left out, "COMMIT"
// kept as a statement of its own, the terminator taken off.
QStringList ComandosDoScript(const QString& script);

} // namespace qelt::core
