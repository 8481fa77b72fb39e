#pragma once
#include <QDateTime>
#include <QString>
#include <memory>

namespace qelt::pix {

// Where the payment gateway's API is and how long one request may take: settings of
// the installation. CABundle names extra trusted authorities (a PEM file), or is empty.
struct TConexaoGateway {
    QString UrlBase;
    int TimeOut = 30000; // milliseconds
    QString CABundle;
};

class TIdentification {
public:
    QString Number;
    QString Type; // "CPF" or "CNPJ"
};

class TPayer {
public:
    TPayer() : Identification(std::make_unique<TIdentification>()) {}
    QString Email, FirstName, LastName;
    std::unique_ptr<TIdentification> Identification;
};

// The body of a PIX charge request of the gateway.
class TRoot {
public:
    TRoot() : Payer(std::make_unique<TPayer>()) {}
    QString DateOfExpiration;
    QString Description;
    std::unique_ptr<TPayer> Payer;
    QString PaymentMethodId = QStringLiteral("pix");
    double TransactionAmount = 0;
    QString NotificationUrl;

    QString ToJson() const;
};

// The expiry text of a charge: local date-time with milliseconds and the zone offset of
// that moment ("Z" when it is zero).
QString DataExpiracaoGateway(const QDateTime& momento);

QString MontarJsonCobranca(const QString& descricao, const QString& email, const QString& nome, double valor,
                           const QString& dataExpiracao, const QString& sobrenome, const QString& tipoDoc,
                           const QString& documento);
QString GerarJsonCobranca(const QString& descricao, const QString& email, const QString& nome, double valor,
                          const QDateTime& momento, const QString& sobrenome, bool documentoCNPJ,
                          const QString& documento);

// Creates a charge. The caller takes an empty error text as success: the result is true
// once the gateway accepted the request, even when its answer could not be read.
bool GerarCobrancaPix(const TConexaoGateway& conexao, const QString& descricao, const QString& email,
                      const QString& nome, double valor, const QDateTime& momento, const QString& sobrenome,
                      bool documentoCNPJ, const QString& documento, const QString& token, QString& erro,
                      QString& copiaECola, QString& qrCodeBase64, QString& idPagamento);
bool EnviarCobranca(const TConexaoGateway& conexao, const QString& url, const QString& token,
                    const QString& json, QString& erro, QString& copiaECola, QString& qrCodeBase64,
                    QString& idPagamento);

// Reads one payment's status. An HTTP error, or an answer about another payment, leaves the
// status empty and fills the error text; a transport failure or an answer without its
// members raises. "PAGO" only for a payment of valorCobrado or more (valorPago tells how
// much); one of less is "VALOR MENOR", with the error text.
void ConsultarPagamento(const TConexaoGateway& conexao, const QString& idPagamento, const QString& token,
                        QString& statusDetalhe, QString& erro, QString& dataAprovacao, QString& nomePagador,
                        QString& valorPago, QString& idTransferencia, QString& idTransacao,
                        QString& idCollector, QString& status, double valorCobrado);
void LerDadosPagamento(const QString& json, QString& dataAprovacao, QString& nomePagador, QString& valorPago,
                       QString& idTransferencia, QString& idTransacao, QString& idCollector);

QString LerCampoJson(const QString& json, const QString& campo);
QString LerDadoTransacao(const QString& json, const QString& campo);

} // namespace qelt::pix
