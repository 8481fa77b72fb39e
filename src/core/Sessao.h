#pragma once
#include "platform/data/Connection.h"

#include <QString>
#include <functional>

namespace qelt::core {

// Who works where: what every service is handed instead of reading the data module's
// run state. The connection is the session's; a service runs each unit of work in one
// transaction guard on it.
struct TSessao {
    explicit TSessao(data::TConnection* conexao = nullptr) : Conexao(conexao) {}

    data::TConnection* Conexao;
    int Empresa = 0;
    int Usuario = 0;
    QString NomeUsuario;
    QString Terminal;
    int Caixa = 0;
    int Lote = 0; // the batch of the till's opening
    bool Supervisor = false;
    // A right of the screen in use ("INCLUIR", "EDITAR", "EXCLUIR", "VISUALIZAR").
    std::function<bool(const QString&)> Permite;

    data::TConnection& Banco() const;
};

// A required field left empty: its column and the message the screen shows.
struct TCampoFaltando {
    QString Coluna;
    QString Mensagem;
};

} // namespace qelt::core
