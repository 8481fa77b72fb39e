#pragma once
#include "fiscal/core/certificados/DFeSSLTipos.h"
#include "fiscal/core/certificados/DadosCertificado.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace qelt::fiscal {

class TDFeSSL;

// The "none" crypto back-end of the facade and the base of the working ones: it reads
// PKCS#12 files and downloads, and refuses everything else.
class TDFeSSLCryptClass {
public:
    explicit TDFeSSLCryptClass(TDFeSSL& AOwner);
    virtual ~TDFeSSLCryptClass();
    TDFeSSLCryptClass(const TDFeSSLCryptClass&) = delete;
    TDFeSSLCryptClass& operator=(const TDFeSSLCryptClass&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TDFeSSLCryptClass"); }

    virtual void* GetCertContextWinApi() { return nullptr; }
    virtual QByteArray GetCertPFXData();
    virtual void CarregarCertificadoDeArquivoPFX();
    virtual void CarregarCertificadoDeURLPFX();
    virtual void CarregarCertificadoDeDadosPFX();
    virtual void CarregarCertificadoDeNumeroSerie();
    virtual void LerInfoCertificadoCarregado() {}
    virtual void Clear();
    virtual QString Versao() { return {}; }
    virtual QByteArray CalcHash(QIODevice& AStream, TSSLDgst Digest, bool Assina);
    virtual bool ValidarHash(QIODevice& AStream, TSSLDgst Digest, const QByteArray& Hash, bool Assinado);
    virtual void DescarregarCertificado();
    virtual QString SelecionarCertificado();
    virtual void LerCertificadosStore();
    virtual bool CarregarCertificadoPublico(const QByteArray& DadosX509Base64);

    // Unloads, then loads from the first source set: URL, data, file, serial number.
    void CarregarCertificado();

    bool CertificadoLido() const { return certificadoLido_; }
    // Each getter loads the certificate first while the facts hold no serial number.
    QString CertNumeroSerie();
    QString CertIssuerName();
    QString CertCertificadora();
    QDateTime CertDataVenc();
    QString CertSubjectName();
    QString CertRazaoSocial();
    QString CertCNPJ();
    TSSLTipoCertificado CertTipo();
    QByteArray CertPFXData() { return GetCertPFXData(); }
    TDadosCertificado& DadosCertificado() { return dados_; }
    TListaCertificados& ListaCertificados() { return lista_; }

protected:
    [[noreturn]] void NaoSuportado(const char* operacao) const;
    void CarregarSeNecessario();

    TDFeSSL& FpDFeSSL;
    bool certificadoLido_ = false;

private:
    TDadosCertificado dados_;
    TListaCertificados lista_;
};

} // namespace qelt::fiscal
