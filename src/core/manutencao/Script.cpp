/*
 * Splits a SQL script into statements and runs them on one connection, with data statements
 * sharing a transaction and each structure change committed by itself. ExecutaScriptSupervisor
 * checks the right, the login, the waiting time and the password, in that order, before it hands
 * the script to ExecutaScript, which divides it first and then classifies each statement by its
 * opening words. Those patterns are anchored at the start of the text, so the splitter has to
 * strip leading comments.
 */
#include "core/manutencao/Script.h"

#include "core/Direitos.h"
#include "core/SenhaUsuario.h"
#include "core/TentativasAcesso.h"
#include "platform/data/Query.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace qelt::core {

namespace {

// "SET TERM ^ ;" at the start of a statement: the new terminator, else empty.
QString NovoTerminador(const QString& comando) {
    // The old terminator has already ended the statement by now, so "SET TERM ^ ;" arrives here as
    // "SET TERM ^".
    static const QRegularExpression re(QStringLiteral(R"(^\s*SET\s+TERM\s+(\S+)\s*$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(comando);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Asked only after ComandoDaFerramenta has passed over CREATE DATABASE, which this pattern would
// also match.
bool MudaEstrutura(const QString& comando) {
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(CREATE|ALTER|DROP|RECREATE|DECLARE|COMMENT|GRANT|REVOKE)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(comando).hasMatch();
}

// Settings of the command-line tool itself ("SET AUTODDL ON", "SET NAMES UTF8"...): the
// server does not know them, so they are passed over.
bool ComandoDaFerramenta(const QString& comando) {
    // Since CONNECT is passed over too, the whole script runs on the caller's connection. SET
    // GENERATOR is not in the list and goes to the server.
    static const QRegularExpression re(
        QStringLiteral(
            R"(^\s*(SET\s+(NAMES|SQL\s+DIALECT|AUTODDL|AUTO|ECHO|LIST|STATS|COUNT|PLAN|PLANONLY|HEADING|)"
            R"(WARNINGS|WNG|BAIL|BLOBDISPLAY|BLOB|TIME|WIDTH|SQLDA_DISPLAY|ROWCOUNT|EXEC_PATH_DISPLAY)\b|)"
            R"(CONNECT\b|CREATE\s+DATABASE\b|INPUT\b|OUTPUT\b|QUIT\b|EXIT\b|SHOW\b))"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(comando).hasMatch();
}

// Compares the whole statement, so "commit  work" equals COMMIT but "ROLLBACK TO X" does not equal
// ROLLBACK and runs as an ordinary statement.
bool PalavraSozinha(const QString& comando, const char* palavra) {
    QString c = comando.simplified().toUpper();
    if (c.endsWith(QStringLiteral(" WORK"))) c.chop(5);
    return c == QLatin1String(palavra);
}

// The statement without the comments and blanks before it.
QString SemComentarioInicial(const QString& texto) {
    QString c = texto.trimmed();
    // Loops because several comments may follow one another; an unclosed one leaves an empty text,
    // which the caller drops.
    for (;;) {
        if (c.startsWith(QStringLiteral("--"))) {
            const qsizetype fim = c.indexOf('\n');
            c = fim < 0 ? QString() : c.mid(fim + 1).trimmed();
        } else if (c.startsWith(QStringLiteral("/*"))) {
            const qsizetype fim = c.indexOf(QStringLiteral("*/"));
            c = fim < 0 ? QString() : c.mid(fim + 2).trimmed();
        } else {
            return c;
        }
    }
}

} // namespace

QStringList DivideScript(const QString& script) {
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    QString atual;
    const qsizetype n = script.size();
    qsizetype i = 0;
    auto fecha = [&]() {
        const QString c = SemComentarioInicial(atual);
        atual.clear();
        if (c.isEmpty()) return;
        // Tested on the stripped text, so a comment before SET TERM does not hide it. The new
        // terminator applies from the next character on.
        const QString novo = NovoTerminador(c);
        if (!novo.isEmpty())
            terminador = novo;
        else
            comandos << c;
    };
    while (i < n) {
        const QChar ch = script[i];
        if (ch == '\'' || ch == '"') { // a quoted text or name, doubled quotes inside
            qsizetype j = i + 1;
            while (j < n) {
                if (script[j] == ch) {
                    if (j + 1 < n && script[j + 1] == ch) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote takes the rest of the script: j is n, the copy stops at the last
            // character, and i goes past n and ends the loop.
            atual += script.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (ch == '-' && i + 1 < n && script[i + 1] == '-') {
            qsizetype j = script.indexOf('\n', i);
            if (j < 0) j = n;
            atual += script.mid(i, j - i);
            // The line break stays for the next pass, so it still ends the comment inside the
            // copied statement.
            i = j;
            continue;
        }
        if (ch == '/' && i + 1 < n && script[i + 1] == '*') {
            qsizetype j = script.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            atual += script.mid(i, j - i);
            i = j;
            continue;
        }
        // Reached only outside quotes and comments. With "^" as terminator, the ";" inside a
        // procedure's body is copied like any other character.
        if (QStringView(script).mid(i).startsWith(terminador)) {
            i += terminador.size();
            fecha();
            continue;
        }
        atual += ch;
        ++i;
    }
    // The last statement needs no terminator.
    fecha();
    return comandos;
}

int ExecutaScript(data::TConnection& conexao, const QString& script, TResultadoConsulta* resultado) {
    conexao.Open();
    const QStringList comandos = DivideScript(script);
    // True while this run has a transaction open; COMMIT and ROLLBACK do nothing when it is false.
    bool aberta = false;
    auto confirma = [&]() {
        if (aberta) conexao.Commit();
        aberta = false;
    };
    int numero = 0;
    try {
        for (const QString& c : comandos) {
            // Counts COMMIT, ROLLBACK and passed-over settings as well, so the number in EScript
            // is the position in the divided list; SET TERM lines are not in that list.
            ++numero;
            if (PalavraSozinha(c, "COMMIT")) {
                confirma();
                continue;
            }
            if (ComandoDaFerramenta(c)) continue;
            if (PalavraSozinha(c, "ROLLBACK")) {
                if (aberta) conexao.Rollback();
                aberta = false;
                continue;
            }
            const bool estrutura = MudaEstrutura(c);
            if (estrutura) confirma(); // structure changes see the rows written before them
            // Opened only when a statement is about to run, so settings and a lone COMMIT start no
            // transaction.
            if (!aberta) {
                conexao.StartTransaction();
                aberta = true;
            }
            QSqlQuery q(conexao.Database());
            if (!q.exec(c)) {
                const QSqlError e = q.lastError();
                throw EScript(e.databaseText().isEmpty() ? e.text() : e.databaseText(), numero);
            }
            // Each SELECT clears the result before filling it, which leaves the last one's rows at
            // the end.
            if (resultado && q.isSelect()) {
                *resultado = {};
                const QSqlRecord r = q.record();
                for (int i = 0; i < r.count(); ++i)
                    resultado->Colunas << r.fieldName(i);
                while (q.next()) {
                    // Checked with a further row already fetched: exactly 1000 rows leave Cortado
                    // false, and the 1001st sets it without being added.
                    if (resultado->Linhas.size() == TResultadoConsulta::Limite) {
                        resultado->Cortado = true;
                        break;
                    }
                    QVariantList linha;
                    for (int i = 0; i < r.count(); ++i)
                        linha << q.value(i);
                    resultado->Linhas << linha;
                }
            }
            // Releases the cursor before the commit that may follow.
            q.finish();
            if (estrutura) {
                confirma();
                conexao.ForgetMetadata();
            }
        }
        // Inside the try on purpose: if this commit raises, aberta is still true and the handler
        // rolls back.
        confirma();
    } catch (...) {
        if (aberta) conexao.Rollback();
        throw;
    }
    return static_cast<int>(comandos.size());
}

int ExecutaScriptSupervisor(const TSessao& sessao, const QString& login, const QString& senha,
                            const QString& script, os::TRelogio& relogio, TResultadoConsulta* resultado) {
    if (sessao.Usuario > 0) TServicoDireitos(sessao).Exige(QStringLiteral("MnExecuteScript"));
    data::TQuery q(&sessao.Banco());
    q.SetSQL("SELECT CODIGO, SENHA FROM USUARIOS WHERE LOGIN = :L AND SUPERVISOR = 'S' "
             "AND COALESCE(ATIVO, 'S') = 'S'");
    q.ParamByName("L").SetAsString(login);
    q.Open();
    // For a signed-in user the code must match as well, so another supervisor's login is refused.
    const bool achou = !q.IsEmpty() && (sessao.Usuario <= 0 || q.Fields(0).AsInteger() == sessao.Usuario);
    const QString armazenada = achou ? q.Fields(1).AsString() : QString();
    const int supervisor = achou ? q.Fields(0).AsInteger() : 0;
    q.Close();
    if (!achou) throw ESemDireito();
    // the runner's prompt is one more way to guess a supervisor's password: counted like the sign-in
    TTentativasAcesso tentativas(sessao, relogio);
    // Comes before the password check, so even the right password is refused while the wait lasts.
    if (const int espera = tentativas.Espera(supervisor, sessao.Terminal); espera > 0)
        throw Exception(TTentativasAcesso::MensagemEspera(espera));
    if (!ConfereSenha(senha, armazenada)) {
        tentativas.RegistraFalha(supervisor, sessao.Terminal);
        throw Exception(QStringLiteral("Senha incorreta!"));
    }
    // Recorded before the script runs, so a failing statement does not count against the password.
    tentativas.RegistraAcerto(supervisor, sessao.Terminal);
    return ExecutaScript(sessao.Banco(), script, resultado);
}

} // namespace qelt::core
