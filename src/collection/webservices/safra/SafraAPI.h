/*
 * Declares a request class and an answer class for one bank, each overriding steps of a shared
 * REST base, so the sending and reading flow stays in those bases.
 */
#pragma once
#include "collection/webservices/BoletoWSREST.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the bank's collection gateway, behind a password-grant token: registration
// and the list query.
class TBoletoW_Safra : public TBoletoWSREST {
public:
    explicit TBoletoW_Safra(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Safra"); }
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;
    void DefinirParamOAuth() override;

private:
    QString FiltroConsulta() const;
    json::TJson CorpoInclusao();
};

// Inherits the base constructors, so it is created with the same arguments.
class TRetornoEnvio_Safra : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Safra"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
    // Takes no result object, unlike LerRetorno, so it works through inherited state.
    bool LerListaRetorno() override;
};

} // namespace qelt::collection::webservices
