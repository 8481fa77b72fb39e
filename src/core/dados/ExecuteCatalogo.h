#pragma once
#include <QStringList>

namespace qelt::data {
class TConnection;
}

namespace qelt::core {

// The statements of an upgrade script that the database does not show as applied yet:
// a table still missing, a column not added, a domain that exists and lacks the type.
// A domain that does not exist, one of another family (text against number: in this
// database the server-named domain belongs to another column), or a text type already as
// long is left out. Statements of another kind are always kept. One read transaction.
QStringList ScriptPendente(data::TConnection& conexao, const QStringList& script);

} // namespace qelt::core
