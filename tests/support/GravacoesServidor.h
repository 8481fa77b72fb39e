#pragma once
// Rows a connection has inserted, updated and deleted so far, per table, by the server's own
// count (its monitoring tables), so a test can compare what two runs of a unit of work wrote.
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace qelt::test {

// Table name to {inserted, updated, deleted}.
using TGravacoes = QMap<QString, QList<qint64>>;

// Read in a transaction of its own, so the monitoring snapshot is taken now; empty when the
// read fails (the comparison that follows then fails).
inline TGravacoes Gravacoes(const QSqlDatabase& db) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    TGravacoes r;
    if (!q.exec("SELECT TRIM(T.MON$TABLE_NAME), S.MON$RECORD_INSERTS, S.MON$RECORD_UPDATES, "
                "S.MON$RECORD_DELETES FROM MON$ATTACHMENTS A JOIN MON$TABLE_STATS T ON T.MON$STAT_ID = "
                "A.MON$STAT_ID JOIN MON$RECORD_STATS S ON S.MON$STAT_ID = T.MON$RECORD_STAT_ID WHERE "
                "A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
        return r;
    while (q.next())
        r.insert(q.value(0).toString(),
                 {q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong()});
    return r;
}

// Rows a connection has read so far, per table, by the server's count of `contagem`.
inline QMap<QString, qint64> LeiturasPorTabela(const QSqlDatabase& db, const char* contagem) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    QMap<QString, qint64> r;
    if (!q.exec(
            QStringLiteral("SELECT TRIM(T.MON$TABLE_NAME), %1 FROM MON$ATTACHMENTS A JOIN MON$TABLE_STATS T "
                           "ON T.MON$STAT_ID = A.MON$STAT_ID JOIN MON$RECORD_STATS S ON S.MON$STAT_ID = "
                           "T.MON$RECORD_STAT_ID WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION")
                .arg(QLatin1String(contagem))))
        return r;
    while (q.next())
        r.insert(q.value(0).toString(), q.value(1).toLongLong());
    return r;
}

// Rows read in full (natural scans).
inline QMap<QString, qint64> LeiturasCompletas(const QSqlDatabase& db) {
    return LeiturasPorTabela(db, "S.MON$RECORD_SEQ_READS");
}

// Rows read by index and in full together: a walk of a whole table along an index (a filter no
// index serves, ordered by the key) shows here, not above.
inline QMap<QString, qint64> LinhasLidas(const QSqlDatabase& db) {
    return LeiturasPorTabela(db, "S.MON$RECORD_IDX_READS + S.MON$RECORD_SEQ_READS");
}

// Rows read by an index.
inline QMap<QString, qint64> LeiturasPorIndice(const QSqlDatabase& db) {
    return LeiturasPorTabela(db, "S.MON$RECORD_IDX_READS");
}

// What was written between two counts, only the tables that changed.
inline TGravacoes Diferenca(const TGravacoes& depois, const TGravacoes& antes) {
    TGravacoes d;
    for (auto it = depois.cbegin(); it != depois.cend(); ++it) {
        const QList<qint64> a = antes.value(it.key(), {0, 0, 0});
        const QList<qint64> n{it.value()[0] - a[0], it.value()[1] - a[1], it.value()[2] - a[2]};
        if (n != QList<qint64>{0, 0, 0}) d.insert(it.key(), n);
    }
    return d;
}

} // namespace qelt::test
