#pragma once
#include <QString>
#include <functional>

namespace qelt::core {

// The start-up check: the version published on the update FTP server (versionFTP.ini)
// against this installation's (versionLocal.ini). A newer one opens the update form; the
// local version changes only when the form installed the package.
class TAutoUpdate {
public:
    QString Host;
    int Port = 21;
    QString UserName;
    QString Password;
    QString Pasta;    // the server's folder of versionFTP.ini; empty: the login folder
    QString CABundle; // PEM file of the server certificate's authority
    QString PastaPrograma;

    // Shows the update form modally; true when it installed the package.
    std::function<bool()> AbreFormulario;
    std::function<void(const QString&)> Mensagem;
    std::function<void()> Termina; // asks the application to end

    // True when the server's version was newer and the form was shown.
    bool Execute();
};

} // namespace qelt::core
