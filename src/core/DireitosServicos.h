#pragma once
#include "core/Sessao.h"

#include <QString>
#include <span>

namespace qelt::core {

// A service command that a right or the supervisor guards. The check reads the database
// for the session's user, so a caller cannot vouch for itself.
struct TDireitoServico {
    const char* Comando;
    const char* Tela; // menu key whose right guards it; empty: the register's, given at the call
    const char* Acao; // "VISUALIZAR", "INCLUIR", "EDITAR" or "EXCLUIR"
    bool Supervisor;  // also kept to active supervisors
};

std::span<const TDireitoServico> DireitosServicos();

// A supervisor's password typed at the release prompt, for one step of another user.
struct TLiberacaoSupervisor {
    int Usuario = 0;
    QString Senha;
};
// The session as the releasing supervisor, once his password matches (wrong passwords are
// counted like the sign-in's); raises otherwise.
TSessao SessaoLiberada(const TSessao& sessao, const TLiberacaoSupervisor& liberacao);

// Raises ESemDireito unless the session's user may run the command; an installation without
// users (its first run) is not checked, nor the right of a key the menu table does not know. An unknown
// command is a programming error and raises.
void ExigeDireito(const TSessao& sessao, const QString& comando, const QString& tela = QString());

} // namespace qelt::core
