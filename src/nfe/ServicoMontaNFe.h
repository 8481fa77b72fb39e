#pragma once
#include "core/Sessao.h"
#include "dfe/MontagemNFe.h"
#include "nfe/Registro.h"
#include "nfe/RegrasNFe.h"

namespace qelt::nfe {

using TDadosMontagem = dfe::TDadosNFe;
using TOpcoesMontagem = dfe::TOpcoesMontagemNFe;

// What stops a stored note from being built or sent under its settings (empty when nothing):
// no settings row, or a note already sent in contingency under a contingency mode. Otherwise the
// component is set to the NF-e model of the settings' layout version.
QString ConfiguraMontagemNFe(fiscal::nfe::TVizeNFe& comp, const TDadosMontagem& d);
// The fiscal-document builder's NF-e, its refusals raised as ENFe.
QString MontaNFe(fiscal::nfe::TVizeNFe& comp, const TDadosMontagem& d, const TOpcoesMontagem& op);

// A product registered as a service ("SERVICO" = "S") never goes out on the NF-e as goods: its
// note is refused naming the product, before anything is signed or sent.
QString MensagemServicoNFe(int produto, const QString& descricao);
void RecusaServicoNFe(data::TConnection& banco, int nota);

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
