#pragma once
#include "collection/webservices/BoletoWSREST.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the bank's partner boleto API, version 2, behind a password-grant token:
// registration, changes, write-off, the day's settled list and the detail query.
class TBoletoW_Sicredi_APIV2 : public TBoletoWSREST {
public:
    explicit TBoletoW_Sicredi_APIV2(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Sicredi_APIV2"); }
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;
    void DefinirParamOAuth() override;

private:
    json::TJson CorpoInclusao();
    json::TJson CorpoAlteracao();
    QString SufixoAlteracao() const;
    [[noreturn]] void AlteracaoNaoImplementada(bool url) const;
};

class TRetornoEnvio_Sicredi_APIV2 : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Sicredi_APIV2"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
    bool LerListaRetorno() override;
};

namespace sicredi {
// The digits of the printed nosso-número field the layout builds for the title.
QString NossoNumeroDigitos(TVizeBoleto& boleto, TVizeTitulo* titulo);
} // namespace sicredi

} // namespace qelt::collection::webservices
