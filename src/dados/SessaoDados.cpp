/*
 * Reaches the application context and its session through the data module, which must exist first.
 */
#include "dados/SessaoDados.h"

#include "dados/Dados.h"

namespace qelt::core {

TSessao SessaoAtual() {
    return Contexto().Sessao();
}

TContextoAplicacao& Contexto() {
    if (!Dados) throw Exception(QStringLiteral("Módulo de dados não criado"));
    return Dados->Contexto();
}

} // namespace qelt::core
