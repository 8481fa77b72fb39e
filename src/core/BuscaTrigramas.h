#pragma once
#include "platform/data/Connection.h"

#include <QString>
#include <QStringList>

namespace qelt::core {

// The searches inside a text through a table of its groups of three characters (CAMPO,
// TRIGRAMA, VALOR, CHAVE; db/schema/111_busca_atualizacao.sql): the group to read by. Every
// row whose text holds the searched one is among the rows of each of its groups.
struct TTrigramaBusca {
    QString Trigrama;   // empty: the trimmed text is shorter than a group
    bool Poucos = true; // its rows are few: reading them all is cheap
};

// Above this many rows a group is common.
constexpr int kLinhasTrigramaPoucas = 100;

// At most four groups of the trimmed text, spread over it from its first to its last.
QStringList TrigramasDaBusca(const QString& texto);
// The group of the text with the fewest rows of campo in tabela (counted up to the limit,
// through the index in its order); a text shorter than a group gives none.
TTrigramaBusca TrigramaMaisRaro(data::TConnection& banco, const QString& tabela, int campo,
                                const QString& texto);
// The longest run of a LIKE pattern typed with its wildcards ('%', '_') between them: every
// text the pattern matches holds it.
QString TrechoLiteral(const QString& padrao);
// The start of a list's text "select * from <tabela> where" reading only the rows of group
// :TRIGRAMA of campo, in the list's own order; the table's name stays first (its rows are
// edited and stored there).
QString OrigemPorTrigrama(const QString& tabela, const QString& trigramas, const QString& chave, int campo);

} // namespace qelt::core
