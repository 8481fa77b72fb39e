#pragma once
#include "collection/webservices/RetornoEnvioCorpoSOAP.h"

namespace qelt::collection::webservices {

// The cooperative's boleto service (SOAP 1.1): it only registers titles, authorised by the
// access token it issued to the beneficiary, sent in the envelope's header.
class TBoletoW_Credisis : public TBoletoWSSOAP {
public:
    explicit TBoletoW_Credisis(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Credisis"); }
    void DefinirEnvelopeSoap() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirRootElement() override;
    void GerarHeader() override {}
    void GerarDados() override;
    QString DefinirSoapEnvelopeAtributtes() override;

    // "097", the check digit, the agency, the covenant and the title's nosso número.
    QString NossoNumeroServico(TVizeTitulo& t) const;
    // Modulo 11 with weights 2 to 9 from the right: "1" for remainder 0, "0" for 1, else 11 - r.
    static QString DigitoNossoNumero(const QString& nossoNumero);
};

class TRetornoEnvio_Credisis : public TRetornoEnvioCorpoSOAP {
public:
    using TRetornoEnvioCorpoSOAP::TRetornoEnvioCorpoSOAP;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Credisis"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
};

} // namespace qelt::collection::webservices
