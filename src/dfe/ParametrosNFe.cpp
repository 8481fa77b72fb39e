/*
 * Turns a company's settings row into a plain record and applies that record to the NF-e
 * component. LeParametrosNFe reads the columns, deciphers the secrets and resolves the folders;
 * ConfiguraComponenteNFe then writes general, SSL, certificate, web service and folder settings,
 * with TOpcoesConfiguraNFe deciding where callers differ. Small helpers absorb missing or
 * non-numeric text and bring times and document numbers to one form.
 */
#include "dfe/ParametrosNFe.h"

#include "core/ServicoConfiguracoes.h"

#include "fiscal/nfe/ConfiguracoesNFe.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/sat/Integrador.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"

namespace qelt::dfe {

namespace {

// A missing column and a null one both read as empty text, so a row lacking a column does not fail
// here.
QString TextoParametro(const data::TDataSet& d, const char* campo) {
    const data::TField* f = d.FindField(QLatin1String(campo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// nullopt covers missing, null, blank and non-numeric columns alike, which lets callers tell "not
// set" from a stored 0.
std::optional<int> NumeroParametro(const data::TDataSet& d, const char* campo) {
    const QString t = TextoParametro(d, campo).trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

// A stored position of an enumeration; outside it (or no number) the first value.
template <typename E> E PosicaoEnum(const QString& texto, int ultimo) {
    // With ultimo 3, "2" gives position 2, while "4", "-1" and "abc" give 0. ultimo must be the
    // last enumerator, or the cast could yield an undeclared value.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return static_cast<E>(ok && n >= 0 && n <= ultimo ? n : 0);
}

} // namespace

void GravaPadroesParametrosNFe(data::TConnection& banco, int empresa, int aguardar, int intervalo,
                               int tentativas) {
    data::TTransactionGuard g(banco);
    core::TServicoConfiguracoes::PadroesEsperaDFe(banco, empresa, aguardar, intervalo, tentativas);
    g.Commit();
}

// 30 gives 30000, 999 gives 999000 and 1000 stays 1000. Negatives become 0 first, because the cast
// to unsigned would turn them into huge waits.
quint32 AguardarEmMs(int valor) {
    if (valor < 0) valor = 0;
    return valor < 1000 ? quint32(valor) * 1000 : quint32(valor);
}

quint32 IntervaloEmMs(int valor) {
    if (valor < 0) valor = 0;
    return valor > 999 ? quint32(valor) : quint32(valor) * 1000;
}

// The range from "," to "/" also holds the hyphen and the dot, so "12.345.678/0001-95" becomes
// "12345678000195". Letters and other signs stay.
QString LimpaDocumentoNFe(QString texto) {
    QString r;
    for (const QChar c : texto)
        if (c != u' ' && c != u'(' && c != u')' && !(c >= u',' && c <= u'/')) r += c;
    return r;
}

bool JustificativaSuficiente(const QString& justificativa) {
    return justificativa.trimmed().size() >= 15;
}

// The data set must already stand on the wanted row, as nothing here moves it. The lambdas fix one
// reading for each kind of column: number with fallback, flag, secret and folder.
TParametrosNFe LeParametrosNFe(const data::TDataSet& c,
                               const std::function<QString(const QString&)>& decifra) {
    TParametrosNFe p;
    const auto num = [&c](const char* campo, int padrao) {
        return NumeroParametro(c, campo).value_or(padrao);
    };
    // The text must be exactly "S"; lower case or an empty column reads as false.
    const auto sim = [&c](const char* campo) { return TextoParametro(c, campo) == QLatin1String("S"); };
    const auto segredo = [&](const char* campo) {
        // An empty secret is not passed to decifra, and without a decifra the stored text is
        // returned as it is, only trimmed.
        const QString s = TextoParametro(c, campo).trimmed();
        return s.isEmpty() || !decifra ? s : decifra(s);
    };
    // the folders: relative ones lie beside this program, whichever terminal saved them
    const auto pasta = [&c](const char* campo) { return os::NaPastaDoPrograma(TextoParametro(c, campo)); };
    p.FormatoAlerta = TextoParametro(c, "FORMATOALERTA");
    p.VersaoNFe = num("VERSAONFE", 3);
    p.VersaoQRCode = num("VERSAOQRCODE", 0);
    p.TipoEmissao = num("TIPO_EMISSAO", 0);
    p.SSLTipo = num("SSL_TIPO", 5);
    // The fallback applies only when the column holds no number, so a stored 0 is kept: blank
    // gives 1, which ends in homologation, and 0 gives production.
    p.Ambiente = num("AMBIENTE", 1);
    p.Aguardar = NumeroParametro(c, "AGUARDAR");
    p.Tentativas = NumeroParametro(c, "TENTATIVAS");
    p.Intervalo = NumeroParametro(c, "INTERVALO");
    p.IdToken = TextoParametro(c, "IDTOKEN").trimmed();
    p.Token = segredo("TOKEN");
    p.CryptLib = TextoParametro(c, "CRYPTLIB");
    p.HttpLib = TextoParametro(c, "HTTPLIB");
    p.XmlSign = TextoParametro(c, "XMLSIGN");
    p.SenhaCertificado = segredo("SENHACERTIFICADO");
    p.CaminhoCertificado = TextoParametro(c, "CAMINHO_CERTIFICADO").trimmed();
    p.NumeroSerieCertificado = TextoParametro(c, "NUMEROSERIECERTFICADO").trimmed();
    p.UF = TextoParametro(c, "UF").trimmed();
    p.Visualizar = sim("VISUALIZAR");
    p.SalvarSoap = sim("SALVARSOAP");
    p.SalvarArquivo = sim("SALVARARQUIVO");
    p.AjustarAuto = sim("AJUSTARAUTO");
    p.Literal = sim("LITERAL");
    p.ProxyHost = TextoParametro(c, "PROXY_HOST");
    p.ProxyPorta = TextoParametro(c, "PROXY_PORTA");
    p.ProxyUsuario = TextoParametro(c, "PROXY_USUARIO");
    p.ProxySenha = segredo("PROXY_SENHA");
    p.PathSalvarNFe = pasta("PATHSALVARNFE");
    p.PathSchemasNFe = pasta("PATHSCHEMAS_NFE");
    p.PathEnviadaNFe = pasta("PATHENVIADA_NFE");
    p.PathInutiNFe = pasta("PATHINUTI_NFE");
    p.PathEventoNFe = pasta("PATHEVENTO_NFE");
    p.PathSalvar = pasta("PATHSALVAR");
    p.PathSchemas = pasta("PATHSCHEMAS");
    p.PathNFe = pasta("PATHNFE");
    p.PathInuti = pasta("PATHINUTI");
    p.PathEvento = pasta("PATHEVENTO");
    p.VisualizaErroSchema = sim("VISUALIZAERROSCHEMA");
    p.ModeloDF = NumeroParametro(c, "MODELODF");
    p.VersaoDF = NumeroParametro(c, "VERSAODF");
    return p;
}

TOpcoesConfiguraNFe TOpcoesConfiguraNFe::FormularioNFe(fiscal::nfe::TVizeNFe* comp) {
    TOpcoesConfiguraNFe op;
    op.Componente = comp;
    op.AvisaSemParametros = true;
    op.ErroSchemaPorParametro = true;
    op.CamposFat = TCamposFat::PorAmbiente;
    op.CertificadoMesmoVazio = true;
    op.ProxyVazio = true;
    op.SemIntegrador = true;
    op.TextosDANFE = true;
    op.GravaPadroesVazios = true;
    return op;
}

// Starts from the form preset and changes two switches, so an option added to FormularioNFe
// reaches the list as well.
TOpcoesConfiguraNFe TOpcoesConfiguraNFe::ListaNFe(fiscal::nfe::TVizeNFe* comp) {
    TOpcoesConfiguraNFe op = FormularioNFe(comp);
    // Neither test in ConfiguraComponenteNFe matches Mantidos, so CamposFatObrigatorios keeps the
    // value the component already had.
    op.CamposFat = TCamposFat::Mantidos;
    op.GravaPadroesVazios = false;
    return op;
}

// Built from the defaults and not from FormularioNFe, so TextosDANFE and GravaPadroesVazios stay
// false here.
TOpcoesConfiguraNFe TOpcoesConfiguraNFe::VendaNFCe(fiscal::nfe::TVizeNFe* comp) {
    TOpcoesConfiguraNFe op;
    op.Componente = comp;
    op.AvisaSemParametros = true;
    op.ErroSchemaPorParametro = true;
    op.CamposFat = TCamposFat::PorAmbiente;
    op.CertificadoMesmoVazio = true;
    op.ProxyVazio = true;
    op.SemIntegrador = true;
    op.ValidarDigest = true;
    op.ModeloDosParametros = true;
    op.CarregaCertificado = true;
    return op;
}

void AplicaSSLParametros(fiscal::TGeralConf& geral, fiscal::TDFeSSL& ssl, const TParametrosNFe& p) {
    using namespace qelt::fiscal;
    // TipoEmissao selects the SSL library here, while the form of emission is set separately in
    // ConfiguraComponenteNFe. The library comes before the single back-ends so that those named in
    // the row override its preset.
    geral.SetSSLLib(PosicaoEnum<TSSLLib>(QString::number(p.TipoEmissao), libCustom));
    // An empty column keeps the preset's back-end.
    if (!p.CryptLib.trimmed().isEmpty())
        geral.SetSSLCryptLib(PosicaoEnum<TSSLCryptLib>(p.CryptLib, cryWinCrypt));
    if (!p.HttpLib.trimmed().isEmpty()) geral.SetSSLHttpLib(PosicaoEnum<TSSLHttpLib>(p.HttpLib, httpIndy));
    if (!p.XmlSign.trimmed().isEmpty())
        geral.SetSSLXmlSignLib(PosicaoEnum<TSSLXmlSignLib>(p.XmlSign, xsLibXml2));
    // The fallback of 5 for a blank SSL_TIPO was applied on reading; a stored number out of range
    // gives position 0 instead.
    ssl.SSLType = PosicaoEnum<TSSLType>(QString::number(p.SSLTipo), LT_SSHv2);
}

void ConfiguraComponenteNFe(fiscal::nfe::TVizeNFe& comp, const TParametrosNFe& p, const QString& Tipo,
                            fiscal::TVizeIntegrador* integrador, const TOpcoesConfiguraNFe& op) {
    using namespace qelt::fiscal;
    using namespace qelt::fiscal::nfe;
    using TCamposFat = TOpcoesConfiguraNFe::TCamposFat;
    TConfiguracoesNFe& cfg = comp.Configuracoes();
    TGeralConfNFe& geral = cfg.Geral();
    if (op.CamposFat == TCamposFat::Desligados)
        geral.CamposFatObrigatorios = false;
    else if (op.CamposFat == TCamposFat::PorAmbiente)
        geral.CamposFatObrigatorios = p.Ambiente == 1;
    geral.ExibirErroSchema = op.ErroSchemaPorParametro ? p.VisualizaErroSchema : true;
    // Only ever switched on: without the option the component's present value stays.
    if (op.ValidarDigest) geral.ValidarDigest = true;
    geral.SetFormatoAlerta(p.FormatoAlerta);
    geral.FormaEmissao = teNormal;
    geral.SetVersaoDF(PosicaoEnum<TpcnVersaoDF>(QString::number(p.VersaoNFe), ve400));
    // The starting point for both branches below: a row without MODELODF or VERSAODF keeps moNFe
    // and the version taken from VERSAONFE.
    geral.SetModeloDF(moNFe);
    // With this option the row decides the model and Tipo is not consulted for it; Tipo still
    // picks the folders at the end.
    if (op.ModeloDosParametros) {
        if (p.ModeloDF) geral.SetModeloDF(PosicaoEnum<TpcnModeloDF>(QString::number(*p.ModeloDF), moNFCe));
        if (p.VersaoDF) geral.SetVersaoDF(PosicaoEnum<TpcnVersaoDF>(QString::number(*p.VersaoDF), ve400));
        geral.VersaoQRCode = PosicaoEnum<TpcnVersaoQrCode>(QString::number(p.VersaoQRCode), veqr300);
        geral.SetIdCSC(p.IdToken);
        geral.SetCSC(p.Token);
    } else if (Tipo == QLatin1String("NFCe")) {
        geral.SetModeloDF(moNFCe);
        geral.VersaoQRCode = PosicaoEnum<TpcnVersaoQrCode>(QString::number(p.VersaoQRCode), veqr300);
        geral.SetIdCSC(p.IdToken);
        geral.SetCSC(p.Token);
    }

    AplicaSSLParametros(geral, comp.SSL(), p);
    // "Salvar Arquivos de Envio e Resposta": the request and answer copies only when ticked
    geral.Salvar = p.SalvarArquivo;

    const bool todos = op.CertificadoMesmoVazio;
    if (todos || !p.SenhaCertificado.isEmpty()) cfg.Certificados().SetSenha(p.SenhaCertificado.toUtf8());
    if (todos || !p.CaminhoCertificado.isEmpty()) cfg.Certificados().SetArquivoPFX(p.CaminhoCertificado);
    if (todos || !p.NumeroSerieCertificado.isEmpty())
        cfg.Certificados().SetNumeroSerie(p.NumeroSerieCertificado);

    TWebServicesConf& ws = cfg.WebServices();
    ws.SetUF(p.UF);
    // the offset of the issuing state, never the machine's: the assembly writes its clock
    ws.TimeZoneConf.SetModoDeteccao(tzPCN);
    // Production only when the row says so: anything else stays in homologation.
    ws.Ambiente = p.Ambiente == 0 ? taProducao : taHomologacao;
    ws.Visualizar = p.Visualizar;
    ws.Salvar = p.SalvarSoap;
    ws.AjustaAguardaConsultaRet = p.AjustarAuto;
    if (p.Aguardar) ws.AguardarConsultaRet = AguardarEmMs(*p.Aguardar);
    if (p.Tentativas) ws.SetTentativas(*p.Tentativas);
    if (p.Intervalo) ws.SetIntervaloTentativas(IntervaloEmMs(*p.Intervalo));
    // Writing empty texts, instead of skipping the calls, removes a proxy that was set before.
    ws.SetProxyHost(op.ProxyVazio ? QString() : p.ProxyHost);
    ws.SetProxyPort(op.ProxyVazio ? QString() : p.ProxyPorta);
    ws.SetProxyUser(op.ProxyVazio ? QString() : p.ProxyUsuario);
    ws.SetProxyPass(op.ProxyVazio ? QString() : p.ProxySenha);

    // When one of these conditions fails the link is cleared, so a component reused after a "CE"
    // company does not keep that integrator.
    if (!op.SemIntegrador && p.UF.toUpper() == QLatin1String("CE") && integrador) {
        integrador->SetTimeout(30);
        comp.SetIntegrador(integrador);
    } else {
        comp.SetIntegrador(nullptr);
    }

    TArquivosConfNFe& arq = cfg.Arquivos();
    arq.Salvar = false;
    arq.SetSepararPorMes(true);
    arq.AdicionarLiteral = p.Literal;
    arq.EmissaoPathNFe = true;
    arq.SalvarEvento = true;
    arq.SepararPorCNPJ = true;
    arq.SepararPorModelo = false;
    // There is no fallback branch: for any other Tipo the component keeps the paths it already
    // had.
    if (Tipo == QLatin1String("NFe")) {
        arq.SetPathSalvar(p.PathSalvarNFe);
        arq.SetPathSchemas(p.PathSchemasNFe);
        arq.PathNFe = p.PathEnviadaNFe;
        arq.PathInu = p.PathInutiNFe;
        arq.PathEvento = p.PathEventoNFe;
    } else if (Tipo == QLatin1String("NFCe")) {
        arq.SetPathSalvar(p.PathSalvar);
        arq.SetPathSchemas(p.PathSchemas);
        arq.PathNFe = p.PathNFe;
        arq.PathInu = p.PathInuti;
        arq.PathEvento = p.PathEvento;
    }
}

} // namespace qelt::dfe
