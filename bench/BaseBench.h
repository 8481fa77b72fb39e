#pragma once
// The benchmarks' database: a copy of the build's prepared database in a temporary folder,
// opened on the embedded server beside the programs.
#include "platform/data/Connection.h"
#include "platform/data/DriverFirebird.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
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
// Turns the database's synchronous page writes off (before any other attachment opens it): for
// a run of many small commits whose both sides would otherwise wait mostly on the disk, shared with
// other work on this machine, which makes their times and ratio swing from run to run.
inline void EscritaAssincrona(const QString& banco) {
    const QByteArray usuario = "SYSDBA", senha = SenhaBanco().toUtf8(), arquivo = banco.toLocal8Bit();
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    dpb.append(char(isc_dpb_user_name)).append(char(usuario.size())).append(usuario);
    dpb.append(char(isc_dpb_password)).append(char(senha.size())).append(senha);
    dpb.append(char(isc_dpb_force_write)).append(char(1)).append(char(0));
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, static_cast<short>(arquivo.size()), arquivo.constData(), &db,
                            static_cast<short>(dpb.size()), dpb.constData()) == 0)
        isc_detach_database(status, &db);
    else
        std::fprintf(stderr, "synchronous writes left on: attach failed (%ld)\n", long(status[1]));
}
} // namespace qelt::bench

struct TBaseBench {
    QTemporaryDir dir;
    qelt::data::TConnection conn;
    explicit TBaseBench(const QString& nome, bool escritaAssincrona = false) : conn(nome) {
        if (qEnvironmentVariableIsEmpty("FIREBIRD")) qputenv("FIREBIRD", QELT_BUILD_DIR "/bin/firebird");
        const QString path = dir.path() + "/BENCH.FDB";
        QFile::copy(QELT_BUILD_DIR "/testdata/template.fdb", path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (escritaAssincrona) qelt::bench::EscritaAssincrona(path);
        conn.SetParams({"SYSDBA", qelt::bench::SenhaBanco(), "", "", path});
        conn.Open();
    }
    // Statements the connection has prepared so far (a repeated unit of work adds none).
    qint64 Preparos() {
        const auto* d = qobject_cast<const qelt::data::TDriverFirebird*>(conn.Database().driver());
        return d ? d->Preparos() : -1;
    }
};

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
inline int ColunasBench(const QSqlDatabase& db, const char* sql) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QString::fromLatin1(sql));
    return q.record().count();
}
