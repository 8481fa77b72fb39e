/*
 * Wraps a named Qt database connection with nested transactions, reopening, and caches of column
 * data and prepared statements. levels_ is the stack of open levels: Start pushes, EndCommit and
 * EndRollback pop, and the database itself is committed or rolled back when the last level goes.
 * StartTransaction with Commit or Rollback, and TTransactionGuard, all go through these. Callbacks
 * given to OnCommit inside a transaction wait in onCommit_ for that real commit. Close drops
 * statements, levels and cached metadata together, and Reabre builds on Close and Open.
 */
#include "platform/data/Connection.h"
#include "platform/data/DriverFirebird.h"
#include "platform/data/MensagemErro.h"

#include <QDeadlineTimer>
#include <QThread>
#include <atomic>
#include <utility>

#include <QRegularExpression>

#include <QSqlError>
#include <QSqlQuery>

namespace qelt::data {

TConnection::TConnection(QString name) : name_(std::move(name)) {
    QSqlDatabase::addDatabase(NomeDriverFirebird(), name_);
}

TConnection::~TConnection() {
    ForgetStatements();
    {
        // The handle has a block of its own because removeDatabase needs the QSqlDatabase copies
        // and queries on that name gone first.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

void TConnection::SetParams(const TConnectionParams& params) {
    params_ = params;
}

QSqlDatabase TConnection::Database() const {
    return QSqlDatabase::database(name_, false);
}

bool TConnection::Connected() const {
    return Database().isOpen();
}

void TConnection::Open() {
    QSqlDatabase db = Database();
    if (db.isOpen()) return;
    db.setUserName(params_.User);
    db.setPassword(params_.Password);
    db.setHostName(params_.Server);
    bool ok = false;
    const int port = params_.Port.toInt(&ok);
    // -1 leaves the choice of port to the driver.
    db.setPort(ok ? port : -1);
    db.setDatabaseName(params_.Database);
    db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
    if (!db.open()) {
        const QSqlError e = db.lastError();
        throw EDatabaseError(e.text(), e.nativeErrorCode());
    }
    levels_.clear();
    if (AfterConnect) AfterConnect(*this);
}

// Tries at least once and pauses 250 ms between attempts. The deadline is read only after a
// failure, so a slow Open can outlast it.
void TConnection::Reabre() {
    Close();
    QDeadlineTimer prazo(EsperaReconexaoMs);
    for (;;) {
        try {
            Open();
            return;
        } catch (const EDatabaseError& e) {
            if (prazo.hasExpired()) {
                qWarning("Conexão %s não reaberta: %s", qUtf8Printable(name_), qUtf8Printable(e.Message()));
                throw EDatabaseError(
                    QStringLiteral("A conexão com o servidor do banco de dados caiu e não voltou "
                                   "em %1 s; confira se o servidor está ligado e acessível.")
                        .arg(EsperaReconexaoMs / 1000),
                    e.NativeCode(), true);
            }
            // Open may fail in AfterConnect with the database already open; without this Close the
            // next Open would return at once and count as success.
            Close();
            QThread::msleep(250);
        }
    }
}

void TConnection::Close() {
    ForgetStatements();
    QSqlDatabase db = Database();
    if (db.isOpen()) db.close();
    levels_.clear();
    ForgetMetadata(); // another database may be opened next
}

const QVector<TColumnInfo>* TConnection::CachedColumns(const QString& sql) const {
    auto it = columns_.constFind(sql);
    return it == columns_.cend() ? nullptr : &it.value();
}

void TConnection::CacheColumns(const QString& sql, QVector<TColumnInfo> columns) {
    columns_.insert(sql, std::move(columns));
}

const QStringList* TConnection::CachedPrimaryKey(const QString& table) const {
    auto it = primaryKeys_.constFind(table);
    return it == primaryKeys_.cend() ? nullptr : &it.value();
}

void TConnection::CachePrimaryKey(const QString& table, QStringList key) {
    primaryKeys_.insert(table, std::move(key));
}

const QHash<QString, TDecimalInfo>* TConnection::CachedDecimals(const QString& table) const {
    auto it = decimals_.constFind(table);
    return it == decimals_.cend() ? nullptr : &it.value();
}

void TConnection::CacheDecimals(const QString& table, QHash<QString, TDecimalInfo> columns) {
    decimals_.insert(table, std::move(columns));
}

void TConnection::ForgetMetadata() {
    columns_.clear();
    primaryKeys_.clear();
    decimals_.clear();
}

void TConnection::NoteStatement(const QString& sql) {
    static const QRegularExpression ddl(
        QStringLiteral("^\\s*(CREATE|ALTER|DROP|RECREATE|EXECUTE\\s+BLOCK)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Matches only at the start of the text, in either case: "drop table T" empties the caches,
    // "select" does not. EXECUTE BLOCK counts whatever its body does.
    if (ddl.match(sql).hasMatch()) {
        ForgetMetadata();
        ForgetStatements();
    }
}

// With 128 texts held, a new one empties the whole hash, while a known text leaves it alone. The
// reference points into the hash, so a later call or ForgetStatements can invalidate it.
std::shared_ptr<QSqlQuery>& TConnection::StatementInTransaction(const QString& sql) {
    // a long unit of work of ever new texts would otherwise hold a statement for each
    constexpr qsizetype kMaximo = 128;
    if (statements_.size() >= kMaximo && !statements_.contains(sql)) statements_.clear();
    return statements_[sql];
}

void TConnection::ForgetStatements() {
    statements_.clear();
}

void TConnection::StartTransaction() {
    Start(false);
}

// Only the first level opens a database transaction; deeper ones just record who opened them.
void TConnection::Start(bool guard) {
    levels_.append(guard);
    if (levels_.size() > 1) return;
    if (!Connected()) {
        // closed by a reopening that found no server: tried again now
        try {
            Open();
        } catch (...) {
            levels_.clear();
            throw;
        }
    }
    if (Database().transaction()) return;
    const QSqlError e = Database().lastError();
    levels_.clear();
    // Only a lost connection is worth a reopening; another refusal goes to the caller.
    if (e.type() != QSqlError::ConnectionError) throw ErroDoServidor(e.text(), e.nativeErrorCode(), false);
    // nothing of the unit of work has run yet: a connection that fell since is opened again
    Reabre();
    // Open emptied levels_ on the way, so this level is pushed again.
    levels_.append(guard);
    if (!Database().transaction()) {
        levels_.clear();
        const QSqlError e2 = Database().lastError();
        throw ErroDoServidor(e2.text(), e2.nativeErrorCode(), e2.type() == QSqlError::ConnectionError);
    }
}

// Looks at the innermost level only. With levels_ at {true, false} Commit ends the inner level; a
// second Commit finds {true} and raises.
void TConnection::RefuseInsideGuard(const char* what) const {
    // An unmatched commit here would end the whole unit of work of the guard's owner, whose
    // later statements would then run, and fail, outside it.
    if (!levels_.isEmpty() && levels_.last())
        throw EDatabaseError(
            QStringLiteral("%1 recusado na conexão %2: há uma unidade de trabalho em andamento "
                           "(transação guardada) e só quem a abriu a encerra.")
                .arg(QLatin1String(what), name_));
}

void TConnection::Commit() {
    if (levels_.isEmpty()) return;
    RefuseInsideGuard("Commit");
    EndCommit();
}

void TConnection::CommitRetaining() {
    if (!levels_.isEmpty() && levels_.last()) return;
    Commit();
}

void TConnection::EndCommit() {
    if (levels_.isEmpty()) return;
    levels_.removeLast();
    if (!levels_.isEmpty()) return;
    QSqlDatabase db = Database();
    // Taken out before the commit: a failed commit drops them, and a callback starts with levels_
    // empty, so an OnCommit inside it runs at once.
    const QList<std::function<void()>> depois = std::exchange(onCommit_, {});
    if (!db.commit()) {
        // Read before the rollback, which may replace the last error.
        const QSqlError e = db.lastError();
        db.rollback();
        if (e.type() == QSqlError::ConnectionError) {
            qWarning("Conexão %s caiu no commit: %s", qUtf8Printable(name_), qUtf8Printable(e.text()));
            throw ECommitIncerto(
                QStringLiteral(
                    "A conexão com o servidor do banco de dados caiu enquanto a operação era gravada, "
                    "e não se sabe se ela foi concluída: confira se o que acabou de fazer está "
                    "gravado antes de repetir."),
                e.nativeErrorCode(), true, e.text());
        }
        throw ErroDoServidor(e.text(), e.nativeErrorCode(), false);
    }
    for (const auto& fn : depois)
        fn();
}

void TConnection::OnCommit(std::function<void()> fn) {
    if (levels_.isEmpty())
        fn();
    else
        onCommit_.append(std::move(fn));
}

void TConnection::Rollback() {
    if (levels_.isEmpty()) return;
    RefuseInsideGuard("Rollback");
    EndRollback();
}

// A nested rollback only pops its level: earlier writes and callbacks stay until the outermost
// level commits or rolls back.
void TConnection::EndRollback() {
    if (levels_.isEmpty()) return;
    // A failed statement is undone by the server on its own; the outermost owner
    // decides about the whole unit of work (an exception reaching it rolls back).
    levels_.removeLast();
    if (!levels_.isEmpty()) return;
    onCommit_.clear();
    Database().rollback();
}

TTransactionGuard::TTransactionGuard(TConnection& conn) : conn_(conn) {
    conn_.Start(true);
}

TTransactionGuard::~TTransactionGuard() {
    if (!done_) conn_.EndRollback();
}

void TTransactionGuard::Commit() {
    if (done_) return;
    // Set before EndCommit, so that when it throws the destructor does not try to end a level that
    // is already popped.
    done_ = true;
    conn_.EndCommit();
}

// When fn throws, Commit is skipped and the guard's destructor ends the level with a rollback.
void WithTransaction(TConnection& conn, const std::function<void()>& fn) {
    TTransactionGuard guard(conn);
    fn();
    guard.Commit();
}

// When Open throws, the unique_ptr destroys the connection and its registered name goes with it.
std::unique_ptr<TConnection> AbreConexaoPropria(const TConnectionParams& params, const QString& prefixo) {
    static std::atomic<int> serie{0};
    auto conexao = std::make_unique<TConnection>(QStringLiteral("%1#%2").arg(prefixo).arg(++serie));
    conexao->SetParams(params);
    conexao->Open();
    return conexao;
}

TServidorPorta SeparaServidorPorta(const QString& texto) {
    TServidorPorta r{texto.trimmed(), -1};
    // The last colon splits: "srv:3051" has it at 3 and gives "srv" and 3051. In "srv:abc" the
    // port does not parse, so the whole text stays as Host with -1; a leading colon does not split
    // either.
    if (const qsizetype p = r.Host.lastIndexOf(u':'); p > 0 && !r.Host.contains(u'[')) {
        bool ok = false;
        const int porta = r.Host.mid(p + 1).toInt(&ok);
        if (ok) {
            r.Porta = porta;
            r.Host = r.Host.left(p);
        }
    }
    return r;
}

} // namespace qelt::data
