/*
 * Seals short texts with AES-GCM under a key read from a file, and opens them again.
 * ArquivoChaveInstalacao settles the path, ChaveInstalacao reads and checks the file, and the
 * functions that take a key work on those bytes. The overloads without a key read the file on each
 * call, as nothing is cached between calls. LeSegredoIni builds on them to replace an INI value in
 * an older form as it is read. Creating a key is a separate step that no reading function takes.
 */
#include "core/Segredos.h"

#include "fiscal/core/certificados/SeloAesGcm.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QMutex>
#include <QMutexLocker>
#include <memory>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelt::core {

namespace {

// In bytes, the key length of AES-256.
constexpr int kTamanhoChave = 32;
// Tells a sealed value from an older form without needing the key. Stored values carry it, so with
// another prefix they would be taken for unsealed ones and sealed a second time.
const QString kPrefixoSelo = QStringLiteral("GCM:");

// Length is all that can be checked here: a wrong key of 32 bytes passes, and shows up when a
// value does not open.
void confereChave(const QByteArray& chave) {
    if (chave.size() != kTamanhoChave) throw ESegredo(QStringLiteral("Chave da instalação inválida."));
}

} // namespace

// Written with O_EXCL, so two installers running together never make two keys.
void CriaChaveInstalacao(const QString& arquivo) {
    QByteArray chave(kTamanhoChave, '\0');
    // The buffer still holds zeros if this fails, so it must not reach the file as a key.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(chave.data()), kTamanhoChave) != 1)
        throw ESegredo(QStringLiteral("Falha ao gerar a chave da instalação."));
    const QByteArray caminho = QFile::encodeName(arquivo);
    // The mode is given at creation, so there is no moment when another account could open the
    // file; O_CLOEXEC keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        // An existing file counts as success, because replacing it would leave the values sealed
        // under it unopenable.
        if (errno == EEXIST) return; // another program made it first
        throw ESegredo(QStringLiteral("Não foi possível criar a chave da instalação em %1.")
                           .arg(QDir::toNativeSeparators(arquivo)));
    }
    const ssize_t escritos = ::write(fd, chave.constData(), static_cast<size_t>(chave.size()));
    // A short write, say 20 of the 32 bytes, is a failure too, as is data that fsync could not put
    // on the disk.
    const bool ok = escritos == chave.size() && ::fsync(fd) == 0;
    ::close(fd);
    // A partial file left behind would be taken by O_EXCL for an existing key at the next attempt.
    if (!ok) {
        ::unlink(caminho.constData());
        throw ESegredo(QStringLiteral("Não foi possível gravar a chave da instalação."));
    }
}

QString ArquivoChaveInstalacao(const QString& pastaPrograma) {
    const QDir programa(pastaPrograma.isEmpty() ? os::ProgramFolder() : pastaPrograma);
    const QString ini = programa.filePath(QStringLiteral("Instalacao.ini"));
    // Stays empty when the INI file is absent or the entry is blank, and both cases lead to the
    // default name.
    QString nome;
    if (QFile::exists(ini))
        nome = platform::TIniFile(ini)
                   .ReadString(QStringLiteral("INSTALACAO"), QStringLiteral("ARQUIVO_CHAVE"), QString())
                   .trimmed();
    // An absolute name is kept as it is; with the program in /opt/app, "../chaves/a.chave" becomes
    // /opt/chaves/a.chave.
    return QDir::cleanPath(
        programa.absoluteFilePath(nome.isEmpty() ? QStringLiteral("Instalacao.chave") : nome));
}

QString MensagemSemChaveInstalacao(const QString& arquivo) {
    return QStringLiteral(
               "Esta estação não tem a chave da instalação (%1). Copie para ela o arquivo da chave do "
               "servidor (ou da primeira estação) e informe o caminho em Instalacao.ini, seção "
               "[INSTALACAO], chave ARQUIVO_CHAVE.")
        .arg(QDir::toNativeSeparators(arquivo));
}

QByteArray ChaveInstalacao(const QString& arquivoInformado) {
    static QMutex trava;
    const QString arquivo = arquivoInformado.isEmpty() ? ArquivoChaveInstalacao() : arquivoInformado;
    // Keeps this process's threads from reading the file and changing its permissions at the same
    // time; other processes are not held back.
    QMutexLocker guarda(&trava);
    if (!QFile::exists(arquivo)) throw ESegredo(MensagemSemChaveInstalacao(arquivo));
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ESegredo(QStringLiteral("Não foi possível ler a chave da instalação em %1.")
                           .arg(QDir::toNativeSeparators(arquivo)));
    const QByteArray chave = f.readAll();
    confereChave(chave);
    // a key others can read is no secret: narrowed back to the owner
    const auto soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Qt reports the current user's rights beside the owner's, so both pairs are masked out. Mode
    // 0600 leaves nothing over, while 0644 leaves the group and other read bits and is narrowed.
    if ((f.permissions() & ~(soDono | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
        f.setPermissions(soDono);
    return chave;
}

bool EhSegredoSelado(const QString& texto) {
    return texto.startsWith(kPrefixoSelo);
}

QString SelaSegredo(const QString& plano, const QByteArray& chave) {
    confereChave(chave);
    const auto selado = fiscal::SelaAesGcm(plano.toUtf8(), chave);
    if (!selado) throw ESegredo(QStringLiteral("Falha ao cifrar o segredo."));
    return kPrefixoSelo + QString::fromLatin1(selado->toBase64());
}

QString AbreSegredo(const QString& selado, const QByteArray& chave) {
    confereChave(chave);
    const QString erro = QStringLiteral("Segredo não abre com a chave desta instalação.");
    if (!EhSegredoSelado(selado)) throw ESegredo(erro);
    // Without the abort option Qt skips invalid characters and decodes the rest, so damaged text
    // would get as far as the decryption.
    const auto b64 = QByteArray::fromBase64Encoding(selado.mid(kPrefixoSelo.size()).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (!b64) throw ESegredo(erro);
    const auto plano = fiscal::AbreAesGcm(b64.decoded, chave);
    if (!plano) throw ESegredo(erro);
    return QString::fromUtf8(*plano);
}

QString SelaSegredo(const QString& plano) {
    return SelaSegredo(plano, ChaveInstalacao());
}

QString AbreSegredo(const QString& selado) {
    const QString arquivo = ArquivoChaveInstalacao();
    // Read outside the try, so a missing or invalid key file keeps its own message. The path is
    // resolved once, and the error below names the file that was really used.
    const QByteArray chave = ChaveInstalacao(arquivo);
    try {
        return AbreSegredo(selado, chave);
    } catch (const ESegredo&) {
        // A value without the prefix was sealed by no key, so the message about another key would
        // mislead.
        if (!EhSegredoSelado(selado)) throw;
        // sealed elsewhere: this station holds another installation's key
        throw ESegredo(
            QStringLiteral("Esta estação não tem a chave da instalação que selou este segredo: a chave "
                           "em %1 é outra. Use nesta estação o mesmo arquivo de chave das demais.")
                .arg(QDir::toNativeSeparators(arquivo)));
    }
}

QString LeSegredoIni(platform::TIniFile& ini, const QString& secao, const QString& chave,
                     const std::function<QString(const QString&)>& legado, const QByteArray& chaveInformada) {
    const QString valor = ini.ReadString(secao, chave, QString());
    // Returned before the key is read, so an unset entry can be read on a station that has no key
    // file.
    if (valor.isEmpty()) return valor;
    // Obtained before the form is looked at: without a key even a plain value raises, instead of
    // being returned and left unsealed.
    const QByteArray k = chaveInformada.isEmpty() ? ChaveInstalacao() : chaveInformada;
    if (EhSegredoSelado(valor)) return AbreSegredo(valor, k);
    // If legado raises, nothing has been written yet and the entry keeps its old value.
    const QString plano = legado ? legado(valor) : valor;
    ini.WriteString(secao, chave, SelaSegredo(plano, k));
    ini.UpdateFile();
    return plano;
}

} // namespace qelt::core
