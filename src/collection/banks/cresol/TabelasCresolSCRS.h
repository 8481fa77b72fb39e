#pragma once
#include "collection/TipoOcorrencia.h"
#include "collection/banks/bradesco/TabelaMotivosTexto.h"

#include <QString>

// The code tables of the Cresol SCRS family (Cresol SCRS, Cresol, MoneyPlus, Sisprime):
// Bradesco's occurrence rows by layout, and the family's motive texts.
namespace qelt::collection::TabelasCresolSCRS {

TVizeTipoOcorrencia CodOcorrenciaToTipo(int codigo, bool c240);
QString TipoOcorrenciaToCod(TVizeTipoOcorrencia tipo, bool c240);
QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia tipo, bool c240);
// Command codes 10 and 11 cancel protests here.
TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo);

// Cresol SCRS's motive texts (letter codes exact, numbers as numbers) with its two defaults.
QString MotivoCresol(TVizeTipoOcorrencia tipo, const QString& codigo);
const TTabelaMotivosTexto& MotivosCresol();

// The integer-coded motive texts of MoneyPlus and Sisprime (Bradesco's groups, worded for
// the payer as "sacado"); sisprime: code 27 instead of 76 among the confirmations.
QString MotivoInteiro(TVizeTipoOcorrencia tipo, int codigo, bool sisprime);

} // namespace qelt::collection::TabelasCresolSCRS
