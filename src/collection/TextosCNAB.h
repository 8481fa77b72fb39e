#pragma once
#include "collection/LayoutCNAB.h"

#include <initializer_list>
#include <vector>

// Occurrence and motive texts several layouts share, as data in one place: a layout that
// words a list as another does takes it from here and states only its differences.
namespace qelt::collection::TextosCNAB {

// The texts of padrao for the given codes (every code when none is given), with the layout's
// own texts in place of or beside them, in code order.
std::vector<TCodigoTexto> Textos(const std::vector<TCodigoTexto>& padrao,
                                 const std::vector<TCodigoTexto>& proprios,
                                 std::initializer_list<int> codigos = {});

// Itaú's motives of a refused change of data.
const std::vector<TCodigoTexto>& ItauAlteracaoRejeitada();
// Itaú's motives of a protest instruction refused, stayed or pending.
const std::vector<TCodigoTexto>& ItauProtestoSustado();
// Itaú's motives of a refused instruction.
const std::vector<TCodigoTexto>& ItauInstrucaoRejeitada();
// Santander's CNAB 240 refusal motives.
const std::vector<TCodigoTexto>& SantanderRecusa240();
// Banestes' refusal motives.
const std::vector<TCodigoTexto>& BanestesRejeicoes();
// Banco do Brasil's CNAB 240 occurrence texts.
const std::vector<TCodigoTexto>& BancoBrasilOcorrencias240();
// Banco do Brasil's CNAB 400 occurrence texts.
const std::vector<TCodigoTexto>& BancoBrasilOcorrencias400();
// The CNAB 240 fee motives of a fee debit.
const std::vector<TCodigoTexto>& Tarifas240();
// The CNAB 240 settlement motives.
const std::vector<TCodigoTexto>& Liquidacoes240();
// Banese's occurrence texts.
const std::vector<TCodigoTexto>& BaneseOcorrencias();
// Banestes' fee motives.
const std::vector<TCodigoTexto>& BanestesTarifas();
// Banco do Brasil's CNAB 400 motives of a refused command.
const std::vector<TCodigoTexto>& BancoBrasilRecusas400();
// Banco do Brasil's CNAB 240 write-off motives.
const std::vector<TCodigoTexto>& BancoBrasilBaixas240();
// Itaú's motives of the payer's allegations.
const std::vector<TCodigoTexto>& ItauAlegacaoSacado();
// Banco Pine's refusal motives.
const std::vector<TCodigoTexto>& PineRecusas();
// Banco Pine's motives of a refused instruction.
const std::vector<TCodigoTexto>& PineInstrucaoRejeitada();

} // namespace qelt::collection::TextosCNAB
