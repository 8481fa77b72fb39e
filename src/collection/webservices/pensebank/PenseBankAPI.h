#pragma once
#include "collection/webservices/BoletoWSRESTJson.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the PenseBank boleto API, authorised by a fixed bearer key (the beneficiary's
// ClientID): registration, changes, write-off, cancellation and queries.
class TBoletoW_PenseBank_API : public TBoletoWSRESTJson {
public:
    explicit TBoletoW_PenseBank_API(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_PenseBank_API"); }
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;

private:
    QString CampoNossoNumero() const;
    json::TJson CorpoInclusao();
    json::TJson CorpoAlteracao();
    json::TJson CorpoConsulta();
};

class TRetornoEnvio_PenseBank_API : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_PenseBank_API"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
    bool LerListaRetorno() override;
    // A query of a title is read into that title's record, not into the list.
    bool RetornoEnvio(int AIndex) override;
};

} // namespace qelt::collection::webservices
