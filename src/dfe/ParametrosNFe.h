#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace qelt::data {
class TDataSet;
}
namespace qelt::fiscal {
class TVizeIntegrador;
}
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
    QString ProxyHost, ProxyPorta, ProxyUsuario, ProxySenha;
    QString PathSalvarNFe, PathSchemasNFe, PathEnviadaNFe, PathInutiNFe, PathEventoNFe;
    QString PathSalvar, PathSchemas, PathNFe, PathInuti, PathEvento;
};

// Reads the row of VENDAS_PARAMETROS; decifra turns a stored secret into its plain text.
TParametrosNFe LeParametrosNFe(const data::TDataSet& config,
                               const std::function<QString(const QString&)>& decifra);

// Sets the component for "NFe" or "NFCe" (any other text: a model-55 component without
// folders). UF "CE" links the integrator (when one is given), any other UF unlinks it.
void ConfiguraComponenteNFe(fiscal::nfe::TVizeNFe& comp, const TParametrosNFe& p, const QString& Tipo,
                            fiscal::TVizeIntegrador* integrador);

// Seconds below 1000 become milliseconds; larger values already are.
quint32 AguardarEmMs(int valor);
// Values up to 999 are seconds; larger values already are milliseconds.
quint32 IntervaloEmMs(int valor);

// A CNPJ, CPF or registration without blanks, parentheses and the characters from "," to "/".
QString LimpaDocumentoNFe(QString texto);

// A justification counts without its surrounding blanks and needs 15 characters.
bool JustificativaSuficiente(const QString& justificativa);

} // namespace qelt::dfe
