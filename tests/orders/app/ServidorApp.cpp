/*
 * Runs a private MariaDB server for the tests and hands out databases on it. The constructor
 * installs the data folder, starts the server detached and waits until it answers; the destructor
 * stops it and deletes the folder. Everything except the server itself goes through corre, which
 * runs a program to its end and returns its output. Administration uses the socket as root, while
 * the code under test connects by port with the user NovoBanco made for it.
 */
#include "ServidorApp.h"

#include "support/Paths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <QUuid>
#include <csignal>
#include <stdexcept>

namespace {

// Without rc, an abnormal end or a non-zero exit code throws with the program's error output. With
// rc, the code is handed back and the caller decides; a program that does not start throws either
// way.
QString corre(const QString& programa, const QStringList& args, const QByteArray& entrada = {},
              int* rc = nullptr) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForStarted(60000)) throw std::runtime_error(("não iniciou: " + programa).toStdString());
    if (!entrada.isEmpty()) p.write(entrada);
    // The client reads its SQL from standard input and would wait for more until that input is
    // closed.
    p.closeWriteChannel();
    p.waitForFinished(600000);
    if (rc)
        *rc = p.exitCode();
    else if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(
            (programa + ": " + QString::fromUtf8(p.readAllStandardError())).toStdString());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Port 0 lets the system choose a free port. The socket closes on return, which leaves the number
// free for the server to bind.
int portaLivre() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

} // namespace

ServidorApp& ServidorApp::Instancia() {
    static ServidorApp s;
    return s;
}

ServidorApp::ServidorApp() {
    const QString base = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    // The random name keeps test programs running at the same time out of each other's data.
    pasta_ = base + "/qelt-app-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(pasta_);
    // Given to the install step and to the server alike, since the server must open the ibdata1
    // file with the layout it was created with.
    const QStringList innodb{"--innodb-buffer-pool-size=16M", "--innodb-log-file-size=4M",
                             "--innodb-data-file-path=ibdata1:4M:autoextend"};
    // This root login method needs no password, which the later calls with -uroot rely on.
    corre("mariadb-install-db", QStringList{"--no-defaults", "--datadir=" + pasta_ + "/data", "--user=root",
                                            "--auth-root-authentication-method=normal", "--skip-test-db"} +
                                    innodb);
    porta_ = portaLivre();
    QProcess::startDetached("mariadbd",
                            QStringList{"--no-defaults", "--datadir=" + pasta_ + "/data", "--user=root",
                                        "--bind-address=127.0.0.1", "--port=" + QString::number(porta_),
                                        "--socket=" + pasta_ + "/sock", "--pid-file=" + pasta_ + "/pid",
                                        "--skip-log-bin", "--skip-name-resolve",
                                        "--log-error=" + pasta_ + "/erro.log"} +
                                innodb,
                            QString(), &pid_);
    const QDeadlineTimer prazo(180000);
    for (;;) {
        int rc = 1;
        // Passing rc turns a refused connection into a value, so the loop can try again until
        // three minutes have gone.
        corre("mariadb", {"--no-defaults", "-uroot", "--socket=" + pasta_ + "/sock", "-e", "SELECT 1"}, {},
              &rc);
        if (rc == 0) break;
        if (prazo.hasExpired()) throw std::runtime_error("o servidor MariaDB do teste não respondeu");
        QThread::msleep(200);
    }
}

ServidorApp::~ServidorApp() {
    if (pid_ > 0) {
        ::kill(static_cast<pid_t>(pid_), SIGTERM);
        const QDeadlineTimer prazo(60000);
        // A detached process cannot be waited for as a child. The server removes its pid file when
        // it shuts down, so the folder is kept until that file has gone or a minute has passed.
        while (QFile::exists(pasta_ + "/pid") && !prazo.hasExpired())
            QThread::msleep(100);
    }
    QDir(pasta_).removeRecursively();
}

qelt::orders::TConfigApp ServidorApp::NovoBanco() {
    // The first call makes the database app1 and the user uapp1, the next app2 and uapp2, so tests
    // share no tables.
    const QString nome = QStringLiteral("app%1").arg(++bancos_);
    const QString senha = QUuid::createUuid().toString(QUuid::Id128);
    Executa({}, QStringLiteral("CREATE DATABASE %1; CREATE USER 'u%1'@'127.0.0.1' IDENTIFIED BY '%2'; "
                               "GRANT ALL ON %1.* TO 'u%1'@'127.0.0.1';")
                    .arg(nome, senha));
    QFile f(qelt::test::TestFile("orders/app/tabelas_app.sql"));
    f.open(QIODevice::ReadOnly);
    Executa(nome, QString::fromUtf8(f.readAll()));
    // Host and port travel together in the server field, in the order Servidor, Database, Usuario,
    // Senha.
    return {QStringLiteral("127.0.0.1:%1").arg(porta_), nome, "u" + nome, senha};
}

QString ServidorApp::Consulta(const QString& banco, const QString& sql) const {
    // -N leaves out the column names and -B separates the fields by tabs.
    QStringList args{"--no-defaults", "-uroot", "--socket=" + pasta_ + "/sock", "-N", "-B"};
    if (!banco.isEmpty()) args << banco;
    return corre("mariadb", args, sql.toUtf8()).trimmed();
}

void ServidorApp::Executa(const QString& banco, const QString& sql) const {
    Consulta(banco, sql);
}
