#pragma once
#include "collection/webservices/BoletoWSRESTJson.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the Kobana boleto integrator, which registers with the beneficiary's bank on
// the program's behalf: the account is found or created before every title, a registered
// boleto is addressed by the integrator's id, looked up by a query.
class TBoletoW_Kobana : public TBoletoWSRESTJson {
public:
    explicit TBoletoW_Kobana(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Kobana"); }
    QString GerarRemessa() override;
    bool Enviar() override;
    void DefinirAuthorization() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;

    bool FProducao = false;
    // The integrator's wallet id and account uid of the beneficiary, from the account step;
    // the component's own settings are left as they were.
    qint64 FIDCarteira = 0;
    QString FUIDConta;

private:
    QString Host();
    QString FiltroConsulta() const;
    qint64 LocalizarIdBoleto();
    QString CorpoInclusao() const;
    json::TJson CorpoAlteracao() const;
};

class TRetornoEnvio_Kobana : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Kobana"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
    bool LerListaRetorno() override;
};

} // namespace qelt::collection::webservices
