#include "core/manutencao/Backup.h"

#include "core/DireitosServicos.h"
#include "core/Gbak.h"
#include "core/manutencao/FluxoGbak.h"
#include "platform/data/Estatisticas.h"
#include "platform/data/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/net/FtpClient.h"
#include "platform/os/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QStorageInfo>
#include <memory>
#include <thread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelt::core {

namespace {

struct TFechaZipBackup {
    void operator()(zip_t* z) const { os::Zip().discard(z); }
};

QString ErroZip(zip_t* z) {
    return QString::fromUtf8(os::Zip().strerror(z));
}

// Measured on a 540 MB backup: level 1 takes 4 s where libzip's default (9) takes 35, for an
// archive a quarter larger; the best product of time and size.
constexpr zip_uint32_t kNivelDeflate = 1;
// the archive while it is written
constexpr const char* kSufixoGravando = ".gravando";

constexpr auto kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The database, its secrets included, is in these files: the owner's only.
void SoDoDono(const QString& arquivo) {
    QFile::setPermissions(arquivo, kSoDono);
}

// What libzip leaves when a write fails half-way: its temporary "<zip>.XXXXXX".
void RemoveTemporariosZip(const QString& zip) {
    const QFileInfo fi(zip);
    for (const QString& t : fi.dir().entryList({fi.fileName() + QStringLiteral(".??????")}, QDir::Files))
        QFile::remove(fi.dir().filePath(t));
}

// libzip writes into a temporary made with the mode of the file it replaces (a new one: 644):
// the archive is there first, the owner's only, so its temporary is too.
void CriaSoDoDono(const QString& arquivo) {
    const QByteArray nome = QFile::encodeName(arquivo);
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw EBackup("Não foi possível criar " + arquivo + ": " + QString::fromLocal8Bit(::strerror(errno)));
    const int modo = ::fchmod(fd, 0600);
    ::close(fd);
    if (modo != 0) throw EBackup("Não foi possível proteger " + arquivo);
}

bool SemEspaco(const QString& saida, const QString& pasta) {
    // gbak asks for a next volume when the file cannot grow; with no input it then gives up
    if (saida.contains(QLatin1String("Done with volume"), Qt::CaseInsensitive) ||
        saida.contains(QLatin1String("No space left"), Qt::CaseInsensitive))
        return true;
    const QStorageInfo volume(pasta);
    return volume.isValid() && volume.bytesAvailable() < 64 * 1024;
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
    c.ManterFbk = ini.ReadString(s, "MANTER_FBK", QString()).trimmed().toUpper() == QLatin1String("S");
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

TBackup::TBackup(TAntesDaAtualizacao, data::TConnectionParams banco, TConfigBackup config)
    : banco_(std::move(banco)), config_(std::move(config)) {}

TBackup::TResultado TBackup::Executa(const QString& pasta, const QString& nome) {
    if (!QDir().mkpath(pasta)) throw EBackup("Não foi possível criar a pasta " + pasta);
    QFile::setPermissions(pasta, kSoDono | QFileDevice::ExeOwner);
    // a backup killed half-way left its archive's temporary behind (a backup's name, NomeBackup,
    // and libzip's six characters); one running now (another program on the same folder) holds
    // the lock and keeps its own
    QLockFile trava(QDir(pasta).filePath(QStringLiteral(".backup.lock")));
    if (trava.tryLock(0)) {
        const QString gravando = QStringLiteral("* - * - ??.??*.zip") + QLatin1String(kSufixoGravando);
        for (const QString& t : QDir(pasta).entryList(
                 {QStringLiteral("* - * - ??.??*.zip.??????"), gravando, gravando + ".??????"}, QDir::Files))
            QFile::remove(QDir(pasta).filePath(t));
        // an earlier version made the archive empty under its name before writing it
        for (const QFileInfo& t :
             QDir(pasta).entryInfoList({QStringLiteral("* - * - ??.??*.zip")}, QDir::Files))
            if (t.size() == 0) QFile::remove(t.filePath());
    }
    TResultado r;
    // an open copy never outlives a ZIP meant to be encrypted
    const bool manterFbk = config_.ManterFbk && config_.SenhaZip.isEmpty();
    const QString fbk = QDir(pasta).filePath(nome + ".fbk");
    r.Zip = QDir(pasta).filePath(nome + ".zip");
    QFile::remove(fbk); // an earlier copy of the same minute is not this backup's
    log(QStringLiteral("Compactando arquivos..."));
    try {
        GeraCompactado(r.Zip, manterFbk ? fbk : QString());
    } catch (const EBackupCancelado&) {
        throw;
    } catch (const Exception& e) {
        // the backup may be whole in its copy while its ZIP failed: the message says where
        if (manterFbk && QFileInfo(fbk).isFile())
            throw EBackup(
                e.Message() +
                QStringLiteral("\r\nO backup sem compactar ficou gravado em %1 (%2 MB): guarde-o ou "
                               "apague-o.")
                    .arg(QDir::toNativeSeparators(fbk))
                    .arg(QFileInfo(fbk).size() / (1024.0 * 1024.0), 0, 'f', 1));
        throw;
    }
    log(QStringLiteral("Backup concluído com sucesso!"));
    log(QStringLiteral("Arquivos compactados!"));
    // the night's backup is the maintenance's schedule: the indexes' statistics follow the day's
    // rows, on a connection of this thread, while the tills go on
    try {
        auto c = data::AbreConexaoPropria(banco_, QStringLiteral("estatisticas"));
        if (data::AtualizaEstatisticasDepois(*c))
            log(QStringLiteral("Estatísticas dos índices atualizadas."));
    } catch (const std::exception&) {
        // the backup stands; the next one tries again
    }
    if (manterFbk) r.Fbk = fbk;
    if (config_.SenhaZip.isEmpty() && !config_.ArquivoChave.isEmpty())
        log(QStringLiteral("A chave da instalação não vai neste backup (sem senha do ZIP): guarde também "
                           "uma cópia de %1, sem ela as senhas gravadas no banco não abrem.")
                .arg(QDir::toNativeSeparators(config_.ArquivoChave)));
    if (config_.NuvemConfigurada()) {
        log(QStringLiteral("Aguarde, será feito o backup em nuvem..."));
        Envia(r.Zip);
        r.Enviado = true;
    }
    progresso(100);
    return r;
}

void TBackup::GeraCompactado(const QString& zip, const QString& fbk) const {
    const QString pasta = QFileInfo(zip).absolutePath();
    // the key opens the secrets stored in the database: only inside an encrypted archive
    const bool comChave = !config_.SenhaZip.isEmpty() && !config_.ArquivoChave.isEmpty();
    if (comChave && !QFileInfo(config_.ArquivoChave).isFile())
        throw EBackup(QStringLiteral("A chave da instalação não foi encontrada em %1: o backup precisa dela "
                                     "para abrir as senhas gravadas no banco.")
                          .arg(QDir::toNativeSeparators(config_.ArquivoChave)));
    progresso(0);
    // the tables written so far, of the database's own tables, measure the progress
    int tabelas = 0;
    try {
        auto c = data::AbreConexaoPropria(banco_, QStringLiteral("backup"));
        tabelas =
            data::ExecScalar(*c, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE "
                                                "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"))
                .toInt();
    } catch (const std::exception&) {
        tabelas = 0; // gbak itself says why it cannot reach the database
    }
    // destroyed after the archive below: libzip may still call it while it is discarded
    TFluxoGbak fluxo(Gbak, banco_, fbk, LimiteParadoMs, cancelado_, [&](int escritas) {
        if (tabelas > 0) progresso(std::min(95, 96 * escritas / tabelas));
    });
    int erro = 0;
    // The archive takes its name only once whole: a backup killed half-way leaves no file under
    // a backup's name, only this one, which the next backup removes.
    const QString gravando = zip + QLatin1String(kSufixoGravando);
    CriaSoDoDono(gravando);
    std::unique_ptr<zip_t, TFechaZipBackup> z(
        os::Zip().open(QFile::encodeName(gravando).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro));
    if (!z) {
        zip_error_t e;
        os::Zip().error_init_with_code(&e, erro);
        const QString msg = QString::fromUtf8(os::Zip().error_strerror(&e));
        os::Zip().error_fini(&e);
        QFile::remove(gravando);
        throw EBackup("Não foi possível criar " + zip + ": " + msg);
    }
    // a failure leaves neither a cut ZIP nor libzip's temporary file
    struct TLimpa {
        const QString& zip;
        bool feito = false;
        ~TLimpa() {
            if (feito) return;
            RemoveTemporariosZip(zip);
            QFile::remove(zip);
        }
    } limpa{gravando};
    const auto adiciona = [&](zip_source_t* fonte, const QString& nome, const QString& origem) {
        if (!fonte) throw EBackup("Não foi possível ler " + origem + ": " + ErroZip(z.get()));
        const zip_int64_t i = os::Zip().file_add(z.get(), nome.toUtf8().constData(), fonte,
                                                 ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            os::Zip().source_free(fonte);
            throw EBackup("Não foi possível compactar " + origem + ": " + ErroZip(z.get()));
        }
        os::Zip().set_file_compression(z.get(), static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, kNivelDeflate);
        // unzipped, the entry is the owner's only as well (without this, 666 less the umask)
        os::Zip().file_set_external_attributes(z.get(), static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                               zip_uint32_t(S_IFREG | 0600) << 16);
        if (!config_.SenhaZip.isEmpty()) {
            const QByteArray senha = config_.SenhaZip.toUtf8();
            if (os::Zip().file_set_encryption(z.get(), static_cast<zip_uint64_t>(i), ZIP_EM_AES_256,
                                              senha.constData()) < 0)
                throw EBackup("Não foi possível cifrar " + zip + ": " + ErroZip(z.get()));
        }
    };
    // the archive's entry keeps the name the backup file had
    adiciona(fluxo.Fonte(z.get()), QFileInfo(zip).completeBaseName() + QStringLiteral(".fbk"),
             QStringLiteral("o backup do banco de dados"));
    if (comChave)
        adiciona(os::Zip().source_file(z.get(), QFile::encodeName(config_.ArquivoChave).constData(), 0, -1),
                 QFileInfo(config_.ArquivoChave).fileName(), config_.ArquivoChave);
    const auto desiste = [](zip_t*, void* eu) -> int {
        return static_cast<const TBackup*>(eu)->cancelado_ ? 1 : 0;
    };
    os::Zip().register_cancel_callback_with_state(z.get(), desiste, nullptr, const_cast<TBackup*>(this));
    // the archive is written on a thread of its own while gbak's output is fed to it here
    bool gravado = false;
    QString causa;
    std::thread escritor([&] {
        gravado = os::Zip().close(z.get()) == 0;
        if (!gravado) causa = ErroZip(z.get());
        fluxo.EscritorParou();
    });
    try {
        fluxo.Bombeia();
    } catch (...) {
        // raised again to the backup's message, once the writer's thread has ended (a thread
        // still joinable at its destruction would end the program)
        escritor.join();
        throw;
    }
    escritor.join();
    if (gravado) z.release();
    if (cancelado_ || fluxo.Falha() == TFluxoGbak::TFalha::Cancelado)
        throw EBackupCancelado(QStringLiteral("Backup cancelado: nenhum arquivo foi gravado."));
    switch (fluxo.Falha()) {
    case TFluxoGbak::TFalha::Parado:
        throw EBackup(QStringLiteral("O backup parou de responder por %1 minutos e foi encerrado; nenhum "
                                     "arquivo foi gravado. Confira o espaço em %2 e o servidor do banco "
                                     "de dados e tente de novo.")
                          .arg(LimiteParadoMs / 60000.0, 0, 'g', 2)
                          .arg(QDir::toNativeSeparators(pasta)));
    case TFluxoGbak::TFalha::Gbak: {
        const QString detalhe = fluxo.Detalhe();
        throw EBackup(QStringLiteral("O backup do banco de dados falhou; nenhum arquivo foi gravado.") +
                      (detalhe.isEmpty() ? QString() : '\n' + detalhe));
    }
    case TFluxoGbak::TFalha::Copia:
        if (fluxo.CopiaSemEspaco() || SemEspaco(fluxo.ErroCopia(), pasta))
            throw EBackup(
                QStringLiteral("Não há espaço em %1 para o backup do banco de dados (disco cheio). "
                               "Nenhum arquivo foi gravado: libere espaço ou escolha outro destino.")
                    .arg(QDir::toNativeSeparators(pasta)));
        throw EBackup("Não foi possível gravar " + fbk + ": " + fluxo.ErroCopia());
    case TFluxoGbak::TFalha::Cancelado:
    case TFluxoGbak::TFalha::Nenhuma:
        break;
    }
    if (!gravado) {
        if (SemEspaco(causa, pasta))
            throw EBackup(
                QStringLiteral("Não há espaço em %1 para compactar o backup (disco cheio). O arquivo "
                               "compactado não foi gravado: libere espaço ou escolha outro destino.")
                    .arg(QDir::toNativeSeparators(pasta)));
        throw EBackup("Não foi possível gravar " + zip + ": " + causa);
    }
    // one step, replacing an archive of the same minute
    if (::rename(QFile::encodeName(gravando).constData(), QFile::encodeName(zip).constData()) != 0)
        throw EBackup("Não foi possível gravar " + zip + ": " + QString::fromLocal8Bit(::strerror(errno)));
    limpa.feito = true;
    SoDoDono(zip);
    if (!fbk.isEmpty()) SoDoDono(fbk);
    progresso(99);
}

void TBackup::Envia(const QString& zip) const {
    if (cancelado_) throw EBackupCancelado(QStringLiteral("Backup cancelado antes do envio para a nuvem."));
    net::TFtpClient ftp;
    ftp.Host = config_.FtpServidor;
    ftp.Port = config_.FtpPorta;
    ftp.Username = config_.FtpUsuario;
    ftp.Password = config_.FtpSenha;
    ftp.CABundle = config_.CABundle;
    ftp.Upload(zip, config_.FtpPasta, QFileInfo(zip).fileName());
}

} // namespace qelt::core
