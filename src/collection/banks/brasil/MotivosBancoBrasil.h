#pragma once
#include "collection/LayoutCNAB.h"

#include <QString>
#include <cstddef>

// Motive texts of Banco do Brasil returns, by table (generated-style constant data).
namespace qelt::collection::motivos_bb {

using TMotivo = TCodigoTexto;

struct TTabelaMotivos {
    const TMotivo* linhas;
    std::size_t quantidade;
};

// The row's text, empty when the table has no row for the motive.
QString Buscar(const TTabelaMotivos& tabela, int motivo);

extern const TTabelaMotivos kLiquidacao240;       // liquidation and automatic write-off (CNAB 240)
extern const TTabelaMotivos kExclusaoNegativacao; // exclusion of negativação (both layouts)
extern const TTabelaMotivos kInclusaoNegativacao; // inclusion of negativação (both layouts)
extern const TTabelaMotivos kTarifas240;          // charges debited (CNAB 240)
extern const TTabelaMotivos kRecusa240;           // entry refused (CNAB 240)
extern const TTabelaMotivos kBaixa240;            // write-off, second table (CNAB 240)
extern const TTabelaMotivos kConfirmacao240;      // entry confirmed, second table (CNAB 240)
extern const TTabelaMotivos kLiquidacao400;       // liquidation (CNAB 400)
extern const TTabelaMotivos kRecusa400;           // command refused (CNAB 400)
extern const TTabelaMotivos kTipoCobranca400;     // kind of cobrança changed (CNAB 400)

} // namespace qelt::collection::motivos_bb
