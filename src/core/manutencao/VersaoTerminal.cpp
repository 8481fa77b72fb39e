/*
 * Reads and writes the database values an update depends on: the server's address from config, and
 * the date text kept for each terminal in vendas_terminais, found by its name.
 */
#include "core/manutencao/VersaoTerminal.h"

#include "core/manutencao/Atualizador.h"
#include "platform/data/Query.h"

namespace qelt::core {

QString EnderecoAtualizacao(data::TConnection& conexao) {
    return data::ExecScalar(conexao, "select first 1 ftp_servidor from config").toString().trimmed();
}

QString DtVersaoTerminal(data::TConnection& conexao, const QString& terminal) {
    return data::ExecScalar(conexao, "select dt_versao from vendas_terminais where nome = :nome",
                            {{"nome", terminal}})
        .toString();
}

// Changes an existing row only: a terminal name without one stores nothing.
void GravaDtVersaoTerminal(data::TConnection& conexao, const QString& terminal, const QDateTime& quando) {
    data::ExecStatement(conexao, "update vendas_terminais set dt_versao = :d where nome = :nome",
                        {{"d", TAtualizador::TextoDataVersao(quando)}, {"nome", terminal}});
}

} // namespace qelt::core
