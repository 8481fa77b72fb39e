#pragma once
#include "core/Listas.h"
#include "core/Sessao.h"

#include <functional>
#include <optional>

namespace qelt::core {

// A user as the sign-in and the supervisor's prompt read it; Senha is the stored hash.
struct TUsuarioAcesso {
    int Codigo = 0;
    QString Login;
    QString Senha;
    bool Supervisor = false;
};

// What the sign-in, the supervisor's prompt and the password change read of users and
// companies.
class TServicoAcesso {
public:
    explicit TServicoAcesso(TSessao sessao) : sessao_(std::move(sessao)) {}

    // The active users offered at the sign-in, by code and login.
    TListaItens UsuariosAtivos() const;
    // Every company by its trade name, in that order.
    TListaItens Empresas() const;
    // The user whose login is exactly this one; none: nullopt.
    std::optional<TUsuarioAcesso> UsuarioPorLogin(const QString& login) const;
    // The active supervisors by login, each with its stored password.
    QVector<TUsuarioAcesso> Supervisores() const;
    // The stored password of a user; none when the user does not exist.
    std::optional<QString> SenhaArmazenada(int usuario) const;
    // Puts a new hash of the same password in place of the one just confirmed; nothing when the
    // password changed meanwhile.
    void TrocaHashConfirmado(int usuario, const QString& confirmado, const QString& novo) const;
    // Reads and writes of the start and the sign-in that go together (the terminal row, the
    // sign-in's lists, the work that follows a confirmed password): one unit of work, as each
    // transaction of its own costs the server two synchronous page writes. A failure undoes it.
    void EmUmaTransacao(const std::function<void()>& passos) const;

private:
    TSessao sessao_;
};

} // namespace qelt::core
