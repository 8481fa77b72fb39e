/*
 * Wraps one named Qt database connection and one reusable query per TConnection, opened by the
 * constructor and unregistered by the destructor. In transaction mode, Commit and RoolbBack each
 * start the next transaction, so work continues on the same object; what is not committed is
 * undone at destruction.
 */
#include "monitor/Connection.h"

#include "platform/Exception.h"
#include "platform/data/DriverFirebird.h"

#include <QFile>
#include <QSqlError>
#include <QThread>
#include <atomic>

namespace qelt::monitor {

TStoreSettings& StoreSettings() {
    static TStoreSettings settings;
    return settings;
}

namespace {

// Case and outer spaces are ignored, so " fb " matches; an unknown id gives empty text, which the
// constructor turns into an exception.
QString qtDriver(const QString& driverId) {
    const QString d = driverId.trimmed().toUpper();
    if (d == "FB") return data::NomeDriverFirebird();
    if (d == "MYSQL") return "QMYSQL";
    if (d == "SQLITE") return "QSQLITE";
    return {};
}

QString errorText(const QSqlError& e) {
    const QString t = e.text().trimmed();
    return t.isEmpty() ? QStringLiteral("Erro de banco de dados") : t;
}

} // namespace

TConnection::TConnection(bool withTransaction, const TStoreSettings& s) : hasTransaction_(withTransaction) {
    static std::atomic<int> counter{0};
    const QString driver = qtDriver(s.DriverID);
    if (driver.isEmpty())
        throw Exception(QStringLiteral("Driver de banco de dados desconhecido: \"%1\"").arg(s.DriverID));
    // Qt replaces a connection registered under an existing name, so the atomic counter keeps
    // names distinct across threads.
    name_ = QStringLiteral("plenzivo_store_%1").arg(++counter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, name_);
        db.setHostName(s.Server);
        bool ok = false;
        const int port = s.Port.toInt(&ok);
        // An empty or non-numeric port becomes -1, which leaves the driver its default.
        db.setPort(ok ? port : -1);
        db.setDatabaseName(s.Database);
        db.setUserName(s.User);
        db.setPassword(s.Password);
        if (driver == data::NomeDriverFirebird()) db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
        if (driver == "QSQLITE") db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
        // SQLite would create an empty file for a wrong name; the store is prepared outside.
        if (driver == "QSQLITE" && (s.Database.isEmpty() || !QFile::exists(s.Database))) {
            const QString msg = QStringLiteral("Banco de dados não encontrado: %1").arg(s.Database);
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            throw Exception(msg);
        }
        if (!db.open()) {
            const QString msg = errorText(db.lastError());
            // The destructor does not run when the constructor throws, so the name is unregistered
            // here, after the handle is let go.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            throw Exception(msg);
        }
        if (hasTransaction_) db.transaction();
        query_ = std::make_unique<QSqlQuery>(db);
    }
}

TConnection::~TConnection() {
    // Order matters: the query and the local handle both refer to the connection and must be gone
    // before removeDatabase.
    query_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (hasTransaction_ && db.isOpen()) db.rollback(); // uncommitted work is undone
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

// Parameter names come without the colon: "ID" binds to ":ID". Each call reuses the one query,
// discarding the previous result.
void TConnection::Exec(const QString& sql, const QList<std::pair<QString, QVariant>>& params) {
    QSqlQuery& q = *query_;
    if (!q.prepare(sql)) throw Exception(errorText(q.lastError()));
    for (const auto& [name, value] : params)
        q.bindValue(':' + name, value);
    if (!q.exec()) throw Exception(errorText(q.lastError()));
}

void TConnection::Commit() {
    if (!hasTransaction_) return;
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    // When the commit fails, the exception leaves before a new transaction is begun.
    if (!db.commit()) throw Exception(errorText(db.lastError()));
    db.transaction();
}

void TConnection::RoolbBack() {
    if (!hasTransaction_) return;
    // Releases the active statement before the rollback; its unread rows are lost.
    query_->finish();
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    db.rollback();
    db.transaction();
}

} // namespace qelt::monitor
