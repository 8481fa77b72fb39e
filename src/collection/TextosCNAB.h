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
                                 std::initializer_list<TCodigoTexto> proprios,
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

} // namespace qelt::collection::TextosCNAB
