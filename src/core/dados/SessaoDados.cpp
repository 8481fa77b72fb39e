/*
 * Copies the signed-in user's state out of the shared data module into a TSessao, raising when the
 * module does not exist.
 */
#include "core/dados/SessaoDados.h"

#include "core/dados/Dados.h"

namespace qelt::core {

TSessao SessaoAtual() {
    if (!Dados) throw Exception(QStringLiteral("Módulo de dados não criado"));
    TSessao s;
    s.Conexao = &Dados->Conexao;
    s.Empresa = Dados->EmpresaAtual();
    s.Usuario = Dados->idUsuario;
    s.NomeUsuario = Dados->vUsuario;
    s.Terminal = Dados->NomeTerminal;
    s.Caixa = Dados->idCaixa;
    s.Supervisor = Dados->eSupervisor;
    // Unlike the copied values, the right is looked up at each call, and refused once the module
    // is gone.
    s.Permite = [](const QString& direito) { return Dados && Dados->Permite(direito); };
    return s;
}

} // namespace qelt::core
