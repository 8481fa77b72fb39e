/*
 * Creates PIX charges at a payment gateway over HTTP and reads back how a payment stands.
 * GerarCobrancaPix builds the JSON body and passes it to EnviarCobranca, which posts it and
 * extracts the payment id and QR code texts. ConsultarPagamento later takes that id, fetches the
 * payment and translates its status, using LerDadosPagamento for the details of an approved one.
 * Both requests use a fresh client and share the helpers for headers, address and JSON access.
 * Creation reports its failures through the error text, whereas the query also throws for some of
 * them.
 */
#include "pix/GerarJsonPix.h"

#include "pix/PixException.h"
#include "platform/net/HttpClient.h"

#include <QFile>
#include <QUrl>
#include <QUuid>
#include <nlohmann/json.hpp>

namespace qelt::pix {

namespace {

using TJson = nlohmann::ordered_json;

const char kUserAgent[] = "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) "
                          "Chrome/61.0.3163.100 Safari/537.36";

// The client and headers every gateway request shares.
void prepararCliente(net::THttpClient& http, const TConexaoGateway& conexao, const QString& token) {
    http.TlsVersion = net::TTlsVersion::TLSv1_2;
    http.TimeOut = conexao.TimeOut;
    http.CABundle = conexao.CABundle;
    http.UserAgent = QString::fromLatin1(kUserAgent);
    // Assigning replaces the whole header list, so headers particular to one request must be added
    // after this call.
    http.Headers = {QStringLiteral("Accept: application/json, text/javascript, */*; q=0.01"),
                    QStringLiteral("Authorization: Bearer ") + token};
}

QString urlGateway(const TConexaoGateway& conexao, const QString& caminho) {
    QString base = conexao.UrlBase.trimmed();
    // Strips every trailing slash, because the paths passed in begin with one: a base ending in
    // "//" still joins with a single slash.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + caminho;
}

// True only for a JSON object; a valid array or bare number gives false just as broken text does.
// Callers can therefore look up members without checking the root again.
bool lerJson(const QByteArray& texto, TJson& saida) {
    try {
        saida = TJson::parse(texto.toStdString());
        return saida.is_object();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// A member's text: a string as it is, a number with its digits, null as empty.
QString textoDe(const TJson& v) {
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_null()) return {};
    return QString::fromStdString(v.dump());
}

// Returns a pointer into o, valid while o lives unchanged. A non-object gives null rather than an
// exception, which lets callers descend through levels that may be absent. A member holding JSON
// null is still found.
const TJson* membro(const TJson& o, const char* nome) {
    if (!o.is_object()) return nullptr;
    const auto it = o.find(nome);
    return it == o.end() ? nullptr : &*it;
}

// Throws only when the member is absent. One that is present but null passes and comes back as
// empty text.
QString exigir(const TJson& o, const char* nome) {
    const TJson* v = membro(o, nome);
    if (!v)
        throw EVizePixException(
            QStringLiteral("Campo %1 não encontrado na resposta").arg(QLatin1String(nome)));
    return textoDe(*v);
}

QString erroHttpCobranca(int codigo, const QByteArray& corpo) {
    return QStringLiteral("Erro %1: ").arg(codigo) + QString::fromUtf8(corpo);
}

QString textoStatusGateway(int codigo) {
    switch (codigo) {
    case 400:
        return QStringLiteral("Bad Request");
    case 401:
        return QStringLiteral("Unauthorized");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not Found");
    case 409:
        return QStringLiteral("Conflict");
    case 429:
        return QStringLiteral("Too Many Requests");
    case 500:
        return QStringLiteral("Internal Server Error");
    case 502:
        return QStringLiteral("Bad Gateway");
    case 503:
        return QStringLiteral("Service Unavailable");
    case 504:
        return QStringLiteral("Gateway Timeout");
    // Any other code has no text, so the message built from it carries just the number.
    default:
        return {};
    }
}

} // namespace

// Dereferences Payer and its Identification without a test. The constructors create both, and a
// caller must not reset them before this call.
QString TRoot::ToJson() const {
    // The ordered JSON type writes members in the order they are assigned here.
    TJson o = TJson::object();
    o["date_of_expiration"] = DateOfExpiration.toStdString();
    o["description"] = Description.toStdString();
    o["payment_method_id"] = PaymentMethodId.toStdString();
    o["transaction_amount"] = TransactionAmount;
    // The one optional member: it is left out when empty, while the other texts are sent even if
    // blank.
    if (!NotificationUrl.isEmpty()) o["notification_url"] = NotificationUrl.toStdString();
    TJson payer = TJson::object();
    payer["email"] = Payer->Email.toStdString();
    payer["first_name"] = Payer->FirstName.toStdString();
    payer["last_name"] = Payer->LastName.toStdString();
    TJson id = TJson::object();
    id["type"] = Payer->Identification->Type.toStdString();
    id["number"] = Payer->Identification->Number.toStdString();
    payer["identification"] = id;
    o["payer"] = payer;
    // Written as one compact line. The replace handler substitutes invalid UTF-8 instead of
    // throwing.
    return QString::fromStdString(o.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

QString DataExpiracaoGateway(const QDateTime& momento) {
    const QString texto = momento.toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss.zzz"));
    // The offset belongs to this very moment, so daylight saving follows the date being formatted
    // and not today's.
    const int deslocamento = momento.offsetFromUtc();
    if (deslocamento == 0) return texto + u'Z';
    // The absolute value keeps both parts positive, and the sign is added separately. An offset of
    // -12600 seconds gives 210 minutes, written as "-03:30".
    const int minutos = std::abs(deslocamento) / 60;
    return texto + (deslocamento < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutos / 60, 2, 10, QChar(u'0'))
               .arg(minutos % 60, 2, 10, QChar(u'0'));
}

QString MontarJsonCobranca(const QString& descricao, const QString& email, const QString& nome, double valor,
                           const QString& dataExpiracao, const QString& sobrenome, const QString& tipoDoc,
                           const QString& documento) {
    TRoot root;
    root.DateOfExpiration = dataExpiracao;
    root.Description = descricao;
    root.PaymentMethodId = QStringLiteral("pix");
    root.TransactionAmount = valor;
    root.Payer->Email = email;
    root.Payer->FirstName = nome;
    root.Payer->LastName = sobrenome;
    root.Payer->Identification->Type = tipoDoc;
    root.Payer->Identification->Number = documento;
    return root.ToJson();
}

QString GerarJsonCobranca(const QString& descricao, const QString& email, const QString& nome, double valor,
                          const QDateTime& momento, const QString& sobrenome, bool documentoCNPJ,
                          const QString& documento) {
    // The charge expires 600 seconds after momento, so one made at 14:55 ends at 15:05. The
    // seconds are added before formatting, which gives the text the zone offset of the expiry
    // itself.
    return MontarJsonCobranca(descricao, email, nome, valor, DataExpiracaoGateway(momento.addSecs(600)),
                              sobrenome, documentoCNPJ ? QStringLiteral("CNPJ") : QStringLiteral("CPF"),
                              documento);
}

bool GerarCobrancaPix(const TConexaoGateway& conexao, const QString& descricao, const QString& email,
                      const QString& nome, double valor, const QDateTime& momento, const QString& sobrenome,
                      bool documentoCNPJ, const QString& documento, const QString& token, QString& erro,
                      QString& copiaECola, QString& qrCodeBase64, QString& idPagamento) {
    // Only the error text is reset. The QR code texts and the payment id keep what the caller
    // passed in until an answer supplies them, so after a failure they may hold old values.
    erro.clear();
    try {
        const QString json =
            GerarJsonCobranca(descricao, email, nome, valor, momento, sobrenome, documentoCNPJ, documento);
        return EnviarCobranca(conexao, urlGateway(conexao, QStringLiteral("/v1/payments")), token, json, erro,
                              copiaECola, qrCodeBase64, idPagamento);
    } catch (const std::exception& e) {
        erro = QStringLiteral("Erro geral: ") + QString::fromUtf8(e.what());
        return false;
    }
}

bool EnviarCobranca(const TConexaoGateway& conexao, const QString& url, const QString& token,
                    const QString& json, QString& erro, QString& copiaECola, QString& qrCodeBase64,
                    QString& idPagamento) {
    // Cleared here as well, because this function can be called directly with a ready body.
    erro.clear();
    net::THttpClient http;
    prepararCliente(http, conexao, token);
    // A new key for every call: a repeated call is a new charge.
    http.Headers << QStringLiteral("X-Idempotency-Key: ") +
                        QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    // No usable exchange took place, so the client's own error text is reported. An HTTP status
    // outside 200 to 299 is handled apart below and reports the response body instead.
    if (!http.Post(url, json.toUtf8(), QStringLiteral("application/json; charset=utf-8"))) {
        erro = QStringLiteral("Erro geral: ") + http.ErrorText();
        return false;
    }
    const int codigo = http.ResultCode();
    if (codigo < 200 || codigo > 299) {
        erro = erroHttpCobranca(codigo, http.ResponseBody());
        return false;
    }
    // From here on the gateway has accepted the charge, so a problem in reading the answer fills
    // the error text but the result stays true. Returning false could lead a caller to try again,
    // and the new idempotency key would make that a second charge.
    try {
        TJson o;
        if (!lerJson(http.ResponseBody(), o)) throw EVizePixException(QStringLiteral("Resposta não é JSON"));
        // Read first so that the payment can still be queried if the codes below are missing: an
        // answer with an id but no "qr_code" sets idPagamento, fills erro and returns true.
        idPagamento = exigir(o, "id");
        const TJson* poi = membro(o, "point_of_interaction");
        const TJson* td = poi ? membro(*poi, "transaction_data") : nullptr;
        // Without this object the two codes are left untouched and no error is reported.
        if (td && td->is_object()) {
            copiaECola = exigir(*td, "qr_code");
            qrCodeBase64 = exigir(*td, "qr_code_base64");
        }
    } catch (const std::exception& e) {
        erro = QStringLiteral("Erro geral: ") + QString::fromUtf8(e.what());
    }
    return true;
}

void ConsultarPagamento(const TConexaoGateway& conexao, const QString& idPagamento, const QString& token,
                        QString& statusDetalhe, QString& erro, QString& dataAprovacao, QString& nomePagador,
                        QString& valorPago, QString& idTransferencia, QString& idTransacao,
                        QString& idCollector, QString& status, double valorCobrado) {
    // Only these three outputs are reset. The payment details are written just for an approved
    // payment, so callers should read them according to status.
    statusDetalhe.clear();
    erro.clear();
    status.clear();
    net::THttpClient http;
    prepararCliente(http, conexao, token);
    // Percent-encoding keeps the id a single path segment, since a "/" inside it becomes "%2F".
    const QString url = urlGateway(conexao, QStringLiteral("/v1/payments/")) +
                        QString::fromLatin1(QUrl::toPercentEncoding(idPagamento.trimmed()));
    if (!http.Execute(QStringLiteral("GET"), url, {}, QStringLiteral("application/json; charset=utf-8")))
        throw EVizePixException(
            QStringLiteral("Falha na consulta do PIX %1: %2").arg(idPagamento, http.ErrorText()));
    const int codigo = http.ResultCode();
    const QString corpo = QString::fromUtf8(http.ResponseBody());
    if (codigo < 200 || codigo > 299) {
        if (codigo == 400 || codigo == 401 || codigo == 403 || codigo == 404)
            erro = QStringLiteral("Erro %1: \r\n").arg(codigo) + corpo;
        else
            erro = QStringLiteral("HTTP/1.1 %1 %2: \r\n").arg(codigo).arg(textoStatusGateway(codigo)) + corpo;
        return;
    }
    TJson o;
    // A successful answer that is not a JSON object returns with status and erro both empty. An
    // empty erro alone therefore does not mean that a status was read.
    if (!lerJson(http.ResponseBody(), o)) return;
    // a status counts only for the payment asked about
    const TJson* id = membro(o, "id");
    const QString daResposta = id ? textoDe(*id).trimmed() : QString();
    // Both sides are compared as trimmed text, so a numeric id 123 in the answer matches the
    // string "123".
    if (daResposta != idPagamento.trimmed()) {
        erro = daResposta.isEmpty()
                   ? QStringLiteral("A resposta do gateway não diz de que pagamento é (pedido o %1).")
                         .arg(idPagamento)
                   : QStringLiteral("A resposta do gateway é do pagamento %1, não do %2 pedido.")
                         .arg(daResposta, idPagamento);
        return;
    }
    statusDetalhe = exigir(o, "status_detail");
    const QString situacao = exigir(o, "status");
    if (situacao == QLatin1String("approved")) {
        // Must run before the comparison below, which works on the valorPago it fills in.
        LerDadosPagamento(corpo, dataAprovacao, nomePagador, valorPago, idTransferencia, idTransacao,
                          idCollector);
        bool ok = false;
        const double pago = valorPago.toDouble(&ok);
        if (!ok)
            throw EVizePixException(
                QStringLiteral("Valor pago do PIX %1 ilegível: %2").arg(idPagamento, valorPago));
        // less than charged does not settle the charge; more does, and the caller shows the difference
        if (pago + 0.005 < valorCobrado) {
            // The half cent of slack absorbs rounding in doubles. For a charge of 100.00, 99.99
            // paid gives 99.995 and lands here, while 100.00 goes on to "PAGO". The payment
            // details stay filled in for the caller.
            status = QStringLiteral("VALOR MENOR");
            erro = QStringLiteral(
                       "O PIX %1 foi pago com R$ %2, menos que os R$ %3 cobrados: a cobrança não está paga.")
                       .arg(idPagamento, QString::number(pago, 'f', 2).replace(u'.', u','),
                            QString::number(valorCobrado, 'f', 2).replace(u'.', u','));
            return;
        }
        status = QStringLiteral("PAGO");
    } else if (situacao == QLatin1String("pending")) {
        status = QStringLiteral("PENDENTE");
    } else if (situacao == QLatin1String("cancelled")) {
        status = QStringLiteral("CANCELADO");
    } else {
        // Other statuses pass through in the gateway's own wording, so callers must expect values
        // besides the Portuguese ones.
        status = situacao;
    }
}

// The first three members are required and raise when absent, though a null one gives empty text.
// Outputs assigned before such a throw keep their new values.
void LerDadosPagamento(const QString& json, QString& dataAprovacao, QString& nomePagador, QString& valorPago,
                       QString& idTransferencia, QString& idTransacao, QString& idCollector) {
    TJson o;
    if (!lerJson(json.toUtf8(), o)) throw EVizePixException(QStringLiteral("Resposta não é JSON"));
    dataAprovacao = exigir(o, "date_approved");
    idCollector = exigir(o, "collector_id");
    valorPago = exigir(o, "transaction_amount");
    if (const TJson* td = membro(o, "transaction_details"); td && td->is_object()) {
        // The transfer and transaction ids are optional, and a missing one leaves the caller's
        // string as it was. The payer's name below is cleared first instead.
        if (const TJson* v = membro(*td, "bank_transfer_id")) idTransferencia = textoDe(*v);
        if (const TJson* v = membro(*td, "transaction_id")) idTransacao = textoDe(*v);
    }
    nomePagador.clear();
    const TJson* n = membro(o, "point_of_interaction");
    // Descends one level per name from point_of_interaction to long_name. A missing or non-object
    // level turns n into null and ends the walk, leaving the name empty.
    for (const char* nivel : {"transaction_data", "bank_info", "payer", "long_name"}) {
        if (!n) break;
        n = membro(*n, nivel);
    }
    if (n) nomePagador = textoDe(*n);
}

// A lenient lookup in the top-level object: unreadable text, a missing member and a null one all
// give an empty string, so the caller cannot tell them apart.
QString LerCampoJson(const QString& json, const QString& campo) {
    TJson o;
    if (!lerJson(json.toUtf8(), o)) return {};
    // The temporary UTF-8 bytes last until this statement ends, which is long enough because the
    // pointer returned refers to o and not to the name.
    const TJson* v = membro(o, campo.toUtf8().constData());
    return v ? textoDe(*v) : QString();
}

// Same lenient rule for the members of transaction_data, the object from which EnviarCobranca
// takes the QR code texts. It allows a saved answer to be read again without a new request.
QString LerDadoTransacao(const QString& json, const QString& campo) {
    TJson o;
    if (!lerJson(json.toUtf8(), o)) return {};
    const TJson* poi = membro(o, "point_of_interaction");
    const TJson* td = poi ? membro(*poi, "transaction_data") : nullptr;
    const TJson* v = td ? membro(*td, campo.toUtf8().constData()) : nullptr;
    return v ? textoDe(*v) : QString();
}

} // namespace qelt::pix
