#include "core/Segredos.h"

#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QMutex>
#include <QMutexLocker>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelt::core {

namespace {

constexpr int kTamanhoChave = 32;
constexpr int kTamanhoNonce = 12;
constexpr int kTamanhoTag = 16;
const QString kPrefixoSelo = QStringLiteral("GCM:");

using TCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

TCtx novoCtx() {
    TCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw ESegredo(QStringLiteral("Falha ao preparar a cifra dos segredos."));
    return ctx;
}

void confereChave(const QByteArray& chave) {
    if (chave.size() != kTamanhoChave)
        throw ESegredo(QStringLiteral("Chave da instalação inválida."));
}

// Writes a new key with O_EXCL, so two programs starting together never make two keys.
void criaChave(const QString& arquivo) {
    QByteArray chave(kTamanhoChave, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(chave.data()), kTamanhoChave) != 1)
        throw ESegredo(QStringLiteral("Falha ao gerar a chave da instalação."));
    const QByteArray caminho = QFile::encodeName(arquivo);
    const int fd = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        if (errno == EEXIST) return; // another program made it first
        throw ESegredo(QStringLiteral("Não foi possível criar a chave da instalação em %1.")
                           .arg(QDir::toNativeSeparators(arquivo)));
    }
    const ssize_t escritos = ::write(fd, chave.constData(), static_cast<size_t>(chave.size()));
    const bool ok = escritos == chave.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        ::unlink(caminho.constData());
        throw ESegredo(QStringLiteral("Não foi possível gravar a chave da instalação."));
    }
}

} // namespace

QString ArquivoChaveInstalacao(const QString& pasta) {
    return QDir(pasta.isEmpty() ? os::ProgramFolder() : pasta).filePath(QStringLiteral("Instalacao.chave"));
}

QByteArray ChaveInstalacao(const QString& arquivoInformado) {
    static QMutex trava;
    const QString arquivo = arquivoInformado.isEmpty() ? ArquivoChaveInstalacao() : arquivoInformado;
    QMutexLocker guarda(&trava);
    if (!QFile::exists(arquivo)) criaChave(arquivo);
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ESegredo(QStringLiteral("Não foi possível ler a chave da instalação em %1.")
                           .arg(QDir::toNativeSeparators(arquivo)));
    const QByteArray chave = f.readAll();
    confereChave(chave);
    // a key others can read is no secret: narrowed back to the owner
    const auto soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if ((f.permissions() & ~(soDono | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
        f.setPermissions(soDono);
    return chave;
}

bool EhSegredoSelado(const QString& texto) { return texto.startsWith(kPrefixoSelo); }

QString SelaSegredo(const QString& plano, const QByteArray& chave) {
    confereChave(chave);
    const QByteArray dados = plano.toUtf8();
    QByteArray saida(kTamanhoNonce + dados.size() + kTamanhoTag, '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(saida.data());
    if (RAND_bytes(nonce, kTamanhoNonce) != 1) throw ESegredo(QStringLiteral("Falha ao cifrar o segredo."));
    TCtx ctx = novoCtx();
    int n = 0;
    auto* cifrado = nonce + kTamanhoNonce;
    const bool ok =
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kTamanhoNonce, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(chave.constData()),
                           nonce) == 1 &&
        EVP_EncryptUpdate(ctx.get(), cifrado, &n, reinterpret_cast<const unsigned char*>(dados.constData()),
                          static_cast<int>(dados.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), cifrado + n, &n) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTamanhoTag, cifrado + dados.size()) == 1;
    if (!ok) throw ESegredo(QStringLiteral("Falha ao cifrar o segredo."));
    return kPrefixoSelo + QString::fromLatin1(saida.toBase64());
}

QString AbreSegredo(const QString& selado, const QByteArray& chave) {
    confereChave(chave);
    const QString erro = QStringLiteral("Segredo não abre com a chave desta instalação.");
    if (!EhSegredoSelado(selado)) throw ESegredo(erro);
    const auto b64 = QByteArray::fromBase64Encoding(selado.mid(kPrefixoSelo.size()).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (!b64 || b64.decoded.size() < kTamanhoNonce + kTamanhoTag) throw ESegredo(erro);
    const QByteArray& bruto = b64.decoded;
    const auto* nonce = reinterpret_cast<const unsigned char*>(bruto.constData());
    const int tamanho = static_cast<int>(bruto.size()) - kTamanhoNonce - kTamanhoTag;
    QByteArray plano(tamanho, '\0');
    QByteArray tag = bruto.right(kTamanhoTag);
    TCtx ctx = novoCtx();
    int n = 0;
    const bool ok =
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kTamanhoNonce, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(chave.constData()),
                           nonce) == 1 &&
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plano.data()), &n, nonce + kTamanhoNonce,
                          tamanho) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTamanhoTag, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plano.data()) + n, &n) == 1;
    if (!ok) throw ESegredo(erro);
    return QString::fromUtf8(plano);
}

QString SelaSegredo(const QString& plano) { return SelaSegredo(plano, ChaveInstalacao()); }
QString AbreSegredo(const QString& selado) { return AbreSegredo(selado, ChaveInstalacao()); }

QString LeSegredoIni(platform::TIniFile& ini, const QString& secao, const QString& chave,
                     const std::function<QString(const QString&)>& legado, const QByteArray& chaveInformada) {
    const QString valor = ini.ReadString(secao, chave, QString());
    if (valor.isEmpty()) return valor;
    const QByteArray k = chaveInformada.isEmpty() ? ChaveInstalacao() : chaveInformada;
    if (EhSegredoSelado(valor)) return AbreSegredo(valor, k);
    const QString plano = legado ? legado(valor) : valor;
    ini.WriteString(secao, chave, SelaSegredo(plano, k));
    ini.UpdateFile();
    return plano;
}

} // namespace qelt::core
