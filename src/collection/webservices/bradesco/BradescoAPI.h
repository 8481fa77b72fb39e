#pragma once
#include "collection/webservices/BoletoWSREST.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the bank's hybrid-boleto API: a token obtained with a signed JWT assertion and
// every request signed again (RS256) in the X-Brad-* headers.
class TBoletoW_Bradesco : public TBoletoWSREST {
public:
    explicit TBoletoW_Bradesco(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_Bradesco"); }
    QString GerarRemessa() override;
    bool Enviar() override;
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;

    // Agencia, zeros, then Conta without its leading zeros, `largura` characters in all.
    QString AgenciaContaFormatada(int largura) const;
    // The API's code of the title's EspecieDoc; another text read as a number.
    int EspecieDocumento() const;
    // The text the request signature covers, one item a line.
    QString TextoAssinatura(const QString& nonce, const QString& timestamp) const;

    qint64 FUnixTime = 0;

private:
    QString Host() const;
    json::TJson CorpoInclusao();
    json::TJson CorpoAlteracao();
    json::TJson CorpoIdentificacao() const;
};

class TRetornoEnvio_Bradesco : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Bradesco"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
};

// The species codes the API takes ("CH" 1 ... "OUT" 99), case ignored; another text read as a number.
int CodigoEspecieBradesco(const QString& especie);

} // namespace qelt::collection::webservices
