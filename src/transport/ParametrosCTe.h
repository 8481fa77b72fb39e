#pragma once
#include "dfe/ParametrosNFe.h"

#include <QString>
#include <functional>

namespace qelt::core {
struct TSessao;
}
namespace qelt::fiscal::cte {
class TVizeCTe;
}

namespace qelt::transport {

// The company's settings row as the CT-e component takes it: the core settings are the
// columns the NF-e component reads too; the CT-e ones are its folders, version and model.
struct TParametrosCTe {
    dfe::TParametrosNFe Nucleo;
    int VersaoCTe = 2;  // VERSAO_CTE: 0 layout 2.00, 1 layout 3.00, any other 4.00
    int ModeloCTe = 57; // MODELO_CTE: 57 (CT-e) or 67 (CT-e OS)
    QString PathCTe, PathInu, PathEvento, PathSchemas;
};

TParametrosCTe LeParametrosCTe(const data::TDataSet& config,
                               const std::function<QString(const QString&)>& decifra);

// MODELO_CTE as stored: the settings screen's key "1" (or the texts "CTE OS", "67") is the
// CT-e OS; anything else the CT-e.
int ModeloDoParametro(const QString& valor);

// Sets the component from the row; PathSalvar ends as the component's CT-e folder.
void ConfiguraComponenteCTe(fiscal::cte::TVizeCTe& comp, const TParametrosCTe& p);

// Reads the session company's row and sets the component; no row raises.
TParametrosCTe ConfiguraCTeDaEmpresa(const core::TSessao& sessao, fiscal::cte::TVizeCTe& comp,
                                     const std::function<QString(const QString&)>& decifra);

} // namespace qelt::transport
