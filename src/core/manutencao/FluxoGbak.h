#pragma once
#include "platform/data/Connection.h"
#include "platform/os/GravacaoArquivo.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <zip.h>

namespace qelt::core {

// gbak's backup read as it is written: gbak writes to its standard output, Bombeia (on the
// thread that owns this object) moves it into a bounded queue, and the archive's writer, closing
// the archive on another thread, reads the queue through a libzip source: gbak and the deflate
// run at once and no whole uncompressed copy is written first (unless one is asked for: `copia`,
// written whole or not at all). gbak's verbose lines (on its standard error) move the progress; a
// gbak that ends badly, stops writing for `limiteParadoMs`, or is cancelled fails the read, so
// the archive is never finished on a cut backup.
class TFluxoGbak {
public:
    enum class TFalha { Nenhuma, Cancelado, Parado, Gbak, Copia };

    TFluxoGbak(QString gbak, const data::TConnectionParams& banco, QString copia, int limiteParadoMs,
               const std::atomic<bool>& cancelado, std::function<void(int escritas)> tabela);
    ~TFluxoGbak();
    TFluxoGbak(const TFluxoGbak&) = delete;
    TFluxoGbak& operator=(const TFluxoGbak&) = delete;

    // The source over this stream, for zip_file_add; libzip owns it once added.
    zip_source_t* Fonte(zip_t* z);
    // Runs gbak and feeds the source until gbak has ended (or failed, or the writer stopped).
    void Bombeia();
    // The archive's writer is done with the source (finished or failed): Bombeia stops feeding.
    void EscritorParou();
    TFalha Falha() const { return falha_; }
    // gbak's own words about its failure (the verbose lines aside), the last 20 lines.
    QString Detalhe() const { return erros_.join('\n'); }
    QString ErroCopia() const { return erroCopia_; }
    // The copy's write failed on a full volume.
    bool CopiaSemEspaco() const { return copiaSemEspaco_; }
    // The copy asked for was written whole (gbak ended well).
    bool CopiaGravada() const { return copiaGravada_; }

private:
    static zip_int64_t chamada(void* eu, void* dados, zip_uint64_t tamanho, zip_source_cmd_t comando);
    bool abre();
    zip_int64_t le(char* destino, zip_uint64_t tamanho); // on the writer's thread
    bool poe(QByteArray bloco);                          // false: the writer stopped
    void bombeia();
    bool terminou(); // at the end of the output: gbak's exit and the copy's commit
    void leErros(bool fim);
    void falha(TFalha f);
    void encerra();
    void falhaCopia(const os::EGravacaoArquivo& e);
    // a step of the copy; a failure of the platform writer stops the backup, its cause kept
    bool naCopia(const std::function<void()>& passo);

    QString programa_, copiaNome_;
    data::TConnectionParams banco_;
    int limiteParadoMs_;
    const std::atomic<bool>& cancelado_;
    std::function<void(int)> tabela_;
    QProcess gbak_;
    std::unique_ptr<os::TGravacaoArquivo> copia_;
    QByteArray restoErros_;
    QStringList erros_;
    QString erroCopia_;
    int escritas_ = 0;
    bool copiaGravada_ = false, copiaSemEspaco_ = false;
    std::atomic<TFalha> falha_{TFalha::Nenhuma};
    // the queue between gbak's output and the archive's writer
    std::mutex mutex_;
    std::condition_variable mudou_;
    std::deque<QByteArray> fila_;
    qsizetype naFila_ = 0, lidoDoPrimeiro_ = 0;
    bool fim_ = false, parou_ = false;
};

} // namespace qelt::core
