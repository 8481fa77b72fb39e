#include "core/manutencao/Backup.h"

#include "core/DireitosServicos.h"

#include "platform/ini/IniFile.h"
#include "platform/net/FtpClient.h"
#include "platform/os/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStorageInfo>
#include <memory>

namespace qelt::core {

namespace {

struct TFechaZipBackup {
    void operator()(zip_t* z) const { os::Zip().discard(z); }
};

QString ErroZip(zip_t* z) {
    return QString::fromUtf8(os::Zip().strerror(z));
}

} // namespace

TConfigBackup TConfigBackup::Le(const QString& arquivoIni,
                                const std::function<QString(const QString&)>& decifra) {
    const platform::TIniFile ini(arquivoIni);
    TConfigBackup c;
    const QString s = QStringLiteral("BACKUP");
    c.FtpServidor = ini.ReadString(s, "FTP_SERVIDOR", QString()).trimmed();
    c.FtpPorta = ini.ReadInteger(s, "FTP_PORTA", 21);
    c.FtpUsuario = ini.ReadString(s, "FTP_USUARIO", QString()).trimmed();
    c.FtpPasta = ini.ReadString(s, "FTP_PASTA", c.FtpPasta).trimmed();
    c.CABundle = ini.ReadString(s, "CA_BUNDLE", QString()).trimmed();
    if (!c.CABundle.isEmpty() && QFileInfo(c.CABundle).isRelative())
        c.CABundle = QFileInfo(arquivoIni).absolutePath() + '/' + c.CABundle;
    const QString senha = ini.ReadString(s, "FTP_SENHA", QString()).trimmed();
    if (!senha.isEmpty() && decifra) c.FtpSenha = decifra(senha);
    const QString zip = ini.ReadString(s, "SENHA_ZIP", QString()).trimmed();
    if (!zip.isEmpty() && decifra) c.SenhaZip = decifra(zip);
    return c;
}

std::vector<TVolume> VolumesMontados() {
    std::vector<TVolume> v;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady() || s.isReadOnly()) continue;
        static const QList<QByteArray> sistema{"proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2"};
        if (sistema.contains(s.fileSystemType())) continue;
        v.push_back({s.rootPath(), s.rootPath()});
    }
    return v;
}

QString RaizDoVolume(const QString& pasta) {
    return QStorageInfo(pasta).rootPath();
}

QString NomeBackup(const QString& fantasia, const QString& cnpj, const QDate& dia,
                   const std::optional<QTime>& hora) {
    QString nome = fantasia + " - " + cnpj + " - " + dia.toString(QStringLiteral("dd.MM"));
    if (hora) nome += ' ' + hora->toString(QStringLiteral("hh mm"));
    // a name taken from the company row must not leave the backup folder
    nome.replace('/', '-').replace('\\', '-');
    return nome;
}

QString PastaBackup(const QString& pastaPrograma, const QString& raizVolume) {
    const QString programa = QDir::cleanPath(QFileInfo(pastaPrograma).absoluteFilePath());
    if (raizVolume.isEmpty() || RaizDoVolume(programa) == QDir::cleanPath(raizVolume))
        return programa + QStringLiteral("/backup");
    return QDir(raizVolume).filePath(QStringLiteral("backup"));
}

TBackup::TBackup(const TSessao& sessao, data::TConnectionParams banco, TConfigBackup config)
    : banco_(std::move(banco)), config_(std::move(config)) {
    ExigeDireito(sessao, QStringLiteral("Backup.Executa"));
}

TBackup::TResultado TBackup::Executa(const QString& pasta, const QString& nome) {
    if (!QDir().mkpath(pasta)) throw EBackup("Não foi possível criar a pasta " + pasta);
    TResultado r;
    r.Fbk = QDir(pasta).filePath(nome + ".fbk");
    r.Zip = QDir(pasta).filePath(nome + ".zip");
    GeraBackup(r.Fbk);
    log(QStringLiteral("Backup concluído com sucesso!"));
    log(QStringLiteral("Compactando arquivos..."));
    Compacta(r.Fbk, r.Zip);
    log(QStringLiteral("Arquivos compactados!"));
    if (config_.NuvemConfigurada()) {
        log(QStringLiteral("Aguarde, será feito o backup em nuvem..."));
        Envia(r.Zip);
        r.Enviado = true;
    }
    return r;
}

void TBackup::GeraBackup(const QString& fbk) const {
    QString banco = banco_.Database;
    if (!banco_.Server.isEmpty())
        banco = banco_.Server + (banco_.Port.isEmpty() ? QString() : '/' + banco_.Port) + ':' + banco;
    QFile::remove(fbk); // two backups in one minute: the second replaces the first
    QProcess gbak;
    // The credentials go by the environment, out of the process list.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), banco_.User);
    env.insert(QStringLiteral("ISC_PASSWORD"), banco_.Password);
    gbak.setProcessEnvironment(env);
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    gbak.start(Gbak, {QStringLiteral("-b"), QStringLiteral("-g"), banco, fbk});
    if (!gbak.waitForStarted())
        throw EBackup("Não foi possível executar " + Gbak + ": " + gbak.errorString());
    gbak.waitForFinished(-1);
    const QString saida = QString::fromLocal8Bit(gbak.readAll()).trimmed();
    if (gbak.exitStatus() != QProcess::NormalExit || gbak.exitCode() != 0 || !QFileInfo(fbk).isFile())
        throw EBackup(saida.isEmpty() ? "O backup do banco de dados falhou." : saida);
}

void TBackup::Compacta(const QString& fbk, const QString& zip) const {
    int erro = 0;
    std::unique_ptr<zip_t, TFechaZipBackup> z(
        os::Zip().open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro));
    if (!z) {
        zip_error_t e;
        os::Zip().error_init_with_code(&e, erro);
        const QString msg = QString::fromUtf8(os::Zip().error_strerror(&e));
        os::Zip().error_fini(&e);
        throw EBackup("Não foi possível criar " + zip + ": " + msg);
    }
    zip_source_t* fonte = os::Zip().source_file(z.get(), QFile::encodeName(fbk).constData(), 0, -1);
    if (!fonte) throw EBackup("Não foi possível ler " + fbk + ": " + ErroZip(z.get()));
    const zip_int64_t i = os::Zip().file_add(z.get(), QFileInfo(fbk).fileName().toUtf8().constData(), fonte,
                                             ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (i < 0) {
        os::Zip().source_free(fonte);
        throw EBackup("Não foi possível compactar " + fbk + ": " + ErroZip(z.get()));
    }
    os::Zip().set_file_compression(z.get(), static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 9);
    if (!config_.SenhaZip.isEmpty()) {
        const QByteArray senha = config_.SenhaZip.toUtf8();
        if (os::Zip().file_set_encryption(z.get(), static_cast<zip_uint64_t>(i), ZIP_EM_AES_256,
                                          senha.constData()) < 0)
            throw EBackup("Não foi possível cifrar " + zip + ": " + ErroZip(z.get()));
    }
    if (os::Zip().close(z.get()) < 0)
        throw EBackup("Não foi possível gravar " + zip + ": " + ErroZip(z.get()));
    z.release();
}

void TBackup::Envia(const QString& zip) const {
    net::TFtpClient ftp;
    ftp.Host = config_.FtpServidor;
    ftp.Port = config_.FtpPorta;
    ftp.Username = config_.FtpUsuario;
    ftp.Password = config_.FtpSenha;
    ftp.CABundle = config_.CABundle;
    ftp.Upload(zip, config_.FtpPasta, QFileInfo(zip).fileName());
}

} // namespace qelt::core
