#pragma once
#include "fiscal/core/xml/Gerador.h"
#include "fiscal/core/xml/XmlWriter.h"
#include "platform/os/Relogio.h"

#include <QString>
#include <QStringList>
#include <exception>

namespace qelt::fiscal {

class TVizeDFe;
class TConfiguracoes;

// The base of one call to a tax-authority web service: resolve the address and action,
// build the message, wrap it in a SOAP 1.2 envelope, save the request, transmit (the
// application's hook, the MF-e integrator or HTTPS), read the answer, save it, finish.
// Each kind of request overrides the steps it needs.
class TDFeWebService {
public:
    // A transmission failure the application asks to retry is tried at most this often.
    static constexpr int kMaxTentativas = 3;

    explicit TDFeWebService(TVizeDFe* AOwner);
    virtual ~TDFeWebService() = default;
    TDFeWebService(const TDFeWebService&) = delete;
    TDFeWebService& operator=(const TDFeWebService&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TDFeWebService"); }

    virtual void Clear();
    virtual bool Executar();

    const QString& SoapVersion() const { return FPSoapVersion; }
    const QString& SoapEnvelopeAtributtes() const { return FPSoapEnvelopeAtributtes; }
    const QString& HeaderElement() const { return FPHeaderElement; }
    const QString& BodyElement() const { return FPBodyElement; }
    const QString& CabMsg() const { return FPCabMsg; }
    const QString& DadosMsg() const { return FPDadosMsg; }
    const QString& EnvelopeSoap() const { return FPEnvelopeSoap; }
    const QString& RetornoWS() const { return FPRetornoWS; }
    const QString& RetWS() const { return FPRetWS; }
    const QString& Msg() const { return FPMsg; }
    const QString& URL() const { return FPURL; }
    const QString& VersaoServico() const { return FPVersaoServico; }
    const QString& ArqEnv() const { return FPArqEnv; }
    const QString& ArqResp() const { return FPArqResp; }
    const QString& Servico() const { return FPServico; }
    const QString& SoapAction() const { return FPSoapAction; }
    const QString& MimeType() const { return FPMimeType; }
    const QString& AuthorizationHeader() const { return FPAuthorizationHeader; }
    bool ValidateReturnCode() const { return FPValidateReturnCode; }

    // Pause between the tries of a retried transmission, in milliseconds.
    int PausaTentativas = 1000;
    // The clock of the pause between tries (the system clock unless a test gives one).
    os::TRelogio* Relogio = &os::RelogioSistema();

protected:
    virtual void FazerLog(const QString& Msg, bool Exibir);
    virtual void GerarException(const QString& Msg, const std::exception* E = nullptr);
    virtual void InicializarServico();
    virtual void DefinirServicoEAction();
    virtual void DefinirURL();
    virtual void DefinirDadosMsg();
    virtual void DefinirParamsIntegrador();
    virtual void DefinirEnvelopeSoap();
    virtual void SalvarEnvio();
    virtual void EnviarDados();
    virtual bool TratarResposta();
    virtual void SalvarResposta();
    virtual void FinalizarServico() {}
    virtual void VerificarSemResposta();
    virtual QString GetUrlWsdl();
    virtual void AssinarXML(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
                            const QString& MsgErro, const QString& SignatureNode = {},
                            const QString& SelectionNamespaces = {}, const QString& IdSignature = {});
    virtual QString GerarMsgLog() { return {}; }
    virtual QString GerarMsgErro(const std::exception&) { return {}; }
    virtual QString GerarCabecalhoSoap();
    virtual QString GerarVersaoDadosSoap();
    virtual QString GerarUFSoap();
    virtual QString GerarPrefixoArquivo();

    bool UsaIntegrador() const;
    void AjustarOpcoes(TGeradorOpcoes& Opcoes) const;
    void AjustarOpcoes(TVizeXmlWriterOptions& Opcoes) const;
    // The inner content of the first of the elements that occurs in RetornoWS.
    QString ExtrairRetorno(const QStringList& nomes) const;

    TVizeDFe* FPDFeOwner;
    TConfiguracoes* FPConfiguracoes;

    QString FPSoapVersion, FPSoapEnvelopeAtributtes, FPHeaderElement, FPBodyElement, FPCabMsg;
    QString FPDadosMsg, FPEnvelopeSoap, FPRetornoWS, FPRetWS, FPMsg, FPURL, FPVersaoServico;
    QString FPArqEnv, FPArqResp, FPServico, FPSoapAction, FPMimeType, FPAuthorizationHeader;
    bool FPValidateReturnCode = true;

private:
    void Transmitir(const QByteArray& envelope, int& httpCode, int& internalCode);
    void SalvarTexto(const QString& nome, const QString& texto, bool jaUTF8);
};

} // namespace qelt::fiscal
