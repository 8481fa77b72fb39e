/*
 * Declares the sender and answer reader for Banco do Brasil's SOAP service as overrides of the
 * shared SOAP base classes. The bases own the fields these methods fill, so each override prepares
 * its own part of the request or answer.
 */
#pragma once
#include "collection/webservices/BoletoWSSOAP.h"

namespace qelt::collection::webservices {

// The bank's older SOAP registration service, authorised by an OAuth bearer token; it
// only registers titles.
class TBoletoW_BancoBrasil : public TBoletoWSSOAP {
public:
    explicit TBoletoW_BancoBrasil(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_BancoBrasil"); }
    void DefinirEnvelopeSoap() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirRootElement() override;
    void DefinirAuthorization() override;
    // Deliberately empty: the base version does not run for this bank.
    void GerarHeader() override {}
    void GerarDados() override;
    QString DefinirSoapEnvelopeAtributtes() override;
};

class TRetornoEnvio_BancoBrasil : public TRetornoEnvioSOAP {
public:
    using TRetornoEnvioSOAP::TRetornoEnvioSOAP;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_BancoBrasil"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
    bool RetornoEnvio(int AIndex) override;
};

} // namespace qelt::collection::webservices
