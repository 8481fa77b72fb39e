/*
 * Fills return records from JSON answers: one record per element of a list, and rejections from
 * the two error forms the gateways share.
 */
#include "collection/webservices/RetornosBoletoWS.h"

#include "collection/Boleto.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

// Start ehPrimeiro as true outside the loop and fill primeiro's status and texts beforehand, since
// later records copy them. Three elements give primeiro plus two new records.
TVizeBoletoRetornoWS& RegistroDoElemento(TVizeBoleto& boleto, TVizeBoletoRetornoWS& primeiro,
                                         bool& ehPrimeiro) {
    if (ehPrimeiro) {
        ehPrimeiro = false;
        return primeiro;
    }
    TVizeBoletoRetornoWS& R = *boleto.CriarRetornoWebNaLista();
    R.HTTPResultCode = primeiro.HTTPResultCode;
    R.JSONEnvio = primeiro.JSONEnvio;
    R.JSON = primeiro.JSON;
    return R;
}

bool RejeicaoCodigoParametro(TVizeBoletoRetornoWS& R, const json::TJson& o) {
    // Without a code no rejection is created, so the caller can try another form.
    if (json::Texto(o, "codigo").isEmpty()) return false;
    TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
    r->Codigo = json::Texto(o, "codigo");
    r->Versao = json::Texto(o, "parametro");
    r->Mensagem = json::Texto(o, "mensagem");
    return true;
}

bool RejeicoesViolacoes(TVizeBoletoRetornoWS& R, const json::TJson& o) {
    const auto v = o.find("violacoes");
    // An empty array still returns true, with no rejection added.
    if (v == o.end() || !v->is_array()) return false;
    for (const json::TJson& e : *v) {
        TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
        r->Codigo = json::Texto(e, "codigo");
        r->Versao = json::Texto(e, "parametro");
        r->Mensagem = json::Texto(e, "razao") + u" de "_s + json::Texto(e, "propriedade") + u" Valor :"_s +
                      json::Texto(e, "valor");
    }
    return true;
}

} // namespace qelt::collection::webservices
