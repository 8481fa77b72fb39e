#include "core/ReescreveBanco.h"

#include "core/Gbak.h"

#include "platform/Exception.h"
#include "platform/data/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>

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

} // namespace

bool ReescreveArquivoBanco(data::TConnection& conexao, const QString& gbak) {
    const data::TConnectionParams banco = conexao.Params();
    if (!banco.Server.isEmpty()) return false;
    const int outras =
        data::ExecScalar(conexao, "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> "
                                  "CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0")
            .toInt();
    if (outras > 0) return false;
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
        limpa();
        conexao.Open();
        throw;
    }
    limpa();
    conexao.Open();
    return true;
}

} // namespace qelt::core
