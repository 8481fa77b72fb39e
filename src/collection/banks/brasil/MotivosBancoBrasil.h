#pragma once
#include "collection/LayoutCNAB.h"

#include <QString>
#include <cstddef>

// Motive texts of Banco do Brasil returns, by table (the texts are data in the folder's "textos.tsv").
namespace qelt::collection::motivos_bb {

// The row's text, empty when the table has no row for the motive.
QString Buscar(const std::vector<TCodigoTexto>& tabela, int motivo);

const std::vector<TCodigoTexto>& kLiquidacao240();       // liquidation and automatic write-off (CNAB 240)
const std::vector<TCodigoTexto>& kExclusaoNegativacao(); // exclusion of negativação (both layouts)
const std::vector<TCodigoTexto>& kInclusaoNegativacao(); // inclusion of negativação (both layouts)
const std::vector<TCodigoTexto>& kTarifas240();          // charges debited (CNAB 240)
const std::vector<TCodigoTexto>& kRecusa240();           // entry refused (CNAB 240)
const std::vector<TCodigoTexto>& kBaixa240();            // write-off, second table (CNAB 240)
const std::vector<TCodigoTexto>& kConfirmacao240();      // entry confirmed, second table (CNAB 240)
const std::vector<TCodigoTexto>& kLiquidacao400();       // liquidation (CNAB 400)
const std::vector<TCodigoTexto>& kRecusa400();           // command refused (CNAB 400)
const std::vector<TCodigoTexto>& kTipoCobranca400();     // kind of cobrança changed (CNAB 400)

} // namespace qelt::collection::motivos_bb
