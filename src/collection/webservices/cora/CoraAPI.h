#pragma once
#include "collection/webservices/BoletoWSRESTJson.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the Cora invoice API over mutual TLS: a boleto (optionally with PIX) issued
// as an invoice, listed, read and cancelled by its id (kept in NossoNumeroCorrespondente).
class TBoletoW_Cora : public TBoletoWSRESTJson {
public:
    explicit TBoletoW_Cora(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Cora"); }
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;
    void DefinirParamOAuth() override;

private:
    QString FiltroConsulta() const;
    json::TJson CorpoInclusao();
};

class TRetornoEnvio_Cora : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Cora"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
    bool LerListaRetorno() override;

private:
    void LerFatura(TVizeBoletoRetornoWS& R, const json::TJson& o, bool lista);
    QString NossoNumeroDaResposta(const QString& texto);
};

} // namespace qelt::collection::webservices
