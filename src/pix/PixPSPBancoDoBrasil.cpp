/*
 * Adapts the shared PIX client to one bank, whose API differs by environment and by BBAPIVersao.
 * Overrides supply the base address, path, query, headers and error reading, while two callbacks
 * set in the constructor change the method before a request and the result code and body after it.
 * Autenticar trades the client credentials for the bearer token, whose text and expiry it stores
 * in the base's fields. SimularPagamentoPIX builds its own sandbox address and calls
 * TransmitirHttp directly. Failures leave through DispararExcecao.
 */
#include "pix/PixPSPBancoDoBrasil.h"

#include "pix/PixEndPoints.h"
#include "pix/PixJson.h"
#include "pix/PixSchemasProblema.h"

namespace qelt::pix {

namespace {

// Drops every trailing slash, so a configured address ending in none, one or several joins with a
// path such as "/oauth/token" without a doubled slash.
QString semBarraFinal(QString url) {
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

// A member read as an integer: a number, or a text of digits; -1 otherwise.
int inteiroOuMenosUm(const TVizeJSONObject& o, const char* name) {
    // The -1 also covers a value that is not an object, so callers may pass an array element
    // unchecked.
    if (!o.is_object() || !o.contains(name)) return -1;
    const auto& v = o[name];
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_string()) {
        bool ok = false;
        // Surrounding blanks are accepted, so " 42 " gives 42, while "4.2" or a text beyond the
        // int range fails the conversion and gives -1.
        const int n = QString::fromStdString(v.get<std::string>()).trimmed().toInt(&ok);
        return ok ? n : -1;
    }
    return -1;
}

// Reads a member as text whatever its JSON type: a missing or null member gives an empty text, and
// a number such as 404 gives "404" through dump, where asking the library for a string would
// throw.
QString textoMembro(const TVizeJSONObject& o, const char* name) {
    if (!o.is_object() || !o.contains(name)) return {};
    const auto& v = o[name];
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_null()) return {};
    return QString::fromStdString(v.dump());
}

} // namespace

TVizePSPBancoDoBrasil::TVizePSPBancoDoBrasil(QString name) : TVizePSPCertificate(std::move(name)) {
    DeveloperApplicationKey.clear();
    // The callbacks hold a bare this. That works because they live in the base part of the same
    // object and TVizePSP forbids copying, so they cannot end up in another instance.
    fpQuandoAcessarEndPoint = [this](const QString& ep, QString& url, QString& method) {
        QuandoAcessarEndPoint(ep, url, method);
    };
    fpQuandoReceberRespostaEndPoint = [this](const QString& ep, const QString& url, const QString& method,
                                             int& code, QByteArray& answer) {
        QuandoReceberRespostaEndPoint(ep, url, method, code, answer);
    };
}

// Any environment other than ambProducao gets the sandbox address. The version picks the suffix in
// both cases, but picks between two configured addresses only in production.
QString TVizePSPBancoDoBrasil::ObterURLAmbiente(TVizePixCDAmbiente ambiente) {
    QString base;
    if (ambiente == ambProducao)
        base = BBAPIVersao == apiVersao2 ? URLProducaoPixV2 : URLProducaoAPIV1;
    else
        base = URLSandbox;
    return semBarraFinal(base) +
           (BBAPIVersao == apiVersao2 ? QStringLiteral("/pix/v2") : QStringLiteral("/pix/v1"));
}

void TVizePSPBancoDoBrasil::ConfigurarHeaders(const QString& method, const QString& url) {
    TVizePSPCertificate::ConfigurarHeaders(method, url);
    // Without a component or a CNPJ the header is left out rather than sent empty.
    const QString cnpj = VIZePixCD() ? VIZePixCD()->DadosAutomacao().CNPJSoftwareHouse : QString();
    if (!cnpj.isEmpty()) HttpHeaders << QStringLiteral("x-bb-portal-devx-cnpj-parceiro:") + cnpj;
}

void TVizePSPBancoDoBrasil::AjustarParametrosConsulta(const QString& method, const QString& endPoint) {
    // Only the listing of received payments, a GET on /pix with a start time, has its period
    // shifted; other requests keep their date parameters as given.
    if (method.toUpper() == QLatin1String("GET") && endPoint == QLatin1String("/pix") &&
        !fURLQueryParams.Value(QStringLiteral("inicio")).isEmpty()) {
        // The bank reads these as UTC; the caller gave local date-times.
        const int deslocamento = Agora().offsetFromUtc();
        for (const QString& nome : {QStringLiteral("inicio"), QStringLiteral("fim")}) {
            QString texto = fURLQueryParams.Value(nome);
            // The final Z is removed because the clock reading is taken as local time in spite of
            // it.
            if (texto.endsWith(u'Z')) texto.chop(1);
            QDateTime local = QDateTime::fromString(texto, Qt::ISODateWithMs);
            // An empty or unreadable text is skipped, so that parameter stays as it was.
            if (!local.isValid()) continue;
            // Labels the reading as UTC without moving the clock, so the subtraction below is the
            // only shift. With a local offset of -3 hours (-10800 s), 10:00 plus 10800 s is sent
            // as 13:00 UTC.
            local.setTimeSpec(Qt::UTC);
            fURLQueryParams.SetValue(nome, DataHoraConsulta(local.addSecs(-deslocamento)));
        }
    }
    // Goes into every request whose query is adjusted here, whatever its method. SetValue keeps a
    // single entry if the parameter list is adjusted again.
    if (!DeveloperApplicationKey.isEmpty())
        fURLQueryParams.SetValue(QStringLiteral("gw-dev-app-key"), DeveloperApplicationKey);
}

// Version 2 uses the path as given, apart from trimming. In version 1 only an exact "/cob"
// changes: POST in the test environment gives "/cobqrcode/", GET gives "/cob/", and "/pix" stays
// the same.
QString TVizePSPBancoDoBrasil::CaminhoDoEndPoint(const QString& method, const QString& endPoint) {
    QString caminho = endPoint.trimmed();
    if (BBAPIVersao == apiVersao2) return caminho;
    const QString m = method.toUpper();
    const bool ambienteTeste = VIZePixCD() && VIZePixCD()->Ambiente == ambTeste;
    if (caminho == QLatin1String("/cob")) {
        // Accepts PUT beside POST because QuandoAcessarEndPoint turns a version 1 POST into PUT,
        // so the path is the same whichever of the two methods arrives.
        if ((m == QLatin1String("POST") || m == QLatin1String("PUT")) && ambienteTeste)
            caminho = QStringLiteral("/cobqrcode");
        caminho += u'/';
    }
    return caminho;
}

// Changes the method through its reference, so the caller goes on with PUT. For version 2 in
// production it also stops the request before sending unless there is a PFX, or both a certificate
// and a private key.
void TVizePSPBancoDoBrasil::QuandoAcessarEndPoint(const QString&, QString&, QString& method) {
    if (BBAPIVersao == apiVersao1 && method.toUpper() == QLatin1String("POST"))
        method = QStringLiteral("PUT");
    if (BBAPIVersao == apiVersao2 && VIZePixCD() && VIZePixCD()->Ambiente == ambProducao && !TemPFX() &&
        (!TemCertificado() || !TemChavePrivada()))
        DispararExcecao(
            EVizePixHttpException(QStringLiteral("Certificado e/ou Chave Privada não informados")));
}

void TVizePSPBancoDoBrasil::QuandoReceberRespostaEndPoint(const QString& endPoint, const QString& url,
                                                          const QString& method, int& resultCode,
                                                          QByteArray& answer) {
    const QString m = method.toUpper();
    // Must stand before the return below, since it handles failed answers: a GET on /cob with a
    // start time is a listing, and its failure is reported as an operation the provider does not
    // offer.
    if (m == QLatin1String("GET") && endPoint == QLatin1String("/cob") && resultCode != 200 &&
        url.contains(QLatin1String("inicio"), Qt::CaseInsensitive))
        DispararExcecao(EVizePixException(QStringLiteral("Endpoint não implementado pelo PSP")));
    if (resultCode != 200 && resultCode != 201) return;
    // From here on the code is 200 or 201. A PUT on these endpoints ends as 201 in both cases, so
    // creation has one success code; PATCH on /cob likewise ends as 200.
    if (m == QLatin1String("PUT") &&
        (endPoint == QLatin1String("/cob") || endPoint == QLatin1String("/pix") ||
         endPoint == QLatin1String("/cobv")))
        resultCode = 201;
    // Renames the member in the raw bytes, before the body is parsed, so readers need to know only
    // the name pixCopiaECola.
    if (endPoint == QLatin1String("/cob") && VIZePixCD() && VIZePixCD()->Ambiente == ambTeste)
        answer.replace("textoImagemQRcode", "pixCopiaECola");
    if (m == QLatin1String("PATCH") && endPoint == QLatin1String("/cob")) resultCode = 200;
}

// Sets fpToken, fpValidadeToken and fpAutenticado only after a 200 answer with a non-empty
// access_token. On a failure it throws and does not assign them.
void TVizePSPBancoDoBrasil::Autenticar() {
    LimparHTTP();
    const bool producao = VIZePixCD() && VIZePixCD()->Ambiente == ambProducao;
    const QString url =
        semBarraFinal(producao ? URLOAuthProducao : URLOAuthSandbox) + QStringLiteral("/oauth/token");
    TVizeQueryParams corpo;
    corpo.Add(QStringLiteral("grant_type"), QStringLiteral("client_credentials"));
    corpo.Add(QStringLiteral("scope"), EscoposComoTexto());
    HttpBody = corpo.AsURL().toUtf8();
    HttpContentType = QStringLiteral("application/x-www-form-urlencoded");
    // Basic authentication: the identifier and the secret joined by a colon, as UTF-8 bytes, then
    // in Base64.
    HttpHeaders << QStringLiteral("Authorization: Basic ") +
                       QString::fromLatin1((ClientID() + u':' + ClientSecret()).toUtf8().toBase64());
    QByteArray resposta;
    int codigo = 0;
    TransmitirHttp(QStringLiteral("POST"), url, resposta, codigo);
    if (codigo != 200)
        DispararExcecao(EVizePixHttpException(QStringLiteral("Erro HTTP: %1, Metodo: %2, URL: %3")
                                                  .arg(codigo)
                                                  .arg(QStringLiteral("POST"), OcultarSegredosURL(url))));
    QString token;
    qint64 duracao = 0;
    try {
        const TVizeJSONObject o = json::Parse(QString::fromUtf8(resposta));
        token = json::ReadText(o, "access_token");
        duracao = json::ReadInt64(o, "expires_in");
    } catch (const EVizePixException&) {
        // Also discards a token already read when the expiry then fails to read, so an unreadable
        // answer and a missing token end in the same error below.
        token.clear();
    }
    if (token.isEmpty()) DispararExcecao(EVizePixHttpException(QStringLiteral("Erro de Autenticação")));
    fpToken = token;
    // The lifetime is counted from the moment the answer is handled: an expires_in of 3600 gives
    // an expiry one hour from Agora.
    fpValidadeToken = Agora().addSecs(duracao);
    fpAutenticado = true;
}

// Chooses the format by looking for a quoted member name in the raw body; "ocorrencia" is tested
// first and wins if both occur. Anything else goes to the base class.
void TVizePSPBancoDoBrasil::TratarRetornoComErro(int resultCode, const QByteArray& answer,
                                                 TVizePIXProblema& problema) {
    if (answer.contains("\"ocorrencia\"")) {
        RegistrarLog(QStringLiteral("TratarRetornoComErro( %1 )").arg(resultCode), 3);
        const TVizeJSONObject o = json::Parse(QString::fromUtf8(answer));
        const TVizeJSONObject& erros = json::Array(o, QStringLiteral("erros"));
        if (erros.is_array() && !erros.empty()) {
            // Only the first entry of the list is reported; later ones are dropped.
            const TVizeJSONObject& e = erros[0];
            problema.setTitle(textoMembro(e, "ocorrencia"));
            problema.setStatus(inteiroOuMenosUm(e, "codigo"));
            problema.setDetail(textoMembro(e, "mensagem"));
        }
        // An empty title means the body gave nothing usable, so the problem is filled from the
        // HTTP exchange instead.
        if (problema.title().isEmpty()) PreencherProblemaHTTP(problema);
        return;
    }
    if (answer.contains("\"statusCode\"")) {
        RegistrarLog(QStringLiteral("TratarRetornoComErro( %1 )").arg(resultCode), 3);
        const TVizeJSONObject o = json::Parse(QString::fromUtf8(answer));
        // For example, {"statusCode":401,"error":"Unauthorized","message":"x"} gives the title
        // Unauthorized, status 401 and detail x.
        problema.setTitle(textoMembro(o, "error"));
        problema.setStatus(inteiroOuMenosUm(o, "statusCode"));
        problema.setDetail(textoMembro(o, "message"));
        if (problema.title().isEmpty()) PreencherProblemaHTTP(problema);
        return;
    }
    TVizePSPCertificate::TratarRetornoComErro(resultCode, answer, problema);
}

// Posts to the sandbox whatever the component's environment. A blank text is refused before
// anything is sent.
void TVizePSPBancoDoBrasil::SimularPagamentoPIX(const QString& pixCopiaECola, int& code, QString& texto) {
    if (pixCopiaECola.trimmed().isEmpty())
        DispararExcecao(EVizePixException(
            QStringLiteral("Parâmetros %1 inválido ou não informado").arg(QStringLiteral("pixCopiaECola"))));
    TVizeJSONObject corpo = TVizeJSONObject::object();
    corpo["pix"] = pixCopiaECola.toStdString();
    PrepararHTTP();
    HttpBody = json::Text(corpo).toUtf8();
    HttpContentType = QStringLiteral("application/json");
    ConfigurarAutenticacao(QStringLiteral("POST"), QStringLiteral("/boletos-pix/pagar"));
    const QString url = semBarraFinal(URLSandbox) +
                        QStringLiteral("/testes-portal-desenvolvedor/v1/boletos-pix/pagar?gw-app-key=") +
                        ChaveAppPortalTeste;
    QByteArray resposta;
    int codigo = 0;
    TransmitirHttp(QStringLiteral("POST"), url, resposta, codigo);
    // The address carries the application key in its query, hence the masking in the error text.
    // The output parameters are still untouched here.
    if (codigo != 200)
        DispararExcecao(EVizePixHttpException(QStringLiteral("Erro HTTP: %1, Metodo: %2, URL: %3")
                                                  .arg(codigo)
                                                  .arg(QStringLiteral("POST"), OcultarSegredosURL(url))));
    const TVizeJSONObject o = json::Parse(QString::fromUtf8(resposta));
    // Both outputs are assigned before the check, so a caller that catches the exception can still
    // read them. Zero is the bank's code for success.
    code = json::ReadInt(o, "code");
    texto = json::ReadText(o, "texto");
    if (code != 0)
        DispararExcecao(EVizePixHttpException(QStringLiteral("Code: %1 - %2").arg(code).arg(texto)));
}

} // namespace qelt::pix
