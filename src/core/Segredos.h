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

// Every stored secret is sealed with AES-256-GCM under the installation's one key: 32 random
// bytes in a file readable and writable by the account that runs the programs only, the same
// file on every terminal of the database. The installers make it (run.sh beside the program,
// scripts/servidor-firebird.sh beside a server's database); a program never does.

// The key file of this installation: the file Instalacao.ini beside the program names in
// [INSTALACAO] ARQUIVO_CHAVE (relative: to the program folder), else "Instalacao.chave"
// beside the program. pastaPrograma empty: the program's folder.
QString ArquivoChaveInstalacao(const QString& pastaPrograma = QString());
// The key of that file; raises ESegredo naming the file when it is missing ("Esta estação
// não tem a chave da instalação…"), unreadable or altered.
QByteArray ChaveInstalacao(const QString& arquivo = QString());
// A new key in that file, for the installers and tests; an existing file is kept.
void CriaChaveInstalacao(const QString& arquivo);
QString MensagemSemChaveInstalacao(const QString& arquivo);

// "GCM:" and, in base64, the 12-byte nonce, the cipher text and the 16-byte tag.
bool EhSegredoSelado(const QString& texto);
QString SelaSegredo(const QString& plano, const QByteArray& chave);
QString AbreSegredo(const QString& selado, const QByteArray& chave);
// The same with this installation's key; a value that does not open names the key file.
QString SelaSegredo(const QString& plano);
QString AbreSegredo(const QString& selado);

// A secret kept in an INI file: sealed, it is opened; in an older form (plain, or what
// legado turns into plain) it is read once and written back sealed. Empty stays empty.
QString LeSegredoIni(platform::TIniFile& ini, const QString& secao, const QString& nome,
                     const std::function<QString(const QString&)>& legado = {},
                     const QByteArray& chave = QByteArray());

} // namespace qelt::core
