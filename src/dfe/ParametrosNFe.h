#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace qelt::data {
class TConnection;
class TDataSet;
} // namespace qelt::data
namespace qelt::fiscal {
class TGeralConf;
class TDFeSSL;
class TVizeIntegrador;
} // namespace qelt::fiscal
namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::dfe {

// The company's settings row as the NF-e component takes it. Secrets are plain here and
// go nowhere but into the component.
struct TParametrosNFe {
    QString FormatoAlerta;
    int VersaoNFe = 3, VersaoQRCode = 0, TipoEmissao = 0, SSLTipo = 5, Ambiente = 1;
    // Empty columns: the component's value stays in force.
    std::optional<int> Aguardar, Tentativas, Intervalo;
    QString IdToken, Token;
    QString CryptLib, HttpLib, XmlSign;
    QString SenhaCertificado, CaminhoCertificado, NumeroSerieCertificado;
    QString UF;
    bool Visualizar = false, SalvarSoap = false, AjustarAuto = false, Literal = false;
    bool SalvarArquivo = false; // SALVARARQUIVO: keep the request and answer files
    QString ProxyHost, ProxyPorta, ProxyUsuario, ProxySenha;
    QString PathSalvarNFe, PathSchemasNFe, PathEnviadaNFe, PathInutiNFe, PathEventoNFe;
    QString PathSalvar, PathSchemas, PathNFe, PathInuti, PathEvento;
    bool VisualizaErroSchema = false;
    // MODELODF, VERSAODF: read only by the callers that take the model from the row.
    std::optional<int> ModeloDF, VersaoDF;
};

// How a caller's configuration departs from the data module's own; the defaults are the
// data module's. The presets name the screens that use them.
struct TOpcoesConfiguraNFe {
    enum class TCamposFat { Desligados, PorAmbiente, Mantidos };

    // A screen's own component; null: the data module's.
    fiscal::nfe::TVizeNFe* Componente = nullptr;
    // No settings row: "Configure os parametros para emissão do NFCe!" is shown and the
    // component left as it was, instead of raising.
    bool AvisaSemParametros = false;
    // Schema errors shown only when VISUALIZAERROSCHEMA is "S" (else always).
    bool ErroSchemaPorParametro = false;
    TCamposFat CamposFat = TCamposFat::Desligados; // PorAmbiente: mandatory in homologation
    // Password, PFX file and serial number set as stored, empty ones included.
    bool CertificadoMesmoVazio = false;
    bool ProxyVazio = false;
    bool SemIntegrador = false;
    // The bound DANFE's logo (LOGOMARCA when set), system and site texts.
    bool TextosDANFE = false;
    bool ValidarDigest = false;
    // Model, layout version and the CSC from MODELODF, VERSAODF, IDTOKEN and TOKEN.
    bool ModeloDosParametros = false;
    // The certificate loaded when its serial number is set; else a warning is shown.
    bool CarregaCertificado = false;
    // Blank AGUARDAR, INTERVALO and TENTATIVAS get the component's values written back.
    bool GravaPadroesVazios = false;

    // The NF-e entry forms' own component.
    static TOpcoesConfiguraNFe FormularioNFe(fiscal::nfe::TVizeNFe* comp);
    // The NF-e list's own component.
    static TOpcoesConfiguraNFe ListaNFe(fiscal::nfe::TVizeNFe* comp);
    // The sales list's component that issues NFC-e of a listed sale.
    static TOpcoesConfiguraNFe VendaNFCe(fiscal::nfe::TVizeNFe* comp);
};

// Reads the row of VENDAS_PARAMETROS; decifra turns a stored secret into its plain text.
TParametrosNFe LeParametrosNFe(const data::TDataSet& config,
                               const std::function<QString(const QString&)>& decifra);

// Sets the component for "NFe" or "NFCe" (any other text: a model-55 component without
// folders). UF "CE" links the integrator (when one is given), any other UF unlinks it.
// The SSL back-ends and the TLS version the settings row names, on a component's general
// settings and its SSL: one reading for every fiscal component.
void AplicaSSLParametros(fiscal::TGeralConf& geral, fiscal::TDFeSSL& ssl, const TParametrosNFe& p);

void ConfiguraComponenteNFe(fiscal::nfe::TVizeNFe& comp, const TParametrosNFe& p, const QString& Tipo,
                            fiscal::TVizeIntegrador* integrador, const TOpcoesConfiguraNFe& op = {});

// The component's waits and retries written into the columns of the company's row that are
// blank, so the settings screen shows what is in force.
void GravaPadroesParametrosNFe(data::TConnection& banco, int empresa, int aguardar, int intervalo,
                               int tentativas);

// Seconds below 1000 become milliseconds; larger values already are.
quint32 AguardarEmMs(int valor);
// Values up to 999 are seconds; larger values already are milliseconds.
quint32 IntervaloEmMs(int valor);

// A CNPJ, CPF or registration without blanks, parentheses and the characters from "," to "/".
QString LimpaDocumentoNFe(QString texto);

// A justification counts without its surrounding blanks and needs 15 characters.
bool JustificativaSuficiente(const QString& justificativa);

} // namespace qelt::dfe
