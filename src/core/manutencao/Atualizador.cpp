/*
 * Downloads a signed update package and installs it over the program folder. Baixa saves the
 * package and its signature, then Instala checks the user's right and hands over to InstalaPacote:
 * signature, entry names, unpacking into a side folder, version, and last ColocaArquivos, the step
 * that replaces program files. A failure before that step leaves those files as they were, and one
 * during it is rolled back. Each step relies on the checks made before it, so their order must
 * hold. Refusals are raised as EAtualizacao, on which Instala deletes the downloaded pair.
 */
#include "core/manutencao/Atualizador.h"
#include "platform/os/GravacaoArquivo.h"

#include "core/DireitosServicos.h"
#include "platform/ini/IniFile.h"
#include "platform/net/HttpClient.h"
#include "platform/os/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrl>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>

namespace qelt::core {

namespace {

// Discards the archive instead of closing it: it is only read, and discard frees it without trying
// to write anything back.
struct TFechaZipPacote {
    void operator()(zip_t* z) const { os::Zip().discard(z); }
};

// An entry name that stays inside the program folder: relative, no "..", no drive and no
// colon at all (Qt takes a leading ":" for a resource path outside any folder, and a program
// file never needs one), and resolved under the folder it is unpacked to.
bool CaminhoSeguro(const QString& nome, const QString& pasta) {
    // Backslashes become slashes first, so "..\x" is caught by the same test as "../x".
    const QString n = QString(nome).replace('\\', '/');
    if (n.isEmpty() || n.startsWith('/') || n.contains(':') || QDir::isAbsolutePath(n)) return false;
    for (const QString& parte : n.split('/', Qt::SkipEmptyParts))
        if (parte == QLatin1String("..")) return false;
    const QString base = QDir::cleanPath(QDir(pasta).absolutePath());
    const QString destino = QDir::cleanPath(base + u'/' + n);
    // The slash after the base matters: without it a sibling such as "/prog2/x" would pass for a
    // path inside "/prog". An entry that resolves to the folder itself is refused too.
    return destino.startsWith(base + u'/');
}

// The same entry as the disk has it: its nearest existing folder, links followed, is the program
// folder or inside it. A folder of the program may be a link out of it (the build makes Relatorio
// and firebird/plugins so), and a name read as text would write through it.
bool DestinoNoDisco(const QString& nome, const QString& pasta) {
    // Both sides are compared in canonical form, since the program folder may itself be reached
    // through a link.
    const QString raiz = QFileInfo(pasta).canonicalFilePath();
    if (raiz.isEmpty()) return false;
    const QString n = QString(nome).replace('\\', '/');
    QString p = QDir::cleanPath(QDir(pasta).absolutePath() + u'/' + n);
    if (!n.endsWith('/')) p = QFileInfo(p).absolutePath(); // a file is written into its folder
    // a dangling link counts as there: it resolves to nothing and is refused
    while (!QFileInfo::exists(p) && !QFileInfo(p).isSymLink()) {
        const QString acima = QFileInfo(p).absolutePath();
        // The root is its own parent; without this stop the climb would not end.
        if (acima == p) return false;
        p = acima;
    }
    const QString real = QFileInfo(p).canonicalFilePath();
    return !real.isEmpty() && (real == raiz || real.startsWith(raiz + u'/'));
}

QDateTime DataHttp(const QString& texto) {
    // GMT is matched as plain text here, so the parsed time carries no zone of its own;
    // setTimeZone below keeps the clock reading and labels it UTC, so 10:00:00 GMT stays 10:00 and
    // is not shifted.
    QDateTime d = QLocale::c().toDateTime(texto.trimmed(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    if (!d.isValid()) d = QDateTime::fromString(texto.trimmed(), Qt::RFC2822Date);
    if (!d.isValid()) return {};
    d.setTimeZone(QTimeZone::utc());
    return d;
}

// Puts the unpacked files in place as one step: each file it replaces goes aside first, and
// any failure puts every replaced file back and takes the new ones away, so the program
// folder never stays half updated nor without its executable. On success the replaced
// executable becomes the backup.
void ColocaArquivos(const QString& lado, const QString& pastaPrograma, const QStringList& arquivos,
                    const QString& executavel, const QString& backup) {
    QDir programa(pastaPrograma);
    // Made inside the program folder, so moving a file aside is normally a plain rename. It is
    // deleted with its contents when the function ends, which is what finally drops the replaced
    // files.
    QTemporaryDir anteriores(programa.filePath(".anterior-XXXXXX"));
    if (!anteriores.isValid())
        throw EAtualizacao("Não foi possível preparar a atualização em " + pastaPrograma + ".");
    struct TTroca {
        QString Destino, Guardado; // Guardado empty: the file is new
    };
    QList<TTroca> feitas;
    QStringList pastasNovas; // made for the package: gone again when it is undone
    // Notes which folders are missing before mkpath creates them, outermost first: for a/b/c with
    // only a present, the list is a/b, a/b/c. They are recorded even if mkpath stopped halfway, as
    // long as they now exist.
    const auto criaPasta = [&](const QString& pasta) {
        QStringList faltam;
        for (QString p = QDir::cleanPath(pasta); !QFileInfo::exists(p) && p != QDir::cleanPath(pastaPrograma);
             p = QFileInfo(p).absolutePath())
            faltam.prepend(p);
        const bool ok = QDir().mkpath(pasta);
        for (const QString& p : std::as_const(faltam))
            if (QFileInfo(p).isDir()) pastasNovas << p;
        return ok;
    };
    // The running executable leaves its name first (a running program can be renamed, not
    // overwritten): it becomes the backup, an older one deleted, or "<name>(a)" when that fails.
    QString exeGuardado;
    if (!executavel.isEmpty() && programa.exists(executavel)) {
        // QFile::rename does not overwrite, so an older backup has to go first.
        programa.remove(backup);
        if (QFile::rename(programa.filePath(executavel), programa.filePath(backup))) {
            exeGuardado = backup;
        } else {
            const QString alternativo = executavel + QStringLiteral("(a)");
            programa.remove(alternativo);
            if (QFile::rename(programa.filePath(executavel), programa.filePath(alternativo)))
                exeGuardado = alternativo;
        }
    }
    // Undoes in reverse order. The new file is removed before the old one is renamed back, since
    // rename refuses an existing target, and inner folders go before outer ones. rmdir removes
    // empty folders only, so a folder holding anything else stays.
    const auto desfaz = [&] {
        for (qsizetype i = feitas.size() - 1; i >= 0; --i) {
            QFile::remove(feitas[i].Destino);
            if (!feitas[i].Guardado.isEmpty()) QFile::rename(feitas[i].Guardado, feitas[i].Destino);
        }
        if (!exeGuardado.isEmpty())
            QFile::rename(programa.filePath(exeGuardado), programa.filePath(executavel));
        for (qsizetype i = pastasNovas.size() - 1; i >= 0; --i)
            QDir().rmdir(pastasNovas[i]);
    };
    for (const QString& a : arquivos) {
        const QString destino = programa.filePath(a);
        // With the executable already renamed, its place is free and the packaged one goes in as a
        // new file; an undo removes it before the old one gets its name back.
        TTroca t{destino, {}};
        bool ok = criaPasta(QFileInfo(destino).absolutePath());
        if (ok && QFileInfo::exists(destino)) {
            t.Guardado = QDir(anteriores.path()).filePath(a);
            ok = QDir().mkpath(QFileInfo(t.Guardado).absolutePath()) && QFile::rename(destino, t.Guardado);
            // Recorded before the new file is moved in, so if that move fails the undo already
            // knows about the file set aside.
            if (ok) feitas.append(t); // back in place on a failure from here on
        }
        if (ok) ok = QFile::rename(QDir(lado).filePath(a), destino);
        if (!ok) {
            desfaz();
            throw EAtualizacao("Não foi possível gravar " + destino +
                               "; a versão anterior do programa foi mantida.");
        }
        // A new file is recorded after it arrived, because until then there is nothing to remove.
        if (t.Guardado.isEmpty()) feitas.append(t);
    }
    // A package without the executable leaves the program its own: the renamed one, copied back.
    if (!exeGuardado.isEmpty() && !programa.exists(executavel))
        QFile::copy(programa.filePath(exeGuardado), programa.filePath(executavel));
}

} // namespace

int ComparaVersoes(const QString& a, const QString& b) {
    const QStringList pa = a.trimmed().split('.'), pb = b.trimmed().split('.');
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const qulonglong x = i < pa.size() ? pa[i].trimmed().toULongLong() : 0;
        const qulonglong y = i < pb.size() ? pb[i].trimmed().toULongLong() : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

QString LeVersao(const QString& arquivoIni) {
    // A missing file gives an empty version, which InstalaPacoteVerificado treats as "not stated".
    if (!QFileInfo::exists(arquivoIni)) return {};
    const platform::TIniFile ini(arquivoIni);
    return ini.ReadString("version", "number", QString()).trimmed();
}

QString VersaoPrograma() {
    return QStringLiteral(QELT_VERSAO_PROGRAMA);
}

void GravaVersao(const QString& arquivoIni, const QString& versao) {
    platform::TIniFile ini(arquivoIni);
    ini.WriteString("version", "number", versao);
    ini.UpdateFile();
}

TConfigAtualizacao TConfigAtualizacao::Le(const QString& arquivoIni,
                                          const std::function<QString(const QString&)>& decifra) {
    const platform::TIniFile ini(arquivoIni);
    const QString s = QStringLiteral("ATUALIZACAO");
    const QString pasta = QFileInfo(arquivoIni).absolutePath();
    // A relative path is taken from the ini file's folder and not from the working directory. An
    // empty one stays empty, so VerificaAssinatura can still tell that no key was configured.
    auto caminho = [&](const QString& v) {
        return v.isEmpty() || !QFileInfo(v).isRelative() ? v : pasta + '/' + v;
    };
    TConfigAtualizacao c;
    c.ChavePublica = caminho(ini.ReadString(s, "CHAVE_PUBLICA", QString()).trimmed());
    c.FtpServidor = ini.ReadString(s, "FTP_SERVIDOR", QString()).trimmed();
    c.FtpPorta = ini.ReadInteger(s, "FTP_PORTA", 21);
    c.FtpUsuario = ini.ReadString(s, "FTP_USUARIO", QString()).trimmed();
    c.FtpPasta = ini.ReadString(s, "FTP_PASTA", QString()).trimmed();
    c.CABundle = caminho(ini.ReadString(s, "CA_BUNDLE", QString()).trimmed());
    const QString senha = ini.ReadString(s, "FTP_SENHA", QString()).trimmed();
    // The stored password is enciphered; without a decipher function FtpSenha is left unset
    // instead of receiving the enciphered text.
    if (!senha.isEmpty() && decifra) c.FtpSenha = decifra(senha);
    return c;
}

// Checks a detached signature over the file's SHA-256 digest and returns normally only when it
// matches; every other outcome raises, so a caller need not test a result.
void VerificaAssinatura(const QString& arquivo, const QString& assinatura, const QString& chavePublica) {
    if (chavePublica.isEmpty())
        throw EAtualizacao(
            "A chave pública de atualização não está configurada; o pacote não foi instalado.");
    QFile chave(chavePublica), dados(arquivo), sig(assinatura);
    if (!chave.open(QIODevice::ReadOnly))
        throw EAtualizacao("Não foi possível ler a chave pública de atualização " + chavePublica + ".");
    if (!dados.open(QIODevice::ReadOnly)) throw EAtualizacao("Não encontrei: " + arquivo);
    if (!sig.open(QIODevice::ReadOnly))
        throw EAtualizacao("O pacote de atualização não está assinado (falta " +
                           QFileInfo(assinatura).fileName() + "); nada foi alterado.");
    // The memory BIO reads straight from this buffer without copying it, so pem must outlive bio,
    // as the order of declaration ensures.
    const QByteArray pem = chave.readAll();
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!pkey) throw EAtualizacao("A chave pública de atualização " + chavePublica + " não é válida.");
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    bool ok = ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, pkey.get()) == 1;
    // Fed in blocks of 65536 bytes, so the package is not held in memory whole.
    while (ok && !dados.atEnd()) {
        const QByteArray bloco = dados.read(1 << 16);
        ok = EVP_DigestVerifyUpdate(ctx.get(), bloco.constData(), static_cast<size_t>(bloco.size())) == 1;
    }
    const QByteArray s = sig.readAll();
    // OpenSSL answers 1 for a match, 0 or a negative number otherwise; a plain truth test would
    // take a negative error for success.
    ok = ok && EVP_DigestVerifyFinal(ctx.get(), reinterpret_cast<const unsigned char*>(s.constData()),
                                     static_cast<size_t>(s.size())) == 1;
    if (!ok)
        throw EAtualizacao(
            "A assinatura do pacote de atualização não confere; o pacote foi recusado e nada foi "
            "alterado.");
}

QStringList InstalaPacote(const QString& pacote, const QString& assinatura, const QString& chavePublica,
                          const QString& pastaPrograma, const QString& executavel, const QString& backup) {
    if (!QFileInfo::exists(pacote)) throw EAtualizacao("Não encontrei: " + pacote);
    // Comes before the archive is opened, so no entry of an unsigned or altered package is parsed.
    VerificaAssinatura(pacote, assinatura, chavePublica);
    return InstalaPacoteVerificado(pacote, pastaPrograma, executavel, backup);
}

// Does not look at the signature, so the caller must have verified the package. Returns the names
// of the files installed, relative to the program folder and without the folder entries.
QStringList InstalaPacoteVerificado(const QString& pacote, const QString& pastaPrograma,
                                    const QString& executavel, const QString& backup) {
    int erro = 0;
    std::unique_ptr<zip_t, TFechaZipPacote> z(
        os::Zip().open(QFile::encodeName(pacote).constData(), ZIP_RDONLY, &erro));
    if (!z) throw EAtualizacao("O pacote de atualização " + pacote + " não pôde ser aberto.");
    const zip_int64_t n = os::Zip().get_num_entries(z.get(), 0);
    struct TEntrada {
        zip_uint64_t Indice;
        QString Nome;
        bool Pasta;
    };
    // All names are checked and collected before anything is unpacked, so one bad entry at the end
    // refuses the whole package.
    QList<TEntrada> entradas;
    for (zip_int64_t i = 0; i < n; ++i) {
        const auto idx = static_cast<zip_uint64_t>(i);
        const QString nome = QString::fromUtf8(os::Zip().get_name(z.get(), idx, ZIP_FL_ENC_GUESS));
        zip_uint8_t so = 0;
        zip_uint32_t atributos = 0;
        os::Zip().file_get_external_attributes(z.get(), idx, 0, &so, &atributos);
        // For an entry made on Unix the upper 16 bits hold the file mode, which is where a
        // symbolic link shows. Links are refused because a later entry could be written through
        // one.
        const bool link = so == ZIP_OPSYS_UNIX && S_ISLNK(atributos >> 16);
        if (!CaminhoSeguro(nome, pastaPrograma) || !DestinoNoDisco(nome, pastaPrograma) || link)
            throw EAtualizacao("O pacote de atualização contém um caminho não permitido (" + nome +
                               "); o pacote foi recusado e nada foi alterado.");
        // The folder mark is taken from the raw name, as cleanPath strips the trailing slash:
        // "rel/" is kept as "rel" with Pasta set.
        entradas.append({idx, QDir::cleanPath(QString(nome).replace('\\', '/')), nome.endsWith('/')});
    }
    // Everything unpacked aside first: a broken entry leaves the program as it was.
    QTemporaryDir lado(QDir(pastaPrograma).filePath(".atualizacao-XXXXXX"));
    if (!lado.isValid())
        throw EAtualizacao("Não foi possível preparar a atualização em " + pastaPrograma + ".");
    QStringList arquivos;
    for (const TEntrada& e : entradas) {
        const QString destino = QDir(lado.path()).filePath(e.Nome);
        if (e.Pasta) {
            QDir().mkpath(destino);
            continue;
        }
        QDir().mkpath(QFileInfo(destino).absolutePath());
        zip_file_t* f = os::Zip().fopen_index(z.get(), e.Indice, 0);
        if (!f) throw EAtualizacao("Não foi possível extrair " + e.Nome + " do pacote de atualização.");
        // Declared outside the try because its final value is judged after the entry is closed: 0
        // means the end was reached, a negative number a read error.
        zip_int64_t lidos = 0;
        try {
            // a program file half-extracted would not start: the earlier one stays until this is whole
            os::TGravacaoArquivo gravacao(destino);
            char buf[65536];
            while ((lidos = os::Zip().fread(f, buf, sizeof buf)) > 0)
                gravacao.Escrever(buf, static_cast<qsizetype>(lidos));
            // Completed only at a proper end, so an entry that breaks while being read is not
            // finished as a whole file.
            if (lidos == 0) gravacao.Concluir();
        } catch (const os::EGravacaoArquivo& falha) {
            // The entry handle has no owner object, so it is closed here as well before the
            // exception leaves.
            os::Zip().fclose(f);
            std::throw_with_nested(EAtualizacao({}, {}, falha));
        }
        os::Zip().fclose(f);
        if (lidos < 0) throw EAtualizacao("O pacote de atualização está corrompido (" + e.Nome + ").");
        QFile saida(destino);
        zip_stat_t st;
        if (os::Zip().stat_index(z.get(), e.Indice, 0, &st) == 0) {
            zip_uint8_t so = 0;
            zip_uint32_t atributos = 0;
            os::Zip().file_get_external_attributes(z.get(), e.Indice, 0, &so, &atributos);
            // Extraction does not carry the mode over, so the execute bit is put back by hand.
            // Attributes 0x81ED0000 shifted by 16 give 0x81ED, octal 100755, whose owner execute
            // bit is set.
            if (so == ZIP_OPSYS_UNIX && (atributos >> 16) & S_IXUSR)
                saida.setPermissions(saida.permissions() | QFile::ExeOwner | QFile::ExeGroup |
                                     QFile::ExeOther);
        }
        arquivos << e.Nome;
    }
    // the version travels inside the signed package, so an older signed one cannot be replayed
    const QString arquivoVersao = QStringLiteral("versionLocal.ini");
    // Read from the unpacked copy, and only if the package itself brought the file at its top
    // level.
    const QString versaoPacote =
        arquivos.contains(arquivoVersao) ? LeVersao(QDir(lado.path()).filePath(arquivoVersao)) : QString();
    if (versaoPacote.isEmpty())
        throw EAtualizacao("O pacote de atualização não informa a sua versão (" + arquivoVersao +
                           "); o pacote foi recusado e nada foi alterado.");
    QString instalada = LeVersao(QDir(pastaPrograma).filePath(arquivoVersao));
    // A folder without versionLocal.ini is measured by the version built into the running program,
    // so the comparison still has a floor.
    if (instalada.isEmpty()) instalada = VersaoPrograma();
    // An equal version is refused as well: over 2.3.1, a package of 2.3.1 stops here and 2.3.2
    // goes on.
    if (ComparaVersoes(versaoPacote, instalada) <= 0)
        throw EAtualizacao(
            QStringLiteral("Pacote mais antigo que a versão instalada (pacote %1, instalada %2); "
                           "nada foi alterado.")
                .arg(versaoPacote, instalada));
    ColocaArquivos(lado.path(), pastaPrograma, arquivos, executavel, backup);
    return arquivos;
}

TAtualizador::TAtualizador(QString url, QString pastaPrograma, QString chavePublica)
    : url_(std::move(url)), pasta_(std::move(pastaPrograma)), chave_(std::move(chavePublica)) {}

// Asks for the headers alone, so the date is known without downloading the package. A failed
// request, a status outside 200 to 299 or an absent or unreadable date all give nullopt, not an
// exception.
std::optional<QDateTime> TAtualizador::DataServidor() const {
    net::THttpClient http;
    http.CABundle = CABundle;
    http.TimeOut = 30000;
    if (!http.Execute(QStringLiteral("HEAD"), url_) || http.ResultCode() < 200 || http.ResultCode() >= 300)
        return std::nullopt;
    for (const QString& h : http.ResponseHeaders())
        if (h.startsWith(QLatin1String("Last-Modified:"), Qt::CaseInsensitive)) {
            // "Last-Modified:" is 14 characters long; DataHttp trims the space that follows.
            const QDateTime d = DataHttp(h.mid(14));
            if (d.isValid()) return d;
        }
    return std::nullopt;
}

QDateTime TAtualizador::DataLocal(const QString& dtVersao, const QDate& hoje) {
    // The whole text has to fit a format, so each is tried in turn: "05/03/2020 14:30" fails the
    // one with seconds and fits the second.
    for (const char* formato : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "dd/MM/yyyy"}) {
        const QDateTime d = QDateTime::fromString(dtVersao.trimmed(), QString::fromLatin1(formato));
        if (d.isValid()) return d;
    }
    // An empty or unreadable date becomes midnight 1000 days before hoje, so the caller gets a
    // valid, old date.
    return QDateTime(hoje.addDays(-1000), QTime(0, 0));
}

QString TAtualizador::TextoDataVersao(const QDateTime& quando) {
    return quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString TAtualizador::Pacote() const {
    // The extension comes from the URL's path, so a query does not disturb it: "/x/pack.zip?v=2"
    // gives "atualiza.zip". A path without one gives plain "atualiza".
    const QString ext = QFileInfo(QUrl(url_).path()).suffix();
    return QDir(pasta_).filePath(QStringLiteral("atualiza") + (ext.isEmpty() ? QString() : '.' + ext));
}

void TAtualizador::Baixa() const {
    auto busca = [this](const QString& url, bool comProgresso) {
        net::THttpClient http;
        http.CABundle = CABundle;
        http.TimeOut = TimeOut;
        if (comProgresso) http.OnProgress = Progresso;
        if (!http.Get(url)) throw EAtualizacao("Falha ao baixar " + url + ": " + http.ErrorText());
        if (http.ResultCode() < 200 || http.ResultCode() >= 300)
            throw EAtualizacao("Falha ao baixar " + url + ": HTTP " + QString::number(http.ResultCode()));
        return http.ResponseBody();
    };
    // Both downloads finish in memory before either is written, so a missing signature does not
    // leave a new package on disk beside an old signature.
    const QByteArray pacote = busca(url_, true);
    const QByteArray assinatura = busca(url_ + ".sig", false);
    for (const auto& [arquivo, dados] : {std::pair{Pacote(), pacote}, std::pair{Assinatura(), assinatura}}) {
        try {
            os::GravarArquivo(arquivo, dados);
        } catch (const os::EGravacaoArquivo& e) {
            std::throw_with_nested(EAtualizacao({}, {}, e));
        }
    }
}

QStringList TAtualizador::Instala(const TSessao& sessao, const QString& executavel,
                                  const QString& backup) const {
    // the sign-in's manual entry has no user yet: the installation's update password guards it
    if (sessao.Usuario > 0) ExigeDireito(sessao, QStringLiteral("Atualizacao.Instala"));
    try {
        return InstalaPacote(Pacote(), Assinatura(), chave_, pasta_, executavel, backup);
    } catch (const EAtualizacao&) {
        // a refused package does not stay in the program folder
        QFile::remove(Pacote());
        QFile::remove(Assinatura());
        // Rethrown unchanged, so the caller still sees why the package was refused.
        throw;
    }
}

} // namespace qelt::core
