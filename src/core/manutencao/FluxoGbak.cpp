#include "core/manutencao/FluxoGbak.h"

#include "core/Gbak.h"
#include "platform/os/Zip.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

namespace qelt::core {

TFluxoGbak::TFluxoGbak(QString gbak, const data::TConnectionParams& banco, QString copia, int limiteParadoMs,
                       const std::atomic<bool>& cancelado, std::function<void(int)> tabela)
    : programa_(std::move(gbak)), copiaNome_(std::move(copia)), banco_(banco), limiteParadoMs_(limiteParadoMs),
      cancelado_(cancelado), tabela_(std::move(tabela)) {}

TFluxoGbak::~TFluxoGbak() {
    encerra();
}

void TFluxoGbak::encerra() {
    if (gbak_.state() == QProcess::NotRunning) return;
    gbak_.kill(); // SIGKILL by its id: gbak does not end on SIGTERM
    gbak_.waitForFinished(30000);
}

void TFluxoGbak::falhaCopia() {
    // asked before the copy is dropped: its bytes are what filled the volume
    copiaSemEspaco_ = errno == ENOSPC ||
                      QStorageInfo(QFileInfo(copiaNome_).absolutePath()).bytesAvailable() < 64 * 1024;
    erroCopia_ = copia_ ? copia_->errorString() : QString();
    falha(TFalha::Copia);
}

void TFluxoGbak::falha(TFalha f) {
    if (falha_ == TFalha::Nenhuma) falha_ = f;
    encerra();
    if (copia_) copia_->cancelWriting();
}

zip_source_t* TFluxoGbak::Fonte(zip_t* z) {
    return os::Zip().source_function(z, &TFluxoGbak::chamada, this);
}

bool TFluxoGbak::abre() {
    QString banco = banco_.Database;
    if (!banco_.Server.isEmpty())
        banco = banco_.Server + (banco_.Port.isEmpty() ? QString() : '/' + banco_.Port) + ':' + banco;
    if (!copiaNome_.isEmpty()) {
        copia_ = std::make_unique<QSaveFile>(copiaNome_);
        if (!copia_->open(QIODevice::WriteOnly)) {
            falhaCopia();
            return false;
        }
        // the database, its secrets included: the owner's only, from its first byte
        copia_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    PreparaGbak(gbak_, banco_);
    // the backup on standard output, gbak's own lines on standard error
    gbak_.setProcessChannelMode(QProcess::SeparateChannels);
    gbak_.setReadChannel(QProcess::StandardOutput);
    gbak_.start(programa_, {QStringLiteral("-b"), QStringLiteral("-g"), QStringLiteral("-v"), banco,
                            QStringLiteral("stdout")});
    if (!gbak_.waitForStarted()) {
        erros_ << QStringLiteral("Não foi possível executar ") + programa_ + QStringLiteral(": ") +
                      gbak_.errorString();
        falha(TFalha::Gbak);
        return false;
    }
    return true;
}

void TFluxoGbak::leErros(bool fim) {
    restoErros_ += gbak_.readAllStandardError();
    if (fim) restoErros_.append('\n');
    qsizetype n;
    while ((n = restoErros_.indexOf('\n')) >= 0) {
        const QString linha = QString::fromLocal8Bit(restoErros_.left(n)).trimmed();
        restoErros_.remove(0, n + 1);
        if (linha.contains(QLatin1String("writing data for table"))) {
            if (tabela_) tabela_(++escritas_);
        } else if (!linha.isEmpty() && (!linha.startsWith(QLatin1String("gbak:")) ||
                                        linha.contains(QLatin1String("ERROR"), Qt::CaseInsensitive))) {
            erros_ << linha;
            if (erros_.size() > 20) erros_.removeFirst();
        }
    }
}

bool TFluxoGbak::terminou() {
    gbak_.waitForFinished(-1);
    leErros(true);
    if (gbak_.exitStatus() != QProcess::NormalExit || gbak_.exitCode() != 0) {
        falha(TFalha::Gbak);
        return false;
    }
    if (copia_) {
        if (!copia_->commit()) {
            falhaCopia();
            return false;
        }
        copiaGravada_ = true;
        copia_.reset();
    }
    return true;
}

zip_int64_t TFluxoGbak::le(char* destino, zip_uint64_t tamanho) {
    QDeadlineTimer parado(limiteParadoMs_);
    for (;;) {
        if (cancelado_) {
            falha(TFalha::Cancelado);
            return -1;
        }
        if (gbak_.bytesAvailable() > 0) {
            const qint64 n = gbak_.read(destino, static_cast<qint64>(std::min<zip_uint64_t>(tamanho, 1 << 20)));
            if (n > 0) {
                if (copia_ && copia_->write(destino, n) != n) {
                    falhaCopia();
                    return -1;
                }
                leErros(false);
                return n;
            }
        }
        if (gbak_.state() == QProcess::NotRunning) {
            // what was buffered is read first; then its end says whether the backup is whole
            if (gbak_.bytesAvailable() > 0) continue;
            return terminou() ? 0 : -1;
        }
        const qint64 antes = gbak_.bytesAvailable();
        const bool chegou = gbak_.waitForReadyRead(100);
        const QByteArray erros = gbak_.readAllStandardError();
        if (!erros.isEmpty()) {
            restoErros_ += erros;
            leErros(false);
        }
        if (chegou || gbak_.bytesAvailable() > antes || !erros.isEmpty())
            parado.setRemainingTime(limiteParadoMs_);
        else if (parado.hasExpired()) {
            falha(TFalha::Parado);
            return -1;
        }
    }
}

zip_int64_t TFluxoGbak::chamada(void* eu, void* dados, zip_uint64_t tamanho, zip_source_cmd_t comando) {
    auto* f = static_cast<TFluxoGbak*>(eu);
    switch (comando) {
    case ZIP_SOURCE_OPEN:
        return f->abre() ? 0 : -1;
    case ZIP_SOURCE_READ:
        return f->le(static_cast<char*>(dados), tamanho);
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        if (tamanho < sizeof(zip_stat_t)) return -1;
        // the size is not known before gbak ends: libzip writes the entry with its sizes after it
        auto* st = static_cast<zip_stat_t*>(dados);
        std::memset(st, 0, sizeof(zip_stat_t));
        st->mtime = QDateTime::currentSecsSinceEpoch();
        st->valid = ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {
        if (tamanho < 2 * sizeof(int)) return -1;
        const int erro[2] = {f->falha_ == TFalha::Cancelado ? ZIP_ER_CANCELLED : ZIP_ER_READ, 0};
        std::memcpy(dados, erro, sizeof(erro));
        return sizeof(erro);
    }
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    default:
        return -1;
    }
}

} // namespace qelt::core
