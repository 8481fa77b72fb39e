#pragma once
#include "collection/banks/bradesco/TabelaMotivosTexto.h"

namespace qelt::collection::MotivosBradesco {

// Bradesco's motive texts of CNAB 240 and 400 returns, by occurrence type.
const TTabelaMotivosTexto& Tabela();
// The text of a motive, or the motive as received followed by " - Outros Motivos".
QString Descricao(TVizeTipoOcorrencia tipo, const QString& motivo);
// The fee texts of toRetornoDebitoTarifas (codes 2 to 6, 8, 12 to 107 and 110).
std::vector<TMotivoTexto> Tarifas();

} // namespace qelt::collection::MotivosBradesco
