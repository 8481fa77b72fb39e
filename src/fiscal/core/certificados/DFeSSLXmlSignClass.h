/*
 * Declares the interface through which XML is signed, validated against a schema and checked for
 * its signature. A back-end overrides the three virtual operations, whose base versions throw, and
 * inherits the non-virtual digest reader.
 */
#pragma once
#include "fiscal/core/certificados/DFeSSLTipos.h"

#include <QByteArray>
#include <QString>

namespace qelt::fiscal {

class TDFeSSL;

// The "none" XML-signing back-end of the facade and the base of the working one.
class TDFeSSLXmlSignClass {
public:
    explicit TDFeSSLXmlSignClass(TDFeSSL& AOwner) : FpDFeSSL(AOwner) {}
    virtual ~TDFeSSLXmlSignClass() = default;
    TDFeSSLXmlSignClass(const TDFeSSLXmlSignClass&) = delete;
    TDFeSSLXmlSignClass& operator=(const TDFeSSLXmlSignClass&) = delete;

    // Override it in each back-end, because the error messages of the base operations quote it.
    virtual QString ClassName() const { return QStringLiteral("TDFeSSLXmlSignClass"); }

    virtual QByteArray Assinar(const QByteArray& ConteudoXML, const QString& docElement,
                               const QString& infElement, const QString& SignatureNode,
                               const QString& SelectionNamespaces, const QString& IdSignature,
                               const QString& IdAttr, const QString& IdSignatureValue);
    // MsgErro is an output: the base clears it, then throws instead of returning false.
    virtual bool Validar(const QByteArray& ConteudoXML, const QString& ArqSchema, QString& MsgErro);
    virtual bool VerificarAssinatura(const QByteArray& ConteudoXML, QString& MsgErro,
                                     const QString& infElement, const QString& SignatureNode,
                                     const QString& SelectionNamespaces, const QString& IdSignature,
                                     const QString& IdAttr);

    // The digest named by the SignatureMethod of a signed document.
    TSSLDgst LerDigestAssinatura(const QByteArray& XML) const;

protected:
    // Held by reference and not owned, so the facade must outlive this object.
    TDFeSSL& FpDFeSSL;
};

} // namespace qelt::fiscal
