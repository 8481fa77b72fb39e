/*
 * Sets a quote to situation "F" when another area takes it over, and registers the functions that
 * mark quotes and service orders. RegistraMarcasImportacao has to run before an import needs those
 * marks.
 */
#include "orders/Orcamentos.h"

#include "core/MarcasImportacao.h"
#include "orders/OrdemServico.h"

#include "platform/data/Query.h"

namespace qelt::orders {

void MarcaOrcamentoImportado(const core::TSessao& sessao, int orcamento) {
    data::TTransactionGuard guarda(sessao.Banco());
    // The current situation is not looked at, and an unknown number changes no row.
    data::ExecStatement(sessao.Banco(), "UPDATE ORCAMENTO SET SITUACAO = 'F' WHERE CODIGO = :C",
                        {{"C", orcamento}});
    guarda.Commit();
}

void RegistraMarcasImportacao() {
    core::RegistraMarcaImportado(core::TDocumentoImportado::Orcamento, MarcaOrcamentoImportado);
    core::RegistraMarcaImportado(
        core::TDocumentoImportado::OrdemServico,
        [](const core::TSessao& s, int ordem) { TServicoOrdemServico(s).MarcaImportada(ordem); });
}

} // namespace qelt::orders
