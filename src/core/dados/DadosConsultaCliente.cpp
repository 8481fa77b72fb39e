/*
 * Shows the client search modally and, once it closes, copies its three result fields over the
 * caller's variables, however it was closed.
 */
#include "core/dados/Dados.h"
#include "core/screens/consultas/FrmConsCliente.h"
#include "platform/ui/Dialogs.h"

#include <memory>

namespace qelt::core {

void TDados::ConsultaCliente(int& iCodCliente, QString& sRazao, QString& sFantasia) {
    const auto frm = std::make_unique<TfrmConsCliente>(core::Contexto());
    ui::ExecModal(*frm);
    iCodCliente = frm->iCodCliente;
    sRazao = frm->sRazao;
    sFantasia = frm->sFantasia;
}

} // namespace qelt::core
