#pragma once
#include "platform/Exception.h"

#include <QString>

namespace qelt::net {

// A transfer that failed: the server's or the transport's reason, never the password.
class EFtp : public Exception {
public:
    using Exception::Exception;
};

// FTP over explicit TLS (AUTH TLS, then a protected data channel) on libcurl: passive
// mode, binary transfers. The server's certificate is always checked against the system's
// store plus the optional CABundle file; plain FTP is never used.
class TFtpClient {
public:
    QString Host;
    int Port = 21;
    QString Username;
    QString Password;     // only handed to the server
    QString CABundle;     // PEM file of extra trusted authorities
    int TimeOut = 120000; // milliseconds for a whole transfer

    // Sends a local file into the remote folder under the given name; raises EFtp.
    void Upload(const QString& arquivoLocal, const QString& pastaRemota, const QString& nomeRemoto) const;
    // Fetches a remote file into a local file (written only when the transfer completed).
    void Download(const QString& pastaRemota, const QString& nomeRemoto, const QString& arquivoLocal) const;
    // Logs in and leaves; raises EFtp when the server cannot be reached or refuses.
    void Conecta() const;

private:
    QString url(const QString& pasta, const QString& nome) const;
};

} // namespace qelt::net
