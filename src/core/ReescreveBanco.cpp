#include "core/ReescreveBanco.h"

#include "core/Gbak.h"

#include "platform/Exception.h"
#include "platform/data/Estatisticas.h"
#include "platform/data/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelt::core {

namespace {

void RodaGbak(const QString& gbak, const data::TConnectionParams& banco, const QStringList& argumentos) {
    QProcess p;
    PreparaGbak(p, banco);
    p.start(gbak, argumentos);
    if (!p.waitForStarted()) throw Exception("Não foi possível executar " + gbak + ": " + p.errorString());
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString saida = QString::fromLocal8Bit(p.readAll()).trimmed();
        throw Exception(
            QStringLiteral("A regravação do banco de dados falhou; o arquivo original foi mantido. ") +
            saida);
    }
}

// The copy a server's backup writes into: made here first, the owner's only, so that the whole
// database is never readable by others while it is being written (the server keeps the mode of
// a file it overwrites).
void CriaSoDoDono(const QString& arquivo) {
    const int fd =
        ::open(QFile::encodeName(arquivo).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        if (fd >= 0) ::close(fd);
        throw Exception(QStringLiteral("Não foi possível criar %1 para a regravação do banco de dados.")
                            .arg(QDir::toNativeSeparators(arquivo)));
    }
    ::close(fd);
}

QString Trava(const QString& arquivo) {
    return arquivo + QStringLiteral(".regravando.lock");
}

QString Irmao(const QString& gbak, const QString& programa) {
    const int barra = gbak.lastIndexOf(QLatin1Char('/'));
    return barra < 0 ? programa : gbak.left(barra + 1) + programa;
}

// The server's own address of the file and of its service manager.
QString NoServidor(const data::TConnectionParams& banco, const QString& recurso) {
    return banco.Server + (banco.Port.isEmpty() ? QString() : QLatin1Char('/') + banco.Port) +
           QLatin1Char(':') + recurso;
}

// A server on this computer whose file this program can also reach: only then can the rewritten
// copy take the file's place.
bool ServidorLocal(const data::TConnectionParams& banco) {
    static const QStringList locais = {QStringLiteral("127.0.0.1"), QStringLiteral("localhost"),
                                       QStringLiteral("::1")};
    const QFileInfo arquivo(banco.Database);
    return locais.contains(banco.Server.toLower()) && arquivo.isAbsolute() && arquivo.isFile() &&
           arquivo.isWritable() && QFileInfo(arquivo.absolutePath()).isWritable();
}

// Through the server: the file is shut to everyone but this rewrite, backed up and restored by
// the server's service manager into a new file beside it, which then takes its place; a failure
// brings the original back online untouched.
void ReescreveNoServidor(const data::TConnectionParams& banco, const QString& gbak) {
    const QString gfix = Irmao(gbak, QStringLiteral("gfix"));
    const QString arquivo = QFileInfo(banco.Database).absoluteFilePath();
    const QString fbk = arquivo + QStringLiteral(".regravando.fbk");
    const QString novo = arquivo + QStringLiteral(".regravando.fdb");
    const QString servico = NoServidor(banco, QStringLiteral("service_mgr"));
    const auto limpa = [&] {
        QFile::remove(fbk);
        QFile::remove(novo);
    };
    limpa();
    RodaGbak(gfix, banco,
             {QStringLiteral("-shut"), QStringLiteral("single"), QStringLiteral("-force"),
              QStringLiteral("0"), NoServidor(banco, arquivo)});
    try {
        CriaSoDoDono(fbk);
        RodaGbak(gbak, banco, {QStringLiteral("-b"), QStringLiteral("-se"), servico, arquivo, fbk});
        RodaGbak(gbak, banco, {QStringLiteral("-c"), QStringLiteral("-se"), servico, fbk, novo});
        QFile::setPermissions(novo, QFile::permissions(arquivo));
        if (std::rename(QFile::encodeName(novo).constData(), QFile::encodeName(arquivo).constData()) != 0)
            throw Exception(
                QStringLiteral("Não foi possível substituir o banco de dados por sua cópia regravada; "
                               "o arquivo original foi mantido."));
    } catch (const std::exception& e) {
        limpa();
        // the original file stays; a database left shut must be said with its way back
        QString fechado;
        try {
            RodaGbak(gfix, banco, {QStringLiteral("-online"), NoServidor(banco, arquivo)});
        } catch (const std::exception& f) {
            fechado =
                QStringLiteral("\r\nO banco de dados ficou fechado para os terminais: no servidor, rode "
                               "gfix -online \"%1\" (%2).")
                    .arg(arquivo, QString::fromUtf8(f.what()));
        }
        throw Exception(QString::fromUtf8(e.what()) + fechado);
    }
    limpa();
}

// The restored file's indexes were built again over its rows; their selectivity is recomputed
// anyway, as after any restore, so the plans never rest on how the restore ordered its steps.
void estatisticasRestaurado(data::TConnection& conexao) {
    data::AtualizaEstatisticasDepois(conexao);
}

} // namespace

bool ReescreveArquivoBanco(data::TConnection& conexao, const QString& gbak) {
    const data::TConnectionParams banco = conexao.Params();
    if (!banco.Server.isEmpty() && !ServidorLocal(banco)) return false;
    const int outras =
        data::ExecScalar(conexao, "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> "
                                  "CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0")
            .toInt();
    if (outras > 0) return false;
    // while it runs, a start elsewhere leaves its files alone (RemoveRestosRegravacao)
    QLockFile trava(Trava(QFileInfo(banco.Database).absoluteFilePath()));
    if (!trava.tryLock(0)) return false;
    if (!banco.Server.isEmpty()) {
        conexao.Close();
        try {
            ReescreveNoServidor(banco, gbak);
        } catch (...) {
            // raised again to the caller's message, with the connection back as it found it
            conexao.Open();
            throw;
        }
        conexao.Open();
        estatisticasRestaurado(conexao);
        return true;
    }
    const QFileInfo arquivo(banco.Database);
    const QString fbk = arquivo.absoluteFilePath() + QStringLiteral(".regravando.fbk");
    const QString novo = arquivo.absoluteFilePath() + QStringLiteral(".regravando.fdb");
    QFile::remove(fbk);
    QFile::remove(novo);
    const auto limpa = [&] {
        QFile::remove(fbk);
        QFile::remove(novo);
    };
    conexao.Close();
    try {
        RodaGbak(gbak, banco, {QStringLiteral("-b"), arquivo.absoluteFilePath(), fbk});
        RodaGbak(gbak, banco, {QStringLiteral("-c"), fbk, novo});
        QFile::setPermissions(novo, QFile::permissions(arquivo.absoluteFilePath()));
        // one step: the old file with its stale pages is gone the moment the new one is in
        if (std::rename(QFile::encodeName(novo).constData(),
                        QFile::encodeName(arquivo.absoluteFilePath()).constData()) != 0)
            throw Exception(
                QStringLiteral("Não foi possível substituir o banco de dados por sua cópia regravada; "
                               "o arquivo original foi mantido."));
    } catch (...) {
        // raised again to the caller's message; the original file stays, the connection reopened
        limpa();
        conexao.Open();
        throw;
    }
    limpa();
    conexao.Open();
    estatisticasRestaurado(conexao);
    return true;
}

void RemoveRestosRegravacao(const QString& arquivoBanco) {
    const QString arquivo = QFileInfo(arquivoBanco).absoluteFilePath();
    QLockFile trava(Trava(arquivo));
    if (!trava.tryLock(0)) return; // a rewrite is running: these are its files
    QFile::remove(arquivo + QStringLiteral(".regravando.fbk"));
    QFile::remove(arquivo + QStringLiteral(".regravando.fdb"));
}

} // namespace qelt::core
