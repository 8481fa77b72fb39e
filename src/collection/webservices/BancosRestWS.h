#pragma once
#include "collection/BoletoTipos.h"
#include "collection/webservices/JsonBoletoWS.h"

#include <functional>

#include <initializer_list>
#include <utility>

namespace qelt::collection {
class TVizeBoletoRetornoWS;
class TVizeTitulo;
} // namespace qelt::collection

// Pieces several REST banks share in their requests and answers.
namespace qelt::collection::webservices {

class TBoletoWSREST;
class TRetornoEnvioClass;

// The method and body most of them take: registration POST and change PATCH with the
// bodies given (only with a title), write-off PATCH "{}", queries GET without a body.
void MetodoECorpoComuns(TBoletoWSREST& builder, TOperacao operacao,
                        const std::function<json::TJson()>& inclusao,
                        const std::function<json::TJson()>& alteracao);

// A title without an interest code gets the bank's code of its interest kind, or `outro`
// when the table lacks the kind (nothing when `outro` is empty), through the title's setter.
void DefinirCodigoMora(TVizeTitulo& t, std::initializer_list<std::pair<TVizeCodigoJuros, QString>> codigos,
                       const QString& outro = {});

// The request's facts into an answer record: status, request text and operation.
void IniciarResposta(TVizeBoletoRetornoWS& R, const TRetornoEnvioClass& parser, TOperacao operacao);

// The texts of the rejections an answer without body gets for 404 and 503.
struct TTextosSemCorpo {
    QString naoEncontrado;      // the 404 message
    QString versao, ocorrencia; // of the 503 rejection
};
// The rejection of an empty answer with status 404 or 503; nothing for other statuses.
void RejeicaoSemCorpo(TVizeBoletoRetornoWS& R, int status, const TTextosSemCorpo& textos);

} // namespace qelt::collection::webservices
