/*
 * Writes the nested groups of an integrator request into a shared TGerador. GerarMetodo opens the
 * frame, GerarParametro adds name and value pairs, and FinalizarMetodo closes it, so the calls
 * must come in that order on the same writer.
 */
#include "fiscal/sat/VFPeW.h"

namespace qelt::fiscal {

void TMetodo::GerarMetodo(int NumeroSessao, const QString& NomeComponente, const QString& NomeMetodo) {
    gerador_.wGrupo(QStringLiteral("Integrador"));
    gerador_.wGrupo(QStringLiteral("Identificador"));
    gerador_.wCampo(tcStr, QString(), QStringLiteral("Valor"), 1, 99, 1, QString::number(NumeroSessao));
    gerador_.wGrupo(QStringLiteral("/Identificador"));
    gerador_.wGrupo(QStringLiteral("Componente Nome=\"") + NomeComponente + u'"');
    gerador_.wGrupo(QStringLiteral("Metodo Nome=\"") + NomeMetodo + u'"');
    // When this is off the caller opens and closes Parametros, which leaves room for a constructor
    // group before it.
    if (AdicionarParametros) gerador_.wGrupo(QStringLiteral("Parametros"));
}

// Closes in reverse order of opening; AdicionarParametros must hold the same value as in
// GerarMetodo or the tags do not pair up.
void TMetodo::FinalizarMetodo() {
    if (AdicionarParametros) gerador_.wGrupo(QStringLiteral("/Parametros"));
    gerador_.wGrupo(QStringLiteral("/Metodo"));
    gerador_.wGrupo(QStringLiteral("/Componente"));
    gerador_.wGrupo(QStringLiteral("/Integrador"));
}

void TParametro::GerarParametro(const QString& NomeParametro, const QVariant& ValorParametro, bool Escapar,
                                TpcnTipoCampo Tipo) {
    // Escaping would turn the CDATA marks into plain text, so such a value overrides Escapar.
    const bool cdata = ValorParametro.toString().contains(QLatin1String("<![CDATA["));
    gerador_.wGrupo(QStringLiteral("Parametro"));
    gerador_.wCampo(tcStr, QString(), QStringLiteral("Nome"), 1, 99, 1, NomeParametro);
    gerador_.wCampo(Tipo, QString(), QStringLiteral("Valor"), 1, 99, 1, ValorParametro, QString(),
                    Escapar && !cdata);
    gerador_.wGrupo(QStringLiteral("/Parametro"));
}

// The constructor has a Parametros group of its own, apart from the method's.
void TConstrutor::GerarConstructor(const QString& NomeParametro, const QString& ValorParametro) {
    gerador_.wGrupo(QStringLiteral("Construtor"));
    gerador_.wGrupo(QStringLiteral("Parametros"));
    TParametro(gerador_).GerarParametro(NomeParametro, ValorParametro);
    gerador_.wGrupo(QStringLiteral("/Parametros"));
    gerador_.wGrupo(QStringLiteral("/Construtor"));
}

} // namespace qelt::fiscal
