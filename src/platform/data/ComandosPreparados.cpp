/*
 * Keeps prepared statements and runs them again with new values, by position or by name. Insere
 * builds the INSERT text, then hands it to the positional Executa, which finds or prepares the
 * query, binds the values and runs it. A failure to prepare or to run leaves through
 * ErroDoComando.
 */
#include "platform/data/ComandosPreparados.h"
#include "platform/data/MensagemErro.h"

#include "platform/Exception.h"

#include <QRegularExpression>
#include <QSqlError>

namespace qelt::data {

EDatabaseError ErroDoComando(const QSqlQuery& q) {
    const QSqlError e = q.lastError();
    // Blank server text falls back to e.text(), which also carries the driver's part.
    return ErroDoServidor(e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText().trimmed(),
                          e.nativeErrorCode(), e.type() == QSqlError::ConnectionError,
                          EhLeitura(q.lastQuery()));
}

TComandoPreparado::TComandoPreparado(TConnection& conn, const QString& sql) : q_(conn.Database()) {
    q_.setForwardOnly(true);
    if (!q_.prepare(sql)) throw ErroDoComando(q_);
}

QSqlQuery& TComandoPreparado::Executa(const QVariantMap& valores) {
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q_.bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!q_.exec()) throw ErroDoComando(q_);
    return q_;
}

void ConfereIdentificador(const QString& nome) {
    static const QRegularExpression valido(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
    if (!valido.match(nome).hasMatch()) throw Exception(QStringLiteral("Nome de coluna inválido: ") + nome);
}

QSqlQuery& TComandosPreparados::Executa(const QString& sql, const QVariantList& valores) {
    auto it = comandos_.find(sql);
    if (it == comandos_.end()) {
        auto q = std::make_shared<QSqlQuery>(conexao_.Database());
        if (!q->prepare(sql)) throw ErroDoComando(*q);
        // Stored only after a successful prepare, so a text that failed is prepared again next
        // time.
        it = comandos_.insert(sql, q);
    }
    // The query lives on the heap: the reference stays valid as the hash grows, until Limpa.
    QSqlQuery& q = **it;
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores[i]);
    if (!q.exec()) throw ErroDoComando(q);
    return q;
}

void TComandosPreparados::Insere(const QString& tabela, const QStringList& colunas,
                                 const QVariantList& valores) {
    const std::pair<QString, QStringList> chave{tabela, colunas};
    auto it = insercoes_.constFind(chave);
    if (it == insercoes_.cend()) {
        // Names cannot be bound as values, so they are checked before entering the text; a cached
        // text skips this. T with A and B gives "insert into T (A,B) values (?,?)".
        ConfereIdentificador(tabela);
        QStringList marcas;
        for (const QString& c : colunas) {
            ConfereIdentificador(c);
            marcas << QStringLiteral("?");
        }
        it = insercoes_.insert(chave, QStringLiteral("insert into %1 (%2) values (%3)")
                                          .arg(tabela, colunas.join(','), marcas.join(',')));
    }
    Executa(*it, valores);
}

} // namespace qelt::data
