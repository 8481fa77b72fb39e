// XML helpers used around signing.
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include <QCryptographicHash>

namespace qelt::fiscal {

namespace {

// Serves both as the namespace and as the stem of algorithm names; the closing "#" lets "sha1" or
// "rsa-sha1" be appended directly.
const char kDSig[] = "http://www.w3.org/2000/09/xmldsig#";
const char kC14N[] = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";

// Start of the element `tag` (unprefixed, else with any prefix), letter case ignored;
// `nomeFim` receives the qualified name for its end tag.
qsizetype InicioElemento(const QString& xml, const QString& tag, QString& nomeFim) {
    // Requires the name to end there, so a search for "infNFe" passes over "infNFeSupl". Only a
    // space or ">" counts as an end; a self-closed "<tag/>" is skipped.
    auto seguidoDeFim = [&](qsizetype depoisDoNome) {
        return depoisDoNome < xml.size() && (xml[depoisDoNome] == u' ' || xml[depoisDoNome] == u'>');
    };
    for (qsizetype p = xml.indexOf(u'<' + tag, 0, Qt::CaseInsensitive); p >= 0;
         p = xml.indexOf(u'<' + tag, p + 1, Qt::CaseInsensitive)) {
        if (seguidoDeFim(p + 1 + tag.size())) {
            // Copied from the text and not from `tag`, so the end tag is looked up with the
            // spelling the document uses.
            nomeFim = xml.mid(p + 1, tag.size());
            return p;
        }
    }
    // Reached only when no unprefixed element exists. From each ":tag" it goes back to the nearest
    // "<"; a space or ">" in between means that the colon belongs to an attribute or to text and
    // not to an element name.
    for (qsizetype p = xml.indexOf(u':' + tag, 0, Qt::CaseInsensitive); p >= 0;
         p = xml.indexOf(u':' + tag, p + 1, Qt::CaseInsensitive)) {
        if (!seguidoDeFim(p + 1 + tag.size())) continue;
        const qsizetype abre = xml.lastIndexOf(u'<', p);
        const QString prefixo = abre >= 0 ? xml.mid(abre + 1, p - abre - 1) : QString();
        if (abre < 0 || prefixo.isEmpty() || prefixo.contains(u' ') || prefixo.contains(u'>')) continue;
        // For "<ds:Signature>" the "<" is at 0 and the colon at 3, so the length is 3 + 1 + 9 - 0
        // - 1 = 12: "ds:Signature".
        nomeFim = xml.mid(abre + 1, p + 1 + tag.size() - abre - 1);
        return abre;
    }
    return -1;
}

} // namespace

// Tests only for the start of an unprefixed name: "<SignatureValue" counts as well,
// "<ds:Signature" does not.
bool XmlEstaAssinado(const QString& xml) {
    // the test of the lower-cased text without copying it: only ASCII letters lower to these
    // (U+0130 lowers to "i" and a combining dot, which no "g" follows)
    static constexpr char16_t alvo[] = u"<signature";
    // The array size includes the terminating null, hence the minus one: 10 characters. The inner
    // loop starts at 1 because indexOf has already matched the "<".
    constexpr qsizetype n = sizeof alvo / sizeof alvo[0] - 1;
    // The bound on i + n keeps every xml[i + k] inside the text; once a "<" is too near the end,
    // later ones are too.
    for (qsizetype i = xml.indexOf(u'<'); i >= 0 && i + n <= xml.size(); i = xml.indexOf(u'<', i + 1)) {
        qsizetype k = 1;
        for (; k < n; ++k) {
            char16_t c = xml[i + k].unicode();
            if (c >= u'A' && c <= u'Z') c = char16_t(c + (u'a' - u'A'));
            if (c != alvo[k]) break;
        }
        if (k == n) return true;
    }
    return false;
}

// Returns the first matching attribute value at or after the start of `docElement`, which may sit
// on a child: for <NFe><infNFe Id="NFe35"> and "NFe" the answer is "NFe35". A missing element or
// attribute gives an empty string, but an attribute without its double quotes throws.
QString ObterURIDoElemento(const QString& xml, const QString& docElement, const QString& IdAttr) {
    const QString atributo = IdAttr.isEmpty() ? QStringLiteral("Id") : IdAttr;
    qsizetype inicio = 0;
    if (!docElement.isEmpty()) {
        inicio = xml.indexOf(u'<' + docElement);
        if (inicio < 0) return {};
    }
    const qsizetype achado = xml.indexOf(atributo + u'=', inicio);
    if (achado < 0) return {};
    const qsizetype abre = xml.indexOf(u'"', achado + 2);
    if (abre < 0) throw EVizeDFeException(QStringLiteral("Não encontrei inicio do URI: aspas inicial"));
    const qsizetype fecha = xml.indexOf(u'"', abre + 1);
    if (fecha < 0) throw EVizeDFeException(QStringLiteral("Não encontrei inicio do URI: aspas final"));
    return xml.mid(abre + 1, fecha - abre - 1);
}

// Builds the signature skeleton with DigestValue, SignatureValue and any X509Certificate left
// empty. The two attribute texts are inserted straight after a name or another attribute, so a
// non-empty one must bring its own leading space.
QString MontarModeloAssinatura(const QString& URI, bool comX509Data, const QString& atributosSignature,
                               const QString& atributosSignatureValue, TSSLDgst digest) {
    // SHA-1 is the default: any digest other than the two tested below ends up with this pair.
    // Signature method and digest method must change together.
    QString metodo = QString::fromLatin1(kDSig) + QStringLiteral("rsa-sha1");
    QString resumo = QString::fromLatin1(kDSig) + QStringLiteral("sha1");
    if (digest == dgstSHA256) {
        metodo = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256");
        resumo = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha256");
    } else if (digest == dgstSHA512) {
        metodo = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha512");
        resumo = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha512");
    }
    const QString c14n = QString::fromLatin1(kC14N);
    QString s =
        QStringLiteral("<Signature xmlns=\"%1\"").arg(QLatin1String(kDSig)) + atributosSignature + u'>';
    s += QStringLiteral("<SignedInfo>");
    s += QStringLiteral("<CanonicalizationMethod Algorithm=\"%1\"/>").arg(c14n);
    s += QStringLiteral("<SignatureMethod Algorithm=\"%1\"/>").arg(metodo);
    // An empty URI attribute refers to the whole document in XML Signature; otherwise "#" points
    // at the element with that Id, the value ObterURIDoElemento returns.
    s += QStringLiteral("<Reference URI=\"%1\">").arg(URI.isEmpty() ? QString() : u'#' + URI);
    s += QStringLiteral("<Transforms>");
    // Takes the signature element itself out of the digested content; without it, filling in the
    // values would change the very data the digest covers. It has to run before canonicalisation,
    // which turns the nodes into bytes.
    s += QStringLiteral("<Transform Algorithm=\"%1enveloped-signature\"/>").arg(QLatin1String(kDSig));
    s += QStringLiteral("<Transform Algorithm=\"%1\"/>").arg(c14n);
    s += QStringLiteral("</Transforms>");
    s += QStringLiteral("<DigestMethod Algorithm=\"%1\"/>").arg(resumo);
    s += QStringLiteral("<DigestValue></DigestValue>");
    s += QStringLiteral("</Reference>");
    s += QStringLiteral("</SignedInfo>");
    s += QStringLiteral("<SignatureValue") + atributosSignatureValue + QStringLiteral("></SignatureValue>");
    if (comX509Data)
        s += QStringLiteral("<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo>");
    else
        s += QStringLiteral("<KeyInfo/>");
    s += QStringLiteral("</Signature>");
    return s;
}

// Returns the declaration, if there is one, followed by the element alone; other text around the
// element is dropped. An element that already has xmlns as its first attribute keeps its own
// namespace and `nameSpace` is ignored.
QString IncluirNameSpace(const QString& xml, const QString& tag, const QString& nameSpace) {
    QString declaracao;
    const qsizetype inicioDecl = xml.indexOf(QLatin1String("<?"));
    if (inicioDecl >= 0) {
        const qsizetype fimDecl = xml.indexOf(QLatin1String("?>"), inicioDecl);
        if (fimDecl >= 0) declaracao = xml.mid(inicioDecl, fimDecl + 2 - inicioDecl);
    }
    const QString fechamento = QStringLiteral("</") + tag + u'>';
    QString resultado;
    const QString comNS = u'<' + tag + QStringLiteral(" xmlns");
    const qsizetype inicioNS = xml.indexOf(comNS);
    const qsizetype fimNS = inicioNS >= 0 ? xml.indexOf(fechamento, inicioNS) : -1;
    const QString r =
        fimNS >= 0 ? xml.mid(inicioNS + comNS.size(), fimNS - inicioNS - comNS.size()) : QString();
    if (!r.isEmpty()) {
        resultado = comNS + r + fechamento;
    } else {
        // The start tag is rebuilt here, which drops a prefix and any attributes: <ns2:Lote
        // versao="1"><a/></ns2:Lote> with tag "Lote" becomes <Lote xmlns="..."><a/></Lote>.
        QString nomeFim;
        const qsizetype inicio = InicioElemento(xml, tag, nomeFim);
        const qsizetype fimInicio = inicio >= 0 ? xml.indexOf(u'>', inicio) : -1;
        const qsizetype fim = fimInicio >= 0 ? xml.indexOf(QStringLiteral("</") + nomeFim + u'>', fimInicio,
                                                           Qt::CaseInsensitive)
                                             : -1;
        const QString conteudo = fim >= 0 ? xml.mid(fimInicio + 1, fim - fimInicio - 1) : QString();
        if (!conteudo.isEmpty())
            resultado = u'<' + tag + QStringLiteral(" xmlns=\"") + nameSpace + QStringLiteral("\">") +
                        conteudo + fechamento;
    }
    // With no element or no content the result is empty, without even the declaration, so that a
    // caller can test for it.
    return resultado.isEmpty() ? resultado : declaracao + resultado;
}

// Encodes the 20 raw hash bytes and not their hexadecimal text, giving 28 characters. The CSRT
// must come before the key, as the order changes the hash.
QString CalcularHashCSRT(const QString& CSRT, const QString& chave) {
    return QString::fromLatin1(
        QCryptographicHash::hash((CSRT + chave).toLatin1(), QCryptographicHash::Sha1).toBase64());
}

} // namespace qelt::fiscal
