/*
 * Gives the base signing back-end its behaviour: the three document operations throw
 * EVizeDFeException, and reading the digest out of a signature works for derived classes too. The
 * messages take the class from the virtual ClassName, so a derived class that leaves an operation
 * out is named in its own error.
 */
#include "fiscal/core/certificados/DFeSSLXmlSignClass.h"

#include "fiscal/core/documentos/DFeException.h"

namespace qelt::fiscal {

namespace {

// Being noreturn lets the bool methods below end with this call and no return statement.
[[noreturn]] void Recusar(const char* operacao, const QString& classe) {
    throw EVizeDFeException(u'"' + QLatin1String(operacao) + QStringLiteral("\" não suportado em: ") +
                            classe);
}

} // namespace

QByteArray TDFeSSLXmlSignClass::Assinar(const QByteArray&, const QString&, const QString&, const QString&,
                                        const QString&, const QString&, const QString&, const QString&) {
    throw EVizeDFeException(ClassName() + QStringLiteral(".Assinar, não implementado"));
}

bool TDFeSSLXmlSignClass::Validar(const QByteArray&, const QString&, QString& MsgErro) {
    // Cleared before the throw, so a caller that catches the exception does not find the text of
    // an earlier call.
    MsgErro.clear();
    Recusar("Validar", ClassName());
}

bool TDFeSSLXmlSignClass::VerificarAssinatura(const QByteArray&, QString& MsgErro, const QString&,
                                              const QString&, const QString&, const QString&,
                                              const QString&) {
    MsgErro.clear();
    Recusar("ValidarAssinatura", ClassName());
}

// Works on the raw text, without a parser, and takes the first "SignatureMethod" it meets. An
// Algorithm value ending in "#rsa-sha256" under a known prefix gives "rsa-sha256" and so
// dgstSHA256.
TSSLDgst TDFeSSLXmlSignClass::LerDigestAssinatura(const QByteArray& XML) const {
    // The Algorithm value of SignatureMethod, after the "#" of the XML-DSig namespace or of
    // the 2001/04 "more" namespace.
    static const QByteArray prefixos[] = {"http://www.w3.org/2000/09/xmldsig#",
                                          "http://www.w3.org/2001/04/xmldsig-more#"};
    QByteArray nome;
    const qsizetype metodo = XML.indexOf("SignatureMethod");
    if (metodo >= 0) {
        const qsizetype fimTag = XML.indexOf('>', metodo);
        // A tag with no closing ">" is read to the end of the text, since mid takes -1 as "the
        // rest".
        const QByteArray tag = XML.mid(metodo, fimTag < 0 ? -1 : fimTag - metodo);
        for (const QByteArray& prefixo : prefixos) {
            const qsizetype p = tag.indexOf("Algorithm=\"" + prefixo);
            if (p < 0) continue;
            // 11 is the length of Algorithm=" with its opening quote.
            const qsizetype inicio = p + 11 + prefixo.size();
            const qsizetype fim = tag.indexOf('"', inicio);
            nome = tag.mid(inicio, fim < 0 ? -1 : fim - inicio).toLower();
            break;
        }
    }
    // An absent element and an unknown prefix both end here; a known prefix with another name
    // reaches the last throw.
    if (nome.isEmpty())
        throw EVizeDFeException(QStringLiteral("Não foi possivel recuperar o \"Digest Algorithm\" do XML"));
    if (nome == "rsa-sha1") return dgstSHA1;
    if (nome == "rsa-sha256") return dgstSHA256;
    if (nome == "rsa-sha512") return dgstSHA512;
    throw EVizeDFeException(QStringLiteral("Digest Algorithm, \"") + QString::fromUtf8(nome) +
                            QStringLiteral("\" não suportado"));
}

} // namespace qelt::fiscal
