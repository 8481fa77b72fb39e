#pragma once
#include "collection/webservices/BoletoWSREST.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// The bank's older registration API: registers titles only, with the body forms of the
// version 2 API.
class TBoletoW_Itau : public TBoletoWSREST {
public:
    explicit TBoletoW_Itau(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Itau"); }
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;

private:
    json::TJson CorpoInclusao();
};

class TRetornoEnvio_Itau : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Itau"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
};

} // namespace qelt::collection::webservices
