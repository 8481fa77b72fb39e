#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qelt::core {

// A package that was refused or could not be fetched; nothing in the program folder changed.
class EAtualizacao : public Exception {
public:
    using Exception::Exception;
};

// Versions such as "5.0.1.2" compared part by part as whole numbers (a missing part is 0, a
// part that is not a number counts as 0): negative, zero or positive.
int ComparaVersoes(const QString& a, const QString& b);
// The key number of section version of a version file; empty when the file or key is missing.
QString LeVersao(const QString& arquivoIni);
void GravaVersao(const QString& arquivoIni, const QString& versao);
// The version this program was built as: the installed one when the folder has no version
// file, so that a folder without one takes no older package.
QString VersaoPrograma();

// The update's settings of the installation (section ATUALIZACAO of Instalacao.ini): the
// public key packages are signed for, and the FTP server over explicit TLS that publishes
// versionFTP.ini. None built in: without the key no package installs.
struct TConfigAtualizacao {
    QString ChavePublica; // PEM file
    QString FtpServidor;
    int FtpPorta = 21;
    QString FtpUsuario;
    QString FtpSenha;
    QString FtpPasta;
    QString CABundle;
    static TConfigAtualizacao Le(const QString& arquivoIni,
                                 const std::function<QString(const QString&)>& decifra);
};

// The detached SHA-256 signature of a file checked against a PEM public key.
void VerificaAssinatura(const QString& arquivo, const QString& assinatura, const QString& chavePublica);

// Installs a signed package into the program folder: the signature and every entry's path
// are checked first (absolute paths, "..", links: refused with nothing changed), the
// entries unpacked aside, then put in place, each replaced file kept aside until all are in:
// a failure on the way puts the previous files back (and takes away the folders it made).
// The package names its version in its own versionLocal.ini: one not newer than the
// installed one is refused. The replaced executable becomes the backup. Returns the files
// installed.
QStringList InstalaPacote(const QString& pacote, const QString& assinatura, const QString& chavePublica,
                          const QString& pastaPrograma, const QString& executavel, const QString& backup);
// The same after the signature: only for a package VerificaAssinatura has passed.
QStringList InstalaPacoteVerificado(const QString& pacote, const QString& pastaPrograma,
                                    const QString& executavel, const QString& backup);

// The form's side of the update: the package's date on the server, its download and install.
class TAtualizador {
public:
    TAtualizador(QString url, QString pastaPrograma, QString chavePublica);

    QString CABundle;
    int TimeOut = 600000;
    // Bytes of the package received and expected (0: unknown), during the download.
    std::function<void(qint64 recebidos, qint64 total)> Progresso;

    // The package's Last-Modified on the server (a HEAD request); none on any error.
    std::optional<QDateTime> DataServidor() const;
    // The terminal's last update: DT_VERSAO when it reads as a date, else today - 1000 days.
    static QDateTime DataLocal(const QString& dtVersao, const QDate& hoje);
    static QString TextoDataVersao(const QDateTime& quando);
    // "atualiza" + the address's extension, in the program folder.
    QString Pacote() const;
    QString Assinatura() const { return Pacote() + ".sig"; }
    // Fetches the package and its signature; files are written only when both arrived.
    void Baixa() const;
    // Needs the updater's right when the session has a user signed in.
    QStringList Instala(const TSessao& sessao, const QString& executavel, const QString& backup) const;

private:
    QString url_, pasta_, chave_;
};

} // namespace qelt::core
