#pragma once
#include <QString>

namespace qelt::net {

// The text with the value of every credential it holds replaced by asterisks: header lines
// of authorization, keys, tokens, secrets, client ids and cookies; Basic and Bearer credentials; query
// and form parameters named for keys, tokens, secrets, passwords or assertions; the same
// members of JSON texts and elements of XML texts. For every log line and URL that leaves
// the program.
QString MascararCredenciais(const QString& texto);

inline constexpr char16_t kMascara[] = u"*****";

} // namespace qelt::net
