#pragma once
#include <QString>

namespace qelt::fiscal {

// A message for the shop: the transport's "Erro Interno: n / Erro HTTP: m / URL: u" lines of
// a failed call turned into what happened, in words, with the host called; any other text
// (the authority's own answer) is kept as it stands.
QString FalhaEmPalavras(const QString& mensagem);

} // namespace qelt::fiscal
