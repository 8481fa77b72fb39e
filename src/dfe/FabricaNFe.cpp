#include "dfe/FabricaNFe.h"

#include "fiscal/sat/Integrador.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::dfe {

TParametrosNFe ConfiguraNFeDaEmpresa(const core::TSessao& sessao, fiscal::nfe::TVizeNFe& comp,
                                     const QString& Tipo, fiscal::TVizeIntegrador* integrador,
                                     const std::function<QString(const QString&)>& decifra,
                                     const TOpcoesConfiguraNFe& op) {
    data::TQuery config(&sessao.Banco());
    config.SetSQL(QStringLiteral("SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = :EMPRESA"));
    config.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(sessao.Empresa);
    config.Open();
    if (config.IsEmpty())
        throw Exception(QStringLiteral("Configure os parâmetros para emissão do NFe/NFCe!"));
    const TParametrosNFe p = LeParametrosNFe(config, decifra);
    if (integrador && !op.SemIntegrador) {
        // The integrator's folders are the installation's, not fixed ones.
        const QString entrada = config.TextoCampo(QStringLiteral("MFE_INPUT")).trimmed();
        const QString saida = config.TextoCampo(QStringLiteral("MFE_OUTPUT")).trimmed();
        if (!entrada.isEmpty()) integrador->SetPastaInput(entrada);
        if (!saida.isEmpty()) integrador->SetPastaOutput(saida);
    }
    ConfiguraComponenteNFe(comp, p, Tipo, integrador, op);
    return p;
}

} // namespace qelt::dfe
