#pragma once
#include "fiscal/core/webservices/DFeSSLHttpClass.h"
#include "platform/net/HttpClient.h"

namespace qelt::fiscal {

// HTTP back-end for httpOpenSSL: the program's libcurl client over OpenSSL, with the
// certificate's PKCS#12 bytes as TLS client certificate.
class TDFeHttpOpenSSL : public TDFeSSLHttpClass {
public:
    using TDFeSSLHttpClass::TDFeSSLHttpClass;

    QString ClassName() const override { return QStringLiteral("TDFeHttpOpenSSL"); }

    void Execute() override;
    void Abortar() override { client_.Abort(); }

    // What the client was given by the last ConfigConnection (for the tests).
    const qelt::net::THttpClient& Client() const { return client_; }

protected:
    void ConfigConnection() override;
    QString GetLastErrorDesc() override;

private:
    qelt::net::THttpClient client_;
    QString lastErrorMsg_;
    bool executou_ = false;
};

} // namespace qelt::fiscal
