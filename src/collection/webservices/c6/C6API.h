#pragma once
#include "collection/webservices/BoletoWSRESTJson.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the C6 bank's boleto API: registration, changes, cancellation and the detail
// query of a boleto the bank numbers itself (its id kept in NossoNumeroCorrespondente).
class TBoletoW_C6 : public TBoletoWSRESTJson {
public:
    explicit TBoletoW_C6(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_C6"); }
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    void DefinirParamOAuth() override;

private:
    json::TJson CorpoInclusao();
    json::TJson CorpoAlteracao();
};

class TRetornoEnvio_C6 : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_C6"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
};

} // namespace qelt::collection::webservices
