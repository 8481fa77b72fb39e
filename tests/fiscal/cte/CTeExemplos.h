#pragma once
#include "fiscal/cte/CTe.h"

// Documents of each kind filled through the model the way the screens fill it: every group
// a kind uses, lists with nested items.
namespace qelt::fiscal::cte::teste {

// The identification of an issue in São Paulo to Rio de Janeiro, dated 14 March 2025.
void PreencherIde(TIde& ide, int modelo, TpcteTipoCTe tipo, TpcteModal modal, TpcteTipoServico servico);
// The service value with two components, ICMS00, and IBS and CBS.
void PreencherValores(TCTe& cte);
void PreencherCTe(TCTe& cte, TpcteModal modal);
void PreencherCTeOS(TCTe& cte);
void PreencherGTVe(TCTe& cte);
void PreencherCTeSimp(TCTe& cte);

} // namespace qelt::fiscal::cte::teste
