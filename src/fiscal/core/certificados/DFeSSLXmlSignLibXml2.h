#pragma once
#include "fiscal/core/certificados/DFeSSLXmlSignClass.h"

namespace qelt::fiscal {

// XML signing back-end on libxml2: enveloped XML-DSig signatures (C14N 1.0, RSA with
// the facade's digest) whose digests and RSA values come from the facade's crypto
// back-end, XSD validation and signature verification. Documents are parsed without
// network access and without loading external entities.
class TDFeSSLXmlSignLibXml2 : public TDFeSSLXmlSignClass {
public:
    using TDFeSSLXmlSignClass::TDFeSSLXmlSignClass;

    QString ClassName() const override { return QStringLiteral("TDFeSSLXmlSignLibXml2"); }

    QByteArray Assinar(const QByteArray& ConteudoXML, const QString& docElement, const QString& infElement,
                       const QString& SignatureNode, const QString& SelectionNamespaces,
                       const QString& IdSignature, const QString& IdAttr,
                       const QString& IdSignatureValue) override;
    bool Validar(const QByteArray& ConteudoXML, const QString& ArqSchema, QString& MsgErro) override;
    bool VerificarAssinatura(const QByteArray& ConteudoXML, QString& MsgErro, const QString& infElement,
                             const QString& SignatureNode, const QString& SelectionNamespaces,
                             const QString& IdSignature, const QString& IdAttr) override;

protected:
    // This back-end always looks for the standard Signature element.
    virtual void AjustarNoAssinatura(QString& SignatureNode, QString& SelectionNamespaces);

private:
    void Inicializar();
    bool libXml2Inicializada_ = false;
};

} // namespace qelt::fiscal
