#pragma once
#include "collection/webservices/BoletoWSRESTJson.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the BTG Pactual corporate boleto API: registration, change and deletion of a
// boleto of the beneficiary's account (Convenio).
class TBoletoW_BTGPactual : public TBoletoWSRESTJson {
public:
    explicit TBoletoW_BTGPactual(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_BTGPactual"); }
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    void DefinirParamOAuth() override;

private:
    json::TJson Juros() const;
    json::TJson Descontos() const;
    json::TJson CorpoInclusao();
    json::TJson CorpoAlteracao();
};

class TRetornoEnvio_BTGPactual : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_BTGPactual"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
};

} // namespace qelt::collection::webservices
