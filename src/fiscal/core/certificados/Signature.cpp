/*
 * Turns the four texts of a TSignature into a Signature element and places it in a document's
 * writer. GerarXML builds the element in the object's own generator, resetting that generator's
 * text, alerts and path first, so it can be called again. EscreverAssinatura decides from the
 * option and from which values are filled whether to write, then sets URI and indentation, runs
 * GerarXML and copies the text over.
 */
#include "fiscal/core/certificados/Signature.h"

#include "fiscal/core/xml/GeradorTexto.h"

namespace qelt::fiscal {

TSignature::TSignature() : gerador_(std::make_unique<TGerador>()) {}

// The generator keeps its last text and alerts here; the next GerarXML resets them.
void TSignature::Clear() {
    URI.clear();
    DigestValue.clear();
    SignatureValue.clear();
    X509Certificate.clear();
}

void TSignature::Assign(const TSignature& Source) {
    URI = Source.URI;
    DigestValue = Source.DigestValue;
    SignatureValue = Source.SignatureValue;
    X509Certificate = Source.X509Certificate;
}

bool TSignature::GerarXML() {
    TGerador& g = *gerador_;
    // Used whole as the algorithm, and cut just after its first "TR" for the indentation list
    // below. The cut text begins the C14N Transform but not the enveloped one, whose address has
    // no "TR", so the two stay distinct in that list.
    const QString c14n = QLatin1String(xmldsig::kC14N);
    g.ArquivoFormatoXML.clear();
    // The answer speaks of this element only: alerts and group path of an earlier call go.
    g.ListaDeAlertas.clear();
    g.TagNivel.clear();
    g.Opcoes.TagVaziaNoFormatoResumido = false;
    // Self-closed groups written as one tag would otherwise push the indentation down.
    g.IgnorarTagIdentacao =
        QStringLiteral("|Reference URI|SignatureMethod|Transform Algorithm=\"%1|/Transforms|/Reference|")
            .arg(c14n.left(c14n.indexOf(QLatin1String("TR")) + 2));

    // The trailing slash makes the group close itself, which is why no closing wGrupo call follows
    // the ones built here.
    auto algoritmo = [](const QString& tag, const char* uri) {
        return tag + QLatin1String(" Algorithm=\"") + QLatin1String(uri) + QLatin1String("\" /");
    };
    // The values are Base64 and a reference; escaping keeps an odd value from breaking the XML.
    g.wGrupo(QLatin1String("Signature xmlns=\"") + QLatin1String(xmldsig::kNamespace) + u'"',
             QStringLiteral("XS01"));
    // XML-DSig fixes the order of the children: SignedInfo, SignatureValue, KeyInfo, and inside
    // SignedInfo the two methods before Reference. Moving a call makes the element invalid.
    g.wGrupo(QStringLiteral("SignedInfo"), QStringLiteral("XS02"));
    g.wGrupo(algoritmo(QStringLiteral("CanonicalizationMethod"), xmldsig::kC14N), QStringLiteral("XS03"));
    g.wGrupo(algoritmo(QStringLiteral("SignatureMethod"), xmldsig::kRsaSha1), QStringLiteral("XS05"));
    g.wGrupo(QLatin1String("Reference URI=\"") + EscaparXml(URI) + u'"', QStringLiteral("XS07"));
    g.wGrupo(QStringLiteral("Transforms"), QStringLiteral("XS10"));
    // Transforms apply in the order written: the enveloped one takes the Signature out of the
    // signed content, then C14N turns the rest into the bytes that are digested.
    g.wGrupo(algoritmo(QStringLiteral("Transform"), xmldsig::kEnveloped), QStringLiteral("SX12"));
    g.wGrupo(algoritmo(QStringLiteral("Transform"), xmldsig::kC14N), QStringLiteral("SX12"));
    g.wGrupo(QStringLiteral("/Transforms"));
    g.wGrupo(algoritmo(QStringLiteral("DigestMethod"), xmldsig::kSha1), QStringLiteral("XS15"));
    g.wCampo(tcStr, QStringLiteral("XS17"), QStringLiteral("DigestValue"), 0, 999, 1, EscaparXml(DigestValue),
             QStringLiteral("Digest Value"), false);
    g.wGrupo(QStringLiteral("/Reference"));
    g.wGrupo(QStringLiteral("/SignedInfo"));
    g.wCampo(tcStr, QStringLiteral("XS18"), QStringLiteral("SignatureValue"), 0, 999, 1,
             EscaparXml(SignatureValue), QStringLiteral("Signature Value"), false);
    g.wGrupo(QStringLiteral("KeyInfo"), QStringLiteral("XS19"));
    g.wGrupo(QStringLiteral("X509Data"), QStringLiteral("XS20"));
    g.wCampo(tcStr, QStringLiteral("XS21"), QStringLiteral("X509Certificate"), 0, 999, 1,
             EscaparXml(X509Certificate), QStringLiteral("X509 Certificate"), false);
    g.wGrupo(QStringLiteral("/X509Data"));
    g.wGrupo(QStringLiteral("/KeyInfo"));
    g.wGrupo(QStringLiteral("/Signature"));
    // Alerts do not skip any of the calls above; they only turn the answer to false.
    return g.ListaDeAlertas.isEmpty();
}

void EscreverAssinatura(TGerador& destino, TSignature& s, TpcnTagAssinatura opcao, const QString& uri) {
    const bool assinada =
        !s.DigestValue.isEmpty() && !s.SignatureValue.isEmpty() && !s.X509Certificate.isEmpty();
    // This is not the opposite of assinada. With a DigestValue but no certificate both are false,
    // so a half-filled signature is written under taSempre alone.
    const bool vazia = s.DigestValue.isEmpty() && s.SignatureValue.isEmpty() && s.X509Certificate.isEmpty();
    bool gerar = false;
    switch (opcao) {
    case taSempre:
        gerar = true;
        break;
    case taNunca:
        break;
    case taSomenteSeAssinada:
        gerar = assinada;
        break;
    case taSomenteParaNaoAssinada:
        gerar = vazia;
        break;
    }
    if (!gerar) return;
    // Replaces the URI that s held, and the new one stays in s after the call.
    s.URI = uri;
    // The indentation must be set before GerarXML, because destino receives a finished text.
    s.Gerador().Opcoes.IdentarXML = destino.Opcoes.IdentarXML;
    // Alerts raised here stay in the list of s's own generator; destino is given the text alone.
    s.GerarXML();
    destino.wTexto(s.Gerador().ArquivoFormatoXML);
}

} // namespace qelt::fiscal
