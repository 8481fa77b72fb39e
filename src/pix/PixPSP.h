#pragma once
#include "pix/PixCD.h"
#include "platform/net/HttpClient.h"

#include <QPair>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>

namespace qelt::pix {

class TVizePIXProblema;
class TVizePixEndPointPix;
class TVizePixEndPointCob;
class TVizePixEndPointCobV;

enum TVizePSPScope {
    scCobWrite,
    scCobRead,
    scCobVWrite,
    scCobVRead,
    scLoteCobVWrite,
    scLoteCobVRead,
    scPixWrite,
    scPixRead,
    scWebhookWrite,
    scWebhookRead,
    scPayloadLocationWrite,
    scPayloadLocationRead
};
using TVizePSPScopes = std::set<TVizePSPScope>;

// The mark that stands for a secret value in the log and in error texts.
inline constexpr char kMascaraSegredo[] = "*****";
// The URL with the values of its key and token query parameters masked.
QString OcultarSegredosURL(const QString& url);
// A header line with the value of Authorization masked.
QString OcultarSegredosCabecalho(const QString& header);

// A list of name=value query parameters.
class TVizeQueryParams {
public:
    void Clear() { items_.clear(); }
    bool IsEmpty() const { return items_.isEmpty(); }
    int Count() const { return static_cast<int>(items_.size()); }
    void Add(const QString& name, const QString& value) { items_.append({name, value}); }
    // Replaces the first entry of the name, or adds it.
    void SetValue(const QString& name, const QString& value);
    QString Value(const QString& name) const;
    bool Contains(const QString& name) const;
    const QList<QPair<QString, QString>>& Items() const { return items_; }

    QString AsURL() const;
    void SetAsURL(const QString& text);

private:
    QList<QPair<QString, QString>> items_;
};

// Base of the clients of the PIX providers: authentication, the request pipeline of the
// endpoints, redirects, decompression and the reading of error answers.
class TVizePSP {
public:
    explicit TVizePSP(QString name = QStringLiteral("VIZePSP1"));
    virtual ~TVizePSP();
    TVizePSP(const TVizePSP&) = delete;
    TVizePSP& operator=(const TVizePSP&) = delete;

    QString Name;
    virtual QString ClassName() const { return QStringLiteral("TVizePSP"); }

    TVizePixCD* VIZePixCD() const { return pixCD_; }
    void SetVIZePixCD(TVizePixCD* value);

    const QString& ChavePIX() const { return chavePix_; }
    void SetChavePIX(const QString& value);
    TVizePIXTipoChave TipoChave() const { return tipoChave_; }
    void SetTipoChave(TVizePIXTipoChave) {} // follows ChavePIX alone

    TVizePSPScopes Scopes{scCobWrite, scCobRead, scPixWrite, scPixRead};
    QString EscoposComoTexto() const;

    std::function<void(QString& url, QString& method, QByteArray& body, QStringList& headers)>
        QuandoTransmitirHttp;
    std::function<void(const QString& url, const QString& method, QByteArray& answer, int& resultCode,
                       const QStringList& headers)>
        QuandoReceberRespostaHttp;
    std::function<void(QString& token, QDateTime& validade)> OnAntesAutenticar;
    std::function<void(const QString& token, const QDateTime& validade)> OnDepoisAutenticar;

    TVizePIXAPIVersion APIVersion = ver262;
    bool Autenticado() const { return fpAutenticado; }
    const QString& AccessToken() const { return fpToken; }
    const QDateTime& ValidadeToken() const { return fpValidadeToken; }

    TVizePixEndPointPix& epPix() { return *fepPix; }
    TVizePixEndPointCob& epCob() { return *fepCob; }
    TVizePixEndPointCobV& epCobV() { return *fepCobV; }

    // The request being built: the HTTP client (its TLS and time-out settings), the
    // headers, the body and its content type; the answer of the last exchange.
    net::THttpClient& Http() { return http_; }
    QStringList HttpHeaders;
    QByteArray HttpBody;
    QString HttpContentType;
    QStringList HttpRespostaCabecalhos;
    int HttpResultCode = 0;
    QByteArray HttpResposta;

    QStringList fURLPathParams;
    TVizeQueryParams fURLQueryParams;
    bool fpIsBacen = true;

    // The operations, in the order a provider class may replace them.
    virtual QString ObterURLAmbiente(TVizePixCDAmbiente ambiente);
    virtual void ConfigurarHTTP();
    virtual void ConfigurarProxy();
    virtual void ConfigurarTimeOut();
    virtual void ConfigurarHeaders(const QString& method, const QString& url);
    virtual void ConfigurarAutenticacao(const QString& method, const QString& endPoint);
    virtual void AjustarParametrosCaminho(const QString& method, const QString& endPoint);
    virtual void AjustarParametrosConsulta(const QString& method, const QString& endPoint);
    virtual void AjustarCorpo(const QString& method, const QString& endPoint, QString& body);
    virtual void LimparHTTP();
    virtual void PrepararHTTP();
    virtual bool AcessarEndPoint(const QString& method, const QString& endPoint, QByteArray& answer,
                                 int& resultCode);
    virtual QString CalcularURLEndPoint(const QString& method, const QString& endPoint);
    virtual QString CaminhoDoEndPoint(const QString& method, const QString& endPoint);
    virtual QString EscopoComoTexto(TVizePSPScope scope) const;
    virtual bool TransmitirHttp(const QString& method, const QString& url, QByteArray& answer,
                                int& resultCode);
    virtual void TratarRetornoComErro(int resultCode, const QByteArray& answer, TVizePIXProblema& problema);
    virtual void PreencherProblemaHTTP(TVizePIXProblema& problema);
    virtual void Clear();
    virtual void Autenticar();
    virtual void VerificarValidadeToken();
    virtual void RenovarToken();
    virtual void VerificarAutenticacao();

    void VerificarComponente() const;
    // Writes a line when the component's NivelLog reaches the threshold.
    void RegistrarLog(const QString& line, int threshold = 1) const;
    [[noreturn]] void DispararExcecao(const EVizePixException& e) const;
    QDateTime Agora() const;

protected:
    friend class TVizePixCD;
    void ComponenteRemovido(TVizePixCD* pixCD);
    // Whether the request carries a credential: an Authorization header or a client
    // certificate. Such a request never follows a redirect to another origin or to http.
    virtual bool LevaCredencial() const;

    std::function<void(const QString& endPoint, QString& url, QString& method)> fpQuandoAcessarEndPoint;
    std::function<void(const QString& endPoint, const QString& url, const QString& method, int& resultCode,
                       QByteArray& answer)>
        fpQuandoReceberRespostaEndPoint;

    QString fpToken;
    QString fpRefreshToken;
    QDateTime fpValidadeToken; // null: no expiry known
    bool fpAutenticado = false;

private:
    bool enviarUmaVez(QString& method, QString& url);

    TVizePixCD* pixCD_ = nullptr;
    QString chavePix_;
    TVizePIXTipoChave tipoChave_ = tchNenhuma;
    net::THttpClient http_;
    std::unique_ptr<TVizePixEndPointPix> fepPix;
    std::unique_ptr<TVizePixEndPointCob> fepCob;
    std::unique_ptr<TVizePixEndPointCobV> fepCobV;
};

// The standard reason phrase of an HTTP status code.
QString TextoStatusHttp(int code);
// The body of an answer whose Content-Encoding names gzip, compress or deflate, inflated
// when it starts with a gzip, zlib or ZIP signature; otherwise as it came.
QByteArray DescomprimirResposta(const QByteArray& body, const QStringList& headers);

} // namespace qelt::pix
