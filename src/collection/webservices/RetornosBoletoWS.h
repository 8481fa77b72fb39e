#pragma once
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection {
class TVizeBoleto;
class TVizeBoletoRetornoWS;
} // namespace qelt::collection

namespace qelt::collection::webservices {

// The records the banks' list answers fill, and the error answers of the API gateways that
// share one form.

// The record of a list element: the first element fills `primeiro`, each further one a new
// record of the component's list that starts with the first's status, request and answer.
TVizeBoletoRetornoWS& RegistroDoElemento(TVizeBoleto& boleto, TVizeBoletoRetornoWS& primeiro,
                                         bool& ehPrimeiro);

// One rejection from "codigo", "parametro" and "mensagem" when "codigo" is not empty.
bool RejeicaoCodigoParametro(TVizeBoletoRetornoWS& R, const json::TJson& o);

// One rejection per element of the array "violacoes": "codigo", "parametro" and the message
// "razao" + " de " + "propriedade" + " Valor :" + "valor". False when there is no such array.
bool RejeicoesViolacoes(TVizeBoletoRetornoWS& R, const json::TJson& o);

} // namespace qelt::collection::webservices
