/*
 * Sends the payment-validator messages through one shared template: number the message, write its
 * XML, log it, exchange the files and load the answer object. The four public methods differ just
 * in the answer type and in the name used for the log and the file. They bypass Enviar, so
 * parametros_ and respostas_ are not touched.
 */
#include "fiscal/sat/Integrador.h"
#include "fiscal/sat/VFPe.h"

namespace qelt::fiscal {

namespace {
// numeroSessao is a reference to the client's private field, handed in by the member functions
// because a free function cannot reach it.
template <typename Resposta, typename Mensagem>
std::unique_ptr<Resposta> EnviarMensagemVFPe(TVizeIntegrador& integrador, int& numeroSessao,
                                             const QString& nome, Mensagem& mensagem) {
    auto resposta = std::make_unique<Resposta>();
    numeroSessao = integrador.GerarNumeroSessao();
    // Must come before AsXMLString, which writes Identificador into the request.
    mensagem.Identificador = numeroSessao;
    const QString xml = mensagem.AsXMLString();
    integrador.DoLog(nome + QStringLiteral("( ") + xml + QStringLiteral(" )"));
    integrador.ComandoIntegrador.EnviaComando(numeroSessao, nome, xml);
    // Loads the whole answer text, not EnviaComando's return value, because SetXML also reads the
    // integrator header from it.
    resposta->SetXML(integrador.UltimaResposta());
    return resposta;
}
} // namespace

std::unique_ptr<TRespostaPagamento> TVizeIntegrador::EnviarPagamento(TEnviarPagamento& Pagamento) {
    return EnviarMensagemVFPe<TRespostaPagamento>(*this, numeroSessao_, QStringLiteral("EnviarPagamento"),
                                                  Pagamento);
}

std::unique_ptr<TRespostaStatusPagamento>
TVizeIntegrador::EnviarStatusPagamento(TStatusPagamento& StatusPagamento) {
    return EnviarMensagemVFPe<TRespostaStatusPagamento>(
        *this, numeroSessao_, QStringLiteral("EnviarStatusPagamento"), StatusPagamento);
}

std::unique_ptr<TRespostaVerificarStatusValidador>
TVizeIntegrador::VerificarStatusValidador(TVerificarStatusValidador& AVerificarStatusValidador) {
    return EnviarMensagemVFPe<TRespostaVerificarStatusValidador>(
        *this, numeroSessao_, QStringLiteral("VerificarStatusValidador"), AVerificarStatusValidador);
}

std::unique_ptr<TRetornoRespostaFiscal> TVizeIntegrador::RespostaFiscal(TRespostaFiscal& ARespostaFiscal) {
    return EnviarMensagemVFPe<TRetornoRespostaFiscal>(*this, numeroSessao_, QStringLiteral("RespostaFiscal"),
                                                      ARespostaFiscal);
}

} // namespace qelt::fiscal
