#pragma once
#include "core/Sessao.h"
#include "dfe/ParametrosNFe.h"

namespace qelt::dfe {

// An NF-e component set for "NFe" or "NFCe" from the settings row of the session's company,
// the integrator's folders included; decifra turns a stored secret into its plain text.
// Without a row: "Configure os parâmetros para emissão do NFe/NFCe!". Returns what was read.
TParametrosNFe ConfiguraNFeDaEmpresa(const core::TSessao& sessao, fiscal::nfe::TVizeNFe& comp,
                                     const QString& Tipo, fiscal::TVizeIntegrador* integrador,
                                     const std::function<QString(const QString&)>& decifra,
                                     const TOpcoesConfiguraNFe& op = {});

// One column of the session company's settings row as stored now; empty when there is none.
QString CampoParametrosNFe(const core::TSessao& sessao, const QString& coluna);

} // namespace qelt::dfe
