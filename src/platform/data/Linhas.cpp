/*
 * Builds INSERT and UPDATE statements from a map of column names to values. Names go into the SQL
 * text, so they pass ConfereIdentificador first, while values travel as bound parameters named
 * after their columns.
 */
#include "platform/data/Linhas.h"

#include "platform/data/Chaves.h"
#include "platform/data/ComandosPreparados.h"
#include "platform/data/Query.h"

#include <QStringList>

namespace qelt::data {

void InsereLinha(TConnection& conn, const QString& tabela, const QVariantMap& valores) {
    ConfereIdentificador(tabela);
    QStringList colunas, marcas;
    // One pass fills both lists, keeping each marker in its column's position.
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        ConfereIdentificador(it.key());
        colunas << it.key();
        marcas << ':' + it.key();
    }
    ExecStatement(conn,
                  QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                  valores);
}

void AtualizaLinha(TConnection& conn, const QString& tabela, const QString& chave, const QVariant& valor,
                   const QVariantMap& valores) {
    ConfereIdentificador(tabela);
    ConfereIdentificador(chave);
    QStringList sets;
    QVariantMap params;
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        // The key column is left out of SET: ID and NOME with key ID give SET NOME = :NOME WHERE
        // ID = :CHAVE__.
        if (it.key() == chave) continue;
        ConfereIdentificador(it.key());
        sets << it.key() + QStringLiteral(" = :") + it.key();
        params.insert(it.key(), it.value());
    }
    // With nothing but the key to write, no statement is run.
    if (sets.isEmpty()) return;
    // The key has a marker name of its own, apart from those made from the columns.
    params.insert(QStringLiteral("CHAVE__"), valor);
    ExecStatement(conn,
                  QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :CHAVE__")
                      .arg(tabela, sets.join(QStringLiteral(", ")), chave),
                  params);
}

int InsereComChave(TConnection& conn, const QString& tabela, const QString& campo,
                   const std::function<void(int)>& insere) {
    // Table VENDA draws from GEN_VENDA_ID. insere may be called again with another key, so it must
    // use the one it is given.
    return InsereComGerador(conn, QStringLiteral("GEN_%1_ID").arg(tabela), tabela, campo, insere);
}

} // namespace qelt::data
