#pragma once
#include "core/Sessao.h"
#include "reports/ServicoSped.h"

namespace qelt::sped {
class TVizeSPEDFiscal;
}

namespace qelt::reports {

// Fills the EFD ICMS/IPI writer from the company, its SPED settings, the accountant and
// the staged rows of one run; what the file lacks goes to `erros`, notices (such as a period
// past the last known layout version) to `avisos`.
void PreencheSpedFiscal(sped::TVizeSPEDFiscal& sped, const core::TSessao& sessao, int codSped,
                        const TPedidoSped& pedido, QStringList& erros, QStringList& avisos);

} // namespace qelt::reports
