#pragma once

namespace qelt::collection {
class TVizeTitulo;
}
namespace qelt::data {
class TDataSet;
}
namespace qelt::finance::cobranca {
struct TConfigCobranca;
}

namespace qelt::finance {

// Fills a boleto title from the current row of a receivable joined with its payer (CRECEBER.*
// with RAZAO, CNPJ, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, MUNICIPIO, UF, CEP) and the
// company's collection settings. The component's bank is chosen before this runs.
void PreencheTituloReceber(collection::TVizeTitulo& titulo, const data::TDataSet& cr,
                           const cobranca::TConfigCobranca& config);

} // namespace qelt::finance
