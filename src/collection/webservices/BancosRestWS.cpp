#include "collection/webservices/BancosRestWS.h"

#include "collection/BoletoRetorno.h"
#include "collection/Titulo.h"
#include "collection/webservices/BoletoWSREST.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

void MetodoECorpoComuns(TBoletoWSREST& b, TOperacao operacao, const std::function<json::TJson()>& inclusao,
                        const std::function<json::TJson()>& alteracao) {
    b.FPDadosMsg.clear();
    switch (operacao) {
    case tpInclui:
        b.FMetodoHTTP = htPOST;
        if (b.FTitulo) b.FPDadosMsg = json::Compacto(inclusao());
        break;
    case tpAltera:
        b.FMetodoHTTP = htPATCH;
        if (b.FTitulo) b.FPDadosMsg = json::Compacto(alteracao());
        break;
    case tpBaixa:
        b.FMetodoHTTP = htPATCH;
        b.FPDadosMsg = u"{}"_s;
        break;
    default:
        b.FMetodoHTTP = htGET;
        break;
    }
}

void DefinirCodigoMora(TVizeTitulo& t, std::initializer_list<std::pair<TVizeCodigoJuros, QString>> codigos,
                       const QString& outro) {
    if (!t.CodigoMora().isEmpty()) return;
    for (const auto& [tipo, codigo] : codigos) {
        if (tipo == t.CodigoMoraJuros) {
            t.SetCodigoMora(codigo);
            return;
        }
    }
    if (!outro.isEmpty()) t.SetCodigoMora(outro);
}

void IniciarResposta(TVizeBoletoRetornoWS& R, const TRetornoEnvioClass& parser, TOperacao operacao) {
    R.HTTPResultCode = parser.FHTTPResultCode;
    R.JSONEnvio = parser.FEnvWS;
    R.Header.Operacao = operacao;
}

void RejeicaoSemCorpo(TVizeBoletoRetornoWS& R, int status, const TTextosSemCorpo& textos) {
    if (status == 404) {
        TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
        r->Codigo = u"404"_s;
        r->Mensagem = textos.naoEncontrado;
    } else if (status == 503) {
        TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
        r->Codigo = u"503"_s;
        r->Versao = textos.versao;
        r->Mensagem = u"SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no "
                      u"momento. Tente mais tarde."_s;
        r->Ocorrencia = textos.ocorrencia;
    }
}

} // namespace qelt::collection::webservices
