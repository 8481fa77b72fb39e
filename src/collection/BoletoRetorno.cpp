/*
 * Copies web-service answers and adds rejections to them. A copied header keeps its own branch and
 * account where the source has none, and copied rejections join those already in the list.
 */
#include "collection/BoletoRetorno.h"

namespace qelt::collection {

void TVizeBoletoHeader::SetAgencia(const QString& value) {
    if (!value.isEmpty() && value != fAgencia) fAgencia = value;
}

void TVizeBoletoHeader::SetContaCorrente(const QString& value) {
    if (!value.isEmpty() && value != fContaCorrente) fContaCorrente = value;
}

void TVizeBoletoHeader::Assign(const TVizeBoletoHeader& source) {
    // Saved first because the whole-object copy below overwrites both, even with empty text. They
    // are put back, and the setters then take only filled values: a stored "1234" survives an
    // empty source.
    const QString agencia = fAgencia, conta = fContaCorrente;
    *this = source;
    fAgencia = agencia;
    fContaCorrente = conta;
    SetAgencia(source.Agencia());
    SetContaCorrente(source.ContaCorrente());
}

TVizeBoletoRejeicao* TVizeBoletoRetornoWS::CriarRejeicaoLista() {
    // The list takes the new object, and the index from Add gives the caller a pointer for filling
    // it in.
    const int i = fListaRejeicao.Add(std::make_unique<TVizeBoletoRejeicao>());
    return fListaRejeicao[i];
}

void TVizeBoletoRetornoWS::Assign(const TVizeBoletoRetornoWS& source) {
    Header.Assign(source.Header);
    CodRetorno = source.CodRetorno;
    OriRetorno = source.OriRetorno;
    MsgRetorno = source.MsgRetorno;
    HTTPResultCode = source.HTTPResultCode;
    JSON = source.JSON;
    JSONEnvio = source.JSONEnvio;
    DadosRet.Assign(source.DadosRet);
    indicadorContinuidade = source.indicadorContinuidade;
    proximoIndice = source.proximoIndice;
    SemResposta = source.SemResposta;
    TempoEsgotado = source.TempoEsgotado;
    NaoEnviado = source.NaoEnviado;
    FalhaTransporte = source.FalhaTransporte;
    TipoConteudo = source.TipoConteudo;
    Resposta = source.Resposta;
    FalhaLeitura = source.FalhaLeitura;
    const int count = source.fListaRejeicao.Count(); // fixed first: the source may be this answer
    for (int i = 0; i < count; ++i) {
        // The local copy means nothing in the source list is still referred to while this list
        // grows.
        const TVizeBoletoRejeicao copia = *source.fListaRejeicao[i];
        CriarRejeicaoLista()->Assign(copia);
    }
}

} // namespace qelt::collection
