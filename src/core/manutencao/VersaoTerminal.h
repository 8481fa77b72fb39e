#pragma once
#include <QDateTime>
#include <QString>

namespace qelt::data {
class TConnection;
}

namespace qelt::core {

// The update's rows: the server's address in the system row and each terminal's last update.
QString EnderecoAtualizacao(data::TConnection& conexao);
QString DtVersaoTerminal(data::TConnection& conexao, const QString& terminal);
void GravaDtVersaoTerminal(data::TConnection& conexao, const QString& terminal, const QDateTime& quando);

} // namespace qelt::core
