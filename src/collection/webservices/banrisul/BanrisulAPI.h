#pragma once
#include "collection/webservices/BoletoWSRESTJson.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the Banrisul collection API: registration, write-off and detail query, the
// beneficiary named by a header and test traffic marked in the body.
class TBoletoW_Banrisul : public TBoletoWSRESTJson {
public:
    explicit TBoletoW_Banrisul(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Banrisul"); }
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    void DefinirParamOAuth() override;

private:
    QString Ambiente() const; // "P" in production, "T" otherwise
    json::TJson CorpoInclusao();
};

class TRetornoEnvio_Banrisul : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Banrisul"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
    // Left-padded with zeros to 10 characters (the first 10 of a longer one); empty stays empty.
    static QString TrataNossoNumero(const QString& texto);
};

} // namespace qelt::collection::webservices
