/*
 * Runs one HTTP or HTTPS request at a time on libcurl and keeps the answer in the object. The
 * public calls differ in the content type, headers and body form they prepare, and they end in
 * Perform, which clears the last result, loads the client certificate, sets up a new curl handle,
 * runs it and turns a failure into a Portuguese message. The curl callbacks get plain pointers to
 * Perform's locals and to the object's fields, so those must live until the transfer ends. No curl
 * handle outlives its request: cookies pass from one to the next through the Cookies list.
 */
#include "platform/net/HttpClient.h"
#include "platform/net/Mascara.h"

#include "platform/net/ChaveTls.h"
#include "platform/net/Curl.h"
#include "platform/net/OpenSSLProviders.h"

#include <QDebug>
#include <QFile>
#include <QUrl>
#include <memory>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace qelt::net {

namespace {

// The client certificate and the extra authorities, put into curl's TLS context.
struct TContextoTls {
    X509* cert = nullptr;
    EVP_PKEY* key = nullptr;
    STACK_OF(X509) * chain = nullptr;
    QByteArray caBundle;
    // Owns one reference to each object. The OpenSSL free functions accept null, so a context that
    // was filled in part, or not at all, goes the same way.
    ~TContextoTls() {
        X509_free(cert);
        EVP_PKEY_free(key);
        sk_X509_pop_free(chain, X509_free);
    }
};

// A file that cannot be opened gives the same empty bytes as an empty file; Perform sees both as a
// missing certificate or key.
QByteArray LerArquivo(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A certificate or a private key as PEM or DER bytes.
X509* LerCertificado(const QByteArray& dados) {
    // The BIO reads straight from dados without a copy, so it must be freed before those bytes go
    // away. PEM is tried first, and DER only when no PEM certificate is found.
    BIO* bio = BIO_new_mem_buf(dados.constData(), static_cast<int>(dados.size()));
    X509* x = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!x) {
        // d2i_X509 moves the pointer it is given past what it read, hence a separate variable.
        const auto* p = reinterpret_cast<const unsigned char*>(dados.constData());
        x = d2i_X509(nullptr, &p, static_cast<long>(dados.size()));
    }
    // A failed PEM attempt leaves an entry in this thread's OpenSSL error queue even when DER then
    // works; a later TLS call could take it for its own failure.
    ERR_clear_error();
    return x;
}

bool LerPkcs12(const QByteArray& dados, const QByteArray& senha, TContextoTls& ctx) {
    BIO* bio = BIO_new_mem_buf(dados.constData(), static_cast<int>(dados.size()));
    PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
    BIO_free(bio);
    if (!p12) return false;
    // PKCS12_parse allocates what it finds into ctx, whose destructor frees it. A bundle that
    // opens but lacks the certificate or its private key counts as a failure; the chain is
    // optional.
    const bool ok = PKCS12_parse(p12, senha.constData(), &ctx.key, &ctx.cert, &ctx.chain) == 1 &&
                    ctx.cert != nullptr && ctx.key != nullptr;
    PKCS12_free(p12);
    ERR_clear_error();
    return ok;
}

// libcurl calls this while it sets up a TLS connection, so a plain http request never gets here.
// Any result but CURLE_OK stops the transfer and comes back from easy_perform, where
// TextoFalhaHttp words it.
CURLcode PrepararSsl(CURL*, void* sslctx, void* dados) {
    auto* ctx = static_cast<SSL_CTX*>(sslctx);
    auto* tls = static_cast<TContextoTls*>(dados);
    // The file is added to the context's own store and does not replace it. A bundle that was
    // named but cannot be loaded fails the request instead of being skipped.
    if (!tls->caBundle.isEmpty() &&
        X509_STORE_load_file(SSL_CTX_get_cert_store(ctx), tls->caBundle.constData()) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    if (tls->cert) {
        if (SSL_CTX_use_certificate(ctx, tls->cert) != 1 || SSL_CTX_use_PrivateKey(ctx, tls->key) != 1)
            return CURLE_SSL_CERTPROBLEM;
        // SSL_CTX_add_extra_chain_cert takes over the caller's reference, while tls frees the
        // chain as well. The extra reference gives each side its own; when the call fails it was
        // not taken over and is released here. The two calls above for the certificate and key
        // take their own references.
        for (int i = 0; tls->chain && i < sk_X509_num(tls->chain); ++i) {
            X509* c = sk_X509_value(tls->chain, i);
            X509_up_ref(c);
            if (SSL_CTX_add_extra_chain_cert(ctx, c) != 1) {
                X509_free(c);
                return CURLE_SSL_CERTPROBLEM;
            }
        }
    }
    return CURLE_OK;
}

// Called once for each block received, so the body grows by appending. Returning a count other
// than the bytes offered would make curl stop with a write error.
size_t GuardarCorpo(char* ptr, size_t size, size_t nmemb, void* dados) {
    static_cast<QByteArray*>(dados)->append(ptr, static_cast<qsizetype>(size * nmemb));
    return size * nmemb;
}

// Points at the object's header list and reason text, so GuardarCabecalho can reset both together.
struct TCabecalhosHttp {
    QStringList* lista;
    QString* motivo;
};

size_t GuardarCabecalho(char* ptr, size_t size, size_t nmemb, void* dados) {
    // curl hands over one header line per call with its line ending, and the blank line that
    // closes the headers too; trimmed, that one becomes empty and is dropped below.
    const QByteArray linha = QByteArray(ptr, static_cast<qsizetype>(size * nmemb)).trimmed();
    auto* cab = static_cast<TCabecalhosHttp*>(dados);
    // A new status line (a redirect or a 100 Continue) starts the headers over.
    if (linha.startsWith("HTTP/")) {
        cab->lista->clear();
        // "HTTP/1.1 404 Not Found" splits with a first part of 8 characters and a second of 3, so
        // the reason starts at 8 + 3 + 2 = 13: "Not Found". "HTTP/2 200" has just two parts and
        // leaves the reason empty.
        const QList<QByteArray> partes = linha.split(' ');
        *cab->motivo = partes.size() > 2
                           ? QString::fromLatin1(linha.mid(partes[0].size() + partes[1].size() + 2))
                           : QString();
    } else if (!linha.isEmpty()) {
        cab->lista->append(QString::fromLatin1(linha));
    }
    return size * nmemb;
}

struct TProgressoHttp {
    std::atomic<bool>* abortar;
    const std::function<void(qint64, qint64)>* aviso;
};

// curl passes the download total and count first, then the upload pair, which is not used. It runs
// on the thread that called the request, so a slow OnProgress delays the transfer. A non-zero
// result makes curl end with CURLE_ABORTED_BY_CALLBACK; that is how Abort takes effect.
int Progresso(void* dados, curl_off_t total, curl_off_t recebidos, curl_off_t, curl_off_t) {
    const auto* p = static_cast<TProgressoHttp*>(dados);
    if (*p->aviso) (*p->aviso)(static_cast<qint64>(recebidos), static_cast<qint64>(total));
    return p->abortar->load() ? 1 : 0;
}

long VersaoCurl(TTlsVersion v) {
    // a floor, never a ceiling: a server that speaks only a newer version is still reached
    return v == TTlsVersion::TLSv1_3 ? CURL_SSLVERSION_TLSv1_3 : CURL_SSLVERSION_TLSv1_2;
}

// Why the server's certificate was refused, from the library's words.
QString MotivoCertificado(const QString& detalhe) {
    // The first match wins, so the order matters: "self-signed certificate in certificate chain"
    // is reported as self-signed before the issuer test is reached, and "unable to get local
    // issuer certificate" falls through to the unknown issuer.
    const QString d = detalhe.toLower();
    if (d.contains(u"self-signed") || d.contains(u"self signed"))
        return QStringLiteral("certificado autoassinado");
    if (d.contains(u"expired")) return QStringLiteral("certificado vencido");
    if (d.contains(u"subject name") || d.contains(u"does not match") || d.contains(u"hostname"))
        return QStringLiteral("o certificado não é deste endereço");
    if (d.contains(u"issuer") || d.contains(u"unknown ca")) return QStringLiteral("emissor não reconhecido");
    return QStringLiteral("certificado não confiável");
}

// Recognises a failed version negotiation by the library's wording, since curl reports it with the
// same general code as other handshake failures.
bool VersaoTlsRecusada(const QString& detalhe) {
    const QString d = detalhe.toLower();
    return d.contains(u"protocol version") || d.contains(u"unsupported protocol") ||
           d.contains(u"no protocols available") || d.contains(u"wrong version number") ||
           d.contains(u"version too low");
}

// These deleters let unique_ptr release curl objects through the Curl() function table on every
// return path of Perform.
struct TLiberaCurl {
    void operator()(CURL* c) const { Curl().easy_cleanup(c); }
};
struct TLiberaLista {
    void operator()(curl_slist* l) const { Curl().slist_free_all(l); }
};
struct TLiberaMime {
    void operator()(curl_mime* m) const { Curl().mime_free(m); }
};

} // namespace

// curl itself is loaded by the first request; the certificates read before it need the providers
THttpClient::THttpClient() {
    EnsureOpenSSLProviders();
}

THttpClient::~THttpClient() = default;

bool THttpClient::Execute(const QString& method, const QString& url, const QByteArray& body,
                          const QString& contentType) {
    return Perform(method, url, body, contentType, nullptr);
}

bool THttpClient::PostSoap(const QString& url, const QByteArray& envelope, const QString& soapAction,
                           bool soap12) {
    if (soap12) {
        // An empty action leaves the parameter out here, while the SOAP 1.1 path below still sends
        // the header with empty quotes.
        QString tipo = QStringLiteral("application/soap+xml; charset=utf-8");
        if (!soapAction.isEmpty()) tipo += QStringLiteral("; action=\"") + soapAction + u'"';
        return Perform(QStringLiteral("POST"), url, envelope, tipo, nullptr);
    }
    // Perform reads Headers, so the action joins the caller's list for this one call. The list is
    // put back whether or not the request worked; otherwise the next request would carry this
    // action too.
    const QStringList antes = Headers;
    Headers << QStringLiteral("SOAPAction: \"") + soapAction + u'"';
    const bool ok =
        Perform(QStringLiteral("POST"), url, envelope, QStringLiteral("text/xml; charset=utf-8"), nullptr);
    Headers = antes;
    return ok;
}

bool THttpClient::PostMultipart(const QString& url, const QList<THttpPart>& parts) {
    // The content type stays empty because curl writes the multipart one itself, with the boundary
    // it chose.
    return Perform(QStringLiteral("POST"), url, {}, {}, &parts);
}

QString TextoFalhaHttp(int codigo, const QString& url, const QString& detalhe) {
    const QString servidor = QUrl(url).host().isEmpty() ? url : QUrl(url).host();
    // The certificate and version tests come before the switch because CURLE_SSL_CONNECT_ERROR
    // covers several causes. With that code, "certificate verify failed" is worded as a refused
    // certificate, "alert protocol version" as a refused TLS version, and a detail with neither
    // reaches the general secure connection text below.
    if (codigo == CURLE_PEER_FAILED_VERIFICATION ||
        (codigo == CURLE_SSL_CONNECT_ERROR && detalhe.contains(u"certificate", Qt::CaseInsensitive) &&
         !VersaoTlsRecusada(detalhe)))
        return QStringLiteral("Certificado do servidor recusado: %1 (%2)")
            .arg(servidor, MotivoCertificado(detalhe));
    if ((codigo == CURLE_SSL_CONNECT_ERROR || codigo == CURLE_SSL_CIPHER) && VersaoTlsRecusada(detalhe))
        return QStringLiteral("Versão de TLS recusada: %1 não negociou TLS 1.2 ou superior").arg(servidor);
    switch (static_cast<CURLcode>(codigo)) {
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("Requisição interrompida");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("Servidor %1 não encontrado: verifique o endereço e a conexão com a internet")
            .arg(servidor);
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Não foi possível conectar ao servidor %1").arg(servidor);
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("O servidor %1 não respondeu a tempo").arg(servidor);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
        return QStringLiteral("Falha na conexão segura com o servidor %1 (certificado)").arg(servidor);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("A conexão com o servidor %1 foi interrompida").arg(servidor);
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return QStringLiteral("Endereço inválido: %1").arg(url);
    default:
        return QStringLiteral("Falha na comunicação com o servidor %1 (código %2)").arg(servidor).arg(codigo);
    }
}

bool THttpClient::Perform(const QString& method, const QString& url, const QByteArray& body,
                          const QString& contentType, const QList<THttpPart>* parts) {
    // Everything from the last answer is cleared first, so a request that fails early never shows
    // old data.
    resultCode_ = 0;
    responseBody_.clear();
    responseHeaders_.clear();
    responseReason_.clear();
    errorCode_ = 0;
    errorText_.clear();

    // Returns false so that each error path can record its reason and leave in one statement.
    auto falha = [this](int codigo, const QString& texto) {
        errorCode_ = codigo;
        errorText_ = texto;
        return false;
    };
    // An abort that came before the request stops it here; one during it ends with it, so
    // a late abort never stops the next request.
    if (abort_.exchange(false))
        return falha(CURLE_ABORTED_BY_CALLBACK, QStringLiteral("Requisição interrompida"));
    // Built only after the check above, it clears the flag on every later return, early
    // certificate errors included.
    struct TFimDoAbort {
        std::atomic<bool>& abort;
        ~TFimDoAbort() { abort = false; }
    } fimDoAbort{abort_};

    // Declared before the curl handle and so destroyed after it: PrepararSsl holds a pointer to it
    // while the handle works.
    TContextoTls tls;
    tls.caBundle = CABundle.toLocal8Bit();
    if (!ClientPkcs12.isEmpty() && !LerPkcs12(ClientPkcs12, ClientPassword, tls))
        return falha(CURLE_SSL_CERTPROBLEM,
                     QStringLiteral("Certificado do cliente ilegível (PKCS#12 danificado ou senha errada)"));
    // A PKCS#12 bundle wins over the separate pair. For each half of the pair, bytes given
    // directly win over the file.
    if (ClientPkcs12.isEmpty()) {
        const QByteArray cert = ClientCertificate.isEmpty() && !ClientCertificateFile.isEmpty()
                                    ? LerArquivo(ClientCertificateFile)
                                    : ClientCertificate;
        const QByteArray chave =
            ClientKey.isEmpty() && !ClientKeyFile.isEmpty() ? LerArquivo(ClientKeyFile) : ClientKey;
        // One half alone is an error, and so is a half that cannot be read; with both empty the
        // request goes without a client certificate. release() passes the key to tls, which frees
        // it.
        if (!cert.isEmpty() || !chave.isEmpty()) {
            tls.cert = cert.isEmpty() ? nullptr : LerCertificado(cert);
            tls.key = chave.isEmpty() ? nullptr : LerChavePrivada(chave).release();
            if (!tls.cert || !tls.key)
                return falha(CURLE_SSL_CERTPROBLEM,
                             QStringLiteral("Certificado ou chave do cliente ilegível ou ausente"));
        }
    }

    std::unique_ptr<CURL, TLiberaCurl> curl(Curl().easy_init());
    if (!curl) return falha(CURLE_FAILED_INIT, QStringLiteral("Falha ao iniciar o cliente HTTP"));
    CURL* c = curl.get();
    char erro[CURL_ERROR_SIZE] = {};
    const QByteArray urlBytes = url.toUtf8();
    const QByteArray metodo = method.toUpper().toLatin1();
    Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    Curl().easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, PrepararSsl);
    Curl().easy_setopt(c, CURLOPT_SSL_CTX_DATA, &tls);
    Curl().easy_setopt(c, CURLOPT_SSLVERSION, VersaoCurl(TlsVersion));
    // With TimeOut 30000 and ConnectTimeOut 0 both limits are 30 seconds; with ConnectTimeOut 5000
    // an unreachable server is given up after 5, while the whole request still has 30.
    Curl().easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(TimeOut));
    Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                       static_cast<long>(ConnectTimeOut > 0 ? ConnectTimeOut : TimeOut));
    Curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, GuardarCorpo);
    Curl().easy_setopt(c, CURLOPT_WRITEDATA, &responseBody_);
    Curl().easy_setopt(c, CURLOPT_HEADERFUNCTION, GuardarCabecalho);
    TCabecalhosHttp cabecalhosResposta{&responseHeaders_, &responseReason_};
    Curl().easy_setopt(c, CURLOPT_HEADERDATA, &cabecalhosResposta);
    if (Http11) Curl().easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    if (KeepCookies) {
        // COOKIEFILE turns on the handle's cookie engine; the lines kept from earlier requests are
        // then loaded one by one.
        Curl().easy_setopt(c, CURLOPT_COOKIEFILE, "");
        for (const QString& cookie : Cookies)
            Curl().easy_setopt(c, CURLOPT_COOKIELIST, cookie.toUtf8().constData());
    }
    // curl skips the progress callback by default; without this line neither OnProgress nor Abort
    // would work during a transfer.
    Curl().easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    Curl().easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progresso);
    TProgressoHttp progresso{&abort_, &OnProgress};
    Curl().easy_setopt(c, CURLOPT_XFERINFODATA, &progresso);
    const QByteArray agente = UserAgent.toUtf8();
    if (!agente.isEmpty()) Curl().easy_setopt(c, CURLOPT_USERAGENT, agente.constData());

    // With no ProxyPort the host text is used as given, so it may carry its own port.
    const QByteArray proxy =
        ProxyPort.isEmpty() ? ProxyHost.toUtf8() : (ProxyHost + u':' + ProxyPort).toUtf8();
    const QByteArray proxyUser = ProxyUser.toUtf8();
    const QByteArray proxyPass = ProxyPass.toUtf8();
    if (!ProxyHost.isEmpty()) {
        Curl().easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        if (!proxyUser.isEmpty()) {
            Curl().easy_setopt(c, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            Curl().easy_setopt(c, CURLOPT_PROXYPASSWORD, proxyPass.constData());
        }
    } else {
        // Environment proxies would send the request where the settings do not say.
        Curl().easy_setopt(c, CURLOPT_PROXY, "");
    }

    std::unique_ptr<curl_slist, TLiberaLista> cabecalhos;
    // slist_append returns the head of the list, so ownership is released for the call and taken
    // back with the result.
    auto adicionar = [&cabecalhos](const QByteArray& linha) {
        cabecalhos.reset(Curl().slist_append(cabecalhos.release(), linha.constData()));
    };
    for (const QString& h : Headers)
        adicionar(h.toUtf8());
    if (!contentType.isEmpty()) adicionar("Content-Type: " + contentType.toUtf8());
    // Posts of some size would otherwise wait for a 100 Continue.
    adicionar("Expect:");
    if (!AddPortToHost) {
        // Only a port written in the address needs this: for port 8443 curl would send
        // "host:8443", and this line replaces it with the bare host name.
        const QUrl u(url);
        if (u.port() != -1) adicionar("Host: " + u.host(QUrl::FullyEncoded).toUtf8());
    }
    Curl().easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());

    std::unique_ptr<curl_mime, TLiberaMime> mime;
    if (parts) {
        // Parts take priority over the method and the body. curl copies each part's data, and a
        // file name is what marks a part as a file.
        mime.reset(Curl().mime_init(c));
        for (const THttpPart& p : *parts) {
            curl_mimepart* parte = Curl().mime_addpart(mime.get());
            Curl().mime_name(parte, p.name.constData());
            Curl().mime_data(parte, p.data.constData(), static_cast<size_t>(p.data.size()));
            if (!p.fileName.isEmpty()) Curl().mime_filename(parte, p.fileName.constData());
            if (!p.contentType.isEmpty()) Curl().mime_type(parte, p.contentType.constData());
        }
        Curl().easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    } else if (metodo == "GET" && body.isEmpty()) {
        // A GET with a body (some bank query APIs take one) goes by the branch below.
        Curl().easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else if (metodo == "HEAD") {
        Curl().easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else {
        // curl keeps only the pointer to the body, which must stay alive until easy_perform
        // returns. The explicit size lets the body hold zero bytes.
        Curl().easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
        Curl().easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // PUT, DELETE and the rest use curl's POST handling with just the verb replaced.
        if (metodo != "POST") Curl().easy_setopt(c, CURLOPT_CUSTOMREQUEST, metodo.constData());
    }

    const CURLcode r = Curl().easy_perform(c);
    long codigo = 0;
    Curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &codigo);
    // Stored before the failure check, so a transfer cut off after its status line still tells the
    // status although the call returns false.
    resultCode_ = static_cast<int>(codigo);
    if (KeepCookies) {
        curl_slist* lista = nullptr;
        // The handle is about to go away, so its cookies are copied out, even after a failed
        // transfer. The list holds those loaded above as well as new ones, hence the clear before
        // refilling.
        if (Curl().easy_getinfo(c, CURLINFO_COOKIELIST, &lista) == CURLE_OK) {
            Cookies.clear();
            for (curl_slist* p = lista; p; p = p->next)
                Cookies << QString::fromUtf8(p->data);
            Curl().slist_free_all(lista);
        }
    }
    if (r != CURLE_OK) {
        // the user reads what failed in Portuguese; the client library's words go to the log
        QString detalhe = QString::fromUtf8(erro);
        if (detalhe.isEmpty()) detalhe = QString::fromUtf8(Curl().easy_strerror(r));
        // a query may carry an application key: the log and the message get the masked address
        const QString visivel = MascararCredenciais(url);
        qWarning().noquote() << "HTTP" << metodo << visivel << "falhou:" << static_cast<int>(r)
                             << MascararCredenciais(detalhe);
        return falha(r, TextoFalhaHttp(static_cast<int>(r), visivel, detalhe));
    }
    return true;
}

bool THttpClient::TempoEsgotado() const {
    // curl gives the same code for both limits, so this does not tell a slow connection from a
    // slow answer.
    return errorCode_ == CURLE_OPERATION_TIMEDOUT;
}

} // namespace qelt::net
