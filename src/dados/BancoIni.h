#pragma once
#include "core/instalacao/Instalacao.h"
#include "platform/data/Connection.h"
#include "platform/ini/IniFile.h"

#include <QString>

namespace qelt::core {

// Banco.ini keeps the database password sealed (core/Segredos) under PASS_CRYPT. A plain
// PASS (the installer writes one) or the older cipher is read once and written back sealed.
// Without either, ARQUIVO_SENHA names a file holding the password (a relative name is beside
// Banco.ini), read at each start and never copied; a file missing, not a regular file with
// content (a device or a kernel file such as /proc/self/environ), not of one line or open to
// anyone but its owner (mode 600, as ssh asks of a private key) is refused naming the file and
// the field.
QString LeSenhaBancoIni(platform::TIniFile& ini, const TInstalacao& instalacao, const QString& padrao);
void GravaSenhaBancoIni(platform::TIniFile& ini, const TInstalacao& instalacao, const QString& senha);

// The text shown when the database does not open: the database as configured (file, or
// server and file) and the cause, found on the file itself for a local database or read
// from the client's answer; `detalhe` is the client's own text.
QString MensagemFalhaConexao(const data::TConnectionParams& params, const QString& detalhe);

} // namespace qelt::core
