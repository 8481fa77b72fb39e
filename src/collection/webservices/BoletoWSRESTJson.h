#pragma once
#include "collection/webservices/BoletoWSREST.h"

namespace qelt::collection::webservices {

// The REST builders that send JSON under a bearer token of their token client, the token
// parameters in the request's body; some load the client certificate before building too.
class TBoletoWSRESTJson : public TBoletoWSREST {
public:
    explicit TBoletoWSRESTJson(TBoletoWS* ABoletoWS, bool certificadoAntes = false);

    QString GerarRemessa() override;
    bool Enviar() override;
    void DefinirAuthorization() override;      // "Authorization: Bearer " + the token
    void DefinirContentType() override;        // "application/json"
    QString GerarTokenAutenticacao() override; // parameters in the body, then the base step

private:
    bool fCertificadoAntes;
};

} // namespace qelt::collection::webservices
