/*
 * Finds the database password through Banco.ini and words the message shown when a connection
 * fails. LeSenhaBancoIni tries the sealed value, then the plain one, then the separate password
 * file, and writes back in sealed form whatever it found plain or in the older cipher. The
 * password file goes through a chain of checks before and after it is read, each refusal raising
 * an exception that names the field and the path. The failure message inspects the file itself for
 * a local database and otherwise searches the client's text for known phrases.
 */
#include "dados/BancoIni.h"

#include "core/Segredos.h"
#include "dados/Crypt.h"
#include "platform/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace qelt::core {

namespace {
const QString kSecaoBanco = QStringLiteral("BD");
const QString kSenhaCifrada = QStringLiteral("PASS_CRYPT");
const QString kSenhaPlana = QStringLiteral("PASS");
const QString kArquivoSenha = QStringLiteral("ARQUIVO_SENHA");

// The password kept in a file of its own (the server script's, mode 600): read as it stands,
// never copied into Banco.ini. A relative name is beside Banco.ini.
QString SenhaDoArquivo(const platform::TIniFile& ini) {
    const QString nome = ini.ReadString(kSecaoBanco, kArquivoSenha, QString()).trimmed();
    // absoluteFilePath leaves an absolute name as it is, so only a relative one is tied to the
    // folder of Banco.ini.
    const QString caminho = QDir(QFileInfo(ini.FileName()).absolutePath()).absoluteFilePath(nome);
    const auto recusa = [&](const QString& causa) {
        return Exception(QStringLiteral("Banco.ini, campo %1: o arquivo de senha %2 %3.")
                             .arg(kArquivoSenha, QDir::toNativeSeparators(caminho), causa));
    };
    const QFileInfo info(caminho);
    // The checks run from general to specific, so the user reads the simplest cause: no name, then
    // no file, then the wrong kind of file. An empty name must be caught first, since it would
    // resolve to the folder itself.
    if (nome.isEmpty()) throw recusa(QStringLiteral("não está informado"));
    if (!info.exists()) throw recusa(QStringLiteral("não foi encontrado"));
    if (!info.isFile()) throw recusa(QStringLiteral("não é um arquivo"));
    if (info.size() > 1024) throw recusa(QStringLiteral("não é um arquivo de senha (maior que 1 KB)"));
    // The kernel's own files (/proc, /sys) pass for regular ones of no size, and hold what a
    // password file must not be: the process's environment, say.
    const QString real = info.canonicalFilePath();
    const auto comum = [&] { return recusa(QStringLiteral("não é um arquivo comum com a senha")); };
    if (real.startsWith(QLatin1String("/proc/")) || real.startsWith(QLatin1String("/sys/")) ||
        real.startsWith(QLatin1String("/dev/")))
        throw comum();
#ifdef Q_OS_UNIX
    // stat follows symbolic links, so the type and the permissions judged are those of the target,
    // not of the link.
    struct stat st {};
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0 || !S_ISREG(st.st_mode)) throw comum();
    // as ssh treats a private key: readable or writable by anyone but its owner, it is refused
    if ((st.st_mode & 077) != 0)
        throw recusa(QStringLiteral("tem permissões %1, abertas a outros usuários: deixe-o só para o dono "
                                    "(chmod 600)")
                         .arg(st.st_mode & 0777, 4, 8, QLatin1Char('0')));
#endif
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw recusa(QStringLiteral("não pôde ser lido: ") + f.errorString());
    // a file that gives more than it said it holds is not a plain file
    const QByteArray lido = f.read(1025);
    // The read asks for 1025 bytes, one more than the largest size accepted above. A file that
    // declares 20 bytes and yields 21 is refused here.
    if (lido.size() > info.size()) throw comum();
    const QString senha = QString::fromUtf8(lido).trimmed();
    // Trimming has already removed the line break at the end, so "abc" followed by a newline
    // passes, while "abc" and "def" on two lines are refused. Spaces at either end are not part of
    // the password.
    if (senha.isEmpty() || senha.contains(QLatin1Char('\n')))
        throw recusa(QStringLiteral("não tem uma senha em uma linha"));
    return senha;
}

// Returns the first obstacle found, going from the path to the folder, the file and its
// permissions. An empty text means nothing was found here, and MensagemFalhaConexao then turns to
// the client's text.
QString CausaArquivoLocal(const QString& caminho) {
    if (caminho.trimmed().isEmpty())
        return QStringLiteral("o caminho do banco (PATH) não está informado no Banco.ini");
    const QFileInfo arquivo(caminho);
    const QFileInfo pasta(arquivo.absolutePath());
    if (!pasta.exists())
        return QStringLiteral("a pasta %1 não existe").arg(QDir::toNativeSeparators(pasta.filePath()));
    if (!arquivo.exists()) return QStringLiteral("o arquivo não foi encontrado");
    if (!arquivo.isFile()) return QStringLiteral("o caminho não é um arquivo");
    if (!arquivo.isReadable()) return QStringLiteral("sem permissão para ler o arquivo");
    if (!arquivo.isWritable())
        return QStringLiteral("o arquivo está somente leitura ou sem permissão de escrita");
    if (!pasta.isWritable())
        return QStringLiteral("a pasta do arquivo está somente leitura ou sem permissão de escrita");
    return {};
}
} // namespace

// The presence of a key decides, not its content: an empty PASS_CRYPT gives an empty password and
// neither PASS nor ARQUIVO_SENHA is consulted. padrao is returned when none of the three keys
// exists or when the sealed value cannot be opened; a refused password file raises instead.
QString LeSenhaBancoIni(platform::TIniFile& ini, const TInstalacao& instalacao, const QString& padrao) {
    if (ini.ValueExists(kSecaoBanco, kSenhaCifrada)) {
        const QString armazenada = ini.ReadString(kSecaoBanco, kSenhaCifrada, QString());
        QString senha;
        try {
            senha = Crypt("D", armazenada, instalacao.ChaveCrypt, instalacao.InicioCrypt);
        } catch (const std::exception&) {
            return padrao; // a damaged value, or another installation's key
        }
        // Only the older form is sealed again. An empty result is not written back, so the stored
        // text stays as it was.
        if (!EhSegredoSelado(armazenada) && !senha.isEmpty()) {
            GravaSenhaBancoIni(ini, instalacao, senha);
            ini.UpdateFile();
        }
        return senha;
    }
    if (!ini.ValueExists(kSecaoBanco, kSenhaPlana))
        return ini.ValueExists(kSecaoBanco, kArquivoSenha) ? SenhaDoArquivo(ini) : padrao;
    const QString senha = ini.ReadString(kSecaoBanco, kSenhaPlana, padrao);
    GravaSenhaBancoIni(ini, instalacao, senha);
    ini.UpdateFile();
    return senha;
}

// Changes the ini object without calling UpdateFile, which is left to the caller. The plain PASS
// is deleted after the sealed value is set, so that the two do not remain side by side.
void GravaSenhaBancoIni(platform::TIniFile& ini, const TInstalacao& instalacao, const QString& senha) {
    ini.WriteString(kSecaoBanco, kSenhaCifrada,
                    Crypt("C", senha, instalacao.ChaveCrypt, instalacao.InicioCrypt));
    ini.DeleteKey(kSecaoBanco, kSenhaPlana);
}

QString MensagemFalhaConexao(const data::TConnectionParams& params, const QString& detalhe) {
    // A blank Server means a local file. With a server and no port the text shows 3050, as in
    // "banco.fdb no servidor srv:3050".
    const bool servidor = !params.Server.trimmed().isEmpty();
    const QString banco = QDir::toNativeSeparators(params.Database);
    QString onde =
        servidor ? QStringLiteral("%1 no servidor %2:%3")
                       .arg(banco, params.Server.trimmed(),
                            params.Port.trimmed().isEmpty() ? QStringLiteral("3050") : params.Port.trimmed())
                 : banco;
    QString causa;
    const QString d = detalhe.toLower();
    if (servidor) {
        if (d.contains("network request") || d.contains("connection refused") ||
            d.contains("connection rejected") || d.contains("failed to establish") || d.contains("host"))
            causa = QStringLiteral("o servidor não responde (verifique o endereço, a porta e a rede)");
    } else {
        causa = CausaArquivoLocal(params.Database);
    }
    // The first match wins, so the order matters: a text with both "permission denied" and "i/o
    // error" is reported as a lack of permission, not as a missing file. The phrases are in lower
    // case because d was lowered above.
    if (causa.isEmpty()) {
        if (d.contains("password") || d.contains("user name"))
            causa = QStringLiteral("usuário ou senha do banco recusados");
        else if (d.contains("no permission") || d.contains("permission denied") || d.contains("access"))
            causa = QStringLiteral("sem permissão para abrir o arquivo");
        else if (d.contains("i/o error") || d.contains("no such file") || d.contains("not found"))
            causa = QStringLiteral("o arquivo não foi encontrado");
        else if (d.contains("read-only") || d.contains("read only"))
            causa = QStringLiteral("o arquivo está somente leitura");
        else if (d.contains("not a valid database") || d.contains("unsupported on-disk structure"))
            causa = QStringLiteral("o arquivo não é um banco de dados desta versão");
        else
            causa = QStringLiteral("o banco de dados recusou a conexão (detalhes no log)");
    }
    // Both values go in through a single arg call, so a "%1" inside a path is not taken for a
    // placeholder.
    return QStringLiteral(
               "Não foi possivel conectar na base de dados!\r\nBanco de dados: %1\r\nMotivo: %2.\r\n"
               "Se não encontrar esse arquivo restaure um backup.\r\nOu contate o suporte do sistema !")
        .arg(onde, causa);
}

} // namespace qelt::core
