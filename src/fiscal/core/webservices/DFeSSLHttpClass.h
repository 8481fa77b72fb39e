#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qelt::fiscal {

class TDFeSSL;

// The internal error code of a request that ran out of time (libcurl's).
constexpr int kErroInternoTimeOut = 28;

// The "none" HTTP back-end of the facade and the base of the working ones: one
// request/response exchange. The base performs no request (empty answer, code 0).
class TDFeSSLHttpClass {
public:
    explicit TDFeSSLHttpClass(TDFeSSL& AOwner) : FpDFeSSL(AOwner) {}
    virtual ~TDFeSSLHttpClass() = default;
    TDFeSSLHttpClass(const TDFeSSLHttpClass&) = delete;
    TDFeSSLHttpClass& operator=(const TDFeSSLHttpClass&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TDFeSSLHttpClass"); }

    // Request and response bodies; header lines "Name: value".
    QByteArray DataReq;
    QByteArray DataResp;
    QStringList HeaderReq;
    QStringList HeaderResp;
    QString URL;
    QString Method;
    QString SoapAction;
    QString MimeType;

    int HTTPResultCode() const { return httpResultCode_; }
    int InternalErrorCode() const { return internalErrorCode_; }
    // The codes of an exchange another back-end ran for this one (the send thread's).
    void DefinirCodigos(int http, int interno) {
        httpResultCode_ = http;
        internalErrorCode_ = interno;
    }
    QString LastErrorDesc() { return GetLastErrorDesc(); }

    // One exchange; a failure (transport, or a code outside 200-202 when validated)
    // raises the text with both codes, the URL, the error description and the answer.
    QByteArray Enviar(const QByteArray& ConteudoXML, const QString& AURL, const QString& ASoapAction,
                      const QString& AMimeType, const QString& AAuthorizationHeader,
                      bool AValidateReturnCode);
    void HTTPMethod(const QString& AMethod, const QString& AURL);
    void Clear();

    virtual void Execute() { ConfigConnection(); }
    // May be called from another thread while Execute runs.
    virtual void Abortar() {}

protected:
    virtual void ConfigConnection();
    virtual QString GetLastErrorDesc() { return {}; }
    // The operator's first line when the transport failed before any HTTP answer; empty otherwise.
    // It names the service the facade talks to.
    QString SemResposta() const;

    // The operator's first line: the refused certificate or TLS version when the transport
    // says so, else the no-answer line.
    QString RecusaSegura(const QString& descricao) const {
        for (const QString& recusa :
             {QStringLiteral("Certificado do servidor recusado"), QStringLiteral("Versão de TLS recusada")}) {
            const qsizetype i = descricao.indexOf(recusa);
            if (i < 0) continue;
            const qsizetype fim = descricao.indexOf(u'\r', i);
            return descricao.mid(i, fim < 0 ? -1 : fim - i) + QStringLiteral("\r\n");
        }
        return SemResposta();
    }

    TDFeSSL& FpDFeSSL;
    int httpResultCode_ = 0;
    int internalErrorCode_ = 0;
};

} // namespace qelt::fiscal
