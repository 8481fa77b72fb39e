#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace qelt::core {

class EBackup : public Exception {
public:
    using Exception::Exception;
};

// The person stopped the backup; nothing of it is left behind.
class EBackupCancelado : public EBackup {
public:
    using EBackup::EBackup;
};

// The cloud copy and the archive password, settings of the installation (section BACKUP
// of Instalacao.ini): none built in. No server: the copy stays local. The passwords are
// kept enciphered by the settings cipher.
struct TConfigBackup {
    QString FtpServidor;
    int FtpPorta = 21;
    QString FtpUsuario;
    QString FtpSenha;
    QString FtpPasta = QStringLiteral("/public_html/backup");
    QString CABundle; // PEM file of the authority of the server's certificate; empty: the system's
    QString SenhaZip; // not empty: the ZIP is AES-256 encrypted with it
    // The installation's key file: packed into the encrypted ZIP (without a ZIP password the
    // log says where it is, as a backup without it cannot open the stored secrets).
    QString ArquivoChave;
    // MANTER_FBK=S: an uncompressed copy (.fbk) stays beside an archive without a password,
    // written from the same stream; by default the archive alone is the backup.
    bool ManterFbk = false;

    bool NuvemConfigurada() const { return !FtpServidor.trimmed().isEmpty(); }
    // Reads the file; decifra turns a stored password into its text.
    static TConfigBackup Le(const QString& arquivoIni, const std::function<QString(const QString&)>& decifra);
};

// A mounted volume the backup can go to.
struct TVolume {
    QString Nome; // as listed in "Destino"
    QString Raiz;
};
std::vector<TVolume> VolumesMontados();
// The root of the volume that holds a folder.
QString RaizDoVolume(const QString& pasta);

// "FANTASIA - CNPJ - DD.MM" and, at run time, " hh nn"; no extension.
QString NomeBackup(const QString& fantasia, const QString& cnpj, const QDate& dia,
                   const std::optional<QTime>& hora = std::nullopt);
// The one folder of the backup, its ZIP and the upload: "backup" beside the program when
// the volume is the program's own, else "backup" at the volume's root.
QString PastaBackup(const QString& pastaPrograma, const QString& raizVolume);

// Backup of the database streamed into its ZIP (gbak's output deflated as it comes), then the
// upload to the cloud folder; the archive stays when the upload fails (EBackup with the step's
// reason). A failed or cancelled backup leaves no partial file. Meant for a worker thread: Log
// and Progresso are called on it, Cancela from any thread.
class TBackup {
public:
    // Kept to supervisors: the session's user is checked here, before anything is read.
    TBackup(const TSessao& sessao, data::TConnectionParams banco, TConfigBackup config);
    // The program's own copy before it upgrades the schema: no one has signed in yet.
    struct TAntesDaAtualizacao {};
    TBackup(TAntesDaAtualizacao, data::TConnectionParams banco, TConfigBackup config);

    QString Gbak = QStringLiteral("gbak"); // the backup tool
    std::function<void(const QString&)> Log;
    std::function<void(int)> Progresso; // 0 to 100
    // A backup tool that writes nothing for this long is stuck and is ended.
    int LimiteParadoMs = 10 * 60 * 1000;

    void Cancela() { cancelado_ = true; }
    bool Cancelado() const { return cancelado_; }

    struct TResultado {
        QString Fbk; // the uncompressed copy the settings asked for; empty otherwise (never beside
                     // an encrypted ZIP)
        QString Zip;
        bool Enviado = false;
    };
    // pasta: the backup folder (created when missing); nome: the file name without extension.
    TResultado Executa(const QString& pasta, const QString& nome);

    // The ZIP from gbak's output while gbak runs, with the installation's key inside when it
    // is encrypted; fbk not empty: the same bytes also written whole to that file.
    void GeraCompactado(const QString& zip, const QString& fbk) const;
    void Envia(const QString& zip) const;

private:
    void log(const QString& linha) const {
        if (Log) Log(linha);
    }
    void progresso(int p) const {
        if (Progresso) Progresso(p);
    }
    std::atomic<bool> cancelado_{false};
    data::TConnectionParams banco_;
    TConfigBackup config_;
};

} // namespace qelt::core
