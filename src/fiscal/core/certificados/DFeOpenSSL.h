#pragma once
#include "fiscal/core/certificados/DFeSSLCryptClass.h"

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace qelt::fiscal {

// Crypto back-end on OpenSSL: the certificate and key from PKCS#12 bytes (or a public
// certificate in Base64), its facts, digests and RSA PKCS#1 v1.5 signatures. With the
// facade's PastaCertificados set it also lists that folder and loads by serial number.
class TDFeOpenSSL : public TDFeSSLCryptClass {
public:
    explicit TDFeOpenSSL(TDFeSSL& AOwner);
    ~TDFeOpenSSL() override;

    QString ClassName() const override { return QStringLiteral("TDFeOpenSSL"); }

    void CarregarCertificadoDeDadosPFX() override;
    void CarregarCertificadoDeNumeroSerie() override;
    QByteArray GetCertPFXData() override;
    void LerCertificadosStore() override;
    void Clear() override;
    QString Versao() override;
    QByteArray CalcHash(QIODevice& AStream, TSSLDgst Digest, bool Assina) override;
    bool ValidarHash(QIODevice& AStream, TSSLDgst Digest, const QByteArray& Hash, bool Assinado) override;
    void DescarregarCertificado() override;
    bool CarregarCertificadoPublico(const QByteArray& DadosX509Base64) override;

    QString OpenSSLVersion();
    bool OpenSSLOldVersion();

private:
    void LerInfoCert(X509* cert, TDadosCertificado& dados) const;
    void LiberarChaves();
    void LerPkcs12(const QByteArray& dados);

    EVP_PKEY* privKey_ = nullptr;
    X509* cert_ = nullptr;
    QByteArray pfxDaPasta_; // PKCS#12 bytes of a certificate loaded from the folder store
    QString version_;
    bool oldVersion_ = false;
};

// The OpenSSL error text of the most recent queued error: "Error: <code> - <text>".
QString OpenSSLErrorText();

} // namespace qelt::fiscal
