#pragma once
#include "core/Sessao.h"
#include "reports/ServicoSped.h"

namespace qelt::sped::contribuicoes {
class TVizeSPEDPisCofins;
}

namespace qelt::reports {

// Starts the EFD Contribuições writer's generation and fills blocks 0 and C from the
// company, its SPED settings, the accountant and the staged rows of one run; notices go to
// `avisos`.
void PreencheSpedContribuicoes(sped::contribuicoes::TVizeSPEDPisCofins& sped, const core::TSessao& sessao,
                               int codSped, const TPedidoSped& pedido, QStringList& avisos);

} // namespace qelt::reports
