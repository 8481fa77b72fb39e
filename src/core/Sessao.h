#pragma once
#include "platform/data/Connection.h"
#include "platform/os/RelogioLoja.h"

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

    // The shop's clock, the context's; a session built without one reads the system's
    // instant in São Paulo's zone, never the machine's.
    const os::TRelogioLoja* Relogio = nullptr;

    data::TConnection& Banco() const;
    QDateTime Agora() const;
    QDate Hoje() const { return Agora().date(); }
    QTime Hora() const { return Agora().time(); }
    // Date and time as the shop's wall clock reads them, for DATE/TIME columns.
    QDateTime AgoraLocal() const;
};

// A required field left empty: its column and the message the screen shows.
struct TCampoFaltando {
    QString Coluna;
    QString Mensagem;
};

} // namespace qelt::core
