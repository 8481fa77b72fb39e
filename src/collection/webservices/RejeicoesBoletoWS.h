#pragma once
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection {
class TVizeBoletoRetornoWS;
}

namespace qelt::collection::webservices {

// The error answers of the banks' API gateways that share one form.

// One rejection from "codigo", "parametro" and "mensagem" when "codigo" is not empty.
bool RejeicaoCodigoParametro(TVizeBoletoRetornoWS& R, const json::TJson& o);

// One rejection per element of the array "violacoes": "codigo", "parametro" and the message
// "razao" + " de " + "propriedade" + " Valor :" + "valor". False when there is no such array.
bool RejeicoesViolacoes(TVizeBoletoRetornoWS& R, const json::TJson& o);

} // namespace qelt::collection::webservices
