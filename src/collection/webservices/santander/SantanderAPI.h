#pragma once
#include "collection/webservices/BoletoWSREST.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection {
class TVizeBoletoTituloRet;
}

namespace qelt::collection::webservices {

// Requests of the bank's collection bill management API: registration, change by
// occurrence, write-off and the detail query, which may take up to three requests.
class TBoletoW_Santander_API : public TBoletoWSREST {
public:
    explicit TBoletoW_Santander_API(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Santander_API"); }
    bool Enviar() override;
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;
    void DefinirParamOAuth() override;

private:
    QString Host(TTipoAmbienteWS ambiente) const;
    QString NossoNumeroConsulta() const;
    json::TJson CorpoInclusao();
    json::TJson CorpoAlteracao();
    json::TJson Desconto(bool isento) const;
    QDate Hoje() const;
};

// Answers of the same API, handed on as one JSON array of up to three answers.
class TRetornoEnvio_Santander_API : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Santander_API"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;

private:
    static void LerDetalhe(TVizeBoletoTituloRet& T, const json::TJson& respostas);
};

} // namespace qelt::collection::webservices
