#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QString>
#include <QVector>

namespace qelt::core {

// How a command is guarded: free to every signed-in user, by the "VISUALIZAR" right of a
// menu key, or kept to supervisors (who also need that right).
enum class TRegraDireito { Livre, Menu, Supervisor };

struct TDireitoComando {
    QString Comando; // the key the main window runs (menu item, ribbon button, tile, shortcut)
    TRegraDireito Regra;
    QString Direito; // the menu key whose right guards it; empty: the command's own key
};

// Every command of the main window whose guard is not simply its own menu key's right,
// and every supervisor command. A key of the menu not listed here needs its own right.
const QVector<TDireitoComando>& TabelaDireitos();

// The command refused for lack of a right.
class ESemDireito : public Exception {
public:
    explicit ESemDireito(SourceLocation where = SourceLocation::current());
};
QString MensagemSemDireito();

// The rights of the session's user, read from the database at each question, so that a
// change takes effect at once whatever the screens still show.
class TServicoDireitos {
public:
    explicit TServicoDireitos(TSessao sessao) : sessao_(std::move(sessao)) {}

    bool Pode(const QString& comando) const;
    // Raises ESemDireito when the user may not run the command.
    void Exige(const QString& comando) const;
    // Raises ESemDireito unless the session's user is an active supervisor.
    void ExigeSupervisor() const;
    bool Supervisor() const;
    // The "VISUALIZAR" right of the user on a menu key; false without a row.
    bool Visualiza(const QString& tela) const;
    // One of the four rights ("VISUALIZAR", "INCLUIR", "EDITAR", "EXCLUIR") on a menu key.
    bool Permite(const QString& tela, const QString& acao) const;
    // An installation with no user yet is in its first run: nobody to check against.
    bool TemUsuarios() const;
    // Whether the menu table knows this key.
    bool TelaConhecida(const QString& tela) const;

private:
    TSessao sessao_;
};

} // namespace qelt::core
