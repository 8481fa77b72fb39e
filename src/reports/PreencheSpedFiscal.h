#pragma once
#include "core/Sessao.h"
#include "reports/ServicoSped.h"

namespace qelt::sped {
class TVizeSPEDFiscal;
}

namespace qelt::reports {

// Fills the EFD ICMS/IPI writer from the company, its SPED settings, the accountant and
// the staged rows of one run; notes of the run (such as the layout version) go to `erros`.
void PreencheSpedFiscal(sped::TVizeSPEDFiscal& sped, const core::TSessao& sessao, int codSped,
                        const TPedidoSped& pedido, QStringList& erros);

} // namespace qelt::reports
