/*
 * Sets up an NF-e component from the session company's row in VENDAS_PARAMETROS, and reads single
 * columns of that row on request. The setup reads the row once, takes the settings from it through
 * the caller's decifra, applies the integrator's folders and configures the component last. The
 * single-column reader runs its own query at each call and needs no earlier setup.
 */
#include "dfe/FabricaNFe.h"

#include "fiscal/sat/Integrador.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"

#include <QRegularExpression>

namespace qelt::dfe {

TParametrosNFe ConfiguraNFeDaEmpresa(const core::TSessao& sessao, fiscal::nfe::TVizeNFe& comp,
                                     const QString& Tipo, fiscal::TVizeIntegrador* integrador,
                                     const std::function<QString(const QString&)>& decifra,
                                     const TOpcoesConfiguraNFe& op) {
    data::TQuery config(&sessao.Banco());
    config.SetSQL(QStringLiteral("SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = :EMPRESA"));
    config.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(sessao.Empresa);
    config.Open();
    // Stops before comp or the integrator is touched, so a company without a row leaves both as
    // they were.
    if (config.IsEmpty())
        throw Exception(QStringLiteral("Configure os parâmetros para emissão do NFe/NFCe!"));
    const TParametrosNFe p = LeParametrosNFe(config, decifra);
    if (integrador && !op.SemIntegrador) {
        // The integrator's folders are the installation's, not fixed ones.
        const QString entrada = config.TextoCampo(QStringLiteral("MFE_INPUT")).trimmed();
        const QString saida = config.TextoCampo(QStringLiteral("MFE_OUTPUT")).trimmed();
        // A blank folder column leaves the folder the integrator already has.
        if (!entrada.isEmpty()) integrador->SetPastaInput(entrada);
        if (!saida.isEmpty()) integrador->SetPastaOutput(saida);
    }
    ConfiguraComponenteNFe(comp, p, Tipo, integrador, op);
    return p;
}

QString CampoParametrosNFe(const core::TSessao& sessao, const QString& coluna) {
    // A column name cannot be a bound parameter, so it is spliced into the SQL text and must match
    // this pattern first: "MFE_INPUT" passes, "mfe_input" throws.
    static const QRegularExpression nome(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    if (!nome.match(coluna).hasMatch()) throw Exception(QStringLiteral("Coluna inválida: ") + coluna);
    return data::ExecScalar(sessao.Banco(),
                            QStringLiteral("SELECT %1 FROM VENDAS_PARAMETROS WHERE EMPRESA = :E").arg(coluna),
                            {{"E", sessao.Empresa}})
        .toString();
}

} // namespace qelt::dfe
