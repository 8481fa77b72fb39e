#pragma once
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/nfe/modelo/ProcNFe.h"

namespace qelt::fiscal::nfe {

// Builds the processed note (nfeProc): the note's NFe element followed by its protNFe.
// The protocol comes as text (XML_prot), or is built from a receipt-query or
// situation-query answer file, or from the protocol fields. Missing files, keys and
// protocols are alerts of the XR series; any alert suppresses the output. A file over the
// XML limit raises, naming it.
class TProcNFeW {
public:
    explicit TProcNFeW(TProcNFe& AProc) : Proc(AProc) {}
    TProcNFeW(const TProcNFeW&) = delete;
    TProcNFeW& operator=(const TProcNFeW&) = delete;

    TGerador Gerador;
    TProcNFe& Proc;

    bool GerarXML();

private:
    QString ProtocoloDaSituacao(const QString& resposta) const;
    QString ProtocoloDasPropriedades() const;
};

} // namespace qelt::fiscal::nfe
