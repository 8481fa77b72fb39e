/*
 * Passes the customer search, with the context and the caller's variables, to the dialogs.
 */
#include "dados/Dados.h"
#include "dados/DialogosDados.h"

namespace qelt::core {

void TDados::ConsultaCliente(int& iCodCliente, QString& sRazao, QString& sFantasia) {
    DialogosDados().ConsultaCliente(contexto_, iCodCliente, sRazao, sFantasia);
}

} // namespace qelt::core
