/*
 * Gives each monitor test a fresh environment and ways to inspect the outcome. SetUp creates the
 * table, points the shared store settings at it and makes the server accept uploads; a test then
 * writes files, lists its folders with Configurar and runs the object returned by Scan. Results
 * come back through the table, the requests kept by the server, the memo lines and the log.
 * TearDown resets the store settings because they outlive the fixture, while the log keeps growing
 * across tests, so line counts must start from a saved offset.
 */
#pragma once
// A program folder with Plenzivo.ini, a SQLite store holding "arquivos", folders of XML
// files and a loopback archive service that reads the multipart fields.
#include "monitor/Connection.h"
#include "monitor/Log.h"
#include "monitor/Processa.h"
#include "platform/net/TlsTestServer.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::test {

// Creates missing parent folders and replaces existing content. The ASSERT leaves only this
// function, so the calling test carries on after a failure here.
inline void Gravar(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The key is the only varying part: equal keys give identical bytes and so the same hash,
// different keys give different ones.
inline QByteArray Nota(const QByteArray& chave) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><NFe><infNFe Id=\"NFe" + chave +
           "\"/></NFe></nfeProc>";
}

// A multipart body's field: its headers line and its value.
struct TCampo {
    QByteArray disposition;
    QByteArray valor;
};
inline QMap<QByteArray, TCampo> Campos(const TRequisicaoRecebida& r) {
    QMap<QByteArray, TCampo> campos;
    const QByteArray tipo = r.Cabecalho("Content-Type");
    const qsizetype b = tipo.indexOf("boundary=");
    if (b < 0) return campos;
    // Skips the nine characters of "boundary=" and takes the rest of the header, so the boundary
    // has to be its last parameter and unquoted.
    const QByteArray fronteira = "--" + tipo.mid(b + 9).trimmed();
    qsizetype pos = r.corpo.indexOf(fronteira);
    while (pos >= 0) {
        const qsizetype inicio = pos + fronteira.size() + 2;
        // The closing delimiter starts with the same text, so it ends the last part too. No
        // further delimiter follows it, and the next pass breaks out here.
        const qsizetype fim = r.corpo.indexOf("\r\n" + fronteira, inicio);
        if (fim < 0) break;
        const QByteArray parte = r.corpo.mid(inicio, fim - inicio);
        const qsizetype sep = parte.indexOf("\r\n\r\n");
        const QByteArray cab = parte.left(sep);
        const qsizetype n = cab.indexOf("name=\"");
        // The text name=" also occurs inside filename=", so this relies on the field name coming
        // first in the part's headers.
        const QByteArray nome = cab.mid(n + 6, cab.indexOf('"', n + 6) - n - 6);
        campos[nome] = {cab, parte.mid(sep + 4)};
        pos = fim + 2;
    }
    return campos;
}

class MonitorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        store_ = dir_.filePath("Plenzivo.db");
        {
            // The inner block destroys the query and the handle before removeDatabase, which Qt
            // requires to drop a connection that is no longer in use.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture_store");
            db.setDatabaseName(store_);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec("create table arquivos (path varchar(35) not null, hash char(40) not null)"));
        }
        QSqlDatabase::removeDatabase("fixture_store");
        monitor::TStoreSettings& s = monitor::StoreSettings();
        s = {};
        s.DriverID = "SQLite";
        s.Database = store_;
        servidor_.DefinirCorpo(R"({"msg":"100"})");
        ini_ = dir_.filePath("Plenzivo.ini");
    }
    void TearDown() override { monitor::StoreSettings() = {}; }

    QString Pasta(const QString& nome) const { return dir_.filePath(nome); }
    void Configurar(const QMap<QString, QString>& data) {
        QByteArray t = "[DATA]\r\n";
        for (auto it = data.begin(); it != data.end(); ++it)
            t += (it.key() + '=' + it.value()).toUtf8() + "\r\n";
        Gravar(ini_, t);
    }
    // The callback captures the fixture, so the scan must not outlive it. Memo lines from
    // successive scans pile up in memo_ until a test clears it.
    monitor::TScanRun Scan() {
        monitor::TScanRun s;
        s.IniPath = ini_;
        s.BaseUrl = servidor_.Url("/");
        s.AccessKey = "QWERTY";
        s.Memo1 = [this](const QString& l) { memo_ << l; };
        return s;
    }
    QList<std::pair<QString, QString>> Store() const {
        QList<std::pair<QString, QString>> rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture_read");
            db.setDatabaseName(store_);
            db.open();
            QSqlQuery q("select path, hash from arquivos order by path, hash", db);
            while (q.next())
                rows.append({q.value(0).toString(), q.value(1).toString()});
        }
        QSqlDatabase::removeDatabase("fixture_read");
        return rows;
    }
    // Lists what arrived, whether or not the service accepted it; accepted files are seen through
    // Store.
    QStringList Enviados() const { // file names received by the service, in order
        QStringList nomes;
        for (const TRequisicaoRecebida& r : servidor_.Requisicoes()) {
            const QByteArray d = Campos(r).value("file").disposition;
            const qsizetype p = d.indexOf("filename=\"");
            nomes << QString::fromUtf8(d.mid(p + 10, d.indexOf('"', p + 10) - p - 10));
        }
        return nomes;
    }
    // Returns decoded text, so offsets taken from its size count QString characters, not bytes of
    // the file.
    static QString LogText() {
        QFile f(monitor::TLog::GetInstance().FilePath());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

    // Declared first and therefore destroyed last, after the server and the strings that refer to
    // paths inside it.
    QTemporaryDir dir_;
    QString store_;
    QString ini_;
    QStringList memo_;
    TServidorTesteHttp servidor_{nullptr};
};

} // namespace qelt::test
