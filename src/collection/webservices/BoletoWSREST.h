#pragma once
#include "collection/webservices/BoletoWSClass.h"
#include "collection/webservices/OAuth.h"

#include <QList>
#include <QStringList>

namespace qelt::collection::webservices {

// The request builder of the REST banks: URL, method, headers and body set by the bank;
// the OAuth token, the client certificate, the exchange over the builder's HTTP client,
// the answer inflated and decoded, the transport facts in the parser and the log here.
class TBoletoWSREST : public TBoletoWSClass {
public:
    explicit TBoletoWSREST(TBoletoWS* ABoletoWS);

    QString ClassName() const override { return QStringLiteral("TBoletoWSREST"); }
    QString GerarRemessa() override;
    bool Enviar() override;

    virtual void DefinirAuthorization();
    virtual void DefinirContentType();
    virtual void DefinirURL();
    virtual void GerarHeader();
    virtual void GerarDados();
    virtual QString GerarTokenAutenticacao();
    virtual void DefinirParamOAuth();

    TBoletoWSREST& AddHeaderParam(const QString& AParamName, const QString& AParamValue);
    TBoletoWSREST& ClearHeaderParams();
    QStringList& Headers() { return FPHeaders; }

    QStringList FPHeaders;
    QString FPURL;
    QString FPContentType;
    QString FPKeyUser;       // a whole header line
    QString FPIdentificador; // a whole header line
    QString FPAccept;
    QString FPAuthorization; // a whole header line
    TMetodoHTTP FMetodoHTTP = htPOST;
    QString FParamsOAuth;
    QList<TParams> FHeaderParamsList;

protected:
    // The configured client key and certificate into the HTTP client (content before file).
    void CarregarCertificadoCliente();

private:
    void ExecutarHTTP();
};

// The answer parser of the REST banks: a list answer for a list query, else the title's.
class TRetornoEnvioREST : public TRetornoEnvioClass {
public:
    using TRetornoEnvioClass::TRetornoEnvioClass;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvioREST"); }
    bool RetornoEnvio(int AIndex) override;
};

} // namespace qelt::collection::webservices
