#pragma once
// The benchmarks' database: a copy of the build's prepared database in a temporary folder,
// opened on the embedded server beside the programs.
#include "platform/data/Connection.h"
#include "platform/data/DriverFirebird.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <ibase.h>

namespace qelt::bench {
// The embedded server asks for no password: one drawn per run, none built in.
inline QString SenhaBanco() {
    static const QString senha = QString::number(QRandomGenerator::system()->generate64(), 36);
    return senha;
}
} // namespace qelt::bench

namespace qelt::bench {
// Turns the database's synchronous page writes on or off (with no other attachment open): off for
// building a bench's data, or for a run of many small commits whose both sides would otherwise
// wait mostly on the disk, shared with other work on this machine, which makes their times and
// ratio swing from run to run.
inline void DefineEscrita(const QString& banco, bool sincrona) {
    const QByteArray usuario = "SYSDBA", senha = SenhaBanco().toUtf8(), arquivo = banco.toLocal8Bit();
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    dpb.append(char(isc_dpb_user_name)).append(char(usuario.size())).append(usuario);
    dpb.append(char(isc_dpb_password)).append(char(senha.size())).append(senha);
    dpb.append(char(isc_dpb_force_write)).append(char(1)).append(char(sincrona ? 1 : 0));
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, static_cast<short>(arquivo.size()), arquivo.constData(), &db,
                            static_cast<short>(dpb.size()), dpb.constData()) == 0)
        isc_detach_database(status, &db);
    else
        std::fprintf(stderr, "synchronous writes left as they were: attach failed (%ld)\n", long(status[1]));
}
inline void EscritaAssincrona(const QString& banco) {
    DefineEscrita(banco, false);
}
} // namespace qelt::bench

struct TBaseBench {
    QTemporaryDir dir;
    qelt::data::TConnection conn;
    explicit TBaseBench(const QString& nome, bool escritaAssincrona = false) : conn(nome) {
        if (qEnvironmentVariableIsEmpty("FIREBIRD")) qputenv("FIREBIRD", QELT_BUILD_DIR "/bin/firebird");
        const QString path = dir.path() + "/BENCH.FDB";
        // QELT_BANCO_BENCH: another database to start from (scripts/gera-tres-anos.sh makes a shop's
        // third year), copied as the template is
        const QString origem = qEnvironmentVariableIsEmpty("QELT_BANCO_BENCH")
                                   ? QStringLiteral(QELT_BUILD_DIR "/testdata/template.fdb")
                                   : qEnvironmentVariable("QELT_BANCO_BENCH");
        if (!QFile::copy(origem, path)) std::fprintf(stderr, "could not copy %s\n", qPrintable(origem));
        std::fprintf(stderr, "database: %s\n", qPrintable(origem));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (escritaAssincrona) qelt::bench::EscritaAssincrona(path);
        conn.SetParams({"SYSDBA", qelt::bench::SenhaBanco(), "", "", path});
        conn.Open();
    }
    // After a data build with asynchronous writes: the shop's synchronous writes for the timing.
    void EscritaSincrona() {
        conn.Close();
        qelt::bench::DefineEscrita(dir.path() + "/BENCH.FDB", true);
        conn.Open();
        QSqlQuery q(conn.Database());
        if (!q.exec("SELECT MON$FORCED_WRITES FROM MON$DATABASE") || !q.next() || q.value(0).toInt() != 1)
            std::fprintf(stderr, "synchronous writes are not on\n");
    }
    // Statements the connection has prepared so far (a repeated unit of work adds none).
    qint64 Preparos() {
        const auto* d = qobject_cast<const qelt::data::TDriverFirebird*>(conn.Database().driver());
        return d ? d->Preparos() : -1;
    }
};

// What a connection has done to the database so far, by the server's own count (its monitoring
// tables): rows read by index and in full, inserted, updated and deleted, transactions begun,
// pages written, and each table's rows inserted, updated and deleted. The difference over a side's
// run shows what the side did, so both sides of a bench can be shown to do the same work.
struct TTrabalhoBench {
    qint64 indice = 0, sequencial = 0, insercoes = 0, alteracoes = 0, exclusoes = 0, transacoes = 0,
           paginas = 0;
    QMap<QString, QList<qint64>> tabelas;  // inserted, updated, deleted
    QMap<QString, QList<qint64>> leituras; // read by index, in full: apart, as the sides may differ
    TTrabalhoBench operator-(const TTrabalhoBench& o) const {
        // the monitoring read's own transaction is one of the later count's
        TTrabalhoBench d{indice - o.indice,
                         sequencial - o.sequencial,
                         insercoes - o.insercoes,
                         alteracoes - o.alteracoes,
                         exclusoes - o.exclusoes,
                         transacoes - o.transacoes - 1,
                         paginas - o.paginas,
                         {},
                         {}};
        for (auto it = tabelas.cbegin(); it != tabelas.cend(); ++it) {
            const QList<qint64> antes = o.tabelas.value(it.key(), {0, 0, 0});
            const QList<qint64> n{it.value()[0] - antes[0], it.value()[1] - antes[1],
                                  it.value()[2] - antes[2]};
            if (n != QList<qint64>{0, 0, 0}) d.tabelas.insert(it.key(), n);
        }
        for (auto it = leituras.cbegin(); it != leituras.cend(); ++it) {
            const QList<qint64> antes = o.leituras.value(it.key(), {0, 0});
            const QList<qint64> n{it.value()[0] - antes[0], it.value()[1] - antes[1]};
            if (n != QList<qint64>{0, 0}) d.leituras.insert(it.key(), n);
        }
        return d;
    }
    // Same rows written to the same tables in as many transactions; the reads may differ by a
    // look-up the program keeps in memory.
    bool MesmasGravacoes(const TTrabalhoBench& o) const {
        return insercoes == o.insercoes && alteracoes == o.alteracoes && exclusoes == o.exclusoes &&
               transacoes == o.transacoes && tabelas == o.tabelas;
    }
    // Same rows inserted, updated and deleted per table, whatever transactions the reads took.
    bool MesmasLinhas(const TTrabalhoBench& o) const {
        return insercoes == o.insercoes && alteracoes == o.alteracoes && exclusoes == o.exclusoes &&
               tabelas == o.tabelas;
    }
    void Imprime(const char* lado) const {
        std::printf("  %s: %lld rows read by index, %lld in full, %lld inserted, %lld updated, %lld deleted, "
                    "%lld transactions, %lld pages written;",
                    lado, static_cast<long long>(indice), static_cast<long long>(sequencial),
                    static_cast<long long>(insercoes), static_cast<long long>(alteracoes),
                    static_cast<long long>(exclusoes), static_cast<long long>(transacoes),
                    static_cast<long long>(paginas));
        for (auto it = tabelas.cbegin(); it != tabelas.cend(); ++it)
            std::printf(" %s +%lld ~%lld -%lld", qPrintable(it.key()), static_cast<long long>(it.value()[0]),
                        static_cast<long long>(it.value()[1]), static_cast<long long>(it.value()[2]));
        std::printf("\n");
    }
    // The rows each table gave, by index and in full: where a side's reads come from.
    void ImprimeLeituras(const char* lado) const {
        std::printf("  %s reads:", lado);
        for (auto it = leituras.cbegin(); it != leituras.cend(); ++it)
            std::printf(" %s %lld/%lld", qPrintable(it.key()), static_cast<long long>(it.value()[0]),
                        static_cast<long long>(it.value()[1]));
        std::printf(" (by index/in full)\n");
    }
};

// Read in a transaction of its own, so the monitoring snapshot is taken now.
inline TTrabalhoBench TrabalhoBench(const QSqlDatabase& db) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    TTrabalhoBench t;
    if (q.exec("SELECT R.MON$RECORD_IDX_READS, R.MON$RECORD_SEQ_READS, R.MON$RECORD_INSERTS, "
               "R.MON$RECORD_UPDATES, R.MON$RECORD_DELETES, I.MON$PAGE_WRITES, D.MON$NEXT_TRANSACTION, "
               "TRIM(T.MON$TABLE_NAME), S.MON$RECORD_INSERTS, S.MON$RECORD_UPDATES, S.MON$RECORD_DELETES, "
               "S.MON$RECORD_IDX_READS, S.MON$RECORD_SEQ_READS "
               "FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID "
               "JOIN MON$IO_STATS I ON I.MON$STAT_ID = A.MON$STAT_ID CROSS JOIN MON$DATABASE D "
               "LEFT JOIN MON$TABLE_STATS T ON T.MON$STAT_ID = A.MON$STAT_ID "
               "LEFT JOIN MON$RECORD_STATS S ON S.MON$STAT_ID = T.MON$RECORD_STAT_ID "
               "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION")) {
        while (q.next()) {
            t.indice = q.value(0).toLongLong();
            t.sequencial = q.value(1).toLongLong();
            t.insercoes = q.value(2).toLongLong();
            t.alteracoes = q.value(3).toLongLong();
            t.exclusoes = q.value(4).toLongLong();
            t.paginas = q.value(5).toLongLong();
            t.transacoes = q.value(6).toLongLong();
            if (!q.value(7).isNull()) {
                t.tabelas.insert(q.value(7).toString(), {q.value(8).toLongLong(), q.value(9).toLongLong(),
                                                         q.value(10).toLongLong()});
                t.leituras.insert(q.value(7).toString(),
                                  {q.value(11).toLongLong(), q.value(12).toLongLong()});
            }
        }
    } else {
        std::fprintf(stderr, "monitoring read failed: %s\n", qPrintable(q.lastError().text()));
    }
    return t;
}

// A statement of the data build; a failure is printed and the run goes on.
inline void ExecBench(QSqlQuery& q) {
    if (!q.exec()) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
}

// Mean milliseconds of a run over `vezes` runs, after one run that warms the cache and the statement.
inline double MediaMsBench(const std::function<void()>& f, int vezes = 30) {
    f();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < vezes; ++i)
        f();
    return t.nsecsElapsed() / 1e6 / vezes;
}

// The bare read: the driver's prepare, execute and fetch of every column of the first `linhas`
// rows, values bound by position; the rows read. `colunas` comes from ColunasBench, counted
// outside the timing: the driver's record() asks the catalogue once per decimal column.
inline int LeituraCruaBench(const QSqlDatabase& db, const char* sql, const QVariantList& valores, int colunas,
                            int linhas = 150) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QString::fromLatin1(sql));
    for (const QVariant& v : valores)
        q.addBindValue(v);
    q.exec();
    int n = 0, validos = 0;
    for (; n < linhas && q.next(); ++n)
        for (int c = 0; c < colunas; ++c)
            validos += q.value(c).isValid();
    return validos >= 0 ? n : 0;
}
// The statement's columns, from its run with `valores` (the driver describes no columns before it).
inline int ColunasBench(const QSqlDatabase& db, const char* sql, const QVariantList& valores = {}) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QString::fromLatin1(sql));
    for (const QVariant& v : valores)
        q.addBindValue(v);
    return q.exec() ? q.record().count() : 0;
}

// The bare read of a statement as the program's text has it, values bound by name (":NAME"): the
// driver's prepare, execute and fetch of every column of the first `linhas` rows (every row when
// `linhas` is below 0), value by value; `porLinha`, when given, sees each row as it comes. The
// rows read. `colunas` from ColunasNomeadasBench, counted outside the timing. comprometida: in the
// connection's kept read committed transaction, as the program's reads that steer a plan
// (data::LeituraComprometida), not in a transaction of its own.
inline int LeituraNomeadaBench(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores,
                               int colunas, int linhas = 150,
                               const std::function<void(const QSqlQuery&)>& porLinha = {},
                               bool comprometida = false) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    if (comprometida) qelt::data::LeituraComprometida(q);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.bindValue(':' + it.key(), it.value());
    if (!q.exec()) {
        std::fprintf(stderr, "bare read failed: %s\n", qPrintable(q.lastError().text()));
        return 0;
    }
    int n = 0, validos = 0;
    for (; (linhas < 0 || n < linhas) && q.next(); ++n) {
        for (int c = 0; c < colunas; ++c)
            validos += q.value(c).isValid();
        if (porLinha) porLinha(q);
    }
    return validos >= 0 ? n : 0;
}
inline int ColunasNomeadasBench(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.bindValue(':' + it.key(), it.value());
    return q.exec() ? q.record().count() : 0;
}

// The two sides run by turns, `vezes` times each after one warm-up run of each, the program first
// in every other turn; the median milliseconds of each side.
struct TMedianasBench {
    double programa = 0, bare = 0;
};
inline TMedianasBench AlternaBench(const std::function<void()>& programa, const std::function<void()>& bare,
                                   int vezes) {
    programa();
    bare();
    QList<double> p, b;
    QElapsedTimer t;
    for (int i = 0; i < vezes; ++i) {
        for (int lado = 0; lado < 2; ++lado) {
            const bool doPrograma = (lado == 0) == (i % 2 == 0);
            t.start();
            (doPrograma ? programa : bare)();
            (doPrograma ? p : b).append(t.nsecsElapsed() / 1e6);
        }
    }
    std::sort(p.begin(), p.end());
    std::sort(b.begin(), b.end());
    return {p[p.size() / 2], b[b.size() / 2]};
}

// A bare side names the program's statements in its own text, so a reader sees what it runs; a
// change to the program's text stops the bench here rather than timing another statement.
inline bool MesmaSentencaBench(const QString& programa, const QString& bare, const char* qual) {
    const QString a = programa.simplified(), b = bare.simplified();
    if (a == b) return true;
    std::fprintf(stderr, "the bare side's %s is not the program's:\n  program: %s\n  bare:    %s\n", qual,
                 qPrintable(a), qPrintable(b));
    return false;
}
