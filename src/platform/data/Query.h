#pragma once
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"

#include <QMap>
#include <QSqlQuery>
#include <memory>

namespace qelt::data {

// A named parameter of a query: always bound, never pasted into the text. A parameter
// given a type but no value binds a typed null.
class TParam {
public:
    explicit TParam(QString name) : Name(std::move(name)) {}
    QString Name;
    QStringList Spellings; // as written in the text
    QMetaType DataType;
    QVariant Value;

    void Clear() { Value = QVariant(); }
    void SetAsString(const QString& v) { set(QMetaType::fromType<QString>(), v); }
    void SetAsInteger(int v) { set(QMetaType::fromType<int>(), v); }
    void SetAsLargeInt(qint64 v) { set(QMetaType::fromType<qint64>(), v); }
    void SetAsFloat(double v) { set(QMetaType::fromType<double>(), v); }
    void SetAsDate(const QDate& v) { set(QMetaType::fromType<QDate>(), v); }
    void SetAsDateTime(const QDateTime& v) { set(QMetaType::fromType<QDateTime>(), v); }
    void SetAsTime(const QTime& v) { set(QMetaType::fromType<QTime>(), v); }
    void SetAsBlob(const QByteArray& v) { set(QMetaType::fromType<QByteArray>(), v); }
    QVariant Bound() const;

private:
    void set(QMetaType t, QVariant v) {
        DataType = t;
        Value = std::move(v);
    }
};

// A SQL dataset on a TConnection: the text with named parameters and markers such as
// "/*where*/" that callers replace while the design text stays restorable; rows fetched
// on demand (PacketRecords at a time) and kept; Post/Delete written back by the key
// columns of UpdateTableName, only the changed columns, joined columns excluded.
class TQuery : public TDataSet {
    Q_OBJECT
public:
    explicit TQuery(TConnection* connection = nullptr, QObject* parent = nullptr);
    ~TQuery() override;

    void SetConnection(TConnection* c) { connection_ = c; }
    TConnection* Connection() const { return connection_; }

    // The text. SetSQL sets the design text; ReplaceMarker substitutes a marker in it.
    void SetSQL(const QString& text);
    void SetSQL(const QStringList& lines) { SetSQL(lines.join('\n')); }
    const QString& DesignSQL() const { return design_; }
    QString SQL() const;
    void ReplaceMarker(const QString& marker, const QString& clause);
    void RestoreSQL();

    TParam& ParamByName(const QString& name);
    TParam* FindParam(const QString& name);
    QStringList ParamNames() const;

    void ExecSQL();
    int RowsAffected() const { return rowsAffected_; }

    // Write-back. UpdateTableName defaults to the first table after FROM; KeyFields
    // (";"-separated) default to the table's primary key.
    QString UpdateTableName;
    QString KeyFields;
    // Redraws a key after an insert failed on a duplicate key (keys drawn as the largest
    // plus one can collide between terminals). Returns the new value of KeyFields' first.
    std::function<QVariant(TQuery&)> KeyGenerator;
    int PacketRecords = 150;
    // Opened outside a transaction, a plain read runs in the connection's read-only read
    // committed one (LeituraComprometida), so it starts and commits none of its own: each would
    // cost the server two synchronous page writes. Only for reads: a procedure or generator that
    // writes needs a transaction that may.
    bool LeituraComprometida = false;

    bool CanFetchMore() const override;
    void FetchMore() override;

protected:
    void DoOpen() override;
    void DoClose() override;
    void ApplyInsert(Row& values) override;
    void ApplyUpdate(const Row& oldValues, const Row& values) override;
    void ApplyDelete(const Row& values) override;

private:
    void parseParams();
    void bindParams(QSqlQuery& q) const;
    void defineFields(const QVector<TColumnInfo>& columns);
    QString updateTable() const;
    QStringList keyFields();
    void execWrite(const QString& sql, const QList<QPair<QString, QVariant>>& binds);

    TConnection* connection_ = nullptr;
    QString design_;
    QMap<QString, QString> markers_;
    std::vector<std::unique_ptr<TParam>> params_;
    std::unique_ptr<QSqlQuery> cursor_;
    std::vector<int> columnToField_;
    bool exhausted_ = true;
    int rowsAffected_ = 0;
};

// Runs one statement with bound parameters: a short helper for data-module routines.
// A forward-only read, prepared with its parameters bound and executed; positioned before the first row.
QSqlQuery ExecQuery(TConnection& conn, const QString& sql, const QVariantMap& params = {});
// The read's next row; false at its end. A row the server fails to give (a lock conflict of
// WITH LOCK, an overflow computing a column) raises, rather than looking like the end.
bool ProximaLinha(QSqlQuery& q);
// ExecQuery of a read outside a transaction in the connection's read committed one
// (LeituraComprometida): no transaction of its own to start and commit.
QSqlQuery ExecLeitura(TConnection& conn, const QString& sql, const QVariantMap& params = {});
QVariant ExecScalar(TConnection& conn, const QString& sql, const QVariantMap& params = {});
int ExecStatement(TConnection& conn, const QString& sql, const QVariantMap& params = {});
// Every row of a read, each as its column names (upper case) with their values; the first row alone
// (empty when there is none).
QList<QVariantMap> ExecRows(TConnection& conn, const QString& sql, const QVariantMap& params = {});
QVariantMap ExecRow(TConnection& conn, const QString& sql, const QVariantMap& params = {});

} // namespace qelt::data
