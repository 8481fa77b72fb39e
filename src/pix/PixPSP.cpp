#include "pix/PixPSP.h"

#include "pix/PixEndPoints.h"
#include "pix/PixSchemasProblema.h"
#include "platform/os/RelogioLoja.h"

#include <QUrl>

namespace qelt::pix {

namespace {

bool nomeSecreto(const QString& name) {
    static const QStringList nomes = {QStringLiteral("gw-dev-app-key"), QStringLiteral("gw-app-key"),
                                      QStringLiteral("access_token"), QStringLiteral("client_secret"),
                                      QStringLiteral("developer_application_key")};
    return nomes.contains(name.trimmed(), Qt::CaseInsensitive);
}

// The part of a URL a redirect is compared by: scheme, host and port.
QString origemURL(const QUrl& u) {
    const int padrao = u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    return u.scheme().toLower() + QStringLiteral("://") + u.host().toLower() + u':' +
           QString::number(u.port(padrao));
}

QString valorCabecalho(const QStringList& headers, const QString& name) {
    for (const QString& h : headers) {
        const qsizetype p = h.indexOf(u':');
        if (p > 0 && h.left(p).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return h.mid(p + 1).trimmed();
    }
    return {};
}

} // namespace

QString OcultarSegredosURL(const QString& url) {
    const qsizetype q = url.indexOf(u'?');
    if (q < 0) return url;
    QStringList partes = url.mid(q + 1).split(u'&');
    for (QString& p : partes) {
        const qsizetype eq = p.indexOf(u'=');
        if (eq > 0 && nomeSecreto(QUrl::fromPercentEncoding(p.left(eq).toUtf8())))
            p = p.left(eq + 1) + QLatin1String(kMascaraSegredo);
    }
    return url.left(q + 1) + partes.join(u'&');
}

QString OcultarSegredosCabecalho(const QString& header) {
    const qsizetype p = header.indexOf(u':');
    if (p > 0 && header.left(p).trimmed().compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0)
        return header.left(p + 1) + u' ' + QLatin1String(kMascaraSegredo);
    return header;
}

void TVizeQueryParams::SetValue(const QString& name, const QString& value) {
    for (auto& item : items_)
        if (item.first == name) {
            item.second = value;
            return;
        }
    Add(name, value);
}

QString TVizeQueryParams::Value(const QString& name) const {
    for (const auto& item : items_)
        if (item.first == name) return item.second;
    return {};
}

bool TVizeQueryParams::Contains(const QString& name) const {
    for (const auto& item : items_)
        if (item.first == name) return true;
    return false;
}

QString TVizeQueryParams::AsURL() const {
    QStringList partes;
    for (const auto& [name, value] : items_) {
        if (name.isEmpty()) continue;
        partes << QString::fromLatin1(QUrl::toPercentEncoding(name)) + u'=' +
                      QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    return partes.join(u'&');
}

void TVizeQueryParams::SetAsURL(const QString& text) {
    items_.clear();
    QString t = text.trimmed();
    if (t.startsWith(u'?')) t.remove(0, 1);
    if (t.isEmpty()) return;
    for (const QString& parte : t.split(u'&')) {
        const qsizetype eq = parte.indexOf(u'=');
        const QString name = eq < 0 ? parte : parte.left(eq);
        const QString value = eq < 0 ? QString() : parte.mid(eq + 1);
        items_.append({QUrl::fromPercentEncoding(name.toUtf8()), QUrl::fromPercentEncoding(value.toUtf8())});
    }
}

TVizePSP::TVizePSP(QString name) : Name(std::move(name)) {
    fepPix = std::make_unique<TVizePixEndPointPix>(this);
    fepCob = std::make_unique<TVizePixEndPointCob>(this);
    fepCobV = std::make_unique<TVizePixEndPointCobV>(this);
}

TVizePSP::~TVizePSP() {
    if (pixCD_) pixCD_->PSPRemovido(this);
}

void TVizePSP::SetVIZePixCD(TVizePixCD* value) {
    if (value == pixCD_) return;
    TVizePixCD* antigo = pixCD_;
    pixCD_ = nullptr;
    if (antigo && antigo->PSP() == this) antigo->SetPSP(nullptr);
    pixCD_ = value;
    if (value && value->PSP() != this) value->SetPSP(this);
}

void TVizePSP::ComponenteRemovido(TVizePixCD* pixCD) {
    if (pixCD == pixCD_) pixCD_ = nullptr;
}

void TVizePSP::SetChavePIX(const QString& value) {
    if (value == chavePix_) return;
    const TVizePIXTipoChave tipo = DetectPixKeyType(value);
    if (tipo == tchNenhuma)
        DispararExcecao(EVizePixException(QStringLiteral("Chave Inválida: %1").arg(value)));
    chavePix_ = value.trimmed();
    tipoChave_ = tipo;
}

QString TVizePSP::EscopoComoTexto(TVizePSPScope scope) const {
    static const char* const textos[] = {"cob.write",
                                         "cob.read",
                                         "cobv.write",
                                         "cobv.read",
                                         "lotecobv.write",
                                         "lotecobv.read",
                                         "pix.write",
                                         "pix.read",
                                         "webhook.write",
                                         "webhook.read",
                                         "payloadlocation.write",
                                         "payloadlocation.read"};
    return QString::fromLatin1(textos[scope]);
}

QString TVizePSP::EscoposComoTexto() const {
    QStringList textos;
    for (TVizePSPScope s : Scopes) // a std::set walks in the enumeration's order
        textos << EscopoComoTexto(s);
    return textos.join(u' ');
}

QDateTime TVizePSP::Agora() const {
    return pixCD_ ? pixCD_->Agora() : os::RelogioDoProcesso().Agora();
}

void TVizePSP::VerificarComponente() const {
    if (!pixCD_) throw EVizePixException(QStringLiteral("Componente VIZePSP não atribuido"));
}

void TVizePSP::RegistrarLog(const QString& line, int threshold) const {
    if (!pixCD_ || pixCD_->NivelLog < threshold) return;
    pixCD_->RegistrarLog(line, 1);
}

void TVizePSP::DispararExcecao(const EVizePixException& e) const {
    if (pixCD_) pixCD_->DispararExcecao(e);
    if (const auto* http = dynamic_cast<const EVizePixHttpException*>(&e)) throw *http;
    throw e;
}

QString TVizePSP::ObterURLAmbiente(TVizePixCDAmbiente) {
    DispararExcecao(EVizePixHttpException(QStringLiteral("Método %1 não implementado na Classe %2")
                                              .arg(QStringLiteral("ObterURLAmbiente"), ClassName())));
}

void TVizePSP::ConfigurarHTTP() {
    RegistrarLog(QStringLiteral("ConfigurarHTTP"), 3);
    ConfigurarProxy();
    ConfigurarTimeOut();
}

void TVizePSP::ConfigurarProxy() {
    RegistrarLog(QStringLiteral("ConfigurarProxy"), 4);
    VerificarComponente();
    const TVizeHttpProxy& p = pixCD_->Proxy();
    http_.ProxyHost = p.Host;
    http_.ProxyPort = p.Port;
    http_.ProxyUser = p.User;
    http_.ProxyPass = p.Pass;
}

void TVizePSP::ConfigurarTimeOut() {
    RegistrarLog(QStringLiteral("ConfigurarTimeOut"), 4);
    VerificarComponente();
    if (pixCD_->TimeOut == 0) return;
    http_.TimeOut = pixCD_->TimeOut;
    http_.ConnectTimeOut = pixCD_->TimeOut;
}

void TVizePSP::ConfigurarHeaders(const QString& method, const QString& url) {
    RegistrarLog(QStringLiteral("ConfigurarHeaders( %1, %2 )").arg(method, OcultarSegredosURL(url)), 3);
    HttpHeaders << QStringLiteral("Accept-Encoding: gzip, compress, deflate");
}

void TVizePSP::ConfigurarAutenticacao(const QString& method, const QString& endPoint) {
    RegistrarLog(QStringLiteral("ConfigurarAutenticacao( %1, %2 )").arg(method, endPoint), 3);
    if (!fpToken.isEmpty()) HttpHeaders.prepend(QStringLiteral("Authorization:Bearer ") + fpToken);
}

void TVizePSP::AjustarParametrosCaminho(const QString&, const QString&) {}
void TVizePSP::AjustarParametrosConsulta(const QString&, const QString&) {}
void TVizePSP::AjustarCorpo(const QString&, const QString&, QString&) {}

void TVizePSP::LimparHTTP() {
    RegistrarLog(QStringLiteral("LimparHTTP"), 3);
    HttpHeaders.clear();
    HttpBody.clear();
    HttpContentType.clear();
    HttpRespostaCabecalhos.clear();
    HttpResposta.clear();
    HttpResultCode = 0;
    http_.Headers.clear();
    http_.ClientPkcs12.clear();
    http_.ClientPassword.clear();
    fURLPathParams.clear();
    fURLQueryParams.Clear();
}

void TVizePSP::PrepararHTTP() {
    RegistrarLog(QStringLiteral("PrepararHTTP"), 3);
    VerificarComponente();
    VerificarAutenticacao();
    LimparHTTP();
}

QString TVizePSP::CaminhoDoEndPoint(const QString&, const QString& endPoint) {
    return endPoint.trimmed();
}

QString TVizePSP::CalcularURLEndPoint(const QString& method, const QString& endPoint) {
    RegistrarLog(QStringLiteral("CalcularURLEndPoint( %1, %2 )").arg(method, endPoint), 4);
    const QString caminho = CaminhoDoEndPoint(method, endPoint);
    QString url = ObterURLAmbiente(pixCD_->Ambiente);
    while (url.endsWith(u'/'))
        url.chop(1);
    if (!caminho.isEmpty()) url += (caminho.startsWith(u'/') ? QString() : QStringLiteral("/")) + caminho;
    AjustarParametrosCaminho(method, endPoint);
    AjustarParametrosConsulta(method, endPoint);
    for (const QString& p : fURLPathParams) {
        if (!url.endsWith(u'/')) url += u'/';
        QString codificado = QString::fromLatin1(QUrl::toPercentEncoding(p));
        while (codificado.endsWith(u'/'))
            codificado.chop(1);
        url += codificado;
    }
    const QString consulta = fURLQueryParams.AsURL();
    if (!consulta.isEmpty()) url += u'?' + consulta;
    RegistrarLog(QStringLiteral("  URL: ") + OcultarSegredosURL(url), 4);
    return url;
}

bool TVizePSP::AcessarEndPoint(const QString& method, const QString& endPoint, QByteArray& answer,
                               int& resultCode) {
    RegistrarLog(QStringLiteral("AcessarEndPoint( %1, %2 )").arg(method, endPoint), 2);
    ConfigurarAutenticacao(method, endPoint);
    QString url = CalcularURLEndPoint(method, endPoint);
    QString metodo = method;
    if (fpQuandoAcessarEndPoint) fpQuandoAcessarEndPoint(endPoint, url, metodo);
    const bool ok = TransmitirHttp(metodo, url, answer, resultCode);
    if (fpQuandoReceberRespostaEndPoint)
        fpQuandoReceberRespostaEndPoint(endPoint, url, metodo, resultCode, answer);
    HttpResultCode = resultCode;
    HttpResposta = answer;
    RegistrarLog(QStringLiteral("  ResultCode:") + QString::number(resultCode), 2);
    RegistrarLog(QString::fromUtf8(answer), 3);
    return ok;
}

bool TVizePSP::LevaCredencial() const {
    if (!http_.ClientPkcs12.isEmpty()) return true;
    for (const QString& h : HttpHeaders)
        if (h.section(u':', 0, 0).trimmed().compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TVizePSP::enviarUmaVez(QString& method, QString& url) {
    ConfigurarHTTP();
    ConfigurarHeaders(method, url);
    if (QuandoTransmitirHttp) {
        QString u = url, m = method;
        QByteArray b = HttpBody;
        QStringList h = HttpHeaders;
        QuandoTransmitirHttp(u, m, b, h);
        if (u != url || m != method || b != HttpBody || h != HttpHeaders)
            RegistrarLog(QStringLiteral("  QuandoTransmitirHttp alterou a requisição"), 3);
        url = u;
        method = m;
        HttpBody = b;
        HttpHeaders = h;
    }
    for (const QString& h : HttpHeaders)
        RegistrarLog(QStringLiteral("  Req.Header: ") + OcultarSegredosCabecalho(h), 3);
    if (!HttpBody.isEmpty()) RegistrarLog(QStringLiteral("  Req.Body: ") + QString::fromUtf8(HttpBody), 3);
    http_.Headers = HttpHeaders;
    const bool ok = http_.Execute(method, url, HttpBody, HttpContentType);
    HttpResultCode = http_.ResultCode();
    HttpRespostaCabecalhos = http_.ResponseHeaders();
    if (!ok) RegistrarLog(QStringLiteral("  Erro: ") + http_.ErrorText(), 4);
    return ok;
}

bool TVizePSP::TransmitirHttp(const QString& method, const QString& url, QByteArray& answer,
                              int& resultCode) {
    VerificarComponente();
    RegistrarLog(QStringLiteral("TransmitirHttp( %1, %2 )").arg(method, OcultarSegredosURL(url)), 2);
    const QStringList cabecalhos = HttpHeaders;
    const QByteArray corpo = HttpBody;
    const QString tipo = HttpContentType;
    QString metodo = method.toUpper();
    QString atual = url;
    bool ok = enviarUmaVez(metodo, atual);
    int redirecionamentos = 0;
    while (
        ok && redirecionamentos < 11 &&
        (HttpResultCode == 301 || HttpResultCode == 302 || HttpResultCode == 303 || HttpResultCode == 307)) {
        ++redirecionamentos;
        RegistrarLog(QStringLiteral("  Redirect: ") + QString::number(redirecionamentos), 3);
        QString location = valorCabecalho(HttpRespostaCabecalhos, QStringLiteral("Location"));
        location = location.section(u';', 0, 0).trimmed();
        const QUrl base(atual);
        QUrl destino;
        if (location.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            destino = QUrl(base.scheme() + QStringLiteral("://") + location);
        else // absolute, network-path or relative, each as RFC 3986 reads it
            destino = base.resolved(QUrl(location));
        const int codigo = HttpResultCode;
        HttpHeaders = cabecalhos;
        HttpBody = corpo;
        HttpContentType = tipo;
        // Credentials stay with the origin they were meant for, and never go in the clear.
        if (LevaCredencial() && (destino.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
                                 origemURL(destino) != origemURL(base)))
            DispararExcecao(EVizePixHttpException(
                QStringLiteral(
                    "Redirecionamento recusado: %1 para %2 levaria as credenciais a outro endereço")
                    .arg(OcultarSegredosURL(atual), OcultarSegredosURL(destino.toString()))));
        if (codigo == 303 || ((codigo == 301 || codigo == 302) && metodo == QLatin1String("POST"))) {
            metodo = QStringLiteral("GET");
            HttpBody.clear();
            HttpContentType.clear();
        }
        atual = destino.toString();
        ok = enviarUmaVez(metodo, atual);
    }
    HttpHeaders = cabecalhos;
    HttpBody = corpo;
    HttpContentType = tipo;
    QByteArray resposta = http_.ResponseBody();
    const QByteArray inflada = DescomprimirResposta(resposta, HttpRespostaCabecalhos);
    if (inflada != resposta) RegistrarLog(QStringLiteral("    Decompress Content"), 3);
    resposta = inflada;
    int codigo = HttpResultCode;
    RegistrarLog(QStringLiteral("  ResultCode: %1 - %2").arg(codigo).arg(TextoStatusHttp(codigo)), 2);
    for (const QString& h : HttpRespostaCabecalhos)
        RegistrarLog(QStringLiteral("  Resp.Header: ") + OcultarSegredosCabecalho(h), 4);
    if (QuandoReceberRespostaHttp) {
        const QByteArray antes = resposta;
        QuandoReceberRespostaHttp(atual, metodo, resposta, codigo, HttpRespostaCabecalhos);
        if (antes != resposta)
            RegistrarLog(QStringLiteral("  QuandoReceberRespostaHttp alterou a resposta"), 3);
    }
    HttpResultCode = codigo;
    HttpResposta = resposta;
    answer = resposta;
    resultCode = codigo;
    return ok;
}

void TVizePSP::TratarRetornoComErro(int resultCode, const QByteArray& answer, TVizePIXProblema& problema) {
    RegistrarLog(QStringLiteral("TratarRetornoComErro( %1 )").arg(resultCode), 3);
    if (resultCode == 401) fpAutenticado = false;
    problema.Clear();
    if (!answer.trimmed().isEmpty()) {
        try {
            problema.SetAsJSON(QString::fromUtf8(answer));
        } catch (const EVizePixException&) {
            problema.Clear();
        }
        if (problema.detail().isEmpty()) PreencherProblemaHTTP(problema);
    } else {
        PreencherProblemaHTTP(problema);
    }
}

void TVizePSP::PreencherProblemaHTTP(TVizePIXProblema& problema) {
    if (problema.status() == 0) problema.setStatus(HttpResultCode);
    if (problema.title().isEmpty()) problema.setTitle(TextoStatusHttp(HttpResultCode));
    if (problema.detail().isEmpty()) problema.setDetail(QString::fromUtf8(HttpResposta));
}

void TVizePSP::Clear() {
    LimparHTTP();
    fURLQueryParams.Clear();
    fepPix->Clear();
    fepCob->Clear();
    fepCobV->Clear();
}

void TVizePSP::Autenticar() {
    fpAutenticado = true;
}

void TVizePSP::VerificarValidadeToken() {
    if (fpValidadeToken.isNull() || Agora() <= fpValidadeToken) return;
    RegistrarLog(QStringLiteral("RenovarToken"), 3);
    RenovarToken();
}

void TVizePSP::RenovarToken() {
    Autenticar();
    if (OnDepoisAutenticar) OnDepoisAutenticar(fpToken, fpValidadeToken);
}

void TVizePSP::VerificarAutenticacao() {
    if (!fpAutenticado && OnAntesAutenticar) {
        QString token;
        QDateTime validade;
        OnAntesAutenticar(token, validade);
        fpAutenticado = !token.isEmpty() && !validade.isNull();
        if (fpAutenticado) {
            fpToken = token;
            fpValidadeToken = validade;
            RegistrarLog(QStringLiteral("Autenticação manual, validade: ") +
                             validade.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                         2);
        }
    }
    if (!fpAutenticado) {
        RegistrarLog(QStringLiteral("Autenticar"), 3);
        Autenticar();
        if (OnDepoisAutenticar) OnDepoisAutenticar(fpToken, fpValidadeToken);
    }
    VerificarValidadeToken();
}

} // namespace qelt::pix
