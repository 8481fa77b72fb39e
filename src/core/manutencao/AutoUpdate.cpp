/*
 * Fetches the published version number by FTP, compares it with the installed one and, when it is
 * newer, hands over to the form callback. Connection and download failures go to Mensagem and give
 * false; past the comparison the result is true, whatever the form did.
 */
#include "core/manutencao/AutoUpdate.h"

#include "core/manutencao/Atualizador.h"
#include "platform/net/FtpClient.h"

#include <QDir>
#include <QFile>

namespace qelt::core {

bool TAutoUpdate::Execute() {
    auto mensagem = [this](const QString& t) {
        if (Mensagem) Mensagem(t);
    };
    net::TFtpClient ftp;
    ftp.Host = Host;
    ftp.Port = Port;
    ftp.Username = UserName;
    ftp.Password = Password;
    ftp.CABundle = CABundle;
    const QDir pasta(PastaPrograma);
    const QString versaoFtp = pasta.filePath(QStringLiteral("versionFTP.ini"));
    try {
        ftp.Conecta();
    } catch (const std::exception& e) {
        mensagem("Falha na conexão com o banco de Dados: " + QString::fromUtf8(e.what()));
        return false;
    }
    const QString local = LeVersao(pasta.filePath(QStringLiteral("versionLocal.ini")));
    QFile::remove(versaoFtp);
    try {
        ftp.Download(Pasta, QStringLiteral("versionFTP.ini"), versaoFtp);
    } catch (const std::exception& e) {
        mensagem(QString::fromUtf8(e.what()));
        return false;
    }
    const QString servidor = LeVersao(versaoFtp);
    if (ComparaVersoes(servidor, local.isEmpty() ? VersaoPrograma() : local) <= 0) return false;
    bool instalou = false;
    try {
        instalou = AbreFormulario && AbreFormulario();
    } catch (const std::exception& e) {
        mensagem(QString::fromUtf8(e.what()));
    }
    // After a declined or failed form the old number stays, so the next check finds the update
    // again.
    if (instalou) GravaVersao(pasta.filePath(QStringLiteral("versionLocal.ini")), servidor);
    // Reached even when nothing was installed.
    if (Termina) Termina();
    return true;
}

} // namespace qelt::core
