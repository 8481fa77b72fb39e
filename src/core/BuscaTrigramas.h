#pragma once
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace qelt::core {

// The searches inside a text through a table of the starts of the text at each of its places
// (CAMPO, TRIGRAMA, GRUPO, SUFIXO, UNICO, VALOR, CHAVE; db/schema/111_busca_atualizacao.sql).
// Every row whose text holds the searched one is among the rows of each of its groups.
struct TTrigramaBusca {
    QString Trigrama;   // empty: the trimmed text is shorter than a group
    bool Poucos = true; // its rows are few: reading them all is cheap
};

// Above this many rows a group is common.
constexpr int kLinhasTrigramaPoucas = 100;

// How a list reads only the rows holding a text: its table joined to Busca (alias BUSCA) on
// Ligacao, the values bound by name. NaOrdem: the rows come in the searched column's order,
// Ordem (empty: none) in place of the list's "order by"; else the rows are few and the list
// sorts them. Busca empty: nothing serves, the plain search.
struct TBuscaNoTexto {
    QString Busca, Ligacao, Ordem;
    QVariantMap Valores;
    bool NaOrdem = false;
};
// The rows of campo in tabela (the groups' table) holding texto (trimmed; three characters or
// more), joined to the list's key column chave. dobra: the table's starts are folded
// (BUSCA_DOBRA), for a search ignoring case and accents. naOrdem: the list sorts up by the
// searched column, so a common text is walked in that order; else a common text gets none.
TBuscaNoTexto BuscaNoTexto(data::TConnection& banco, const QString& tabela, int campo, const QString& chave,
                           const QString& texto, bool dobra, bool naOrdem);
// The list's " order by ..." (ordemDaLista) as the search reads its rows.
QString OrdemDaBusca(const TBuscaNoTexto& b, const QString& ordemDaLista);
// Binds a search's values to a query holding its text.
void ParametrosDaBusca(data::TQuery& q, const TBuscaNoTexto& b);
// Every row holding the text, in no order (for a search that reads them all): BUSCA.CHAVE.
TBuscaNoTexto TodasNoTexto(const QString& tabela, int campo, const QString& chave, const QString& texto);

// At most four groups of the trimmed text, spread over it from its first to its last.
QStringList TrigramasDaBusca(const QString& texto);
// The group of the text with the fewest rows of campo in tabela (counted up to the limit,
// through the index in its order); a text shorter than a group gives none.
TTrigramaBusca TrigramaMaisRaro(data::TConnection& banco, const QString& tabela, int campo,
                                const QString& texto);
// The same among the groups given (none: none).
TTrigramaBusca TrigramaMaisRaro(data::TConnection& banco, const QString& tabela, int campo,
                                const QStringList& grupos);
// The longest run of a LIKE pattern typed with its wildcards ('%', '_') between them: every
// text the pattern matches holds it.
QString TrechoLiteral(const QString& padrao);
// The start of a list's text "select * from <tabela> where" reading only the rows of group
// :TRIGRAMA of campo, in the list's own order; the table's name stays first (its rows are
// edited and stored there).
QString OrigemPorTrigrama(const QString& tabela, const QString& trigramas, const QString& chave, int campo);

} // namespace qelt::core
