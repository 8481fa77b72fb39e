#pragma once
#include "collection/TipoOcorrencia.h"

#include <QString>

// The rejection-motive texts of the Inter return (BS2 answers with the same table).
namespace qelt::collection::MotivosInter {

// The text of the motive for the occurrence; a code its group does not hold, and any
// occurrence without a group, give the code in two digits and " - Outros Motivos".
QString Descricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo);

} // namespace qelt::collection::MotivosInter
