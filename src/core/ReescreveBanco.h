#pragma once
#include "platform/data/Connection.h"

#include <QString>

namespace qelt::core {

// Rewrites a database file through the engine's backup and restore, so that nothing of the
// record versions a rewrite replaced (secrets in an older cipher, say) stays in its pages:
// the engine frees them but leaves their bytes. Only for a file on this computer that no one
// else has open: false, with the file as it was, otherwise. The connection is closed while the
// file is rewritten and opened again; on a failure the original file stays and it raises.
bool ReescreveArquivoBanco(data::TConnection& conexao, const QString& gbak = QStringLiteral("gbak"));

// The intermediate copies a rewrite killed half-way left beside the file, removed unless a
// rewrite is running now.
void RemoveRestosRegravacao(const QString& arquivoBanco);

} // namespace qelt::core
