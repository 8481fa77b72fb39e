/*
 * Declares the request side and the answer side of the bank's SOAP exchange, each filling in the
 * steps its base class leaves open.
 */
#pragma once
#include "collection/webservices/RetornoEnvioCorpoSOAP.h"

namespace qelt::collection::webservices {

// The bank's older SOAP collection service (registration) and its ticket service.
class TBoletoW_Santander : public TBoletoWSSOAP {
public:
    using TBoletoWSSOAP::TBoletoWSSOAP;

    QString ClassName() const override { return QStringLiteral("TBoletoW_Santander"); }
    void DefinirEnvelopeSoap() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirRootElement() override;
    // Adds nothing, since the SOAP header is written as an empty element with the envelope.
    void GerarHeader() override {}
    void GerarDados() override;
    QString DefinirSoapEnvelopeAtributtes() override;

private:
    // Called before the address and again before the body.
    void ConferirOperacao() const;
};

class TRetornoEnvio_Santander : public TRetornoEnvioCorpoSOAP {
public:
    using TRetornoEnvioCorpoSOAP::TRetornoEnvioCorpoSOAP;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Santander"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
};

} // namespace qelt::collection::webservices
