#pragma once
#include "platform/Exception.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace qelt::platform {
class TIniFile;
}

namespace qelt::core {

// A stored secret that does not open with this installation's key (another installation's
// key, a damaged or altered value).
class ESegredo : public Exception {
public:
    using Exception::Exception;
};

// Every stored secret is sealed with AES-256-GCM under the installation's key: 32 random
// bytes in "Instalacao.chave" beside the program, readable and writable by the account that
// runs the programs only. The key is made on first need (the installers make it first).
QString ArquivoChaveInstalacao(const QString& pasta = QString());
// The key of that file, made when the file is missing; raises when it cannot be read or
// made, or when the file was altered.
QByteArray ChaveInstalacao(const QString& arquivo = QString());

// "GCM:" and, in base64, the 12-byte nonce, the cipher text and the 16-byte tag.
bool EhSegredoSelado(const QString& texto);
QString SelaSegredo(const QString& plano, const QByteArray& chave);
QString AbreSegredo(const QString& selado, const QByteArray& chave);
// The same with the key of the program's folder.
QString SelaSegredo(const QString& plano);
QString AbreSegredo(const QString& selado);

// A secret kept in an INI file: sealed, it is opened; in an older form (plain, or what
// legado turns into plain) it is read once and written back sealed. Empty stays empty.
QString LeSegredoIni(platform::TIniFile& ini, const QString& secao, const QString& nome,
                     const std::function<QString(const QString&)>& legado = {},
                     const QByteArray& chave = QByteArray());

} // namespace qelt::core
