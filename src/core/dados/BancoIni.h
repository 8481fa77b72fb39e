#pragma once
#include "core/instalacao/Instalacao.h"
#include "platform/data/Connection.h"
#include "platform/ini/IniFile.h"

#include <QString>

namespace qelt::core {

// Banco.ini keeps the database password enciphered with the settings cipher under
// PASS_CRYPT; a plain PASS of older files is still read, and dropped at the next save.
QString LeSenhaBancoIni(const platform::TIniFile& ini, const TInstalacao& instalacao, const QString& padrao);
void GravaSenhaBancoIni(platform::TIniFile& ini, const TInstalacao& instalacao, const QString& senha);

// The text shown when the database does not open: the database as configured (file, or
// server and file) and the cause, found on the file itself for a local database or read
// from the client's answer; `detalhe` is the client's own text.
QString MensagemFalhaConexao(const data::TConnectionParams& params, const QString& detalhe);

} // namespace qelt::core
