#pragma once
#include "collection/webservices/RetornoEnvioCorpoSOAP.h"

namespace qelt::collection::webservices {

// The bank's registration service on its service bus (SOAP 1.1): registers, changes,
// writes off and queries one title, each message signed by a SHA-256 authentication code.
class TBoletoW_Caixa : public TBoletoWSSOAP {
public:
    explicit TBoletoW_Caixa(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Caixa"); }
    void DefinirEnvelopeSoap() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirRootElement() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString DefinirSoapEnvelopeAtributtes() override;

    // The 61-character text the authentication code digests (empty for other operations).
    QString TextoAutenticacao();

private:
    void ConferirOperacao() const;
    void GerarTitulo(TVizeTitulo& t);
};

class TRetornoEnvio_Caixa : public TRetornoEnvioCorpoSOAP {
public:
    using TRetornoEnvioCorpoSOAP::TRetornoEnvioCorpoSOAP;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Caixa"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;

    // The situation code of a queried title's SITUACAO text ("" when none matches).
    static QString CodigoSituacao(const QString& situacao);

private:
    void LerTituloConsultado(TVizeBoletoRetornoWS& R, bool pix);
};

} // namespace qelt::collection::webservices
