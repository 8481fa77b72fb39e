#pragma once
#include "collection/webservices/BoletoWSREST.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the bank's cash-management API, version 2: registration (with the hybrid
// boleto-with-PIX variant), changes, write-off and the detail and list queries.
class TBoletoW_Itau_API : public TBoletoWSREST {
public:
    explicit TBoletoW_Itau_API(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Itau_API"); }
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    void DefinirParamOAuth() override;

private:
    QString IdBeneficiario() const;
    json::TJson CorpoInclusao();
    json::TJson DadoBoleto();
    json::TJson CorpoAlteracao();
    json::TJson JurosAlteracao();
    json::TJson DescontoAlteracao();
};

// Answers of the same API into the titles' records and the list of query answers.
class TRetornoEnvio_Itau_API : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Itau_API"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
    bool LerListaRetorno() override;
};

// Body forms the bank's two registration APIs share.
namespace itau {
// Cents, zero-filled to 17 digits.
QString Valor17(double valor);
// Five implied decimals, zero-filled to 12 digits.
QString Percentual12(double valor);
// The situation code of an upper-cased situation text ("99" when unknown).
QString CodigoSituacao(const QString& situacao);
} // namespace itau

} // namespace qelt::collection::webservices
