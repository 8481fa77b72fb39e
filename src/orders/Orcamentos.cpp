#include "orders/Orcamentos.h"

#include "platform/data/Query.h"

namespace qelt::orders {

void MarcaOrcamentoImportado(const core::TSessao& sessao, int orcamento) {
    data::TTransactionGuard guarda(sessao.Banco());
    data::ExecStatement(sessao.Banco(), "UPDATE ORCAMENTO SET SITUACAO = 'F' WHERE CODIGO = :C", {{"C", orcamento}});
    guarda.Commit();
}

} // namespace qelt::orders
