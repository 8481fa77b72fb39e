#include "platform/data/MensagemErro.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"

#include <QRegularExpression>
#include <optional>

namespace qelt::data {

namespace {
QString Captura(const QString& texto, const char* padrao) {
    const QRegularExpressionMatch m =
        QRegularExpression(QString::fromLatin1(padrao), QRegularExpression::CaseInsensitiveOption)
            .match(texto);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}
} // namespace

bool SomenteLeitura(TConnection& conn) {
    return ExecScalar(conn, QStringLiteral("SELECT MON$READ_ONLY FROM MON$DATABASE")).toInt() == 1;
}

QString MensagemSomenteLeitura() {
    return QStringLiteral("O banco de dados está somente leitura: nenhuma alteração será gravada");
}

// The engine's errors a person meets in any screen, read in Portuguese where the data layer
// raises them: the engine's text stays in TextoServidor for the log.
std::optional<QString> MensagemMapeada(const QString& t, const QString& codigo, bool perdida, bool leitura) {
    // a read cut off wrote nothing to lose: saying "not saved" would send the user to redo work
    if (perdida && leitura)
        return QStringLiteral("A conexão com o servidor do banco de dados caiu durante uma leitura; nada foi "
                              "alterado. Confira se o servidor está ligado e tente de novo.");
    if (perdida)
        return QStringLiteral("A conexão com o servidor do banco de dados caiu e a operação não foi gravada; "
                              "confira se o servidor está ligado e tente de novo.");
    const auto tem = [&t](const char* trecho) {
        return t.contains(QLatin1String(trecho), Qt::CaseInsensitive);
    };
    if (codigo == QLatin1String("-817") || tem("read-only database")) return MensagemSomenteLeitura();
    // the server's disk: full, or failing to read or write the file
    const QString nada =
        leitura ? QStringLiteral("nada foi alterado") : QStringLiteral("a operação não foi gravada");
    if (tem("No space left on device") || tem("disk full") || tem("Done with volume"))
        return QStringLiteral("O disco do servidor do banco de dados está cheio e %1. Libere espaço nesse "
                              "disco (ou chame o responsável pelo servidor) e tente de novo.")
            .arg(nada);
    if (tem("I/O error") || tem("Error while trying to write") || tem("Error while trying to read") ||
        tem("database file appears corrupt")) {
        const QString arquivo = Captura(t, R"(for file \"([^\"]+)\")");
        return QStringLiteral(
                   "O servidor do banco de dados não conseguiu ler ou gravar o arquivo%1 (erro de "
                   "disco) e %2. Confira o espaço livre e o disco do servidor e tente de novo; se "
                   "o erro continuar, chame o suporte: pode ser preciso restaurar o último backup.")
            .arg(arquivo.isEmpty() ? QString() : QStringLiteral(" %1").arg(arquivo), nada);
    }
    if (codigo == QLatin1String("-913") || tem("lock conflict") || tem("deadlock") || tem("update conflicts"))
        return QStringLiteral("Outro terminal está alterando este registro; tente de novo em instantes.");
    if (tem("string right truncation") || tem("numeric overflow") ||
        tem("arithmetic exception, numeric overflow, or string truncation"))
        return QStringLiteral("Um valor digitado é maior do que o campo aceita.");
    return std::nullopt;
}

bool EhLeitura(const QString& sql) {
    static const QRegularExpression leitura(QStringLiteral("^\\s*(SELECT|WITH)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return leitura.match(sql).hasMatch();
}

EDatabaseError ErroDoServidor(const QString& texto, const QString& codigo, bool perdida, bool leitura) {
    const std::optional<QString> m = MensagemMapeada(texto, codigo, perdida, leitura);
    return EDatabaseError(m ? *m : texto, codigo, perdida, texto);
}

QString MensagemUsuario(const EDatabaseError& e) {
    // the data layer's own texts are already the user's
    if (dynamic_cast<const ECommitIncerto*>(&e) || dynamic_cast<const EConflitoConcorrente*>(&e))
        return e.Message();
    // a fallen connection was told in the user's words where it was raised (a read or a write)
    if (e.ConexaoPerdida()) return e.Message();
    const QString t = e.TextoServidor();
    // mapped where it was raised, a read or a write: that message already says which
    if (const std::optional<QString> m = MensagemMapeada(t, e.NativeCode(), false, false))
        return e.Message() != t ? e.Message() : *m;
    const QString tabela = Captura(t, R"(on table \"?([^\"\s]+)\"?)");
    const QString emTabela = tabela.isEmpty() ? QString() : QStringLiteral(" em %1").arg(tabela);
    if (e.IsKeyViolation() || t.contains(QLatin1String("PRIMARY or UNIQUE KEY"), Qt::CaseInsensitive)) {
        // Firebird 3 adds: Problematic key value is ("CODIGO" = 5102)
        const QString chave = Captura(t, R"(Problematic key value is \((.*)\))").remove('"');
        return chave.isEmpty() ? QStringLiteral("Já existe um registro com estes dados%1.").arg(emTabela)
                               : QStringLiteral("Já existe um registro%1 com %2.").arg(emTabela, chave);
    }
    if (t.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive)) {
        const QString referencia = Captura(t, R"(references? (?:the )?(?:present )?table \"?([^\"\s]+)\"?)");
        return QStringLiteral(
                   "Este registro%1 está ligado a outros cadastros%2 e não pode ser excluído ou alterado "
                   "assim.")
            .arg(emTabela, referencia.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(referencia));
    }
    if (t.contains(QLatin1String("validation error for column"), Qt::CaseInsensitive)) {
        const QString coluna =
            Captura(t, R"(validation error for column \"?([^\",\s]+(?:\"\.\"[^\",\s]+)?)\"?)").remove('"');
        return QStringLiteral("Preencha o campo %1: ele é obrigatório.").arg(coluna);
    }
    if (t.contains(QLatin1String("Column unknown"), Qt::CaseInsensitive) ||
        t.contains(QLatin1String("Table unknown"), Qt::CaseInsensitive))
        return QStringLiteral(
            "O banco de dados não tem uma tabela ou campo que esta tela usa: atualize o banco de "
            "dados (detalhes no log).");
    // a text raised by the database's own rules (an exception of a trigger) is already the user's
    const QString propria = Captura(t, R"(exception \d+\s*-?\s*\S+\s+(.+))");
    if (!propria.isEmpty()) return propria;
    return QStringLiteral("Erro no banco de dados (detalhes no log).");
}

} // namespace qelt::data
