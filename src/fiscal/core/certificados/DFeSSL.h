#pragma once
#include "fiscal/core/certificados/DFeSSLCryptClass.h"
#include "fiscal/core/certificados/DFeSSLTipos.h"
#include "fiscal/core/certificados/DFeSSLXmlSignClass.h"
#include "fiscal/core/webservices/DFeSSLHttpClass.h"
#include "platform/os/Relogio.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace qelt::fiscal {

class TDFeSendThread;

// Called before signing with a copy of the XML; changing the copy replaces signing.
using TDFeSSLAntesDeAssinar = std::function<void(
    QByteArray& ConteudoXML, const QString& docElement, const QString& infElement,
    const QString& SignatureNode, const QString& SelectionNamespaces, const QString& IdSignature)>;

// The one object through which a fiscal component reaches its certificate, digests,
// signatures, XML signing and validation and HTTPS transport. It owns one back-end of
// each kind, chosen by SSLCryptLib, SSLHttpLib and SSLXmlSignLib. XML and HTTP bodies
// travel as bytes.
class TDFeSSL {
public:
    TDFeSSL();
    virtual ~TDFeSSL();
    TDFeSSL(const TDFeSSL&) = delete;
    TDFeSSL& operator=(const TDFeSSL&) = delete;

    // Back-ends. A refused choice raises and leaves the facade as it was.
    TSSLCryptLib SSLCryptLib() const { return sslCryptLib_; }
    void SetSSLCryptLib(TSSLCryptLib valor);
    TSSLHttpLib SSLHttpLib() const { return sslHttpLib_; }
    void SetSSLHttpLib(TSSLHttpLib valor);
    TSSLXmlSignLib SSLXmlSignLib() const { return sslXmlSignLib_; }
    void SetSSLXmlSignLib(TSSLXmlSignLib valor);
    TDFeSSLCryptClass& SSLCryptClass() const { return *crypt_; }
    TDFeSSLHttpClass& SSLHttpClass() const { return *http_; }
    TDFeSSLXmlSignClass& SSLXmlSignClass() const { return *xmlSign_; }
    // A new HTTP back-end of the current kind (the send thread's own).
    std::unique_ptr<TDFeSSLHttpClass> CriarSSLHttpClass();

    TSSLType SSLType = LT_TLSv1_2;
    TSSLDgst SSLDgst = dgstSHA1;
    TSSLStoreLocation StoreLocation = slCurrentUser;
    QString StoreName = QStringLiteral("My");
    QString ProxyHost, ProxyPort, ProxyUser, ProxyPass;
    int TimeOut = 5000;
    bool TimeOutPorThread = false;
    // The clock of the wait for a worker thread (the system clock unless a test gives one).
    os::TRelogio* Relogio = &os::RelogioSistema();
    // Called at each pause of that wait with the seconds waited: a screen shows that it waits for
    // the server (and keeps its window alive); false stops waiting, as a time-out would.
    std::function<bool(int segundos)> AoAguardar;
    QString NameSpaceURI;
    // Who the transport talks to, as its failures name it ("da SEFAZ" until set).
    QString Servico = QStringLiteral("da SEFAZ");
    TDFeSSLAntesDeAssinar AntesDeAssinar;
    // Extra CA certificates (PEM) trusted besides the system's when checking servers.
    QString ArquivoCA;
    // This platform's certificate store: a folder of PKCS#12 files named by the serial
    // number of their certificate ("<serial>.pfx" or ".p12").
    QString PastaCertificados;

    bool UseCertificateHTTP() const { return useCertificateHTTP_; }
    void SetUseCertificateHTTP(bool valor) { useCertificateHTTP_ = valor; }

    // Certificate sources; each change unloads a loaded certificate.
    const QString& ArquivoPFX() const { return arquivoPFX_; }
    void SetArquivoPFX(const QString& valor);
    const QByteArray& DadosPFX() const { return dadosPFX_; }
    void SetDadosPFX(const QByteArray& valor);
    const QString& URLPFX() const { return urlPFX_; }
    void SetURLPFX(const QString& valor);
    const QString& NumeroSerie() const { return numeroSerie_; }
    void SetNumeroSerie(const QString& valor);
    // Whether any source is set (file, data, address or serial number in the store): what
    // loading the certificate goes by.
    bool TemCertificado() const {
        return !urlPFX_.isEmpty() || !dadosPFX_.isEmpty() || !arquivoPFX_.isEmpty() ||
               !numeroSerie_.isEmpty();
    }
    // The password is kept scrambled in memory only.
    QByteArray Senha() const;
    void SetSenha(const QByteArray& valor);

    // Certificate.
    void CarregarCertificado();
    void CarregarCertificadoSeNecessario();
    void DescarregarCertificado();
    void LerCertificadosStore();
    QString SelecionarCertificado();
    virtual bool CarregarCertificadoPublico(const QByteArray& DadosX509Base64);
    void ValidarCNPJCertificado(const QString& CNPJDocumento);
    bool CertificadoLido() const;
    void* CertContextWinApi();
    QString CertNumeroSerie();
    QString CertCertificadora();
    QString CertIssuerName();
    QString CertSubjectName();
    QString CertRazaoSocial();
    QString CertCNPJ();
    QDateTime CertDataVenc();
    TSSLTipoCertificado CertTipo();
    TDadosCertificado& DadosCertificado() { return crypt_->DadosCertificado(); }
    TListaCertificados& ListaCertificados() { return crypt_->ListaCertificados(); }

    // XML signing, validation and verification.
    QByteArray Assinar(const QByteArray& ConteudoXML, const QString& docElement, const QString& infElement,
                       const QString& SignatureNode = {}, const QString& SelectionNamespaces = {},
                       const QString& IdSignature = {}, const QString& IdAttr = {},
                       const QString& IdSignatureValue = {});
    bool Validar(const QByteArray& ConteudoXML, const QString& ArqSchema, QString& MsgErro);
    bool VerificarAssinatura(const QByteArray& ConteudoXML, QString& MsgErro, const QString& infElement = {},
                             const QString& SignatureNode = {}, const QString& SelectionNamespaces = {},
                             const QString& IdSignature = {}, const QString& IdAttr = {});

    // Digests and signatures of the certificate's key.
    QByteArray CalcHash(QIODevice* AStream, TSSLDgst Digest, TSSLHashOutput Saida = outHexa,
                        bool Assina = false);
    QByteArray CalcHash(const QByteArray& BinaryString, TSSLDgst Digest, TSSLHashOutput Saida = outHexa,
                        bool Assina = false);
    QByteArray CalcHash(const QStringList& AStringList, TSSLDgst Digest, TSSLHashOutput Saida = outHexa,
                        bool Assina = false);
    QByteArray CalcHashArquivo(const QString& NomeArquivo, TSSLDgst Digest, TSSLHashOutput Saida = outHexa,
                               bool Assina = false);
    bool ValidarHash(QIODevice* AStream, TSSLDgst Digest, const QByteArray& Hash, bool Assinado = false);
    bool ValidarHash(const QByteArray& SourceString, TSSLDgst Digest, const QByteArray& Hash,
                     bool Assinado = false);
    bool ValidarHash(const QStringList& AStringList, TSSLDgst Digest, const QByteArray& Hash,
                     bool Assinado = false);
    QByteArray CalcHMAC(const QByteArray& BinaryString, const QByteArray& AKey, TSSLDgst Digest);

    // HTTP.
    QByteArray Enviar(QByteArray& ConteudoXML, const QString& AURL, const QString& ASoapAction,
                      QString AMimeType = {}, const QString& AAuthorizationHeader = {},
                      bool AValidateReturnCode = true);
    void HTTPMethod(const QString& AMethod, const QString& AURL);
    QByteArray HTTPGet(const QString& AURL);
    QByteArray HTTPPost(const QByteArray& ADataToSend, const QString& AURL);
    int HTTPResultCode() const { return http_->HTTPResultCode(); }
    int InternalErrorCode() const { return http_->InternalErrorCode(); }

    // The send lock, shared with the send threads of this facade.
    const std::shared_ptr<std::mutex>& TravaEnvio() const { return trava_; }

private:
    QByteArray ScrambleSenha(const QByteArray& texto) const;

    TSSLCryptLib sslCryptLib_ = cryNone;
    TSSLHttpLib sslHttpLib_ = httpNone;
    TSSLXmlSignLib sslXmlSignLib_ = xsNone;
    std::unique_ptr<TDFeSSLCryptClass> crypt_;
    std::unique_ptr<TDFeSSLHttpClass> http_;
    std::unique_ptr<TDFeSSLXmlSignClass> xmlSign_;
    bool useCertificateHTTP_ = true;
    QString arquivoPFX_;
    QByteArray dadosPFX_;
    QString urlPFX_;
    QString numeroSerie_;
    QByteArray senhaChave_;
    QByteArray senhaScrambled_;
    std::shared_ptr<std::mutex> trava_;
    // Send threads abandoned at their deadline; joined once they end.
    std::vector<std::unique_ptr<TDFeSendThread>> abandonadas_;
};

} // namespace qelt::fiscal
