#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/xml/Gerador.h"

#include <QString>
#include <memory>

namespace qelt::fiscal {

// Identifiers of the enveloped XML-DSig signature of the fiscal documents.
namespace xmldsig {
inline constexpr const char* kNamespace = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr const char* kC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr const char* kRsaSha1 = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
inline constexpr const char* kEnveloped = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
inline constexpr const char* kSha1 = "http://www.w3.org/2000/09/xmldsig#sha1";
} // namespace xmldsig

// The variable values of a document's Signature element, and that element written back.
class TSignature {
public:
    TSignature();
    TSignature(const TSignature&) = delete;
    TSignature& operator=(const TSignature&) = delete;

    TGerador& Gerador() { return *gerador_; }
    QString URI;
    QString DigestValue;
    QString SignatureValue;
    QString X509Certificate;

    void Clear();
    // Copies the four texts; the writer and its text stay as they are.
    void Assign(const TSignature& Source);
    // Writes the element into Gerador().ArquivoFormatoXML; true when no alert was raised.
    bool GerarXML();

private:
    std::unique_ptr<TGerador> gerador_;
};

// Writes a document's Signature group into its writer as the option asks (always, never,
// only when signed, only when not signed yet); `uri` references the signed element.
void EscreverAssinatura(TGerador& destino, TSignature& s, TpcnTagAssinatura opcao, const QString& uri);

} // namespace qelt::fiscal
