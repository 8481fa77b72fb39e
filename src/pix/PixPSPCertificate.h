#pragma once
#include "pix/PixPSP.h"

namespace qelt::pix {

// A secret held scrambled in memory under a key drawn when the value is set.
class TSegredoEmbaralhado {
public:
    void Set(const QString& value);
    QString Get() const;
    bool IsEmpty() const { return dados_.isEmpty(); }

private:
    QByteArray chave_;
    QByteArray dados_;
};

// A PSP with a client certificate (PFX, or certificate and private key) and the OAuth
// client credentials.
class TVizePSPCertificate : public TVizePSP {
public:
    explicit TVizePSPCertificate(QString name = QStringLiteral("VIZePSPCertificate1"));
    QString ClassName() const override { return QStringLiteral("TVizePSPCertificate"); }

    QString ClientID() const { return clientID_.Get(); }
    void SetClientID(const QString& value);
    QString ClientSecret() const { return clientSecret_.Get(); }
    void SetClientSecret(const QString& value);

    const QByteArray& PFX() const { return pfx_; }
    void SetPFX(const QByteArray& value);
    const QString& ArquivoPFX() const { return arquivoPfx_; }
    void SetArquivoPFX(const QString& value);
    QString SenhaPFX() const { return senhaPfx_.Get(); }
    void SetSenhaPFX(const QString& value) { senhaPfx_.Set(value); }
    const QByteArray& Certificado() const { return certificado_; }
    void SetCertificado(const QByteArray& value);
    const QString& ArquivoCertificado() const { return arquivoCertificado_; }
    void SetArquivoCertificado(const QString& value);
    const QByteArray& ChavePrivada() const { return chavePrivada_; }
    void SetChavePrivada(const QByteArray& value);
    const QString& ArquivoChavePrivada() const { return arquivoChavePrivada_; }
    void SetArquivoChavePrivada(const QString& value);

    bool TemPFX() const { return !pfx_.isEmpty() || !arquivoPfx_.isEmpty(); }
    bool TemCertificado() const { return !certificado_.isEmpty() || !arquivoCertificado_.isEmpty(); }
    bool TemChavePrivada() const { return !chavePrivada_.isEmpty() || !arquivoChavePrivada_.isEmpty(); }

    void ConfigurarHeaders(const QString& method, const QString& url) override;

private:
    TSegredoEmbaralhado clientID_, clientSecret_, senhaPfx_;
    QByteArray pfx_, certificado_, chavePrivada_;
    QString arquivoPfx_, arquivoCertificado_, arquivoChavePrivada_;
};

// The PKCS#12 bytes the HTTP client takes, from a certificate and a private key (PEM or
// DER; the key may be enciphered with the password). Raises EVizePixHttpException with a
// text that shows no key material when either cannot be read.
QByteArray MontarPkcs12(const QByteArray& certificado, const QByteArray& chave, const QByteArray& senha);

} // namespace qelt::pix
