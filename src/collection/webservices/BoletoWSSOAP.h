#pragma once
#include "collection/webservices/BoletoWSClass.h"
#include "fiscal/core/certificados/DFeSSLTipos.h"

#include <memory>

namespace qelt::fiscal {
class TDFeSSL;
}

namespace qelt::collection::webservices {

// The request builder of the SOAP banks: the bank writes its body with the XML writer
// between an optional root element and wraps it in its envelope; the envelope goes out
// through the fiscal core's transport with the component's certificate, proxy and
// time-out. A bank builder's constructor sets FPSoapEnvelopeAtributtes from its
// DefinirSoapEnvelopeAtributtes (a constructor cannot reach the override).
class TBoletoWSSOAP : public TBoletoWSClass {
public:
    explicit TBoletoWSSOAP(TBoletoWS* ABoletoWS);
    ~TBoletoWSSOAP() override;

    QString ClassName() const override { return QStringLiteral("TBoletoWSSOAP"); }
    QString GerarRemessa() override;
    bool Enviar() override;

    virtual void DefinirEnvelopeSoap();
    virtual void DefinirURL();
    virtual void DefinirServicoEAction();
    virtual void DefinirContentType();
    virtual void DefinirMimeType();
    virtual void DefinirRootElement();
    virtual void DefinirAuthorization();
    virtual void GerarHeader();
    virtual void GerarDados();
    virtual QString DefinirSoapEnvelopeAtributtes();
    // The digest of the text's Windows-1252 bytes in FSSLHashOutput form.
    QByteArray CalcularHash(const QString& AXML);

    QString FPHeaderElement;
    QString FPSoapVersion = QStringLiteral("soapenv");
    QString FPSoapEnvelopeAtributtes;
    QString FPEnvelopeSoap;
    QString FPURL;
    QString FPVersaoServico;
    QString FPServico;
    QString FPSoapAction;
    QString FPContentType = QStringLiteral("text/xml; charset=utf-8");
    QString FPMimeType = QStringLiteral("text/xml");
    QString FPRootElement;
    QString FPCloseRootElement;
    QString FPAuthorization; // a whole header line, or empty
    fiscal::TSSLDgst FSSLDigest = fiscal::dgstSHA256;
    fiscal::TSSLHashOutput FSSLHashOutput = fiscal::outBase64;

    // The component's transport, set up from its web-service settings.
    fiscal::TDFeSSL& DFeSSL();

private:
    std::unique_ptr<fiscal::TDFeSSL> FDFeSSL;
};

// The answer parser of the SOAP banks: the answer's entities decoded into the tag reader,
// then the bank's reading of the list or of the title.
class TRetornoEnvioSOAP : public TRetornoEnvioClass {
public:
    using TRetornoEnvioClass::TRetornoEnvioClass;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvioSOAP"); }
    bool RetornoEnvio(int AIndex) override;
};

// The XML entities the answers carry (the ampersand first, so text escaped twice is
// unescaped twice), the Portuguese letters' included.
QString DecodificarEntidadesRetorno(QString texto);

// The content of the answer's SOAP Body element (its tags found whatever their prefix and
// case), trimmed; empty when the answer has none.
QString ConteudoBodySoap(const QString& resposta);

// The message without its XML declaration.
QString SemDeclaracaoXml(QString mensagem);

// "<p:Envelope attributes>" + header + "<p:Body>" + body + "</p:Body></p:Envelope>".
QString EnvelopeSoap(const QString& prefixo, const QString& atributos, const QString& cabecalho,
                     const QString& corpo);

} // namespace qelt::collection::webservices
