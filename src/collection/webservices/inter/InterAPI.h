#pragma once
#include "collection/webservices/BoletoWSREST.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the bank's collection API in its two flavours: version 2 (a plain boleto
// addressed by its nosso número) and version 3 (a hybrid boleto with a PIX charge,
// addressed by its solicitation code, kept in NossoNumeroCorrespondente).
class TBoletoW_Inter_API : public TBoletoWSREST {
public:
    explicit TBoletoW_Inter_API(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Inter_API"); }
    bool Enviar() override;
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;
    void DefinirParamOAuth() override;

private:
    bool Pix() const;
    QString CodigoSolicitacao() const;
    QString FiltroConsulta() const;
    json::TJson CorpoInclusao();
};

// Answers of the same API, in the flavour the builder spoke.
class TRetornoEnvio_Inter_API : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::LerRetorno;
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Inter_API"); }
    bool RetornoEnvio(int AIndex) override;
    bool LerListaRetorno() override;
    // One title's answer; the index names the title a PIX registration answer belongs to.
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS, int AIndex);

private:
    bool Pix() const;
    void LerPix(TVizeBoletoRetornoWS& R, const json::TJson& o, int AIndex);
    void LerDetalhe(TVizeBoletoRetornoWS& R, const json::TJson& o);
    void LerElementoLista(TVizeBoletoRetornoWS& R, const json::TJson& o);
};

} // namespace qelt::collection::webservices
