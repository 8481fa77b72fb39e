#pragma once
#include "collection/webservices/BoletoWSRESTJson.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the Cresol boleto API: registration, due-date change, write-off and detail
// query of one title, with a token of the password grant.
class TBoletoW_Cresol : public TBoletoWSRESTJson {
public:
    explicit TBoletoW_Cresol(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Cresol"); }
    QString GerarRemessa() override;
    void DefinirAuthorization() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    void DefinirParamOAuth() override;

private:
    json::TJson CorpoInclusao();
};

class TRetornoEnvio_Cresol : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Cresol"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
};

} // namespace qelt::collection::webservices
