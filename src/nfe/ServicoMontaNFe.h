#pragma once
#include "core/Sessao.h"
#include "nfe/MontagemNFe.h"

namespace qelt::nfe {

// The one NF-e builder every caller goes through: reads a stored note with its items,
// references, instalments, authorised parties, company, settings, recipient, carrier and
// technical responsible, and turns it into the only note of the given component.
class TServicoMontaNFe {
public:
    explicit TServicoMontaNFe(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    TDadosMontagem LeNota(int codigo);
    // Returns the access key; raises ENFe naming what stops the build.
    QString MontaNFe(fiscal::nfe::TVizeNFe& comp, int codigo, const TOpcoesMontagem& op);

private:
    core::TSessao sessao_;
};

} // namespace qelt::nfe
