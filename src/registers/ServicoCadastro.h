#pragma once
#include "core/Sessao.h"
#include "platform/data/DataSet.h"

#include <QString>

namespace qelt::registers {

// A register row's insert, edit and delete, each checked against the session user's
// right on the register's menu key ("INCLUIR", "EDITAR", "EXCLUIR") and written in one
// transaction.
class TServicoCadastro {
public:
    TServicoCadastro(core::TSessao sessao, QString tela)
        : sessao_(std::move(sessao)), tela_(std::move(tela)) {}

    // Posts the row being inserted or edited.
    void Grava(data::TDataSet& registro);
    void Exclui(data::TDataSet& registro);

private:
    core::TSessao sessao_;
    QString tela_;
};

} // namespace qelt::registers
