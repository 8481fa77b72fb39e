/*
 * Describes the columns of a prepared statement and reads the catalogue entries that complete the
 * description. DescreveColunasConsulta first tries the client library's answer, parsed by
 * LeVariaveis, and turns to the driver's record when that gives nothing. Decimal columns take
 * their digits from DecimaisDaTabela, which keeps one set of entries per table in the connection.
 * CarregaMetadados can fill that same cache, and the primary keys, for several tables ahead of
 * time, so it helps when it is called before the queries open.
 */
#include "platform/data/DescricaoColunas.h"

#include "platform/data/DriverFirebird.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlResult>
#include <cmath>
#include <ibase.h>
#include <optional>

namespace qelt::data {

namespace {

// One result column as the client library describes it.
struct TVarCliente {
    // The low bit of tipo is the nullable flag and the rest is the SQL type. A negative escala
    // means decimal digits: -2 is two of them.
    int tipo = 0, escala = 0, tamanho = 0;
    QString campo, relacao, apelido;
};

// The driver's type for a column; arrays are left to the driver's own record.
std::optional<QMetaType> TipoQt(int tipo, int escala) {
    if ((tipo & ~1) == SQL_ARRAY) return std::nullopt;
    return TipoFirebird(tipo, escala);
}

int InteiroInfo(const char* p, int n) {
    return static_cast<int>(isc_vax_integer(p, static_cast<short>(n)));
}

// The columns of the prepared statement, or nothing when the answer cannot be read whole.
std::optional<std::vector<TVarCliente>> LeVariaveis(isc_stmt_handle stmt) {
    // The sequence number comes first among the column items, so that each column says which one
    // it is before its attributes arrive; LeVariaveis relies on this through atual.
    static const char itens[] = {isc_info_sql_select,      isc_info_sql_describe_vars, isc_info_sql_sqlda_seq,
                                 isc_info_sql_type,        isc_info_sql_scale,         isc_info_sql_length,
                                 isc_info_sql_field,       isc_info_sql_relation,      isc_info_sql_alias,
                                 isc_info_sql_describe_end};
    // The length goes to the library as a short, so the buffer must stay below 32768 bytes.
    QByteArray resposta(32000, '\0');
    ISC_STATUS_ARRAY status;
    if (isc_dsql_sql_info(status, &stmt, sizeof(itens), itens, static_cast<short>(resposta.size()),
                          resposta.data()))
        return std::nullopt;
    const char* p = resposta.constData();
    const char* const fim = p + resposta.size();
    // The answer opens with the two item codes, then a two-byte length and the column count in
    // that many bytes. With a length of 4, the count takes the next four bytes and the items start
    // after them.
    if (*p++ != isc_info_sql_select || *p++ != isc_info_sql_describe_vars) return std::nullopt;
    const int tamanhoQtd = InteiroInfo(p, 2);
    p += 2;
    const int qtd = InteiroInfo(p, tamanhoQtd);
    p += tamanhoQtd;
    std::vector<TVarCliente> vars(static_cast<size_t>(std::max(qtd, 0)));
    // Index of the column being filled, -1 until the first sequence number; an attribute met
    // before that makes the answer unusable.
    int atual = -1;
    while (p < fim) {
        const char item = *p++;
        if (item == isc_info_end) break;
        // A cut answer is given up as a whole, because columns missing at the end would otherwise
        // look like columns with no name and type 0.
        if (item == isc_info_truncated) return std::nullopt;
        // The end marker of a column has no length or value after it, so it must be passed over
        // before the length is read.
        if (item == isc_info_sql_describe_end) continue;
        if (p + 2 > fim) return std::nullopt;
        const int n = InteiroInfo(p, 2);
        p += 2;
        // A length that is negative or runs past the buffer ends the reading before any value is
        // touched.
        if (n < 0 || p + n > fim) return std::nullopt;
        switch (item) {
        case isc_info_sql_sqlda_seq:
            // The library numbers columns from 1 and the vector from 0. The check against qtd
            // keeps the later indexing of vars within its size.
            atual = InteiroInfo(p, n) - 1;
            if (atual < 0 || atual >= qtd) return std::nullopt;
            break;
        case isc_info_sql_type:
        case isc_info_sql_scale:
        case isc_info_sql_length:
        case isc_info_sql_field:
        case isc_info_sql_relation:
        case isc_info_sql_alias: {
            if (atual < 0) return std::nullopt;
            TVarCliente& v = vars[static_cast<size_t>(atual)];
            if (item == isc_info_sql_type)
                v.tipo = InteiroInfo(p, n);
            else if (item == isc_info_sql_scale)
                v.escala = InteiroInfo(p, n);
            else if (item == isc_info_sql_length)
                v.tamanho = InteiroInfo(p, n);
            else if (item == isc_info_sql_field)
                v.campo = QString::fromUtf8(p, n);
            else if (item == isc_info_sql_relation)
                v.relacao = QString::fromUtf8(p, n);
            else
                v.apelido = QString::fromUtf8(p, n);
            break;
        }
        default:
            return std::nullopt;
        }
        p += n;
    }
    return vars;
}

// The catalogue entries of a table's columns, as the driver reads them one decimal column
// at a time (with the same query's columns).
const QHash<QString, TDecimalInfo>& DecimaisDaTabela(TConnection& conn, const QString& tabela) {
    // One query per table and connection. A table without entries is stored as an empty set, so it
    // is not asked for again.
    if (const auto* lidas = conn.CachedDecimals(tabela)) return *lidas;
    QHash<QString, TDecimalInfo> colunas;
    QSqlQuery q(conn.Database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT TRIM(A.RDB$FIELD_NAME), B.RDB$FIELD_PRECISION, B.RDB$FIELD_SCALE, A.RDB$NULL_FLAG "
        "FROM RDB$RELATION_FIELDS A JOIN RDB$FIELDS B ON B.RDB$FIELD_NAME = A.RDB$FIELD_SOURCE "
        "WHERE A.RDB$RELATION_NAME = :T"));
    LeituraComprometida(q); // the catalogue read needs no transaction of its own
    q.bindValue(QStringLiteral(":T"), tabela);
    if (q.exec())
        while (q.next())
            colunas.insert(q.value(0).toString(),
                           {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toBool()});
    conn.CacheDecimals(tabela, std::move(colunas));
    return *conn.CachedDecimals(tabela);
}

} // namespace

// The catalogue's scale is negative for decimals, so precision plus scale is the number of integer
// digits. NUMERIC(9,2) has precision 9 and scale -2: 10^7 - 10^-2 = 9999999.99. Names are raised
// to upper case to match the catalogue.
double MaiorValorColuna(TConnection& conn, const QString& tabela, const QString& coluna) {
    const TDecimalInfo c = DecimaisDaTabela(conn, tabela.toUpper()).value(coluna.toUpper());
    if (c.Precision <= 0 || c.Scale > 0 || c.Precision + c.Scale <= 0) return 0;
    return std::pow(10.0, c.Precision + c.Scale) - std::pow(10.0, c.Scale);
}

void CarregaMetadados(TConnection& conn, const QStringList& tabelas) {
    QStringList faltam;
    for (const QString& t : tabelas) {
        const QString nome = t.toUpper();
        // A table is asked for when either its decimals or its key is still unknown; a name
        // repeated in the list is taken once.
        if (!faltam.contains(nome) && !(conn.CachedDecimals(nome) && conn.CachedPrimaryKey(nome)))
            faltam << nome;
    }
    if (faltam.isEmpty()) return;
    // quoted in the text when every name is a plain catalogue name: the server plans a list of
    // constants faster than one of parameters
    static const QRegularExpression simples(QStringLiteral("^[A-Z0-9_$]+$"));
    // The pattern admits no quote character, so a matching name can be put between quotes as it
    // stands. A single name that does not match sends the whole list to parameters.
    bool literais = true;
    for (const QString& t : faltam)
        literais = literais && simples.match(t).hasMatch();
    QStringList marcas;
    for (qsizetype i = 0; i < faltam.size(); ++i)
        marcas << (literais ? '\'' + faltam[i] + '\'' : QStringLiteral(":T%1").arg(i));
    const QString lista = marcas.join(u',');
    QSqlQuery q(conn.Database());
    q.setForwardOnly(true);
    // the entries DecimaisDaTabela is asked for (decimal columns) and the query's key lookup reads
    if (!q.prepare(
            QStringLiteral("SELECT 0, TRIM(A.RDB$RELATION_NAME), TRIM(A.RDB$FIELD_NAME), "
                           "CAST(B.RDB$FIELD_PRECISION AS INTEGER), "
                           "CAST(B.RDB$FIELD_SCALE AS INTEGER), CAST(A.RDB$NULL_FLAG AS INTEGER) FROM "
                           "RDB$RELATION_FIELDS A "
                           "JOIN RDB$FIELDS B ON B.RDB$FIELD_NAME = A.RDB$FIELD_SOURCE WHERE "
                           "A.RDB$RELATION_NAME IN (%1) AND B.RDB$FIELD_SCALE < 0 "
                           "UNION ALL SELECT 1, TRIM(C.RDB$RELATION_NAME), TRIM(S.RDB$FIELD_NAME), "
                           "CAST(S.RDB$FIELD_POSITION AS INTEGER), 0, 0 FROM RDB$RELATION_CONSTRAINTS C "
                           "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                           "WHERE C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND C.RDB$RELATION_NAME IN (%1)")
                .arg(lista)))
        return;
    // The list stands twice in the statement, once in each half of the union, so every :Tn occurs
    // twice; binding by name fills both places.
    if (!literais)
        for (qsizetype i = 0; i < faltam.size(); ++i)
            q.bindValue(marcas[i], faltam[i]);
    if (!q.exec()) return;
    QHash<QString, QHash<QString, TDecimalInfo>> colunas;
    // Keyed by the column's position in the key, so that values() gives the key in its own order
    // whatever order the rows arrive in: positions 1 and 0 come out as 0, 1.
    QHash<QString, QMap<int, QString>> chaves;
    while (q.next()) {
        const QString tabela = q.value(1).toString();
        // The first column tells the halves of the union apart: 0 is a decimal column with
        // precision, scale and null flag, 1 is a key column with its position in the same place as
        // the precision.
        if (q.value(0).toInt() == 0)
            colunas[tabela].insert(q.value(2).toString(),
                                   {q.value(3).toInt(), q.value(4).toInt(), q.value(5).toBool()});
        else
            chaves[tabela].insert(q.value(3).toInt(), q.value(2).toString());
    }
    // A fetch that broke off midway may have delivered part of a key, so nothing is cached from
    // it.
    if (q.lastError().isValid()) return;
    // a table with neither (or one the catalogue lacks) is left to the lookups made when it is met
    for (const QString& tabela : faltam) {
        if (!colunas.contains(tabela) && !chaves.contains(tabela)) continue;
        // What the connection already holds is not replaced. A table found with a key but no
        // decimals gets an empty decimal set, which counts as known from then on.
        if (!conn.CachedDecimals(tabela)) conn.CacheDecimals(tabela, colunas.value(tabela));
        if (!conn.CachedPrimaryKey(tabela)) conn.CachePrimaryKey(tabela, chaves.value(tabela).values());
    }
}

QVector<TColumnInfo> DescreveColunasRegistro(const QSqlRecord& rec) {
    QVector<TColumnInfo> columns;
    columns.reserve(rec.count());
    QSet<QString> names;
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        // a repeated name (two unnamed CASTs, a join's shared column) gets its own field,
        // NAME_1, NAME_2...: one field for both would hold the last column's value
        QString name = f.name();
        // Names are compared in upper case, so Total and TOTAL count as repeated. The loop goes on
        // until the suffixed name is free too, in case the query has a real column called NAME_1.
        for (int n = 1; names.contains(name.toUpper()); ++n)
            name = f.name() + QStringLiteral("_%1").arg(n);
        names.insert(name.toUpper());
        columns.push_back({name, f.metaType(), f.tableName(), f.requiredStatus() == QSqlField::Required,
                           f.precision(), f.length()});
    }
    return columns;
}

QVector<TColumnInfo> DescreveColunasConsulta(const QSqlQuery& cursor, TConnection& conn) {
    QVector<TColumnInfo> colunas;
    if (DescreveColunasCliente(cursor, conn, colunas)) return colunas;
    return DescreveColunasRegistro(cursor.record());
}

bool DescreveColunasCliente(const QSqlQuery& cursor, TConnection& conn, QVector<TColumnInfo>& colunas) {
    colunas.clear();
    const QVariant h = cursor.result() ? cursor.result()->handle() : QVariant();
    std::optional<std::vector<TVarCliente>> vars;
    // The handle's type tells whether the statement belongs to a driver that exposes an
    // isc_stmt_handle; with another driver vars stays empty and the caller gets false.
    if (h.metaType() == QMetaType::fromType<isc_stmt_handle>() && h.constData())
        vars = LeVariaveis(*static_cast<const isc_stmt_handle*>(h.constData()));
    if (!vars) return false;
    // Filled apart from the output parameter, so that a column refused halfway leaves colunas
    // empty rather than partly described.
    QVector<TColumnInfo> columns;
    columns.reserve(static_cast<qsizetype>(vars->size()));
    QSet<QString> names;
    for (const TVarCliente& v : *vars) {
        const std::optional<QMetaType> tipo = TipoQt(v.tipo, v.escala);
        // One column without a mapping gives up the whole description; the fallback then describes
        // all of them in the same way.
        if (!tipo) return false;
        // A clear low bit means the column cannot be null, hence required. Precision starts as the
        // number of decimals and Length as the size in bytes.
        TColumnInfo c{v.apelido.simplified(), *tipo, v.relacao, (v.tipo & 1) == 0, qAbs(v.escala), v.tamanho};
        // For a decimal column the bytes are replaced by the declared digits: NUMERIC(15,2),
        // stored in 8 bytes, goes from Length 8 to 15 and keeps Precision 2. An expression has no
        // table column behind it, so it finds no entry and keeps the library's values.
        if (v.escala < 0) {
            const auto& decimais = DecimaisDaTabela(conn, v.relacao);
            if (const auto it = decimais.constFind(v.campo); it != decimais.cend()) {
                c.Length = it->Precision;
                c.Precision = qAbs(it->Scale);
                c.Required = it->Required;
            }
        }
        QString name = c.Name;
        // The same numbering as in DescreveColunasRegistro, so a field has one name whichever way
        // it was described: ID, ID, ID becomes ID, ID_1, ID_2.
        for (int n = 1; names.contains(name.toUpper()); ++n)
            name = c.Name + QStringLiteral("_%1").arg(n);
        names.insert(name.toUpper());
        c.Name = name;
        columns.push_back(std::move(c));
    }
    colunas = std::move(columns);
    return true;
}

} // namespace qelt::data
