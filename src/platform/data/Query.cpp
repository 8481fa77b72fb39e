/*
 * Runs SQL on a Firebird connection in two ways: through a dataset that keeps its rows and writes
 * edits back, and through free functions that execute one statement. Setting the text or a marker
 * scans it again for parameters; opening prepares, binds and executes a cursor, matches its
 * columns to fields and only then fetches rows. Edits become INSERT, UPDATE or DELETE on the
 * update table, found by its key columns. Work on the server is mostly handed to ReabreSePerdida
 * as one callable that builds its query afresh, with the transaction guard inside it where there
 * is a write.
 */
#include "platform/data/Query.h"
#include "platform/data/ComandosPreparados.h"
#include "platform/data/DescricaoColunas.h"
#include "platform/data/DriverFirebird.h"
#include "platform/data/MensagemErro.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlField>

namespace qelt::data {

namespace {

// The server's own message comes first; the driver's general text serves only when that one is
// empty. The last argument is judged from the text this query last ran, so the error must be built
// from the query that failed.
EDatabaseError ErrorOf(const QSqlQuery& q) {
    const QSqlError e = q.lastError();
    return ErroDoServidor(e.databaseText().isEmpty() ? e.text() : e.databaseText(), e.nativeErrorCode(),
                          e.type() == QSqlError::ConnectionError, EhLeitura(q.lastQuery()));
}

// Two states count as null: a variant that never got a value and one that has a type but no value.
// An empty text is neither, so it is written as a value.
bool IsNull(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// The driver knows no row count of DDL and warns when asked for one.
int RowsAffected(QSqlQuery& q, const QString& sql) {
    // Only a text that opens with one of these words is counted; EXECUTE PROCEDURE, or a text that
    // begins with a comment, gives 0.
    static const QRegularExpression dml(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|MERGE)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return dml.match(sql).hasMatch() ? q.numRowsAffected() : 0;
}

// Names of ":NAME" parameters, skipping quoted texts and comments.
QStringList ScanParams(const QString& sql) {
    QStringList names;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        // A doubled quote needs no case of its own: in 'a''b' the scan closes at the second quote
        // and opens again at the third. A quote left open sends i to n and ends the scan.
        if (c == '\'' || c == '"') {
            const qsizetype end = sql.indexOf(c, i + 1);
            i = end < 0 ? n : end;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const qsizetype end = sql.indexOf('\n', i);
            i = end < 0 ? n : end;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const qsizetype end = sql.indexOf("*/", i + 2);
            i = end < 0 ? n : end + 1;
        } else if (c == ':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == '_')) {
            // The name must start with a letter or underscore, so a colon before a digit is no
            // parameter.
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == '_' || sql[j] == '$'))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            // The comparison minds the case: :Id and :ID both come back, and parseParams joins
            // them into one parameter with two spellings.
            if (!names.contains(name)) names << name;
            // j stands on the first character after the name and the loop adds one. For ":ID,"
            // from 0, j stops at 3, the name is "ID", i becomes 2 and the comma is looked at next.
            i = j - 1;
        }
    }
    return names;
}

// EXECUTE BLOCK counts too, as its body can change the structure through EXECUTE STATEMENT.
// ExecStatement therefore does not keep it prepared either.
bool IsDdl(const QString& sql) {
    static const QRegularExpression ddl(
        QStringLiteral("^\\s*(CREATE|ALTER|DROP|RECREATE|EXECUTE\\s+BLOCK)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(sql).hasMatch();
}

// The statement of `sql` prepared once on the connection, its values bound
// afresh (a name left out binds null, as on a new statement) and executed.
std::shared_ptr<QSqlQuery> ExecInTransaction(TConnection& conn, const QString& sql,
                                             const QVariantMap& params) {
    // The connection holds one slot for each text; an empty one means the statement has yet to be
    // prepared.
    std::shared_ptr<QSqlQuery> q = conn.StatementInTransaction(sql);
    if (!q) {
        q = std::make_shared<QSqlQuery>(conn.Database());
        q->setForwardOnly(true);
        if (!q->prepare(sql)) throw ErrorOf(*q);
        // Stored only once the prepare succeeded, so a text the server refuses does not fill the
        // slot with an unusable query.
        conn.StatementInTransaction(sql) = q;
    } else {
        // A reused query still holds the values of its last run. After A=1, B=2, a call giving
        // only A=5 would otherwise run with B=2 again.
        for (int i = 0, n = static_cast<int>(q->boundValues().size()); i < n; ++i)
            q->bindValue(i, QVariant());
    }
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q->bindValue(':' + it.key(), it.value());
    if (!q->exec()) throw ErrorOf(*q);
    // The caller shares this query with the connection: running the same text again in the
    // transaction executes the same object, so rows still to be read from the first run are lost.
    return q;
}

} // namespace

// Clear() empties Value but keeps DataType, so a parameter set as an integer and then cleared
// binds an integer null. One that never had a type binds an untyped null.
QVariant TParam::Bound() const {
    if (IsNull(Value)) return DataType.isValid() ? QVariant(DataType) : QVariant();
    return Value;
}

TQuery::TQuery(TConnection* connection, QObject* parent) : TDataSet(parent), connection_(connection) {}
TQuery::~TQuery() = default;

void TQuery::SetSQL(const QString& text) {
    // Rows on hand belong to the old text, so the dataset closes first. A parameter whose name
    // also occurs in the new text keeps its value, because parseParams carries it over.
    if (Active()) Close();
    design_ = text;
    markers_.clear();
    parseParams();
}

// Built anew on each call, leaving the design text untouched. Markers are replaced in the order of
// their keys, so a clause that contains a marker sorting after its own has that one replaced as
// well.
QString TQuery::SQL() const {
    QString s = design_;
    for (auto it = markers_.cbegin(); it != markers_.cend(); ++it)
        s.replace(it.key(), it.value());
    return s;
}

// A second clause for the same marker takes the place of the first. The clause may name parameters
// of its own, hence the new scan. An open dataset is not closed here: the new text counts from the
// next open.
void TQuery::ReplaceMarker(const QString& marker, const QString& clause) {
    markers_[marker] = clause;
    parseParams();
}

// Parameters that only the clauses named disappear here together with their values.
void TQuery::RestoreSQL() {
    markers_.clear();
    parseParams();
}

void TQuery::parseParams() {
    // One parameter per name whatever its case; each spelling in the text is bound.
    const QStringList names = ScanParams(SQL());
    std::vector<std::unique_ptr<TParam>> kept;
    for (const QString& n : names) {
        // The test of p is needed because entries moved out of params_ further down stay behind as
        // null pointers, and later names search over them.
        auto same = [&](const auto& p) { return p && p->Name.compare(n, Qt::CaseInsensitive) == 0; };
        auto k = std::find_if(kept.begin(), kept.end(), same);
        if (k != kept.end()) {
            (*k)->Spellings << n;
            continue;
        }
        // A known parameter is moved, not copied, so its value and type survive and a pointer from
        // FindParam stays valid for as long as the name remains in the text.
        auto it = std::find_if(params_.begin(), params_.end(), same);
        kept.push_back(it != params_.end() ? std::move(*it) : std::make_unique<TParam>(n));
        kept.back()->Spellings = QStringList{n};
    }
    // Parameters no longer named in the text are destroyed here; references to them held by
    // callers end with it.
    params_ = std::move(kept);
}

TParam* TQuery::FindParam(const QString& name) {
    for (auto& p : params_)
        if (p->Name.compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

TParam& TQuery::ParamByName(const QString& name) {
    if (TParam* p = FindParam(name)) return *p;
    throw Exception(QStringLiteral("Parâmetro '%1' não encontrado.").arg(name));
}

QStringList TQuery::ParamNames() const {
    QStringList l;
    for (const auto& p : params_)
        l << p->Name;
    return l;
}

// With :Id and :ID in the text, the one parameter's value is bound twice, once under each
// spelling.
void TQuery::bindParams(QSqlQuery& q) const {
    for (const auto& p : params_)
        for (const QString& spelling : p->Spellings)
            q.bindValue(':' + spelling, p->Bound());
}

void TQuery::DoOpen() {
    if (!connection_) throw Exception(QStringLiteral("Consulta sem conexão."));
    connection_->Open();
    // Prepare, bind and execute form one unit on a new QSqlQuery, because a prepared statement
    // does not outlive its connection.
    ReabreSePerdida(*connection_, [&] {
        cursor_ = std::make_unique<QSqlQuery>(connection_->Database());
        cursor_->setForwardOnly(true);
        if (!cursor_->prepare(SQL())) {
            // The error is taken before the reset, since it is read from the cursor that the reset
            // destroys. With no cursor left, CanFetchMore answers false.
            EDatabaseError e = ErrorOf(*cursor_);
            cursor_.reset();
            throw e;
        }
        // The data:: prefix is required: inside the class the plain name finds the bool member,
        // which hides the function.
        if (LeituraComprometida) data::LeituraComprometida(*cursor_);
        bindParams(*cursor_);
        if (!cursor_->exec()) {
            EDatabaseError e = ErrorOf(*cursor_);
            cursor_.reset();
            throw e;
        }
    });
    const QString sql = SQL();
    // The key is the final text with its clauses in place, so each combination of clauses has its
    // own entry and is described once.
    const QVector<TColumnInfo>* columns = connection_->CachedColumns(sql);
    if (!columns) {
        connection_->CacheColumns(sql, DescreveColunasConsulta(*cursor_, *connection_));
        columns = connection_->CachedColumns(sql);
    }
    defineFields(*columns);
    // CanFetchMore refuses while this is true, as it is at first and after a close, so it must be
    // lowered before the fetching below.
    exhausted_ = false;
    // Inside an explicit transaction the cursor dies with the commit: fetch everything.
    if (connection_->InTransaction()) {
        while (CanFetchMore())
            FetchMore();
    } else {
        FetchMore();
    }
}

void TQuery::defineFields(const QVector<TColumnInfo>& columns) {
    const int count = static_cast<int>(columns.size());
    // Position in the result to index of the field; -1 marks a column not yet matched. The two can
    // differ once calculated or lookup fields exist.
    columnToField_.assign(static_cast<size_t>(count), -1);
    // Only a column without a field forces a rebuild. Fields ID, NOME and a calculated TOTAL still
    // serve a text returning ID and NOME, so the field objects and what callers set on them stay.
    bool same = FieldCount() > 0;
    for (int i = 0; i < count && same; ++i)
        same = FindField(columns[i].Name) != nullptr;
    if (!same) {
        // keep calculated and lookup fields (and their handlers) across a new text
        std::vector<std::tuple<QString, QMetaType, TFieldKind, QString, TDataSet*, QString, QString>> extra;
        // Copied out before ClearFields, which takes the fields away. They are added back after
        // the columns, so their indexes may change.
        for (int i = 0; i < FieldCount(); ++i) {
            const TField& f = Fields(i);
            if (f.Kind() != TFieldKind::fkData)
                extra.emplace_back(f.FieldName(), f.DataType(), f.Kind(), f.KeyField, f.LookupDataSet,
                                   f.LookupKeyField, f.ResultField);
        }
        ClearFields();
        for (const TColumnInfo& c : columns)
            AddField(c.Name, c.Type);
        for (auto& [name, type, kind, key, ds, lkKey, res] : extra) {
            if (kind == TFieldKind::fkLookup && ds)
                AddLookupField(name, type, key, *ds, lkKey, res);
            else
                AddField(name, type, kind);
        }
    }
    const QString table = updateTable();
    for (int i = 0; i < count; ++i) {
        const TColumnInfo& c = columns[i];
        TField& f = FieldByName(c.Name);
        columnToField_[static_cast<size_t>(i)] = f.Index();
        f.Origin = c.Table;
        // A NOT NULL column of a joined table is not demanded from the user, because it is never
        // written.
        f.Required = c.Required && !f.Origin.isEmpty() && f.Origin.compare(table, Qt::CaseInsensitive) == 0;
        f.Scale = c.Type.id() == QMetaType::Double ? c.Precision : -1;
        f.Size = c.Type.id() == QMetaType::QString ? static_cast<int>(c.Length) : 0;
    }
    // Must follow the loop above, which sets Required from the column and would undo the exception
    // made here for keys.
    const QStringList keys = keyFields();
    for (int i = 0; i < FieldCount(); ++i) {
        TField& f = Fields(i);
        f.InKey = keys.contains(f.FieldName(), Qt::CaseInsensitive);
        // a key the database draws (trigger) may be left empty on insert
        if (f.InKey) f.Required = false;
    }
}

bool TQuery::CanFetchMore() const {
    return cursor_ && !exhausted_;
}

// Reads one packet at most. With 150 to a packet, 320 rows arrive as 150, 150 and 20; a result of
// exactly 150 rows is known to have ended only on the next call, which adds none.
void TQuery::FetchMore() {
    if (!CanFetchMore()) return;
    const int n = FieldCount();
    for (int got = 0; got < PacketRecords; ++got) {
        if (!ProximaLinha(*cursor_)) {
            exhausted_ = true;
            // The cursor is released as soon as the last row is read, not at the close, so the
            // statement does not stay open on the server.
            cursor_.reset();
            return;
        }
        // The row has the width of all fields, so calculated and lookup ones, which have no
        // column, start as null.
        Row row(static_cast<size_t>(n));
        for (size_t c = 0; c < columnToField_.size(); ++c) {
            QVariant v = cursor_->value(static_cast<int>(c));
            row[static_cast<size_t>(columnToField_[c])] = v;
        }
        AppendFetchedRow(std::move(row));
    }
}

void TQuery::DoClose() {
    cursor_.reset();
    exhausted_ = true;
}

void TQuery::ExecSQL() {
    if (!connection_) throw Exception(QStringLiteral("Consulta sem conexão."));
    connection_->Open();
    ReabreSePerdida(*connection_, [&] {
        // The guard lives inside the callable, so each run has its own; an exception leaves before
        // Commit is reached.
        TTransactionGuard guard(*connection_);
        QSqlQuery q(connection_->Database());
        if (!q.prepare(SQL())) throw ErrorOf(q);
        bindParams(q);
        if (!q.exec()) throw ErrorOf(q);
        // The full name is needed because the member RowsAffected() hides the function.
        rowsAffected_ = ::qelt::data::RowsAffected(q, SQL());
        guard.Commit();
    });
    // Noted after the commit and outside the callable: a statement that failed is not noted.
    connection_->NoteStatement(SQL());
}

QString TQuery::updateTable() const {
    if (!UpdateTableName.isEmpty()) return UpdateTableName.toUpper();
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+([A-Za-z0-9_$]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The design text is searched, so a clause put in place of a marker cannot change the table.
    // For "select * from clientes c join ..." the result is CLIENTES. Where a subselect comes
    // before the main FROM, UpdateTableName has to give the table.
    const auto m = from.match(design_);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

QStringList TQuery::keyFields() {
    if (!KeyFields.isEmpty()) {
        QStringList l;
        // "id; filial" gives ID and FILIAL; empty pieces are skipped.
        for (const QString& k : KeyFields.split(';', Qt::SkipEmptyParts))
            l << k.trimmed().toUpper();
        return l;
    }
    const QString table = updateTable();
    if (table.isEmpty() || !connection_) return {};
    // the server's own tables have no primary key constraint to look up
    if (table.startsWith(QLatin1String("RDB$")) || table.startsWith(QLatin1String("MON$")) ||
        table.startsWith(QLatin1String("SEC$")))
        return {};
    // A table without a primary key is cached too, as an empty list, so the catalogue is asked
    // once for each table.
    if (const QStringList* known = connection_->CachedPrimaryKey(table)) return *known;
    QStringList key;
    QSqlQuery q(connection_->Database());
    q.setForwardOnly(true);
    q.prepare("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
              "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
              "WHERE C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND C.RDB$RELATION_NAME = :T "
              "ORDER BY S.RDB$FIELD_POSITION");
    data::LeituraComprometida(q); // the catalogue read needs no transaction of its own
    q.bindValue(":T", table);
    // A failed read gives an empty key but is not cached, so the next call asks again.
    if (!q.exec()) return key;
    while (q.next())
        key << q.value(0).toString().trimmed();
    connection_->CachePrimaryKey(table, key);
    return key;
}

// Names in binds come without the colon, which is added here. The row count is taken before the
// commit, while the query is still at its result.
void TQuery::execWrite(const QString& sql, const QList<QPair<QString, QVariant>>& binds) {
    ReabreSePerdida(*connection_, [&] {
        TTransactionGuard guard(*connection_);
        QSqlQuery q(connection_->Database());
        if (!q.prepare(sql)) throw ErrorOf(q);
        for (const auto& [name, value] : binds)
            q.bindValue(':' + name, value);
        if (!q.exec()) throw ErrorOf(q);
        rowsAffected_ = q.numRowsAffected();
        guard.Commit();
    });
}

namespace {
// Columns of the update table only: joined columns and expressions are never written.
bool Writable(const TField& f, const QString& table) {
    return f.Kind() == TFieldKind::fkData && !f.Origin.isEmpty() &&
           f.Origin.compare(table, Qt::CaseInsensitive) == 0;
}
// A null is bound with the field's type, so the driver knows what kind of null it sends.
QVariant Typed(const TField& f, const QVariant& v) {
    return IsNull(v) ? QVariant(f.DataType()) : v;
}
} // namespace

void TQuery::ApplyInsert(Row& values) {
    if (!connection_) return;
    const QString table = updateTable();
    const QStringList keys = keyFields();
    // Statement and values are built again on each turn, because a redrawn key changes both. The
    // count runs from 0 to 4: five tries at most, then the key violation goes to the caller.
    for (int attempt = 0;; ++attempt) {
        QStringList cols, marks;
        QList<QPair<QString, QVariant>> binds;
        for (int i = 0; i < FieldCount(); ++i) {
            const TField& f = Fields(i);
            const QVariant& v = values[static_cast<size_t>(i)];
            // Null columns are left out of the INSERT instead of written as null, so the
            // database's defaults and triggers can fill them.
            if (!Writable(f, table) || IsNull(v)) continue;
            cols << f.FieldName();
            marks << ":P" + QString::number(i);
            binds.append({"P" + QString::number(i), v});
        }
        QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(", "), marks.join(", "));
        // A key left empty is drawn by the database (trigger): read it back.
        QString returning;
        // Only a key of a single column is read back; a composite key must arrive complete or be
        // filled by the caller.
        if (keys.size() == 1) {
            const TField* k = FindField(keys.first());
            if (k && IsNull(values[static_cast<size_t>(k->Index())])) returning = k->FieldName();
        }
        try {
            if (returning.isEmpty()) {
                execWrite(sql, binds);
            } else {
                // execWrite gives no access to its query, so this branch runs its own: the
                // returned key has to be read before the commit.
                TTransactionGuard guard(*connection_);
                QSqlQuery q(connection_->Database());
                if (!q.prepare(sql + " RETURNING " + returning)) throw ErrorOf(q);
                for (const auto& [name, value] : binds)
                    q.bindValue(':' + name, value);
                if (!q.exec()) throw ErrorOf(q);
                if (ProximaLinha(q)) values[static_cast<size_t>(FieldByName(returning).Index())] = q.value(0);
                guard.Commit();
            }
            return;
        } catch (const EDatabaseError& e) {
            if (!e.IsKeyViolation() || !KeyGenerator || keys.isEmpty() || attempt >= 4) throw;
            const TField& k = FieldByName(keys.first());
            // The new key goes into the caller's row, so the dataset shows what was stored. It is
            // no longer null, so the next try sends it and asks for nothing back.
            values[static_cast<size_t>(k.Index())] = KeyGenerator(*this);
        }
    }
}

void TQuery::ApplyUpdate(const Row& oldValues, const Row& values) {
    if (!connection_) return;
    const QString table = updateTable();
    const QStringList keys = keyFields();
    if (keys.isEmpty()) throw Exception(QStringLiteral("Tabela %1 sem chave para gravação.").arg(table));
    QStringList sets, where;
    QList<QPair<QString, QVariant>> binds;
    for (int i = 0; i < FieldCount(); ++i) {
        const TField& f = Fields(i);
        if (!Writable(f, table)) continue;
        const QVariant& a = oldValues[static_cast<size_t>(i)];
        const QVariant& b = values[static_cast<size_t>(i)];
        // Two nulls are equal and a null differs from any value; values are compared only when
        // both exist.
        if (IsNull(a) == IsNull(b) && (IsNull(a) || a == b)) continue;
        sets << f.FieldName() + " = :N" + QString::number(i);
        // The N and K prefixes keep the new and old values of one column apart. Changing key 7 to
        // 9 in field 0 gives SET ID = :N0 WHERE ID = :K0, with N0=9 and K0=7.
        binds.append({"N" + QString::number(i), Typed(f, b)});
    }
    // Without a changed column of the update table there is nothing to send, so no transaction is
    // opened.
    if (sets.isEmpty()) return;
    for (const QString& k : keys) {
        // Each key column must be among the dataset's fields, since the old value that finds the
        // row comes from there.
        const TField& f = FieldByName(k);
        where << f.FieldName() + " = :K" + QString::number(f.Index());
        binds.append({"K" + QString::number(f.Index()), oldValues[static_cast<size_t>(f.Index())]});
    }
    execWrite(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(", "), where.join(" AND ")),
              binds);
}

void TQuery::ApplyDelete(const Row& values) {
    if (!connection_) return;
    const QString table = updateTable();
    const QStringList keys = keyFields();
    if (keys.isEmpty()) throw Exception(QStringLiteral("Tabela %1 sem chave para gravação.").arg(table));
    QStringList where;
    QList<QPair<QString, QVariant>> binds;
    for (const QString& k : keys) {
        const TField& f = FieldByName(k);
        where << f.FieldName() + " = :K" + QString::number(f.Index());
        binds.append({"K" + QString::number(f.Index()), values[static_cast<size_t>(f.Index())]});
    }
    execWrite(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where.join(" AND ")), binds);
}

namespace {

QSqlQuery Executa(TConnection& conn, const QString& sql, const QVariantMap& params, bool comprometida) {
    conn.Open();
    return ReabreSePerdida(conn, [&] {
        // The query is returned with its rows unread, so no guard is opened here: its commit would
        // end the cursor before the caller reads it.
        QSqlQuery q(conn.Database());
        q.setForwardOnly(true);
        if (!q.prepare(sql)) throw ErrorOf(q);
        if (comprometida) LeituraComprometida(q);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.bindValue(':' + it.key(), it.value());
        if (!q.exec()) throw ErrorOf(q);
        return q;
    });
}

} // namespace

QSqlQuery ExecQuery(TConnection& conn, const QString& sql, const QVariantMap& params) {
    return Executa(conn, sql, params, false);
}

QSqlQuery ExecLeitura(TConnection& conn, const QString& sql, const QVariantMap& params) {
    return Executa(conn, sql, params, true);
}

bool ProximaLinha(QSqlQuery& q) {
    if (q.next()) return true;
    if (q.lastError().isValid()) throw ErrorOf(q);
    return false;
}

std::shared_ptr<QSqlQuery> ExecPreparada(TConnection& conn, const QString& sql, const QVariantMap& params) {
    // Outside a transaction the caller gets a query of its own; inside one it shares the kept
    // statement, as described at ExecInTransaction.
    if (!conn.InTransaction()) return std::make_shared<QSqlQuery>(ExecQuery(conn, sql, params));
    return ExecInTransaction(conn, sql, params);
}

// No row and a null in the first column both read as null, so callers cannot tell them apart by
// isNull().
QVariant ExecScalar(TConnection& conn, const QString& sql, const QVariantMap& params) {
    if (conn.InTransaction()) {
        const std::shared_ptr<QSqlQuery> q = ExecInTransaction(conn, sql, params);
        return ProximaLinha(*q) ? q->value(0) : QVariant();
    }
    QSqlQuery q = ExecQuery(conn, sql, params);
    return ProximaLinha(q) ? q.value(0) : QVariant();
}

int ExecStatement(TConnection& conn, const QString& sql, const QVariantMap& params) {
    conn.Open();
    const bool ddl = IsDdl(sql);
    // a change of structure is never kept prepared, and ends the statements prepared before it
    if (ddl) conn.ForgetStatements();
    const int n = ReabreSePerdida(conn, [&] {
        // Opened before ExecInTransaction, which relies on a transaction being there for the
        // statements it keeps.
        TTransactionGuard guard(conn);
        int linhas = 0;
        if (ddl) {
            QSqlQuery q(conn.Database());
            if (!q.prepare(sql)) throw ErrorOf(q);
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                q.bindValue(':' + it.key(), it.value());
            if (!q.exec()) throw ErrorOf(q);
        } else {
            const std::shared_ptr<QSqlQuery> q = ExecInTransaction(conn, sql, params);
            linhas = RowsAffected(*q, sql);
        }
        guard.Commit();
        return linhas;
    });
    if (ddl) conn.NoteStatement(sql);
    return n;
}

QList<QVariantMap> ExecRows(TConnection& conn, const QString& sql, const QVariantMap& params) {
    TQuery q(&conn);
    q.SetSQL(sql);
    // Stricter than ExecQuery: a name in params that the text does not contain raises, because
    // ParamByName does not find it.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    q.Open();
    QStringList nomes; // once, not for every row
    for (int i = 0; i < q.FieldCount(); ++i)
        nomes << q.Fields(i).FieldName().toUpper();
    QList<QVariantMap> linhas;
    // Next() brings in further packets as it reaches their end, so the list holds the whole result
    // in memory.
    for (; !q.Eof(); q.Next()) {
        QVariantMap v;
        for (int i = 0; i < nomes.size(); ++i)
            v.insert(nomes[i], q.Fields(i).Value());
        linhas << std::move(v);
    }
    return linhas;
}

// All rows are read before the first is taken, so a text that may match many should limit itself.
QVariantMap ExecRow(TConnection& conn, const QString& sql, const QVariantMap& params) {
    const QList<QVariantMap> linhas = ExecRows(conn, sql, params);
    return linhas.isEmpty() ? QVariantMap() : linhas.front();
}

} // namespace qelt::data
