#pragma once
#include "platform/Exception.h"

#include <QHash>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class QSqlQuery;

namespace qelt::data {

// A database error, with the server's text.
class EDatabaseError : public Exception {
public:
    EDatabaseError(QString message, QString nativeCode = {}, bool conexaoPerdida = false,
                   QString textoServidor = {}, SourceLocation where = SourceLocation::current())
        : Exception(message, where), nativeCode_(std::move(nativeCode)), conexaoPerdida_(conexaoPerdida),
          textoServidor_(textoServidor.isEmpty() ? std::move(message) : std::move(textoServidor)) {}
    const QString& NativeCode() const { return nativeCode_; }
    // The engine's own text, for the log and for telling causes apart.
    const QString& TextoServidor() const { return textoServidor_; }
    // Firebird reports a duplicate primary or unique key as SQLCODE -803.
    bool IsKeyViolation() const { return nativeCode_ == "-803"; }
    // The connection to the server is gone: nothing more runs on it until it is opened again.
    bool ConexaoPerdida() const { return conexaoPerdida_; }

private:
    QString nativeCode_;
    bool conexaoPerdida_ = false;
    QString textoServidor_;
};

// The connection fell while a unit of work was being committed: whether the server kept it is
// not known, so it is never repeated on its own; the person checks what it wrote.
class ECommitIncerto : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

// What a statement's result columns are, as the driver describes them.
struct TColumnInfo {
    QString Name;
    QMetaType Type;
    QString Table;
    bool Required = false;
    int Precision = 0;
    qsizetype Length = 0;
};

// A column's catalogue entry: precision, scale and the NOT NULL flag of the table's column.
struct TDecimalInfo {
    int Precision = 0;
    int Scale = 0;
    bool Required = false;
};

struct TConnectionParams {
    QString User = "SYSDBA";
    QString Password;
    QString Server;   // empty: embedded, the file is opened in-process
    QString Port;     // empty: the client library's default
    QString Database; // file path as the server sees it
};

// One Firebird connection. Reads outside a transaction keep a transaction of their own
// (their cursors survive commits); writes run in short explicit transactions, joined by
// a transaction guard when one is active. Commit-retaining is a plain commit here: the
// datasets buffer their rows, so nothing closes.
class TConnection {
public:
    explicit TConnection(QString name);
    ~TConnection();
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;

    void SetParams(const TConnectionParams& params);
    const TConnectionParams& Params() const { return params_; }
    void Open(); // throws EDatabaseError
    void Close();
    // Closes a connection whose server went away and opens it again with the same settings (and
    // the after-connect pass), waiting up to EsperaReconexaoMs for the server to answer.
    void Reabre();
    int EsperaReconexaoMs = 20000;
    bool Connected() const;
    QSqlDatabase Database() const;
    const QString& Name() const { return name_; }

    // Runs after each successful Open, on the thread that opened.
    std::function<void(TConnection&)> AfterConnect;

    bool InTransaction() const { return !levels_.isEmpty(); }
    void StartTransaction();
    // Each ends the level its own StartTransaction opened. Inside a transaction guard with no
    // such level open they raise EDatabaseError: the guard's owner ends that unit of work.
    void Commit();
    void Rollback();
    // The data module's "write, then commit retaining": a plain commit, except inside a
    // guard, whose owner commits the whole unit of work (or rolls it back) with this write.
    void CommitRetaining();
    // Runs `fn` once the outermost transaction commits (at once outside one); a rollback
    // drops it. For effects outside the database, such as removing a file the rows name.
    void OnCommit(std::function<void()> fn);

    // Column descriptions by statement text and primary keys by table, kept for the
    // connection's life: the driver reads them with one catalogue query per decimal
    // column, which would cost more than the read itself. DDL run through the data layer
    // forgets them; code that changes tables by other means calls ForgetMetadata.
    const QVector<TColumnInfo>* CachedColumns(const QString& sql) const;
    void CacheColumns(const QString& sql, QVector<TColumnInfo> columns);
    const QStringList* CachedPrimaryKey(const QString& table) const;
    void CachePrimaryKey(const QString& table, QStringList key);
    // The catalogue entries of a table's columns by column name, read once for the
    // decimal columns of the results.
    const QHash<QString, TDecimalInfo>* CachedDecimals(const QString& table) const;
    void CacheDecimals(const QString& table, QHash<QString, TDecimalInfo> columns);
    void ForgetMetadata();
    // Forgets the metadata when the statement changes the database's structure.
    void NoteStatement(const QString& sql);

    // The slot of a statement prepared once on this connection, by its text (empty until the
    // caller prepares it): it runs in whatever transaction is current, so the slots last the
    // connection's life and are dropped only by a change of structure or Close.
    std::shared_ptr<QSqlQuery>& StatementInTransaction(const QString& sql);
    void ForgetStatements();

private:
    QString name_;
    TConnectionParams params_;
    friend class TTransactionGuard;
    void Start(bool guard);
    void EndCommit();
    void EndRollback();
    void RefuseInsideGuard(const char* what) const;

    QList<bool> levels_; // one per open level, innermost last: true for a guard's
    QList<std::function<void()>> onCommit_;
    QHash<QString, QVector<TColumnInfo>> columns_;
    QHash<QString, QStringList> primaryKeys_;
    QHash<QString, QHash<QString, TDecimalInfo>> decimals_;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
};

// Joins the connection's transaction or starts one; rolls back in its destructor unless
// committed. Nested guards join the outermost, which alone commits.
class TTransactionGuard {
public:
    explicit TTransactionGuard(TConnection& conn);
    ~TTransactionGuard();
    void Commit();

private:
    TConnection& conn_;
    bool done_ = false;
};

void WithTransaction(TConnection& conn, const std::function<void()>& fn);

// A statement of its own, outside any unit of work: when the connection turns out to be gone it
// is reopened and the statement runs once more (it had not committed). Inside a unit of work it
// runs once: the unit's runner decides.
template <class F> auto ReabreSePerdida(TConnection& conn, F&& f) -> decltype(f()) {
    if (conn.InTransaction()) return f();
    try {
        return f();
    } catch (const ECommitIncerto&) {
        throw;
    } catch (const EDatabaseError& e) {
        if (!e.ConexaoPerdida()) throw;
    }
    conn.Reabre();
    return f();
}

// A database server typed as "host" or "host:port" (an IPv6 address in brackets keeps its
// colons); the port is -1 when none is given or it is not a number.
struct TServidorPorta {
    QString Host;
    int Porta = -1;
};
TServidorPorta SeparaServidorPorta(const QString& texto);

// An open connection for a worker thread (a connection serves only the thread that opened
// it), named after `prefixo` and a number no other connection of the process has.
std::unique_ptr<TConnection> AbreConexaoPropria(const TConnectionParams& params, const QString& prefixo);

} // namespace qelt::data
