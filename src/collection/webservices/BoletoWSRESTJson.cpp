/*
 * Specializes the REST builder for banks that take JSON: each send obtains a token through the
 * token client and puts it in the bearer header.
 */
#include "collection/webservices/BoletoWSRESTJson.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

TBoletoWSRESTJson::TBoletoWSRESTJson(TBoletoWS* ABoletoWS, bool certificadoAntes)
    : TBoletoWSREST(ABoletoWS), fCertificadoAntes(certificadoAntes) {
    FPAccept = u"application/json"_s;
}

QString TBoletoWSRESTJson::GerarRemessa() {
    if (fCertificadoAntes) CarregarCertificadoCliente();
    return TBoletoWSREST::GerarRemessa();
}

bool TBoletoWSRESTJson::Enviar() {
    if (fCertificadoAntes) CarregarCertificadoCliente();
    return TBoletoWSREST::Enviar();
}

void TBoletoWSRESTJson::DefinirAuthorization() {
    FPAuthorization = u"Authorization: Bearer "_s + GerarTokenAutenticacao();
}

void TBoletoWSRESTJson::DefinirContentType() {
    // Set unconditionally, so a type chosen earlier is replaced.
    FPContentType = u"application/json"_s;
}

QString TBoletoWSRESTJson::GerarTokenAutenticacao() {
    // Payload must be set before the base step, which calls GerarToken.
    FOAuth->Payload = true;
    return TBoletoWSREST::GerarTokenAutenticacao();
}

} // namespace qelt::collection::webservices
