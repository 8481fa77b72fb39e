#pragma once
#include "collection/banks/caixa/MotivosRejeicao.h"

namespace qelt::collection::motivos_sicoob {

// The rejection motive's text, or nullptr when the table has none.
const char* TextoRejeicao(int codigo);

} // namespace qelt::collection::motivos_sicoob
