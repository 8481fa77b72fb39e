#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

namespace qelt::monitor {

// Where the store of delivered files lives (Plenzivo.ini [BANCO]); filled once at
// start-up on the main thread and only read afterwards.
struct TStoreSettings {
    QString DriverID; // "FB", "MySQL" or "SQLite"
    QString Server;
    QString Port;
    QString Database;
    QString User;
    QString Password;
};
TStoreSettings& StoreSettings();

// A short-lived connection to the store for one statement, on the thread that made it.
// Without a transaction each statement commits as it runs.
class TConnection {
public:
    // Opens at once; raises qelt::Exception with the driver's message on failure.
    explicit TConnection(bool withTransaction = false, const TStoreSettings& settings = StoreSettings());
    ~TConnection(); // Disponse
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;

    QSqlQuery& Query() { return *query_; }
    // Prepares, binds and runs; raises with the driver's message on failure.
    void Exec(const QString& sql, const QList<std::pair<QString, QVariant>>& params);
    void Commit();
    void RoolbBack();

private:
    QString name_;
    bool hasTransaction_;
    std::unique_ptr<QSqlQuery> query_;
};

} // namespace qelt::monitor
