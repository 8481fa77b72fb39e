#pragma once
#include "collection/webservices/BoletoWSSOAP.h"

namespace qelt::collection::webservices {

// The answer parser of the SOAP banks that read only the content of the answer's Body.
class TRetornoEnvioCorpoSOAP : public TRetornoEnvioSOAP {
public:
    using TRetornoEnvioSOAP::TRetornoEnvioSOAP;
    bool RetornoEnvio(int AIndex) override;

protected:
    // The record's status, request and operation; the bank's prefix and the opening tag of
    // the element `envelope` (when given) taken out of the text, which becomes the reader's
    // current group.
    void PrepararLeitura(TVizeBoletoRetornoWS& R, const QString& prefixo, const QString& envelope = {});
    // A text element of the reader's current group.
    QString Texto(const QString& tag) const;
};

} // namespace qelt::collection::webservices
