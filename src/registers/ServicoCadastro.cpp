/*
 * Writes or deletes the current row of a data set the caller owns, checking the user's right
 * before a transaction is opened.
 */
#include "registers/ServicoCadastro.h"

#include "core/DireitosServicos.h"
#include "platform/data/Query.h"

namespace qelt::registers {

void TServicoCadastro::Grava(data::TDataSet& registro) {
    const bool novo = registro.State() == data::TDataSetState::dsInsert;
    // A row in neither insert nor edit state has nothing to post, so the call returns without
    // checking any right.
    if (!novo && registro.State() != data::TDataSetState::dsEdit) return;
    core::ExigeDireito(sessao_, novo ? QStringLiteral("Cadastro.Inclui") : QStringLiteral("Cadastro.Edita"),
                       tela_);
    data::TTransactionGuard guarda(sessao_.Banco());
    registro.Post();
    // Reached only if Post did not throw.
    guarda.Commit();
}

void TServicoCadastro::Exclui(data::TDataSet& registro) {
    core::ExigeDireito(sessao_, QStringLiteral("Cadastro.Exclui"), tela_);
    data::TTransactionGuard guarda(sessao_.Banco());
    registro.Delete();
    guarda.Commit();
}

} // namespace qelt::registers
