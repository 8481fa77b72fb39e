#pragma once
#include "collection/webservices/BoletoWSREST.h"

namespace qelt::collection::webservices {

// Requests of the bank's older e-commerce boleto service: a transaction key asked before
// every request, instruction commands, and a JSON writer of its own.
class TBoletoW_Sicredi_APIECOMM : public TBoletoWSREST {
public:
    explicit TBoletoW_Sicredi_APIECOMM(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Sicredi_APIECOMM"); }
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;

private:
    QString Servico() const;
    QString FiltroConsulta() const;
    QString CorpoInclusao();
    QString CorpoInstrucao();
    QString CorpoBaixa();
    net::THttpClient FChaveHTTP; // the transaction key's own exchange
};

class TRetornoEnvio_Sicredi_APIECOMM : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Sicredi_APIECOMM"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
    bool LerListaRetorno() override;
};

} // namespace qelt::collection::webservices
