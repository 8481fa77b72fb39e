/*
 * Reads a company's CT-e settings from its VENDAS_PARAMETROS row and applies them to the CT-e
 * component. ConfiguraCTeDaEmpresa opens the row, has LeParametrosCTe turn it into a
 * TParametrosCTe, passes that to ConfiguraComponenteCTe and returns it to the caller. Applying
 * needs no query, so it works from a filled structure alone.
 */
#include "transport/ParametrosCTe.h"

#include "core/Sessao.h"
#include "fiscal/cte/ws/VizeCTe.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::transport {

namespace {

// A stored position of an enumeration; outside it (or no number) the first value.
template <typename E> E PosicaoEnum(const QString& texto, int ultimo) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return static_cast<E>(ok && n >= 0 && n <= ultimo ? n : 0);
}

} // namespace

int ModeloDoParametro(const QString& valor) {
    // The whole text has to match, after trimming and in either case: " cte os " gives 67, while
    // "57" or an empty column gives 57.
    const QString v = valor.trimmed().toUpper();
    return v == QLatin1String("1") || v == QLatin1String("CTE OS") || v == QLatin1String("67") ? 67 : 57;
}

TParametrosCTe LeParametrosCTe(const data::TDataSet& c,
                               const std::function<QString(const QString&)>& decifra) {
    TParametrosCTe p;
    // The columns shared with the NF-e are read by its own reader, which is also the only user of
    // decifra here.
    p.Nucleo = dfe::LeParametrosNFe(c, decifra);
    const auto texto = [&c](const char* campo) { return c.TextoCampo(QLatin1String(campo)).trimmed(); };
    bool ok = false;
    const int versao = texto("VERSAO_CTE").toInt(&ok);
    // An empty or non-numeric column becomes 2, which ends as layout 4.00. A number such as 3 is
    // kept as read and ends there too.
    p.VersaoCTe = ok ? versao : 2;
    p.ModeloCTe = ModeloDoParametro(texto("MODELO_CTE"));
    p.PathCTe = texto("PATH_ENVIADAS_CTE");
    p.PathInu = texto("PATH_INU_CTE");
    p.PathEvento = texto("PATH_EVENTO_CTE");
    p.PathSchemas = texto("PATH_SCHEMA_CTE");
    return p;
}

void ConfiguraComponenteCTe(fiscal::cte::TVizeCTe& comp, const TParametrosCTe& pc) {
    using namespace qelt::fiscal;
    using namespace qelt::fiscal::cte;
    const dfe::TParametrosNFe& p = pc.Nucleo;
    TConfiguracoesCTe& cfg = comp.Configuracoes();
    TGeralConfCTe& geral = cfg.Geral();
    geral.SetFormatoAlerta(p.FormatoAlerta);
    geral.FormaEmissao = teNormal;
    geral.ExibirErroSchema = p.VisualizaErroSchema;
    dfe::AplicaSSLParametros(geral, comp.SSL(), p);
    geral.Salvar = true;
    geral.SetVersaoDF(pc.VersaoCTe == 0 ? ve200 : pc.VersaoCTe == 1 ? ve300 : ve400);
    geral.SetModeloDF(pc.ModeloCTe == 67 ? moCTeOS : moCTe);

    // An empty certificate setting is not written, so the component keeps the value it already
    // had.
    if (!p.SenhaCertificado.isEmpty()) cfg.Certificados().SetSenha(p.SenhaCertificado.toUtf8());
    if (!p.CaminhoCertificado.isEmpty()) cfg.Certificados().SetArquivoPFX(p.CaminhoCertificado);
    if (!p.NumeroSerieCertificado.isEmpty()) cfg.Certificados().SetNumeroSerie(p.NumeroSerieCertificado);

    TWebServicesConf& ws = cfg.WebServices();
    ws.SetUF(p.UF);
    // Production only when the row says so: anything else stays in homologation.
    ws.Ambiente = p.Ambiente == 0 ? taProducao : taHomologacao;
    ws.Visualizar = p.Visualizar;
    ws.Salvar = p.SalvarSoap;
    ws.AjustaAguardaConsultaRet = p.AjustarAuto;
    // These three are optional: without a value the component's own setting stays. The wait and
    // the interval are converted to milliseconds first.
    if (p.Aguardar) ws.AguardarConsultaRet = dfe::AguardarEmMs(*p.Aguardar);
    if (p.Tentativas) ws.SetTentativas(*p.Tentativas);
    if (p.Intervalo) ws.SetIntervaloTentativas(dfe::IntervaloEmMs(*p.Intervalo));
    ws.SetProxyHost(p.ProxyHost);
    ws.SetProxyPort(p.ProxyPorta);
    ws.SetProxyUser(p.ProxyUsuario);
    ws.SetProxyPass(p.ProxySenha);

    TArquivosConfCTe& arq = cfg.Arquivos();
    arq.Salvar = true;
    arq.SepararPorCNPJ = true;
    arq.SetSepararPorMes(true);
    arq.AdicionarLiteral = true;
    arq.SepararPorModelo = false;
    arq.OrdenacaoPath.clear(); // the separations above, not those of an earlier use
    // Only the schema folder is skipped when empty; the three document folders below are
    // overwritten even with an empty path.
    if (!pc.PathSchemas.isEmpty()) arq.SetPathSchemas(pc.PathSchemas);
    arq.PathCTe = pc.PathCTe;
    arq.PathInu = pc.PathInu;
    arq.PathEvento = pc.PathEvento;
    arq.EmissaoPathCTe = true;
    // Comes after the folder and the separations are set, because it asks the component for its
    // CT-e folder and does not take the column as it stands.
    arq.SetPathSalvar(arq.GetPathCTe());
}

TParametrosCTe ConfiguraCTeDaEmpresa(const core::TSessao& sessao, fiscal::cte::TVizeCTe& comp,
                                     const std::function<QString(const QString&)>& decifra) {
    data::TQuery config(&sessao.Banco());
    config.SetSQL(QStringLiteral("SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = :EMPRESA"));
    config.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(sessao.Empresa);
    config.Open();
    // Raised before the component is touched, so a company without a row leaves it as it was.
    if (config.IsEmpty()) throw Exception(QStringLiteral("Configure os parâmetros para emissão do CTe!"));
    const TParametrosCTe p = LeParametrosCTe(config, decifra);
    ConfiguraComponenteCTe(comp, p);
    return p;
}

} // namespace qelt::transport
