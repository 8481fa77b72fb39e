/*
 * Looks a product up by bar code over HTTP: Busca tries the product database with one token after
 * another and turns to segundaBusca when no description came back. A failed request is described
 * by a TFalhaGTIN, which Busca inspects and segundaBusca throws and catches within itself. Both
 * write to the same log_, and segundaBusca clears it on entry, so a line meant to survive must be
 * written after it returns. Pictures are saved below PastaPrograma under the code's digits.
 */
#include "registers/produtos/BuscaGTIN.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/brasil/Texto.h"

#include "platform/Exception.h"
#include "platform/net/HttpClient.h"
#include "platform/os/RelogioLoja.h"
#include "registers/produtos/JsonDTO.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace qelt::registers {

namespace {

// A failed request: the transport's failure or an HTTP error answer, named like the
// exceptions the log shows.
struct TFalhaGTIN {
    // Decides the log form in segundaBusca: "ESocketErro" logs the message alone, other classes
    // log Texto().
    QString Classe;
    QString Mensagem;
    QString Texto() const { return Classe + QStringLiteral(": ") + Mensagem; }
};

// libcurl's code for an operation that timed out.
const int kCurlTempoEsgotado = 28;

// The transport's error is checked before the status, because without an answer there is no status
// to report. An HTTP error becomes text such as "HTTP/1.1 429", and Busca searches that text to
// recognise a token's limit.
TFalhaGTIN falhaDe(const net::THttpClient& http) {
    if (http.ErrorCode() == kCurlTempoEsgotado)
        return {QStringLiteral("ESocketErro"), QStringLiteral("A conexão expirou")};
    if (http.ErrorCode() != 0) return {QStringLiteral("ESocketErro"), http.ErrorText()};
    return {QStringLiteral("EHTTPProtocolo"), QStringLiteral("HTTP/1.1 %1").arg(http.ResultCode())};
}

bool respostaOk(const net::THttpClient& http, bool executou) {
    return executou && http.ResultCode() >= 200 && http.ResultCode() < 300;
}

// Keeps ASCII digits only, so "789-12 3" gives "789123" and a code of letters gives an empty
// string, which both callers check before naming a file.
QString digitosDe(const QString& s) {
    QString d;
    for (QChar c : s)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// Percent-encoding keeps the typed code inside one path segment: "12/3" is sent as "12%2F3".
QString caminho(const QString& codigo) {
    return QString::fromLatin1(QUrl::toPercentEncoding(codigo));
}

} // namespace

TBuscaGTIN::TBuscaGTIN(TConfigBuscaGTIN config) : config_(std::move(config)) {}

QString TBuscaGTIN::SemAcentos(const QString& s) {
    return br::RemoverAcentos(s);
}

void TBuscaGTIN::registra(const QString& mensagem) {
    log_ << os::RelogioDoProcesso().Agora().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss:zzz")) +
                QStringLiteral(" | ") + mensagem;
}

// A blank code returns before log_ is cleared, so Log() still shows the previous lookup. Otherwise
// the first token that gets a usable answer, or fails with something other than 429, ends the
// loop. If each token is at its limit, the loop runs out and the second service is asked.
TResultadoGTIN TBuscaGTIN::Busca(const QString& codBarras) {
    const QString codigo = codBarras.trimmed();
    TResultadoGTIN r;
    if (codigo.isEmpty()) return r;
    log_.clear();
    QString descricaoLida;
    bool falhou = false;
    QString falha;
    if (!config_.UrlProdutos.isEmpty()) {
        for (const QString& token : config_.Tokens) {
            net::THttpClient http;
            http.TimeOut = config_.TimeOut;
            http.TlsVersion = net::TTlsVersion::TLSv1_2;
            http.CABundle = config_.CABundle;
            http.UserAgent = QStringLiteral("Cosmos-API-Request");
            http.Headers = {QStringLiteral("X-Cosmos-Token: ") + token,
                            QStringLiteral("Content-Type: application/json"),
                            QStringLiteral("Accept: application/json")};
            const bool executou = http.Get(config_.UrlProdutos + QStringLiteral("/gtins/") + caminho(codigo) +
                                           QStringLiteral(".json"));
            if (!respostaOk(http, executou)) {
                const TFalhaGTIN f = falhaDe(http);
                if (f.Mensagem.contains(QLatin1String("429"))) continue; // this token's limit: the next one
                falhou = true;
                falha = f.Mensagem;
                break;
            }
            const QJsonDocument doc = QJsonDocument::fromJson(http.ResponseBody());
            // An answer that is no JSON object, or has no description, counts as an unknown
            // product and not as a failure; another token would not be tried for it.
            if (!doc.isObject()) break;
            const QJsonObject o = doc.object();
            descricaoLida = o.value(QLatin1String("description")).toString();
            if (descricaoLida.isEmpty()) break;
            r.Encontrado = true;
            r.DescricaoOriginal = descricaoLida;
            r.Descricao = SemAcentos(descricaoLida);
            // A missing "ncm" or "code" passes through as an empty object or value and ends as an
            // empty NCM, without an error.
            r.NCM = o.value(QLatin1String("ncm")).toObject().value(QLatin1String("code")).toString();
            const QString digitos = digitosDe(codigo);
            QString arquivo;
            // The picture is optional: when it cannot be fetched or saved, Foto stays empty and
            // the product still counts as found.
            if (!digitos.isEmpty() && baixaFotoProdutos(codigo, digitos, arquivo)) r.Foto = arquivo;
            break;
        }
    }
    if (!r.Encontrado) {
        // Replaces the whole result, so SegundoServico has to be set afterwards; it is true even
        // when the second service finds nothing. The log line also follows the call, since
        // segundaBusca would clear it.
        r = segundaBusca(codigo);
        r.SegundoServico = true;
        registra(QStringLiteral("Produto não encontrado. Tentaremos encontrar em outro servidor."));
    } else if (falhou) {
        registra(QStringLiteral("Erro ao consultar a API: ") + falha);
    } else {
        registra(QStringLiteral("Produto encontrado: %1").arg(descricaoLida));
    }
    return r;
}

// Sets `arquivo` only after the file has been written; on each false return it is left as the
// caller passed it.
bool TBuscaGTIN::baixaFotoProdutos(const QString& codigo, const QString& digitos, QString& arquivo) {
    if (config_.UrlImagens.isEmpty()) return false;
    net::THttpClient http;
    http.TimeOut = config_.TimeOut;
    http.TlsVersion = net::TTlsVersion::TLSv1_2;
    http.CABundle = config_.CABundle;
    http.UserAgent = QStringLiteral("Cosmos-API-Request");
    if (!respostaOk(http, http.Get(config_.UrlImagens + QStringLiteral("/products/") + caminho(codigo))) ||
        http.ResponseBody().isEmpty())
        return false;
    const QString pasta = config_.PastaPrograma + QStringLiteral("/img");
    const QString destino = pasta + '/' + digitos + QStringLiteral(".jpg");
    try {
        os::GravarArquivo(destino, http.ResponseBody(), os::TGravacaoArquivo::CriaPasta);
    } catch (const os::EGravacaoArquivo&) {
        return false;
    }
    arquivo = destino;
    return true;
}

// Asks for the data first and the picture second, under one catch. A failure in the picture steps
// therefore keeps the name, NCM and CEST already stored in r, and only Foto stays empty.
TResultadoGTIN TBuscaGTIN::segundaBusca(const QString& codigo) {
    log_.clear();
    TResultadoGTIN r;
    if (!codigo.isEmpty() && !config_.UrlDataLoad.isEmpty()) {
        registra(QStringLiteral("Campos limpos"));
        registra(QStringLiteral("Preparando conexão"));
        // Each request gets its own client with the JSON headers; the picture download below
        // builds a separate one, without them and with the program's name as user agent.
        auto cliente = [this] {
            auto http = std::make_unique<net::THttpClient>();
            http->TimeOut = config_.TimeOut;
            http->CABundle = config_.CABundle;
            http->Headers = {QStringLiteral("Content-Type: application/json"),
                             QStringLiteral("Accept: application/json")};
            return http;
        };
        try {
            auto http = cliente();
            if (!respostaOk(*http,
                            http->Get(config_.UrlDataLoad + QStringLiteral("/api/desc/") + caminho(codigo))))
                throw falhaDe(*http);
            TDataLoadProduct dados;
            // Turns the parser's exception into a TFalhaGTIN, the only type the outer catch
            // handles; otherwise a malformed answer would leave the lookup as an exception.
            try {
                dados.SetAsJson(QString::fromUtf8(http->ResponseBody()));
            } catch (const Exception& e) {
                throw TFalhaGTIN{QStringLiteral("EConversao"), e.Message()};
            }
            r.Descricao = dados.FNome;
            r.DescricaoOriginal = dados.FNome;
            r.NCM = dados.FNcm;
            r.CEST = dados.FCest_Codigo;
            // The name alone decides: an answer with an NCM but no name is not found.
            r.Encontrado = !r.Descricao.isEmpty();
            registra(QStringLiteral("Dados encontrados com sucesso"));

            // Only a successful answer whose body is exactly "Sim" leads to a download. A failed
            // request here is treated like a product without a picture.
            auto existe = cliente();
            const bool temFoto =
                respostaOk(*existe, existe->Get(config_.UrlDataLoad + QStringLiteral("/api/fotoexiste/") +
                                                caminho(codigo))) &&
                existe->ResponseBody() == "Sim";
            if (!temFoto) {
                registra(QStringLiteral("GTIN não possui foto no serviço"));
            } else {
                registra(QStringLiteral("Verificando foto do produto"));
                const QString pasta = config_.PastaPrograma + QStringLiteral("/dataload");
                QDir().mkpath(pasta);
                const QString digitos = digitosDe(codigo);
                // the file is named by the code's digits only: nothing typed becomes a path
                if (digitos.isEmpty())
                    throw TFalhaGTIN{QStringLiteral("EArquivo"), QStringLiteral("Código sem dígitos")};
                const QString arquivo = pasta + '/' + digitos + QStringLiteral(".jpg");
                // The old picture goes before the download, so a failure further on cannot leave
                // an earlier file under this code's name.
                QFile::remove(arquivo);
                registra(QStringLiteral("Fazendo download da imagem"));
                net::THttpClient baixa;
                baixa.TimeOut = config_.TimeOut;
                baixa.CABundle = config_.CABundle;
                baixa.UserAgent = config_.NomePrograma;
                if (!respostaOk(baixa, baixa.Get(config_.UrlDataLoad + QStringLiteral("/api/gtin/") +
                                                 caminho(codigo))))
                    throw falhaDe(baixa);
                try {
                    os::GravarArquivo(arquivo, baixa.ResponseBody());
                } catch (const os::EGravacaoArquivo& e) {
                    throw TFalhaGTIN{QStringLiteral("EArquivo"), e.Message()};
                }
                registra(QStringLiteral("Imagem baixada com sucesso"));
                QString erro;
                // Without a CarregaFoto callback the saved file is accepted as it is. With one, a
                // picture it rejects stays on disk, but Foto remains empty and the reason is
                // logged.
                if (!CarregaFoto || CarregaFoto(arquivo, erro))
                    r.Foto = arquivo;
                else
                    registra(QStringLiteral("Erro ao carregar a imagem: ") + erro);
            }
        } catch (const TFalhaGTIN& f) {
            // A timeout logs "A conexão expirou" alone, while a 404 logs "EHTTPProtocolo: HTTP/1.1
            // 404".
            registra(f.Classe == QLatin1String("ESocketErro") ? f.Mensagem : f.Texto());
        }
    }
    registra(QStringLiteral("Consulta finalizada"));
    return r;
}

} // namespace qelt::registers
