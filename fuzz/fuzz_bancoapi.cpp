// A bank API's answers (the cooperative bank's, whose readers use every shared JSON getter)
// for each operation, and the shared getters over every member of the answer.
#include "FuzzComum.h"
#include "collection/Boleto.h"
#include "collection/BoletoRetorno.h"
#include "collection/webservices/RetornosBoletoWS.h"
#include "collection/webservices/sicoob/SicoobAPI.h"
#include "platform/Exception.h"

#include <exception>

using namespace qelt::collection;
using namespace qelt::collection::webservices;

namespace {

// Walks the answer depth first: at an object, each member's name goes through the five getters
// before the walk enters its value. An array only passes on its elements, and a scalar ends the
// branch.
void Membros(const json::TJson& o, int profundidade) {
    // The root enters at 0, so depths 0 to 8 are read and depth 9 returns at once, which bounds
    // the recursion for deeply nested input.
    if (profundidade > 8) return;
    if (o.is_array()) {
        for (const json::TJson& e : o)
            Membros(e, profundidade + 1);
        return;
    }
    if (!o.is_object()) return;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const std::string nome = it.key();
        // The unary plus turns each captureless lambda into a plain function pointer. Without it
        // the five would have five types, and the braced list could not be deduced.
        for (auto ler : {+[](const json::TJson&x, const char*n) { json::Inteiro(x, n); },
                         +[](const json::TJson&x, const char*n) { json::Numero(x, n); },
                         +[](const json::TJson&x, const char*n) { json::Moeda(x, n); },
                         +[](const json::TJson&x, const char*n) { json::DataAMD(x, n); },
                         +[](const json::TJson&x, const char*n) { json::ExisteNumero(x, n); }}) {
            // Caught per getter, so a refused value skips neither the remaining getters nor the
            // members after it.
            try {
                ler(o, nome.c_str());
            } catch (const qelt::Exception&) {
            }
        }
        Membros(*it, profundidade + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    qelt::fuzz::Aplicacao();
    const QString texto = json::DecodificarResposta(qelt::fuzz::Bytes(dados, tamanho));
    const json::TJson o = json::TentarLerObjeto(texto);
    // Text that did not parse skips only these direct calls; the loop below still hands it to the
    // reader.
    if (!o.is_discarded()) {
        Membros(o, 0);
        TVizeBoletoRetornoWS R;
        RejeicaoCodigoParametro(R, o);
        RejeicoesViolacoes(R, o);
    }
    TVizeBoleto boleto;
    for (TOperacao operacao : {tpInclui, tpConsultaDetalhe, tpConsulta, tpBaixa, tpAltera}) {
        boleto.Configuracoes().WebService().Operacao = operacao;
        for (int status : {200, 400}) {
            TRetornoEnvio_Sicoob_V3 leitor(&boleto);
            leitor.FRetWS = texto.trimmed();
            leitor.FHTTPResultCode = status;
            try {
                // A throw from LerRetorno skips LerListaRetorno for this pair of operation and
                // status only; the next pair starts with a new reader.
                TVizeBoletoRetornoWS R;
                leitor.LerRetorno(&R);
                leitor.LerListaRetorno();
            } catch (const qelt::Exception&) {
            } catch (const std::exception&) { // the JSON library's own
            }
        }
    }
    return 0;
}
