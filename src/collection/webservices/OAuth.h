#pragma once
#include "collection/BoletoTipos.h"
#include "collection/webservices/LogBoletoWS.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace qelt::net {
class THttpClient;
}
namespace qelt::os {
class TRelogio;
}

namespace qelt::collection {
class TVizeWebService;
}

namespace qelt::collection::webservices {

struct TParams {
    QString prName;
    QString PrValue;
};

enum TpAuthorizationType : int { atNoAuth, atBearer, atJWT };

// The OAuth token client of a request builder: client credentials over HTTP Basic, the
// parameters in the body or the URL query, or a signed JWT assertion. A token is reused
// while it is valid; the component's OnAntesAutenticar and OnDepoisAutenticar let the host
// supply and keep tokens.
class TOAuth {
public:
    TOAuth(net::THttpClient* AHTTPSend, TVizeBoleto* ABoleto, os::TRelogio& relogio);

    QString ClassName() const { return QStringLiteral("TOAuth"); }

    // Reading raises "Método de Autenticação inválido. URL não definida!" when empty.
    QString URL() const;
    void SetURL(const QString& v) { FURL = v; }
    QString ContentType() const; // "application/x-www-form-urlencoded" when empty
    void SetContentType(const QString& v) { FContentType = v; }
    QString GrantType() const; // "client_credentials" when empty
    void SetGrantType(const QString& v) { FGrantType = v; }
    QString Scope() const; // raises "Scope não Informado" when empty
    void SetScope(const QString& v) { FScope = v; }
    QString ClientID() const; // raises "Client_ID não Informado" when empty
    void SetClientID(const QString& v) { FClientID = v; }
    // Empty when not required; raises "Client_Secret não Informado" when required and empty.
    QString ClientSecret() const;
    void SetClientSecret(const QString& v) { FClientSecret = v; }

    TTipoAmbienteWS Ambiente = tawsHomologacao;
    QString Token;
    QDateTime Expire; // null: no validity known
    QString ErroComunicacao;
    bool Payload = false; // true: parameters in the body; false: in the URL query
    QString ParamsOAuth;
    TpAuthorizationType AuthorizationType = atBearer;
    bool ExigirClientSecret = true;

    // True when a valid token is in Token. Raises "Falha na Autenticação: ..." when the
    // token request fails.
    bool GerarToken();
    TOAuth& AddHeaderParam(const QString& AParamName, const QString& AParamValue);
    TOAuth& ClearHeaderParams();
    // The configured client key and certificate into the HTTP client.
    void CarregaCertificados();
    void DoLog(const QString& texto, TNivelLog nivel) const { fLog.DoLog(texto, nivel); }

private:
    bool Executar(const QString& AAuthBase64);
    void ProcessarRespostaOAuth(const QByteArray& corpo);

    QString FURL, FContentType, FGrantType, FScope, FClientID, FClientSecret;
    net::THttpClient* FHTTPSend;
    TVizeBoleto* FVizeBoleto;
    os::TRelogio& fRelogio;
    TLogBoletoWS fLog;
    QList<TParams> FHeaderParamsList;
};

// The transport settings of the component (time-out, proxy, trusted authorities) into the
// client the builder and its token client share; HTTP/1.1 is spoken.
void ConfigurarCliente(net::THttpClient& cliente, const TVizeWebService& ws);

// The configured client key and certificate into the client: content (PEM turned into DER)
// before file.
void CarregarCertificadoCliente(net::THttpClient& cliente, const TVizeWebService& ws);

// The RS256 signature (RSA over SHA-256) of the bytes by the PEM or DER private key, in
// Base64URL without padding.
QString AssinarRS256(const QByteArray& dados, const QByteArray& chavePrivada);

// The compact JWS of the claims signed with RS256 by the PEM or DER private key.
QString AssinarJWT(const QString& claims, const QByteArray& chavePrivada);

// PEM text ("BEGIN" ... "END") as its DER bytes; anything else unchanged.
QByteArray PemParaDer(const QByteArray& dados);

} // namespace qelt::collection::webservices
