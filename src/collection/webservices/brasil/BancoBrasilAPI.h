#pragma once
#include "collection/webservices/BoletoWSREST.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the bank's collection API, version 2: registration, change, write-off,
// detail and list queries, and the PIX charge of a hybrid boleto.
class TBoletoW_BancoBrasil_API : public TBoletoWSREST {
public:
    explicit TBoletoW_BancoBrasil_API(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoW_BancoBrasil_API"); }
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;

private:
    QString CampoNossoNumero() const;
    json::TJson CorpoInclusao();
    json::TJson CorpoAlteracao();
    QString FiltroConsulta() const;
};

// Answers of the same API into the titles' records and the list of query answers.
class TRetornoEnvio_BancoBrasil_API : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_BancoBrasil_API"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
    bool LerListaRetorno() override;

    // The bank's short number: characters 11-20 of a 20-character number without their
    // leading zeros (one character kept); empty for any other length.
    static QString TrataNossoNumero(const QString& texto);
    // "dd.mm.yyyy" (also with "/"); an unreadable text gives a null date.
    static QDate LerData(const QString& texto);

private:
    void LerDetalhe(TVizeBoletoRetornoWS& R, const json::TJson& o);
};

// The species code the API takes for EspecieDoc ("DM" 2, ...); another text read as a number.
int CodigoTipoTituloBB(const QString& especie);

} // namespace qelt::collection::webservices
