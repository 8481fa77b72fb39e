#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"
#include "platform/data/Connection.h"
#include "platform/os/Relogio.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace qelt::core {

// A statement of a script that failed: the server's message, with the statement's number.
class EScript : public Exception {
public:
    EScript(QString mensagem, int numero, SourceLocation where = SourceLocation::current())
        : Exception(std::move(mensagem), where), numero_(numero) {}
    int Numero() const { return numero_; }

private:
    int numero_;
};

// The statements of a script split the way the command-line SQL tool splits them: at the
// terminator (";" until a "SET TERM <new> <old>" changes it), never inside quotes or
// comments; "SET TERM" lines themselves are not statements. Empty statements are dropped.
QStringList DivideScript(const QString& script);

// Runs a technician's script on a connection. Structure changes commit on their own, as
// the tool does by default; other statements gather in one transaction committed at the
// end or by a COMMIT of the script (ROLLBACK undoes it). The tool's own settings ("SET
// AUTODDL", "SET NAMES", "CONNECT"...) are passed over. On a failing statement the open
// transaction is rolled back and EScript carries the server's message; what was committed
// before it stays. Returns the number of statements run.
// The rows of a script's last SELECT, for the technician to read (at most Limite of them).
struct TResultadoConsulta {
    static constexpr int Limite = 1000;
    QStringList Colunas;
    QList<QVariantList> Linhas;
    bool Cortado = false; // more rows than Limite
};

int ExecutaScript(data::TConnection& conexao, const QString& script, TResultadoConsulta* resultado = nullptr);

// The script runner as a command: a supervisor's, who types his password for every run.
// Signed in, the session's user must be an active supervisor with the command's right and
// login names him; at the sign-in's maintenance entry, login names an active supervisor.
// A wrong password is refused like a wrong sign-in and counts as a failed attempt.
int ExecutaScriptSupervisor(const TSessao& sessao, const QString& login, const QString& senha,
                            const QString& script, os::TRelogio& relogio = os::RelogioSistema(),
                            TResultadoConsulta* resultado = nullptr);

} // namespace qelt::core
