/*
 * Writes a file through QSaveFile, so the target changes only at the commit. The constructor opens
 * the temporary file, Escrever or the device fills it, and Concluir flushes and commits. Failures
 * of these steps meet in falha, which picks the best error number from errno, Qt's text or the
 * state of the path, then throws. An injected failure, kept in one slot for the whole process
 * behind a mutex, is asked for just before each real step and takes the same way out.
 */
#include "platform/os/GravacaoArquivo.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstring>
#include <optional>

namespace qelt::os {

namespace {

struct FalhaInjetada {
    EtapaGravacao etapa;
    int erro;
    QString trecho;
};

// A local static is built on its first use, so the order in which source files are initialised
// does not matter.
QMutex& travaInjecao() {
    static QMutex m;
    return m;
}

std::optional<FalhaInjetada>& injecao() {
    static std::optional<FalhaInjetada> f;
    return f;
}

// Writes erro only when it returns true. The lock covers the whole body because f refers to the
// shared slot itself, not to a copy.
bool injetada(EtapaGravacao etapa, const QString& caminho, int& erro) {
    QMutexLocker l(&travaInjecao());
    const auto& f = injecao();
    if (!f || f->etapa != etapa || (!f->trecho.isEmpty() && !caminho.contains(f->trecho))) return false;
    erro = f->erro;
    return true;
}

struct Causa {
    int erro;
    const char* texto;
};

// The table serves three lookups: number to Portuguese cause, system text back to number, and
// which numbers falha takes as they come. A new row changes all three.
const Causa kCausas[] = {
    {ENOSPC, "disco cheio"},
    {EDQUOT, "cota de disco esgotada"},
    {EACCES, "permissão negada"},
    {EPERM, "permissão negada"},
    {EROFS, "o disco é somente leitura"},
    {ENOENT, "a pasta não existe"},
    {ENOTDIR, "o caminho passa por um arquivo que não é pasta"},
    {EISDIR, "o caminho é uma pasta"},
    {ENAMETOOLONG, "o nome é longo demais"},
    {EIO, "erro de leitura ou gravação no disco"},
    {EMFILE, "arquivos abertos demais"},
    {ENFILE, "arquivos abertos demais"},
    {EBUSY, "o arquivo está em uso"},
    {ETXTBSY, "o arquivo está em uso"},
    {EFBIG, "o arquivo excede o tamanho permitido"},
    {EXDEV, "a pasta temporária está em outro disco"},
};

// Qt keeps the system's error as text only: read back from the fixed texts it uses, and from the
// C library's (which follow the locale).
int erroDoTexto(const QString& texto) {
    if (texto.isEmpty()) return 0;
    for (const Causa& c : kCausas)
        if (texto.contains(QString::fromLocal8Bit(std::strerror(c.erro)), Qt::CaseInsensitive)) return c.erro;
    if (texto.contains(QLatin1String("No space left"), Qt::CaseInsensitive)) return ENOSPC;
    if (texto.contains(QLatin1String("Permission denied"), Qt::CaseInsensitive)) return EACCES;
    if (texto.contains(QLatin1String("No such file"), Qt::CaseInsensitive)) return ENOENT;
    if (texto.contains(QLatin1String("not writable"), Qt::CaseInsensitive)) return EACCES;
    // Zero tells falha that nothing was recognised, so it keeps the number it already had.
    return 0;
}

bool conhecido(int erro) {
    for (const Causa& c : kCausas)
        if (c.erro == erro) return true;
    return false;
}

} // namespace

// The table wins over the system's text, and the bare number comes last. ENOSPC gives "disco
// cheio" whatever the text; 9999 without a text gives "erro do sistema 9999"; 0 without a text
// gives "erro desconhecido".
QString CausaErroGravacao(int erro, const QString& textoSistema) {
    for (const Causa& c : kCausas)
        if (c.erro == erro) return QString::fromUtf8(c.texto);
    if (!textoSistema.isEmpty()) return textoSistema;
    return erro != 0 ? QStringLiteral("erro do sistema %1").arg(erro) : QStringLiteral("erro desconhecido");
}

EGravacaoArquivo::EGravacaoArquivo(const QString& caminho, const QString& causa, int erro,
                                   SourceLocation where)
    : Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                    .arg(QDir::toNativeSeparators(caminho), causa),
                where),
      caminho_(caminho), causa_(causa), erro_(erro) {}

TGravacaoArquivo::TGravacaoArquivo(const QString& caminho, Opcao opcao)
    : caminho_(caminho), arquivo_(caminho) {
    if (caminho.trimmed().isEmpty())
        throw EGravacaoArquivo(caminho, QStringLiteral("nome de arquivo não informado"), 0);
    int erro = 0;
    // Comes before the folder is made, so an injected opening failure leaves no new folder behind.
    if (injetada(EtapaGravacao::Abertura, caminho_, erro)) falha(EtapaGravacao::Abertura, erro);
    if (opcao == CriaPasta) {
        const QString pasta = QFileInfo(caminho_).absolutePath();
        // mkpath answers only true or false. Clearing errno first means that a number found
        // afterwards was set during the call, not left by an earlier one.
        errno = 0;
        if (!QDir().mkpath(pasta)) {
            const int e = errno;
            // When errno stayed 0 the message speaks of a denied permission, while Erro() still
            // returns 0 for unknown.
            throw EGravacaoArquivo(
                caminho_,
                QStringLiteral("não foi possível criar a pasta %1 (%2)")
                    .arg(QDir::toNativeSeparators(pasta), CausaErroGravacao(e ? e : EACCES)),
                e);
        }
    }
    errno = 0;
    if (!arquivo_.open(QIODevice::WriteOnly)) falha(EtapaGravacao::Abertura, errno);
}

// A successful commit closes the device, so isOpen tells an unfinished write from a concluded one.
TGravacaoArquivo::~TGravacaoArquivo() {
    // not committed: QSaveFile drops the temporary file and the target stays as it was
    if (arquivo_.isOpen()) arquivo_.cancelWriting();
}

void TGravacaoArquivo::Escrever(const char* dados, qsizetype tamanho) {
    int erro = 0;
    // Only the first block can meet the injected failure; once escreveu_ is set, neither later
    // blocks nor Concluir ask for it again.
    if (!escreveu_ && injetada(EtapaGravacao::Escrita, caminho_, erro)) falha(EtapaGravacao::Escrita, erro);
    escreveu_ = true;
    errno = 0;
    // A short count is a failure just like -1, since a partly written block must not reach the
    // target.
    if (arquivo_.write(dados, tamanho) != tamanho) falha(EtapaGravacao::Escrita, errno);
}

void TGravacaoArquivo::Concluir() {
    int erro = 0;
    // a writer through the device never called Escrever: its writes fail here
    if (!escreveu_ && injetada(EtapaGravacao::Escrita, caminho_, erro)) falha(EtapaGravacao::Escrita, erro);
    // Catches writes made through Dispositivo, whose results this class never saw. Their errno may
    // have been overwritten since, so 0 is passed and falha works from the device's text.
    if (arquivo_.error() != QFileDevice::NoError) falha(EtapaGravacao::Escrita, 0);
    if (injetada(EtapaGravacao::Descarga, caminho_, erro)) falha(EtapaGravacao::Descarga, erro);
    errno = 0;
    // Flushed apart from the commit so that errno is read right after the buffered bytes go out,
    // before closing and renaming can change it.
    if (!arquivo_.flush()) falha(EtapaGravacao::Descarga, errno);
    if (injetada(EtapaGravacao::Confirmacao, caminho_, erro)) falha(EtapaGravacao::Confirmacao, erro);
    errno = 0;
    if (!arquivo_.commit()) falha(EtapaGravacao::Confirmacao, errno);
}

void TGravacaoArquivo::falha(EtapaGravacao etapa, int erro) {
    // Copied before cancelWriting below, which puts an error of its own in the device.
    const QString texto = arquivo_.errorString();
    // A number from the table is kept; otherwise the text may supply one. With 0 and a text
    // holding "No space left", erro becomes ENOSPC and the cause "disco cheio".
    if (!conhecido(erro)) {
        const int doTexto = erroDoTexto(texto);
        if (doTexto != 0) erro = doTexto;
    }
    if (erro == 0 && etapa == EtapaGravacao::Abertura) {
        // QSaveFile refuses an existing read-only target without a system error
        const QFileInfo info(caminho_);
        if (!info.absoluteDir().exists())
            erro = ENOENT;
        else if (info.exists() && !info.isWritable())
            erro = EACCES;
    }
    // Needed here as well as in the destructor: when the constructor throws, the destructor does
    // not run. It also keeps a later Concluir from committing what was written so far.
    if (arquivo_.isOpen()) arquivo_.cancelWriting();
    // "Unknown error" is what Qt answers when no error was recorded. Dropping it lets
    // CausaErroGravacao show the number instead.
    const bool semTexto = texto.isEmpty() || texto == QLatin1String("Unknown error");
    throw EGravacaoArquivo(caminho_, CausaErroGravacao(erro, semTexto ? QString() : texto), erro);
}

void GravarArquivo(const QString& caminho, const QByteArray& conteudo, TGravacaoArquivo::Opcao opcao) {
    TGravacaoArquivo g(caminho, opcao);
    g.Escrever(conteudo);
    g.Concluir();
}

// There is one slot: a second object replaces the first one's failure, and whichever is destroyed
// first clears it.
TFalhaGravacaoInjetada::TFalhaGravacaoInjetada(EtapaGravacao etapa, int erro, QString trecho) {
    QMutexLocker l(&travaInjecao());
    injecao() = FalhaInjetada{etapa, erro, std::move(trecho)};
}

TFalhaGravacaoInjetada::~TFalhaGravacaoInjetada() {
    QMutexLocker l(&travaInjecao());
    injecao().reset();
}

} // namespace qelt::os
