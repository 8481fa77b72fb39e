#pragma once
#include "core/Sessao.h"
#include "platform/data/DataSet.h"

#include <optional>

namespace qelt::core {

// Why a user row cannot be saved: the box's title and text, and whether the password
// edit takes the focus.
struct TRecusaUsuario {
    QString Titulo;
    QString Mensagem;
    bool FocoSenha = false;
};

// Users and their rights on the screens: the rules of the user register and of the
// permission screen, and the rows of rights every user has on every screen.
class TServicoUsuarios {
public:
    explicit TServicoUsuarios(TSessao sessao) : sessao_(std::move(sessao)) {}

    // A new user always sets a password; an existing one when either edit was typed in.
    static bool TrocaSenha(bool novo, const QString& senha, const QString& confirmacao);
    static std::optional<TRecusaUsuario> Conferir(bool novo, const QString& login, const QString& senha,
                                                  const QString& confirmacao);
    // Posts the user row and commits it, in one transaction; a login another user has
    // (whatever its case and spaces) is refused.
    void Gravar(data::TDataSet& usuario);
    bool LoginEmUso(const QString& login, int usuario);
    static QString MensagemLoginEmUso();

    // Every user gets the four rights on every screen it has no row for (one transaction).
    void AjustaPermissoes();
    void InserePermissoes(int usuario, int tela);
    // The group a screen's rights are read by.
    void UpdateTela(const QString& grupo, const QString& tela);

    // The permission screen: one right flipped on the current row, or one right set on
    // every row, each change in one transaction.
    void AlternaDireito(data::TDataSet& permissoes, const QString& direito);
    void MarcaTodos(data::TDataSet& permissoes, const QString& direito, bool marcado);

private:
    TSessao sessao_;
};

} // namespace qelt::core
