// The token client's other ways of asking: a signed JWT assertion and a client without a
// secret.
#include "BancoFalso.h"
#include "collection/webservices/OAuth.h"
#include "platform/net/HttpClient.h"

#include <openssl/evp.h>

namespace qelt::test::ws {
namespace {

namespace cw = collection::webservices;

// The RS256 signature of a compact JWS checked with the certificate's public key.
bool AssinaturaValida(const QString& jwt, const TChaveCert& cert) {
    // Base64url text contains no dots, so a compact token splits into exactly header, claims and
    // signature.
    const QStringList partes = jwt.split(u'.');
    if (partes.size() != 3) return false;
    // The signature covers the two encoded parts joined by the dot, not their decoded JSON.
    const QByteArray dados = (partes[0] + u'.' + partes[1]).toLatin1();
    // The URL alphabet uses "-" and "_"; Qt's default decoding would skip these characters and
    // yield wrong bytes.
    const QByteArray assinatura = QByteArray::fromBase64(partes[2].toLatin1(), QByteArray::Base64UrlEncoding);
    // A borrowed pointer that belongs to the certificate: it must not be freed here.
    EVP_PKEY* publica = X509_get0_pubkey(cert.cert.get());
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Both calls are compared with 1 because OpenSSL can report errors as negative values, which
    // would otherwise count as true. Keeping the result in a variable lets the context be freed on
    // either outcome.
    const bool ok =
        EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, publica) == 1 &&
        EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(assinatura.constData()),
                         size_t(assinatura.size()), reinterpret_cast<const unsigned char*>(dados.constData()),
                         size_t(dados.size())) == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
}

// The token request is checked from the receiving side: the assertion is taken from the recorded
// form, decoded and verified.
TEST(OAuth, AJwtAssertionSignedWithTheConfiguredKey) {
    TBancoFalso f(cobBancoDoBrasilAPI);
    TVizeWebService& ws = f.boleto.Configuracoes().WebService();
    ws.UseCertificateHTTP = false; // the key only signs
    // The token client writes into the dispatcher's folder; it does not make it.
    QDir().mkpath(f.boleto.Configuracoes().Arquivos().PathGravarRegistro);
    // Declared before the token client, which holds a pointer to it, so it is destroyed after it.
    net::THttpClient cliente;
    cw::TOAuth oauth(&cliente, &f.boleto, f.relogio);
    oauth.SetURL(f.token.Url(u"/auth/jwt"_s));
    oauth.AuthorizationType = cw::atJWT;
    oauth.SetGrantType(u"urn:ietf:params:oauth:grant-type:jwt-bearer"_s);
    const QString claims = u"{\"iss\":\"cliente-id-teste\",\"aud\":\"banco\",\"exp\":1893456000}"_s;
    // In JWT mode this property carries the claims as JSON text, where the next test passes
    // ordinary request parameters.
    oauth.ParamsOAuth = claims;
    oauth.Payload = true;
    ASSERT_TRUE(oauth.GerarToken());
    EXPECT_EQ(oauth.Token, kToken);

    const QJsonArray reqs = DecodificarPython(f.token.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    const QJsonObject r = reqs[0].toObject();
    // Par gives an empty string for a missing header: the assertion alone identifies the client.
    EXPECT_EQ(Par(r[u"cabecalhos"_s], u"Authorization"_s), QString());
    const QJsonArray form = r[u"form"_s].toArray();
    ASSERT_EQ(form.size(), 2);
    EXPECT_EQ(form[0].toArray(),
              (QJsonArray{u"grant_type"_s, u"urn:ietf:params:oauth:grant-type:jwt-bearer"_s}));
    EXPECT_EQ(form[1].toArray()[0].toString(), u"assertion"_s);
    const QString jwt = form[1].toArray()[1].toString();
    EXPECT_TRUE(AssinaturaValida(jwt, Pki().cliente));
    const QStringList partes = jwt.split(u'.');
    // Compared byte for byte, spaces included. The claims below must also come back exactly as
    // given, not serialized anew.
    EXPECT_EQ(QByteArray::fromBase64(partes[0].toLatin1(), QByteArray::Base64UrlEncoding),
              QByteArray("{\"alg\": \"RS256\",\"typ\": \"JWT\"}"));
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(partes[1].toLatin1(), QByteArray::Base64UrlEncoding)),
              claims);
    // No client certificate was offered; the assertion stays out of the log.
    EXPECT_TRUE(cliente.ClientKey.isEmpty());
    ASSERT_FALSE(f.Log().isEmpty());
    // Searching for the signature part alone also catches a token that was logged only in pieces.
    EXPECT_FALSE(f.Log().contains(partes[2]));
    EXPECT_TRUE(f.Log().contains(u"assertion=*****"_s));
}

// The same object is asked twice: first it refuses before any request is sent, then, with the
// requirement lifted, it must still be usable.
TEST(OAuth, ASecretThatIsNotRequiredLeavesTheColonAlone) {
    TBancoFalso f(cobBancoDoBrasilAPI);
    f.boleto.Cedente().CedenteWS().ClientSecret.clear();
    QDir().mkpath(f.boleto.Configuracoes().Arquivos().PathGravarRegistro);
    net::THttpClient cliente;
    cw::TOAuth oauth(&cliente, &f.boleto, f.relogio);
    oauth.SetURL(f.token.Url(u"/oauth/token"_s));
    oauth.ParamsOAuth = u"grant_type=client_credentials"_s;
    EXPECT_THROW(oauth.GerarToken(), qelt::Exception); // "Client_Secret não Informado"
    EXPECT_TRUE(f.token.Requisicoes().isEmpty());
    oauth.ExigirClientSecret = false;
    ASSERT_TRUE(oauth.GerarToken());
    const QJsonArray reqs = DecodificarPython(f.token.Requisicoes());
    ASSERT_EQ(reqs.size(), 1);
    // Basic credentials are "id:secret", so an empty secret leaves the id followed by the colon.
    EXPECT_EQ(reqs[0].toObject()[u"basic"_s].toString(), kClientId + u':');
    // The parameters travel in the query string here, whereas the JWT request sent them as a form.
    EXPECT_EQ(reqs[0].toObject()[u"query"_s].toArray(),
              (QJsonArray{QJsonArray{u"grant_type"_s, u"client_credentials"_s}}));
}

} // namespace
} // namespace qelt::test::ws
