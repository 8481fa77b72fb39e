/*
 * Turns one statement of a schema file into what the connected database still needs, by matching
 * its opening words with regular expressions and asking the RDB$ catalogue whether the named
 * object exists. ComandoDoEsquema picks the case, takes the catalogue table from kObjetos and
 * leaves column additions to alteraTabela. An empty optional tells the caller to skip the
 * statement. The only state kept between calls is the caller's criadas set, so one set has to
 * serve the whole run, with a table's CREATE passing through before its INSERTs.
 */
#include "dados/EsquemaArquivos.h"

#include "platform/data/Query.h"

#include <QRegularExpression>
#include <QStringList>

namespace qelt::core {

namespace {

using RE = QRegularExpression;
// Dot must match line breaks too, or the ADD part of an ALTER TABLE written over several lines
// would not be captured whole.
constexpr auto kOpcoes = RE::CaseInsensitiveOption | RE::DotMatchesEverythingOption;

bool existe(data::TConnection& conexao, const char* catalogo, const char* coluna, const QString& nome,
            const QString& condicao = {}, const QVariantMap& extra = {}) {
    QVariantMap params = extra;
    // The catalogue stores unquoted names in upper case, so the name is folded before the
    // comparison.
    params[QStringLiteral("N")] = nome.toUpper();
    return data::ExecScalar(conexao,
                            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :N")
                                    .arg(QLatin1String(catalogo), QLatin1String(coluna)) +
                                condicao,
                            params)
               .toInt() > 0;
}

bool existeColuna(data::TConnection& conexao, const QString& tabela, const QString& coluna) {
    return existe(conexao, "RDB$RELATION_FIELDS", "RDB$FIELD_NAME", coluna,
                  QStringLiteral(" AND RDB$RELATION_NAME = :T"), {{QStringLiteral("T"), tabela.toUpper()}});
}

struct TObjeto {
    const char* tipo;
    const char *catalogo, *coluna;
};
// Each type that the CREATE pattern in ComandoDoEsquema captures needs a row here, because the
// result of the lookup is dereferenced there without a null test.
const TObjeto kObjetos[] = {
    {"TABLE", "RDB$RELATIONS", "RDB$RELATION_NAME"},
    {"VIEW", "RDB$RELATIONS", "RDB$RELATION_NAME"},
    {"INDEX", "RDB$INDICES", "RDB$INDEX_NAME"},
    {"SEQUENCE", "RDB$GENERATORS", "RDB$GENERATOR_NAME"},
    {"GENERATOR", "RDB$GENERATORS", "RDB$GENERATOR_NAME"},
    {"EXCEPTION", "RDB$EXCEPTIONS", "RDB$EXCEPTION_NAME"},
    {"PROCEDURE", "RDB$PROCEDURES", "RDB$PROCEDURE_NAME"},
    {"TRIGGER", "RDB$TRIGGERS", "RDB$TRIGGER_NAME"},
    {"DOMAIN", "RDB$FIELDS", "RDB$FIELD_NAME"},
};

const TObjeto* objeto(const QString& tipo) {
    for (const TObjeto& o : kObjetos)
        if (tipo.compare(QLatin1String(o.tipo), Qt::CaseInsensitive) == 0) return &o;
    return nullptr;
}

// "ALTER TABLE T ADD A ..., ADD B ...": only the clauses whose column or constraint is missing.
std::optional<QString> alteraTabela(data::TConnection& conexao, const QString& tabela,
                                    const QString& clausulas, const QString& sql) {
    // Splits only at commas followed by ADD, so "ADD A NUMERIC(15,2), ADD B DATE" gives two
    // clauses and the comma inside the type stays.
    static const RE separa(QStringLiteral(",\\s*(?=ADD\\s)"), kOpcoes);
    static const RE adiciona(QStringLiteral("^ADD\\s+(CONSTRAINT\\s+)?(\\w+)\\b"), kOpcoes);
    QStringList faltam;
    for (const QString& c : clausulas.split(separa)) {
        const auto m = adiciona.match(c.trimmed());
        if (!m.hasMatch()) return sql; // another kind of change: as it is
        const bool restricao = !m.captured(1).isEmpty();
        const bool ha =
            restricao ? existe(conexao, "RDB$RELATION_CONSTRAINTS", "RDB$CONSTRAINT_NAME", m.captured(2))
                      : existeColuna(conexao, tabela, m.captured(2));
        if (!ha) faltam << c.trimmed();
    }
    if (faltam.isEmpty()) return std::nullopt;
    // With A already in T, "ADD A INTEGER, ADD B DATE" becomes "ALTER TABLE T ADD B DATE".
    return QStringLiteral("ALTER TABLE ") + tabela + u' ' + faltam.join(QStringLiteral(", "));
}

} // namespace

bool ComandoDeDefinicao(const QString& sql) {
    static const RE definicao(QStringLiteral("^(CREATE|ALTER|DROP|RECREATE)\\s"), kOpcoes);
    return definicao.match(sql.trimmed()).hasMatch();
}

std::optional<QString> ComandoDoEsquema(data::TConnection& conexao, const QString& sql,
                                        QSet<QString>& criadas) {
    static const RE cria(QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+|GLOBAL\\s+TEMPORARY\\s+)?(?:(?:ASC|"
                                        "ASCENDING|DESC|DESCENDING)\\s+)?(TABLE|INDEX|SEQUENCE|"
                                        "GENERATOR|EXCEPTION|DOMAIN)\\s+(\\w+)"),
                         kOpcoes);
    static const RE corpo(QStringLiteral("^CREATE\\s+(PROCEDURE|TRIGGER|VIEW|FUNCTION)\\s"), kOpcoes);
    static const RE altera(QStringLiteral("^ALTER\\s+TABLE\\s+(\\w+)\\s+(ADD\\s.*)$"), kOpcoes);
    static const RE insere(QStringLiteral("^INSERT\\s+INTO\\s+(\\w+)"), kOpcoes);
    // Anchored at the end: a DROP with anything after the name does not match and is returned
    // unchanged.
    static const RE remove(QStringLiteral("^DROP\\s+(\\w+)\\s+(\\w+)\\s*$"), kOpcoes);
    const QString s = sql.trimmed();
    if (const auto m = cria.match(s); m.hasMatch()) {
        const TObjeto* o = objeto(m.captured(1));
        if (existe(conexao, o->catalogo, o->coluna, m.captured(2))) return std::nullopt;
        if (m.captured(1).compare(QLatin1String("TABLE"), Qt::CaseInsensitive) == 0)
            criadas.insert(m.captured(2).toUpper());
        return s;
    }
    // "CREATE VIEW V ..." becomes "CREATE OR ALTER VIEW V ...". Text that already says CREATE OR
    // ALTER does not match and falls through to the end.
    if (const auto m = corpo.match(s); m.hasMatch())
        return QStringLiteral("CREATE OR ALTER") + s.mid(QStringLiteral("CREATE").size());
    if (const auto m = altera.match(s); m.hasMatch())
        return alteraTabela(conexao, m.captured(1), m.captured(2), s);
    if (const auto m = insere.match(s); m.hasMatch()) {
        // the rows a file seeds belong to the table it makes; an older table keeps its own
        if (!criadas.contains(m.captured(1).toUpper())) return std::nullopt;
        return s;
    }
    if (const auto m = remove.match(s); m.hasMatch()) {
        const TObjeto* o = objeto(m.captured(1));
        // A type without a row in kObjetos, such as FUNCTION, gives null, so its DROP runs without
        // a catalogue check.
        if (o && !existe(conexao, o->catalogo, o->coluna, m.captured(2))) return std::nullopt;
        return s;
    }
    return s;
}

} // namespace qelt::core
