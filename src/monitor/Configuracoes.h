#pragma once
#include "platform/data/Connection.h"

#include <QMap>
#include <QString>

namespace qelt::monitor {

// The archive service's address when Plenzivo.ini names none.
inline const QString UrlPadrao = QStringLiteral("https://arquivo.qelt.com.br/");

// Plenzivo.ini beside the program, named after the program file.
QString PlenzivoIniPath();

// Banco.ini [BD], the back office's connection. A missing PASS takes the database
// administrator's password of the installation (Instalacao.ini), as the back office
// does; without that file the password stays empty and the connection fails openly.
data::TConnectionParams LerBancoIni(const QString& programFolder);

// [BANCO] into the store settings.
void LerConfiguracaoStore(const QString& iniPath);

struct TWebService {
    QString Url;
    QString Chave;    // deciphered access key; empty when missing or unreadable
    QString CABundle; // optional PEM file of extra trusted authorities
};
// [WEBSERVICE]: Url, the access key "Chave" enciphered with the installation's settings
// cipher, and CABundle. Raises when the key cannot be deciphered.
TWebService LerWebService(const QString& iniPath, const QString& programFolder);
// The enciphered form of an access key, for Plenzivo.ini.
QString CifrarChave(const QString& chave, const QString& programFolder);

QMap<QString, QString> LerPastas(const QString& iniPath); // [DATA], key -> folder

struct TOpcoes {
    bool IniciarWindows = false;
    bool SincVendas = false;
    bool SincNFe = false;
    bool ServerLocal = false;
    QString Email;
};
// "Gravar": the folders into Plenzivo.ini [DATA], the options into app.ini [config].
void GravarConfiguracoes(const QString& iniPath, const QString& appIniPath,
                         const QMap<QString, QString>& pastas, const TOpcoes& opcoes);

} // namespace qelt::monitor
