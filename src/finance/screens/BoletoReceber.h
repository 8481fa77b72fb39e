#pragma once
#include "core/ContextoAplicacao.h"
#include <functional>

namespace qelt::collection {
class TVizeTitulo;
}
namespace qelt::data {
class TDataSet;
}
namespace qelt::finance::cobranca {
struct TConfigCobranca;
class TdtmCBR;
} // namespace qelt::finance::cobranca

namespace qelt::finance {

// Fills a boleto title from the current row of a receivable joined with its payer (CRECEBER.*
// with RAZAO, CNPJ, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, MUNICIPIO, UF, CEP) and the
// company's collection settings. The component's bank is chosen before this runs.
void PreencheTituloReceber(collection::TVizeTitulo& titulo, const data::TDataSet& cr,
                           const cobranca::TConfigCobranca& config, const QDateTime& agora);

// One boleto run over the titles `abre` opens (receivables with the payer's columns and
// EMAIL1): loads the settings (their errors stop the run before any title is numbered),
// numbers the titles that have no boleto number, fills and prints the list and offers to
// mail it. `modulo` none: the program's collection module, or one made for the run.
void EmiteBoletosReceber(core::TContextoAplicacao& contexto, cobranca::TdtmCBR* modulo,
                         data::TDataSet& titulos, const std::function<void()>& abre);

} // namespace qelt::finance
