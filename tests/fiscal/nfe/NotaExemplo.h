#pragma once
#include "fiscal/nfe/modelo/NFe.h"

namespace qelt::fiscal::nfe::teste {

// A whole model-55 interstate sale: three referenced documents; items under the regular
// ICMS regime, Simples Nacional with substitution and IPI, single-phase fuel, a new
// vehicle, a medicine with batches and a service under ISSQN with the reform groups;
// totals, transport with volumes and seals, billing, card and cash payments with change,
// the supplementary groups, the signature and the protocol.
void PreencheNota(TNFe& nfe);

} // namespace qelt::fiscal::nfe::teste
