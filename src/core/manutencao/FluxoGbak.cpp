/*
 * Carries a database backup from a child process to a ZIP writer across two threads. The pump
 * thread starts gbak, drains its output, optionally writes each block to a plain copy and queues
 * it, while libzip's callback takes blocks off the same queue on the writer's thread. One mutex
 * and one condition variable guard the queue and its two end flags, fim_ from the pump and parou_
 * from the writer. The failure reason is atomic and must be set before fim_, because the reader
 * takes an empty, ended queue without a failure as a whole backup.
 */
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

// The cancel flag is held by reference, so its owner must outlive this object.
TFluxoGbak::TFluxoGbak(QString gbak, const data::TConnectionParams& banco, QString copia, int limiteParadoMs,
                       const std::atomic<bool>& cancelado, std::function<void(int)> tabela)
    : programa_(std::move(gbak)), copiaNome_(std::move(copia)), banco_(banco),
      limiteParadoMs_(limiteParadoMs), cancelado_(cancelado), tabela_(std::move(tabela)) {}

TFluxoGbak::~TFluxoGbak() {
    encerra();
}

void TFluxoGbak::encerra() {
    if (gbak_.state() == QProcess::NotRunning) return;
    gbak_.kill(); // SIGKILL by its id: gbak does not end on SIGTERM
    gbak_.waitForFinished(30000);
}

// The free space is measured before falha() drops the partial copy, which could give room back and
// hide a full volume.
void TFluxoGbak::falhaCopia(const os::EGravacaoArquivo& e) {
    copiaSemEspaco_ =
        e.Erro() == ENOSPC || QStorageInfo(QFileInfo(copiaNome_).absolutePath()).bytesAvailable() < 64 * 1024;
    erroCopia_ = e.Causa();
    falha(TFalha::Copia);
}

bool TFluxoGbak::naCopia(const std::function<void()>& passo) {
    try {
        passo();
        return true;
    } catch (const os::EGravacaoArquivo& e) {
        falhaCopia(e);
        return false;
    }
}

// The first reason stands: gbak killed here after a copy error still reports Copia, even if a
// later step calls this with Gbak.
void TFluxoGbak::falha(TFalha f) {
    if (falha_ == TFalha::Nenhuma) falha_ = f;
    encerra();
    copia_.reset(); // the platform writer drops what it had written
}

// The source keeps a bare pointer to this object, which must stay alive until libzip has finished
// with the source.
zip_source_t* TFluxoGbak::Fonte(zip_t* z) {
    return os::Zip().source_function(z, &TFluxoGbak::chamada, this);
}

bool TFluxoGbak::abre() {
    // Server "srv", port "3051" and database "/d/x.fdb" give "srv/3051:/d/x.fdb"; with no server
    // the database goes alone and the port is not used.
    QString banco = banco_.Database;
    if (!banco_.Server.isEmpty())
        banco = banco_.Server + (banco_.Port.isEmpty() ? QString() : '/' + banco_.Port) + ':' + banco;
    if (!copiaNome_.isEmpty()) {
        if (!naCopia([&] {
                copia_ = std::make_unique<os::TGravacaoArquivo>(copiaNome_);
                // the database, its secrets included: the owner's only, from its first byte
                copia_->Dispositivo().setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            }))
            return false;
    }
    PreparaGbak(gbak_, banco_);
    // the backup on standard output, gbak's own lines on standard error
    gbak_.setProcessChannelMode(QProcess::SeparateChannels);
    // bytesAvailable and waitForReadyRead follow the read channel, so in the pump they speak of
    // backup bytes, not of verbose lines.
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

// Bytes are cut at line ends before being decoded, so a line split between two reads waits in
// restoErros_ for its rest. With fim, the added line end flushes a last line that had none.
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

// Runs before fim_ is set, so the reader cannot see the end of the stream until gbak's exit code
// is checked and the copy is committed.
bool TFluxoGbak::terminou() {
    gbak_.waitForFinished(-1);
    leErros(true);
    if (gbak_.exitStatus() != QProcess::NormalExit || gbak_.exitCode() != 0) {
        falha(TFalha::Gbak);
        return false;
    }
    if (copia_) {
        if (!naCopia([&] { copia_->Concluir(); })) return false;
        copiaGravada_ = true;
        copia_.reset();
    }
    return true;
}

namespace {
// Enough to ride over the deflate's pauses without holding much of the backup in memory.
constexpr qsizetype kLimiteFila = 32 * 1024 * 1024;
} // namespace

// The limit is tested before the block is added, so the queue may pass it by one block: 31 MiB
// queued plus a 2 MiB block makes 33, and the next call waits.
bool TFluxoGbak::poe(QByteArray bloco) {
    std::unique_lock trava(mutex_);
    mudou_.wait(trava, [&] { return parou_ || naFila_ < kLimiteFila; });
    if (parou_) return false;
    naFila_ += bloco.size();
    fila_.push_back(std::move(bloco));
    mudou_.notify_all();
    return true;
}

// Also wakes a pump blocked in poe() on a full queue, which would otherwise wait for a reader that
// is gone.
void TFluxoGbak::EscritorParou() {
    std::lock_guard trava(mutex_);
    parou_ = true;
    mudou_.notify_all();
}

void TFluxoGbak::Bombeia() {
    try {
        bombeia();
    } catch (...) {
        // raised again below, to the backup's message; first the writer must not wait for
        // bytes that will never come
        falha(TFalha::Gbak);
        std::lock_guard trava(mutex_);
        fim_ = true;
        mudou_.notify_all();
        throw;
    }
}

void TFluxoGbak::bombeia() {
    // Each way out of the loop passes here, since the reader sleeps until fim_ is set or a block
    // arrives.
    const auto acaba = [&](bool inteiro) {
        std::lock_guard trava(mutex_);
        fim_ = true;
        // a writer that stopped first has its own error; the rest is gbak's
        if (!inteiro && !parou_ && falha_ == TFalha::Nenhuma) falha_ = TFalha::Gbak;
        mudou_.notify_all();
    };
    if (!abre()) return acaba(false);
    QDeadlineTimer parado(limiteParadoMs_);
    for (;;) {
        if (cancelado_) {
            falha(TFalha::Cancelado);
            return acaba(false);
        }
        {
            std::lock_guard trava(mutex_);
            if (parou_) break; // the writer failed: its own error says why
        }
        const QByteArray bloco = gbak_.readAllStandardOutput();
        leErros(false);
        if (!bloco.isEmpty()) {
            parado.setRemainingTime(limiteParadoMs_);
            if (copia_ && !naCopia([&] { copia_->Escrever(bloco); })) return acaba(false);
            if (!poe(bloco)) break;
            continue;
        }
        if (gbak_.state() == QProcess::NotRunning) {
            // what was buffered is read first; then its end says whether the backup is whole
            if (gbak_.bytesAvailable() > 0) continue;
            return acaba(terminou());
        }
        // The short wait lets a silent gbak still leave the cancel flag and parou_ checked about
        // ten times a second. Only backup bytes renew the deadline; verbose lines do not.
        if (!gbak_.waitForReadyRead(100) && parado.hasExpired()) {
            falha(TFalha::Parado);
            return acaba(false);
        }
        if (gbak_.bytesAvailable() > 0) parado.setRemainingTime(limiteParadoMs_);
    }
    // Reached only when the writer stopped: gbak and the partial copy are dropped without
    // recording a failure here.
    encerra();
    copia_.reset();
    acaba(false);
}

zip_int64_t TFluxoGbak::le(char* destino, zip_uint64_t tamanho) {
    std::unique_lock trava(mutex_);
    mudou_.wait(trava, [&] { return !fila_.empty() || fim_; });
    // Tested before the queue, so blocks still waiting are not delivered once the backup has
    // failed.
    if (falha_ != TFalha::Nenhuma) return -1;
    if (fila_.empty()) return 0; // gbak ended well and everything was read
    const QByteArray& primeiro = fila_.front();
    // May return less than asked: with 6 of a 10-byte block already read and 8 wanted, it copies
    // 4, drops the block and starts the next one at 0.
    const qsizetype n = std::min<qsizetype>(static_cast<qsizetype>(std::min<zip_uint64_t>(tamanho, 1 << 30)),
                                            primeiro.size() - lidoDoPrimeiro_);
    std::memcpy(destino, primeiro.constData() + lidoDoPrimeiro_, static_cast<size_t>(n));
    lidoDoPrimeiro_ += n;
    naFila_ -= n;
    if (lidoDoPrimeiro_ == primeiro.size()) {
        fila_.pop_front();
        lidoDoPrimeiro_ = 0;
    }
    // Room was made, so a pump waiting in poe() can go on.
    mudou_.notify_all();
    return n;
}

zip_int64_t TFluxoGbak::chamada(void* eu, void* dados, zip_uint64_t tamanho, zip_source_cmd_t comando) {
    auto* f = static_cast<TFluxoGbak*>(eu);
    switch (comando) {
    case ZIP_SOURCE_OPEN:
        return 0; // gbak is started by Bombeia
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
    // libzip asks this after a read returned -1; the pair is its own error code and a system
    // error, and the code tells a cancel from other failures.
    case ZIP_SOURCE_ERROR: {
        if (tamanho < 2 * sizeof(int)) return -1;
        const int erro[2] = {f->falha_.load() == TFalha::Cancelado ? ZIP_ER_CANCELLED : ZIP_ER_READ, 0};
        std::memcpy(dados, erro, sizeof(erro));
        return sizeof(erro);
    }
    // Nothing to release: the source only borrows the stream.
    case ZIP_SOURCE_FREE:
        return 0;
    // Readable but not seekable, as gbak's output passes only once.
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    default:
        return -1;
    }
}

} // namespace qelt::core
