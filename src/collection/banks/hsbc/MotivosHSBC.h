#pragma once
#include "collection/TipoOcorrencia.h"

#include <QString>

// The motive texts of HSBC's returns by occurrence type and motive code. Banco do Nordeste
// and Uniprime return the same codes under the same occurrences and read their texts here.
namespace qelt::collection::motivos_hsbc {

// The text of the pair; a pair without one gives the motive in two digits (a longer number
// keeps its first two) followed by " - Outros Motivos".
QString Descricao(TVizeTipoOcorrencia tipo, int motivo);

} // namespace qelt::collection::motivos_hsbc
