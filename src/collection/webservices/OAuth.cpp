/*
 * Obtains access tokens and prepares the HTTP client for them. GerarToken takes a token from the
 * host or reuses the current one, and otherwise calls Executar, which loads keys, builds headers
 * and parameters, posts them and hands the body to ProcessarRespostaOAuth. That method reports
 * failure through ErroComunicacao rather than by raising, and Executar turns the text into an
 * exception at its end. The HTTP client is the caller's, so its headers and key fields are reset
 * here on purpose. The signing helpers build the assertion of the JWT mode.
 */
#include "collection/webservices/OAuth.h"

#include "collection/Boleto.h"
#include "collection/webservices/BoletoWSClass.h"
#include "collection/webservices/JsonBoletoWS.h"
#include "platform/brasil/Windows1252.h"
#include "platform/net/ChaveTls.h"
#include "platform/net/HttpClient.h"
#include "platform/os/Relogio.h"

#include <QFile>
#include <memory>
#include <openssl/evp.h>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

namespace {

// Frees the digest context on every way out of AssinarRS256, the throwing ones included.
struct TLiberaMd {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

QByteArray Base64Url(const QByteArray& dados) {
    // The URL alphabet uses "-" and "_" for "+" and "/", and no "=" is added, so the result can
    // stand in a URL query unescaped.
    return dados.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

QByteArray PemParaDer(const QByteArray& dados) {
    const qsizetype inicio = dados.indexOf("BEGIN");
    // END is searched after the five letters of BEGIN; without both marks the bytes are taken as
    // DER already and returned untouched.
    if (inicio < 0 || dados.indexOf("END", inicio + 5) < 0) return dados;
    QByteArray base64;
    for (const QByteArray& linha : dados.split('\n')) {
        const QByteArray l = linha.trimmed();
        // Skips the marker lines and header lines such as "Proc-Type: ...", whose colon cannot
        // occur in Base64.
        if (!l.isEmpty() && !l.startsWith("-----") && !l.contains(':')) base64 += l;
    }
    return QByteArray::fromBase64(base64);
}

QString AssinarRS256(const QByteArray& dados, const QByteArray& chavePrivada) {
    const net::TChavePrivadaTls chave = net::LerChavePrivada(chavePrivada);
    if (!chave) throw EVizeBoletoWSException(u"Chave privada inválida para assinar"_s);
    std::unique_ptr<EVP_MD_CTX, TLiberaMd> ctx(EVP_MD_CTX_new());
    size_t tamanho = 0;
    // The signature is made in two calls: with a null buffer EVP_DigestSign only reports the
    // largest size needed, and the second call signs.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, chave.get()) != 1 ||
        EVP_DigestSign(ctx.get(), nullptr, &tamanho,
                       reinterpret_cast<const unsigned char*>(dados.constData()), size_t(dados.size())) != 1)
        throw EVizeBoletoWSException(u"Falha ao assinar com RS256"_s);
    QByteArray assinatura(qsizetype(tamanho), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(assinatura.data()), &tamanho,
                       reinterpret_cast<const unsigned char*>(dados.constData()), size_t(dados.size())) != 1)
        throw EVizeBoletoWSException(u"Falha ao assinar com RS256"_s);
    // The second call stores the real length, which may be below the reported maximum; spare bytes
    // would spoil the encoded signature.
    assinatura.resize(qsizetype(tamanho));
    return QString::fromLatin1(Base64Url(assinatura));
}

// The signature covers the encoded header, the dot and the encoded claims exactly as sent, so the
// same bytes must be used for signing and for the result.
QString AssinarJWT(const QString& claims, const QByteArray& chavePrivada) {
    const QByteArray dados = Base64Url(QByteArrayLiteral("{\"alg\": \"RS256\",\"typ\": \"JWT\"}")) + '.' +
                             Base64Url(claims.toUtf8());
    return QString::fromLatin1(dados) + u'.' + AssinarRS256(dados, chavePrivada);
}

// Leaves the client key and certificate alone; CarregarCertificadoCliente sets those.
void ConfigurarCliente(net::THttpClient& cliente, const TVizeWebService& ws) {
    cliente.TimeOut = ws.TimeOut;
    cliente.ProxyHost = ws.ProxyHost;
    cliente.ProxyPort = ws.ProxyPort;
    cliente.ProxyUser = ws.ProxyUser;
    cliente.ProxyPass = QString::fromUtf8(ws.ProxyPass);
    cliente.CABundle = ws.ArquivoCA;
    cliente.Http11 = true;
    cliente.KeepCookies = true;
}

// ABoleto must not be null, whereas a null AHTTPSend is accepted until a request is made. The
// credentials are copied now, so a later change in the component reaches this object only through
// the setters.
TOAuth::TOAuth(net::THttpClient* AHTTPSend, TVizeBoleto* ABoleto, os::TRelogio& relogio)
    : FHTTPSend(AHTTPSend), FVizeBoleto(ABoleto), fRelogio(relogio), fLog(*ABoleto, relogio, false) {
    Ambiente = ABoleto->Configuracoes().WebService().Ambiente;
    const TVizeCedenteWS& credenciais = ABoleto->Cedente().CedenteWS();
    FClientID = credenciais.ClientID;
    FClientSecret = credenciais.ClientSecret;
    FScope = credenciais.Scope;
}

// Executar calls this inside its try block, so a missing URL surfaces as an authentication
// failure.
QString TOAuth::URL() const {
    if (FURL.isEmpty()) throw qelt::Exception(u"Método de Autenticação inválido. URL não definida!"_s);
    return FURL;
}

QString TOAuth::ContentType() const {
    return FContentType.isEmpty() ? u"application/x-www-form-urlencoded"_s : FContentType;
}

QString TOAuth::GrantType() const {
    return FGrantType.isEmpty() ? u"client_credentials"_s : FGrantType;
}

QString TOAuth::Scope() const {
    if (FScope.isEmpty()) throw qelt::Exception(u"Scope não Informado"_s);
    return FScope;
}

QString TOAuth::ClientID() const {
    if (FClientID.isEmpty()) throw qelt::Exception(u"Client_ID não Informado"_s);
    return FClientID;
}

QString TOAuth::ClientSecret() const {
    // With the secret not required, one that is set is ignored too, and the Basic credential
    // becomes the ID followed by a bare colon.
    if (!ExigirClientSecret) return {};
    if (FClientSecret.isEmpty()) throw qelt::Exception(u"Client_Secret não Informado"_s);
    return FClientSecret;
}

TOAuth& TOAuth::AddHeaderParam(const QString& AParamName, const QString& AParamValue) {
    // Parameters stay for later token requests, and a repeated name is sent twice; call
    // ClearHeaderParams before building a new set.
    FHeaderParamsList.append({AParamName, AParamValue});
    return *this;
}

TOAuth& TOAuth::ClearHeaderParams() {
    FHeaderParamsList.clear();
    return *this;
}

// Key and certificate are chosen independently, so one may come from content and the other from a
// file. A side with no source leaves the client's fields as they were.
void CarregarCertificadoCliente(net::THttpClient& cliente, const TVizeWebService& ws) {
    if (!ws.ChavePrivada().isEmpty())
        cliente.ClientKey = PemParaDer(ws.ChavePrivada());
    else if (!ws.ArquivoKEY.isEmpty())
        cliente.ClientKeyFile = ws.ArquivoKEY;
    if (!ws.Certificado().isEmpty())
        cliente.ClientCertificate = PemParaDer(ws.Certificado());
    else if (!ws.ArquivoCRT.isEmpty())
        cliente.ClientCertificateFile = ws.ArquivoCRT;
}

void TOAuth::CarregaCertificados() {
    if (!FHTTPSend) return;
    const TVizeWebService& ws = FVizeBoleto->Configuracoes().WebService();
    if (ws.UseCertificateHTTP) {
        CarregarCertificadoCliente(*FHTTPSend, ws);
    } else if (AuthorizationType == atJWT) {
        QFile arquivo(ws.ArquivoKEY);
        FHTTPSend->ClientKey = arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }
}

bool TOAuth::GerarToken() {
    if (FVizeBoleto->OnAntesAutenticar) {
        CarregaCertificados();
        QString token;
        QDateTime validade;
        FVizeBoleto->OnAntesAutenticar(token, validade);
        // A handler that fills in nothing blanks the stored token, which forces a new request
        // below.
        Token = token;
        Expire = validade;
    }
    bool result = false;
    // A token with no known expiry is not reused, nor is one expiring at this very instant.
    if (!Token.isEmpty() && Expire.isValid() && Expire > fRelogio.Agora()) {
        result = true;
    } else {
        // Evaluated for each authorization type, so a missing client ID raises even where no Basic
        // header is sent.
        const QByteArray credenciais = br::CodificarWindows1252(ClientID() + u':' + ClientSecret());
        result = Executar(u"Basic "_s + QString::fromLatin1(credenciais.toBase64()));
    }
    // Also runs for a reused token, but not after a failed request, whose exception leaves the
    // method earlier.
    if (FVizeBoleto->OnDepoisAutenticar) FVizeBoleto->OnDepoisAutenticar(Token, Expire);
    return result;
}

bool TOAuth::Executar(const QString& AAuthBase64) {
    ErroComunicacao.clear();
    if (!FHTTPSend)
        throw EVizeBoletoWSException(ClassName() + u"Metodo %1 nao Implementado "_s.arg(u"DFeSSL"_s));
    const TVizeWebService& ws = FVizeBoleto->Configuracoes().WebService();
    CarregaCertificados();
    ConfigurarCliente(*FHTTPSend, ws);
    // The client is shared with the request builder, so headers of an earlier call must not travel
    // with the token request.
    FHTTPSend->Headers.clear();
    switch (AuthorizationType) {
    case atBearer:
        FHTTPSend->Headers << u"Authorization: "_s + AAuthBase64;
        break;
    case atJWT: {
        // Copied before the fields are cleared below, otherwise there would be nothing to sign
        // with.
        QByteArray chave = FHTTPSend->ClientKey;
        // A key configured as a file signs as well as one given as content.
        if (chave.isEmpty() && !FHTTPSend->ClientKeyFile.isEmpty()) {
            QFile arquivo(FHTTPSend->ClientKeyFile);
            if (arquivo.open(QIODevice::ReadOnly)) chave = arquivo.readAll();
        }
        if (!ws.UseCertificateHTTP) {
            // The key only signs the assertion: no client certificate is offered.
            FHTTPSend->ClientKey.clear();
            FHTTPSend->ClientKeyFile.clear();
            FHTTPSend->ClientCertificate.clear();
            FHTTPSend->ClientCertificateFile.clear();
        }
        // ParamsOAuth holds the claims on entry and the request parameters afterwards, so set the
        // claims again before each new JWT request. FGrantType is read directly: the default of
        // GrantType() does not apply here.
        ParamsOAuth = u"grant_type="_s + FGrantType + u"&assertion="_s + AssinarJWT(ParamsOAuth, chave);
        break;
    }
    case atNoAuth:
        break;
    }
    for (const TParams& p : FHeaderParamsList)
        FHTTPSend->Headers << p.prName + u": "_s + p.PrValue;
    const QString tipo = ContentType();

    bool result = false;
    try {
        DoLog(u"Comando Enviar: "_s + ClassName(), logSimples);
        DoLog(u"Header Envio:"_s + LinhasParaLog(FHTTPSend->Headers), logParanoico);
        const QString url = URL();
        if (Payload) {
            DoLog(u"URL: [POST] "_s + url, logSimples);
            DoLog(u"Body Envio (Payload):"_s + ParamsOAuth, logParanoico);
            FHTTPSend->Execute(u"POST"_s, url, br::CodificarWindows1252(ParamsOAuth), tipo);
        } else {
            DoLog(u"URL: [POST] "_s + url + u'?' + ParamsOAuth, logSimples);
            FHTTPSend->Execute(u"POST"_s, url + u'?' + ParamsOAuth, {}, tipo);
        }
        // Parsed before the remaining log lines; an error found in the answer is left in
        // ErroComunicacao and does not raise.
        ProcessarRespostaOAuth(FHTTPSend->ResponseBody());
        DoLog(CookiesParaLog(FHTTPSend->Cookies), logParanoico);
        DoLog(FHTTPSend->ClientCertificateFile, logParanoico);
        DoLog(FHTTPSend->ClientKeyFile, logParanoico);
        DoLog(u"Header:"_s + LinhasParaLog(FHTTPSend->ResponseHeaders()), logParanoico);
        // Means only that the exchange ran to its end; the check of ErroComunicacao below still
        // decides whether it succeeded.
        result = true;
    } catch (const qelt::Exception& e) {
        result = false;
        ErroComunicacao = e.Message();
    }
    // Logged after the catch so that a failed exchange leaves its answer in the log too.
    DoLog(u"Header Resposta:"_s + LinhasParaLog(FHTTPSend->ResponseHeaders()), logParanoico);
    DoLog(u"Body Resposta (payload):"_s + json::DecodificarResposta(FHTTPSend->ResponseBody()), logParanoico);
    if (!ErroComunicacao.isEmpty())
        throw EVizeBoletoWSException(u"Falha na Autenticação: "_s + ErroComunicacao);
    return result;
}

void TOAuth::ProcessarRespostaOAuth(const QByteArray& corpo) {
    // Cleared first, so a failed renewal cannot leave the former token in use.
    Token.clear();
    Expire = QDateTime();
    ErroComunicacao.clear();
    // A request that got no answer keeps the status every request starts with.
    const int status = FHTTPSend->ResultCode() > 0 ? FHTTPSend->ResultCode() : 500;
    const QString texto = json::DecodificarResposta(corpo.trimmed());
    const json::TJson o = json::TentarLerObjeto(texto);
    // Tested before the JSON: with no answer the body is empty, and the parse failure would hide
    // the transport's own message.
    if (FHTTPSend->ResultCode() == 0 && !FHTTPSend->ErrorText().isEmpty()) {
        ErroComunicacao = FHTTPSend->ErrorText();
    } else if (o.is_discarded()) {
        // An answer that is not a JSON object is quoted whole, for example "HTTP_Code=502 Erro=Bad
        // Gateway".
        ErroComunicacao = u"HTTP_Code=%1 Erro=%2"_s.arg(status).arg(texto);
    } else if (status < 200 || status > 205) {
        QString erro = json::Texto(o, "error_description");
        if (erro.isEmpty()) erro = json::Texto(o, "error_title");
        ErroComunicacao = u"HTTP_Code=%1 Erro=%2"_s.arg(status).arg(erro);
    } else {
        Token = json::Texto(o, "access_token");
        if (json::ExisteNumero(o, "expires_in")) {
            // Received at 10:00:00 with 3600, or the text "3600", the token expires at 11:00:00.
            // Without the member Expire stays null, and the token serves this call but is not
            // reused by GerarToken.
            Expire = fRelogio.Agora().addSecs(json::Inteiro(o, "expires_in"));
            DoLog(u"Validade: "_s + Expire.toString(u"dd/MM/yyyy hh:mm:ss"_s), logSimples);
        }
        // An answer without a token authorises nothing: the request must not go out bare.
        if (Token.isEmpty()) ErroComunicacao = u"HTTP_Code=%1 Erro=access_token ausente"_s.arg(status);
    }
    if (!ErroComunicacao.isEmpty()) DoLog(u"Erro: "_s + ErroComunicacao, logSimples);
}

} // namespace qelt::collection::webservices
