#pragma once
#include "platform/data/Connection.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

namespace qelt::data {

// Statements prepared once and run row after row, in whatever transaction is current at each
// run (outside a guard the driver runs each in a transaction of its own and commits it).
class TComandosPreparados {
public:
    explicit TComandosPreparados(TConnection& conexao) : conexao_(conexao) {}

    // Runs `sql` with `valores` bound in order; raises EDatabaseError with the database's text.
    QSqlQuery& Executa(const QString& sql, const QVariantList& valores);
    // INSERT INTO tabela (colunas) VALUES (?, ...): names are checked as plain identifiers.
    void Insere(const QString& tabela, const QStringList& colunas, const QVariantList& valores);
    void Limpa() {
        comandos_.clear();
        insercoes_.clear();
    }

private:
    TConnection& conexao_;
    QHash<QString, std::shared_ptr<QSqlQuery>> comandos_;
    // the checked text of each table and column list Insere has built: a file's rows repeat a few
    QHash<std::pair<QString, QStringList>, QString> insercoes_;
};

// One statement prepared once and run many times (a file's rows), in the transaction current
// at each run.
class TComandoPreparado {
public:
    TComandoPreparado(TConnection& conn, const QString& sql);
    // Binds the values by name and runs it; a read is positioned before its first row.
    QSqlQuery& Executa(const QVariantMap& valores);

private:
    QSqlQuery q_;
};

// ExecQuery inside a transaction with the statement the connection keeps prepared for the text
// (no prepare, no parameter scan after the first run); outside one, ExecQuery itself. The query
// is shared with the next run of the text: read it, or finish() it, before that run.
std::shared_ptr<QSqlQuery> ExecPreparada(TConnection& conn, const QString& sql,
                                         const QVariantMap& params = {});

// The database's own text of a statement's failure.
EDatabaseError ErroDoComando(const QSqlQuery& q);

// Raises when `nome` is not a plain upper-case identifier (a table or column name).
void ConfereIdentificador(const QString& nome);

} // namespace qelt::data
