#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace qelt::net {

// The lowest version offered, never the only one: Any and TLSv1_2 are 1.2 or above, TLSv1_3
// is 1.3 or above. Nothing below TLS 1.2 is offered.
enum class TTlsVersion { Any, TLSv1_2, TLSv1_3 };

// One part of a multipart form post; a file part has a file name.
// The Portuguese text of a transfer failure (a libcurl code), naming the server.
// detalhe: the library's own words, which tell a refused certificate or TLS version apart.
QString TextoFalhaHttp(int codigo, const QString& url, const QString& detalhe = QString());

struct THttpPart {
    QByteArray name;
    QByteArray data;
    QByteArray fileName;
    QByteArray contentType;
};

// The program's HTTP(S) client over libcurl: any verb, SOAP posts, multipart form posts,
// a client certificate from PKCS#12 bytes, proxy, time-outs and the TLS version. Server
// certificates are always checked against the system's CA store plus the optional
// CABundle file; that check cannot be switched off. Settings stay between requests; one
// request runs at a time, and Abort may be called from any thread.
class THttpClient {
public:
    THttpClient();
    ~THttpClient();
    THttpClient(const THttpClient&) = delete;
    THttpClient& operator=(const THttpClient&) = delete;

    QString ProxyHost;
    QString ProxyPort;
    QString ProxyUser;
    QString ProxyPass;
    int TimeOut = 30000;    // milliseconds for the whole request; 0 waits forever
    int ConnectTimeOut = 0; // milliseconds; 0 takes TimeOut
    TTlsVersion TlsVersion = TTlsVersion::Any;
    QByteArray ClientPkcs12; // empty: no client certificate
    QByteArray ClientPassword;
    // A client certificate and its key given apart, as PEM or DER bytes or as a file of
    // either; used when ClientPkcs12 is empty. Bytes win over the file.
    QByteArray ClientCertificate, ClientKey;
    QString ClientCertificateFile, ClientKeyFile;
    bool Http11 = false;      // speak HTTP/1.1 only (no HTTP/2 negotiation)
    bool KeepCookies = false; // keep the cookies the servers set between requests
    QStringList Cookies;      // the kept cookies, one libcurl cookie-file line each
    QString CABundle;         // PEM file of extra trusted authorities
    QString UserAgent;
    bool AddPortToHost = true; // false: the Host header never carries the port
    QStringList Headers;       // extra request headers, "Name: value"
    // Called during a transfer with the bytes received and the total expected (0: unknown).
    std::function<void(qint64 recebidos, qint64 total)> OnProgress;

    // Runs one request; false on a transport failure (ErrorCode, ErrorText tell why).
    // An answer with any HTTP status is a success: ResultCode tells it.
    bool Execute(const QString& method, const QString& url, const QByteArray& body = {},
                 const QString& contentType = {});
    bool Get(const QString& url) { return Execute(QStringLiteral("GET"), url); }
    bool Delete(const QString& url) { return Execute(QStringLiteral("DELETE"), url); }
    bool Post(const QString& url, const QByteArray& body, const QString& contentType) {
        return Execute(QStringLiteral("POST"), url, body, contentType);
    }
    bool Put(const QString& url, const QByteArray& body, const QString& contentType) {
        return Execute(QStringLiteral("PUT"), url, body, contentType);
    }
    // SOAP 1.2 sends the action inside the content type; SOAP 1.1 in a SOAPAction header.
    bool PostSoap(const QString& url, const QByteArray& envelope, const QString& soapAction,
                  bool soap12 = true);
    bool PostMultipart(const QString& url, const QList<THttpPart>& parts);

    // Stops the running request, or the next one when none has started yet.
    void Abort() { abort_ = true; }

    int ResultCode() const { return resultCode_; }
    const QByteArray& ResponseBody() const { return responseBody_; }
    const QStringList& ResponseHeaders() const { return responseHeaders_; }
    // The reason text of the answer's status line ("OK"); empty without an answer.
    const QString& ResponseReason() const { return responseReason_; }
    int ErrorCode() const { return errorCode_; } // libcurl's code; 0 after success
    // The last request ran out of time (TimeOut or ConnectTimeOut) before an answer.
    bool TempoEsgotado() const;
    const QString& ErrorText() const { return errorText_; }

private:
    bool Perform(const QString& method, const QString& url, const QByteArray& body,
                 const QString& contentType, const QList<THttpPart>* parts);

    std::atomic<bool> abort_{false};
    int resultCode_ = 0;
    QByteArray responseBody_;
    QStringList responseHeaders_;
    QString responseReason_;
    int errorCode_ = 0;
    QString errorText_;
};

} // namespace qelt::net
