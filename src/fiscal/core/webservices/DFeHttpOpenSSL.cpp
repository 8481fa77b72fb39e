#include "fiscal/core/webservices/DFeHttpOpenSSL.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"

#include <openssl/crypto.h>

namespace qelt::fiscal {

namespace {

const char* NomeSSLType(TSSLType t) {
    static const char* const nomes[] = {"LT_all",     "LT_SSLv2",   "LT_SSLv3",   "LT_TLSv1",
                                        "LT_TLSv1_1", "LT_TLSv1_2", "LT_TLSv1_3", "LT_SSHv2"};
    return nomes[t];
}

} // namespace

void TDFeHttpOpenSSL::ConfigConnection() {
    TDFeSSLHttpClass::ConfigConnection();
    lastErrorMsg_.clear();
    client_.ProxyHost = FpDFeSSL.ProxyHost;
    client_.ProxyPort = FpDFeSSL.ProxyPort;
    client_.ProxyUser = FpDFeSSL.ProxyUser;
    client_.ProxyPass = FpDFeSSL.ProxyPass;
    client_.UserAgent = QStringLiteral("VIZe/1.0 (libcurl)");
    client_.Headers.clear();
    if (!SoapAction.isEmpty()) client_.Headers << QStringLiteral("SOAPAction: \"") + SoapAction + u'"';
    client_.Headers << HeaderReq;
    if (FpDFeSSL.UseCertificateHTTP()) {
        client_.ClientPkcs12 = FpDFeSSL.SSLCryptClass().CertPFXData();
        client_.ClientPassword = FpDFeSSL.Senha();
    } else {
        client_.ClientPkcs12.clear();
        client_.ClientPassword.clear();
    }
    client_.CABundle = FpDFeSSL.ArquivoCA;
    // The old SSL protocols and SSH are not offered by the TLS library of this program, and
    // TLS below 1.2 is not spoken at all: a setting of 1.0 or 1.1 asks for 1.2.
    using qelt::net::TTlsVersion;
    switch (FpDFeSSL.SSLType) {
    case LT_TLSv1:
    case LT_TLSv1_1:
    case LT_TLSv1_2:
        client_.TlsVersion = TTlsVersion::TLSv1_2;
        break;
    case LT_all:
    case LT_TLSv1_3:
        client_.TlsVersion = TTlsVersion::Any;
        break;
    case LT_SSLv2:
    case LT_SSLv3:
    case LT_SSHv2:
        lastErrorMsg_ = QStringLiteral("%1, não suporta %2")
                            .arg(QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)),
                                 QLatin1String(NomeSSLType(FpDFeSSL.SSLType)));
        throw EVizeDFeException(lastErrorMsg_);
    }
    client_.TimeOut = FpDFeSSL.TimeOut;
    client_.ConnectTimeOut = FpDFeSSL.TimeOut;
    client_.AddPortToHost = false;
}

void TDFeHttpOpenSSL::Execute() {
    executou_ = false;
    TDFeSSLHttpClass::Execute();
    executou_ = true;
    const bool ok = client_.Execute(Method, URL, DataReq, MimeType);
    httpResultCode_ = client_.ResultCode();
    internalErrorCode_ = client_.ErrorCode();
    if (!ok) {
        lastErrorMsg_ = QStringLiteral("Erro Interno: %1\r\nErro HTTP: %2\r\nURL: %3")
                            .arg(internalErrorCode_)
                            .arg(httpResultCode_)
                            .arg(URL) +
                        QStringLiteral("\r\n") + client_.ErrorText();
        throw EVizeDFeException(lastErrorMsg_);
    }
    DataResp = client_.ResponseBody();
    HeaderResp = client_.ResponseHeaders();
}

QString TDFeHttpOpenSSL::GetLastErrorDesc() {
    // The client's text belongs to this request only once the client has run.
    const QString desc = executou_ ? client_.ErrorText() : QString();
    return desc.isEmpty() ? lastErrorMsg_ : desc;
}

} // namespace qelt::fiscal
