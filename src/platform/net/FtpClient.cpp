#include "platform/net/FtpClient.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/net/Curl.h"

#include <QFile>
#include <QUrl>
#include <memory>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace qelt::net {

namespace {

CURLcode AutoridadesFtp(CURL*, void* sslctx, void* dados) {
    const auto* arquivo = static_cast<const QByteArray*>(dados);
    if (!arquivo->isEmpty() && X509_STORE_load_file(SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslctx)),
                                                    arquivo->constData()) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

size_t LerArquivoFtp(char* buffer, size_t size, size_t nitems, void* dados) {
    const qint64 n = static_cast<QFile*>(dados)->read(buffer, static_cast<qint64>(size * nitems));
    return n < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(n);
}

size_t GravarArquivoFtp(char* ptr, size_t size, size_t nmemb, void* dados) {
    const qint64 n = static_cast<QFileDevice*>(dados)->write(ptr, static_cast<qint64>(size * nmemb));
    return n < 0 ? 0 : static_cast<size_t>(n);
}

struct TLiberaCurlFtp {
    void operator()(CURL* c) const { Curl().easy_cleanup(c); }
};

// One transfer: the common settings, then the job's own, then the run.
class TTransferenciaFtp {
public:
    TTransferenciaFtp(const TFtpClient& cliente, const QString& url)
        : curl_(Curl().easy_init()), url_(url.toUtf8()), user_(cliente.Username.toUtf8()),
          senha_(cliente.Password.toUtf8()), ca_(QFile::encodeName(cliente.CABundle)), host_(cliente.Host) {
        if (!curl_) throw EFtp(QStringLiteral("Falha ao iniciar a transferência FTP."));
        CURL* c = curl_.get();
        erro_[0] = '\0';
        Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, erro_);
        Curl().easy_setopt(c, CURLOPT_URL, url_.constData());
        Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        Curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
        Curl().easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        Curl().easy_setopt(c, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
        Curl().easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2)); // the floor
        Curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        Curl().easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, AutoridadesFtp);
        Curl().easy_setopt(c, CURLOPT_SSL_CTX_DATA, &ca_);
        Curl().easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L); // passive
        Curl().easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L); // TYPE I
        Curl().easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(cliente.TimeOut));
        Curl().easy_setopt(c, CURLOPT_USERNAME, user_.constData());
        Curl().easy_setopt(c, CURLOPT_PASSWORD, senha_.constData());
        Curl().easy_setopt(c, CURLOPT_PROXY, "");
    }
    CURL* get() const { return curl_.get(); }
    void Executa() {
        const CURLcode r = Curl().easy_perform(curl_.get());
        if (r == CURLE_OK) return;
        QString detalhe = QString::fromUtf8(erro_).trimmed();
        if (detalhe.isEmpty()) detalhe = QString::fromUtf8(Curl().easy_strerror(r));
        throw EFtp(QStringLiteral("Falha na transferência FTP com %1: %2").arg(host_, detalhe));
    }

private:
    std::unique_ptr<CURL, TLiberaCurlFtp> curl_;
    QByteArray url_, user_, senha_, ca_;
    QString host_;
    char erro_[CURL_ERROR_SIZE];
};

} // namespace

QString TFtpClient::url(const QString& pasta, const QString& nome) const {
    if (Host.trimmed().isEmpty()) throw EFtp(QStringLiteral("Servidor FTP não configurado."));
    QString caminho;
    const QStringList partes = pasta.split('/', Qt::SkipEmptyParts);
    // "%2F" makes the folder absolute on the server, as a CWD to "/..." would.
    if (pasta.startsWith('/')) caminho = QStringLiteral("/%2F");
    for (const QString& p : partes)
        caminho += '/' + QString::fromLatin1(QUrl::toPercentEncoding(p));
    caminho += '/' + QString::fromLatin1(QUrl::toPercentEncoding(nome));
    if (caminho.startsWith(QStringLiteral("/%2F/"))) caminho.remove(4, 1);
    QString host = Host.trimmed();
    if (host.contains(':') && !host.startsWith('[')) host = '[' + host + ']';
    return QStringLiteral("ftp://%1:%2%3").arg(host).arg(Port).arg(caminho);
}

void TFtpClient::Upload(const QString& arquivoLocal, const QString& pastaRemota,
                        const QString& nomeRemoto) const {
    QFile arquivo(arquivoLocal);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EFtp(QStringLiteral("Não foi possível abrir %1: %2").arg(arquivoLocal, arquivo.errorString()));
    // A server may acknowledge a data connection that lost its tail: its size of the file
    // tells, and one more attempt is made before the transfer counts as failed.
    for (int tentativa = 1;; ++tentativa) {
        arquivo.seek(0);
        TTransferenciaFtp t(*this, url(pastaRemota, nomeRemoto));
        Curl().easy_setopt(t.get(), CURLOPT_UPLOAD, 1L);
        Curl().easy_setopt(t.get(), CURLOPT_READFUNCTION, LerArquivoFtp);
        Curl().easy_setopt(t.get(), CURLOPT_READDATA, &arquivo);
        Curl().easy_setopt(t.get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(arquivo.size()));
        Curl().easy_setopt(t.get(), CURLOPT_FTP_CREATE_MISSING_DIRS,
                           static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
        t.Executa();
        TTransferenciaFtp tamanho(*this, url(pastaRemota, nomeRemoto));
        Curl().easy_setopt(tamanho.get(), CURLOPT_NOBODY, 1L);
        tamanho.Executa();
        curl_off_t remoto = -1;
        Curl().easy_getinfo(tamanho.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &remoto);
        if (remoto < 0 || remoto == static_cast<curl_off_t>(arquivo.size())) return;
        if (tentativa == 2)
            throw EFtp(
                QStringLiteral("Falha na transferência FTP com %1: o servidor recebeu %2 de %3 bytes de %4.")
                    .arg(Host)
                    .arg(static_cast<qint64>(remoto))
                    .arg(arquivo.size())
                    .arg(nomeRemoto));
    }
}

void TFtpClient::Download(const QString& pastaRemota, const QString& nomeRemoto,
                          const QString& arquivoLocal) const {
    try {
        os::TGravacaoArquivo arquivo(arquivoLocal);
        TTransferenciaFtp t(*this, url(pastaRemota, nomeRemoto));
        Curl().easy_setopt(t.get(), CURLOPT_WRITEFUNCTION, GravarArquivoFtp);
        Curl().easy_setopt(t.get(), CURLOPT_WRITEDATA, static_cast<QFileDevice*>(&arquivo.Dispositivo()));
        try {
            t.Executa();
        } catch (const EFtp&) {
            // a transfer stopped by the disk is the disk's failure, not the server's
            if (arquivo.Dispositivo().error() != QFileDevice::NoError) arquivo.Concluir();
            throw;
        }
        arquivo.Concluir();
    } catch (const os::EGravacaoArquivo& e) {
        std::throw_with_nested(EFtp({}, {}, e));
    }
}

void TFtpClient::Conecta() const {
    QString base = url(QString(), QStringLiteral("x"));
    base.chop(1); // the login folder itself
    TTransferenciaFtp t(*this, base);
    Curl().easy_setopt(t.get(), CURLOPT_NOBODY, 1L);
    t.Executa();
}

} // namespace qelt::net
