#pragma once
#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeVinculos.h"
#include "fiscal/core/webservices/Configuracoes.h"
#include "fiscal/core/webservices/TabelaServicos.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

namespace qelt::fiscal {

class TVizeDFe;

using TVizeDFeOnTransmit = std::function<void(
    const QString& Dados, const QString& URL, const QString& SoapAction, const QString& MimeType,
    QString& Resposta, int& HTTPResultCode, int& InternalErrorCode)>;
using TVizeDFeOnTransmitError =
    std::function<void(int HttpError, int InternalError, const QString& URL, const QString& DadosEnviados,
                       const QString& SoapAction, bool& Retentar, bool& Tratado)>;
using TVizeDFeOnGerarLog = std::function<void(const QString& ALogLine, bool& Tratado)>;
using TVizeDFeOnStatusChange = std::function<void(TVizeDFe& Sender)>;

// The base of every fiscal-document component: owns its settings and crypto facade, links
// to an optional mail component and MF-e integrator, and offers what every document kind
// shares: saving XML text, e-mailing a document, raising errors through the log hook,
// the service-address table look-up and the schema file search.
//
// A kind that overrides CreateConfiguracoes passes inicializar false and calls
// Inicializar() from its own constructor, so that its own factory runs.
class TVizeDFe : public IDFeComponente, public IObservadorRemocao {
public:
    explicit TVizeDFe(bool inicializar = true);
    ~TVizeDFe() override;
    TVizeDFe(const TVizeDFe&) = delete;
    TVizeDFe& operator=(const TVizeDFe&) = delete;

    TConfiguracoes& Configuracoes() const { return *configuracoes_; }
    TDFeSSL& SSL() override { return *ssl_; }

    TVizeMail* MAIL() const { return mail_; }
    void SetMAIL(TVizeMail* valor);
    TDFeIntegrador* Integrador() const { return integrador_; }
    void SetIntegrador(TDFeIntegrador* valor);

    TVizeDFeOnTransmit OnTransmit;
    TVizeDFeOnTransmitError OnTransmitError;
    TVizeDFeOnStatusChange OnStatusChange;
    TVizeDFeOnGerarLog OnGerarLog;
    void SetOnAntesDeAssinar(TDFeSSLAntesDeAssinar valor) { ssl_->AntesDeAssinar = std::move(valor); }

    bool Gravar(const QString& NomeArquivo, const QString& ConteudoXML, const QString& aPath = {},
                bool ConverteParaUTF8 = true);
    // A copy on disk of what a web service sent or received: a failure is kept in FalhasGravacao
    // and the call goes on, since what the authority answered counts more than its copy.
    bool GravarCopia(const QString& NomeArquivo, const QString& ConteudoXML, const QString& aPath = {},
                     bool ConverteParaUTF8 = true);
    // Any file writing run the same way (the processed note through its own writer).
    bool GravarCopia(const std::function<void()>& gravacao);
    struct TFalhaGravacao {
        QString Arquivo;
        QString Causa;
    };
    const QList<TFalhaGravacao>& FalhasGravacao() const { return falhasGravacao_; }
    void LimparFalhasGravacao() { falhasGravacao_.clear(); }
    virtual void EnviarEmail(const QString& sPara, const QString& sAssunto,
                             const QStringList* sMensagem = nullptr, const QStringList* sCC = nullptr,
                             const QStringList* Anexos = nullptr, const QByteArray* StreamNFe = nullptr,
                             const QString& NomeArq = {}, const QStringList* sReplyTo = nullptr,
                             const QStringList* sBCC = nullptr);
    void FazerLog(const QString& Msg, bool& Tratado);
    // Raises EVizeDFeException unless the log handler marks the line handled.
    void GerarException(const QString& Msg, const std::exception* E = nullptr);

    // Service-address table.
    virtual void CarregarIniParams(bool SeNaoCarregado = true);
    QString LerServicoChaveDeParams(const QString& NomeSessao, const QString& NomeServico, double& Versao);
    QString LerDeParams(const QString& NomeSessao, const QString& NomeServico, double& Versao) {
        return LerServicoChaveDeParams(NomeSessao, NomeServico, Versao);
    }
    void LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TpcnTipoAmbiente TipoAmbiente,
                            const QString& NomeServico, double& Versao, QString& URL, QString& Servico,
                            QString& SoapAction);
    void LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TpcnTipoAmbiente TipoAmbiente,
                            const QString& NomeServico, double& Versao, QString& URL);
    virtual double LerVersaoDeParams(const QString& ModeloDFe, const QString& UF,
                                     TpcnTipoAmbiente TipoAmbiente, const QString& NomeServico,
                                     double VersaoBase);
    virtual QString LerURLDeParams(const QString& ModeloDFe, const QString& UF, TpcnTipoAmbiente TipoAmbiente,
                                   const QString& NomeServico, double VersaoBase);
    const TTabelaServicos& TabelaServicos() const { return iniParams_; }

    // Schemas.
    virtual QString GetNomeSchema(const QString& NomeServico) const;
    virtual QString ExtrairVersaoSchema(const QString& NomeArquivo) const;
    virtual QString VersaoToStr(double Versao) const;
    virtual double StrToVersao(const QString& Versao) const;
    virtual QString ProcurarArquivoSchema(const QString& NomeSchema, double& Versao);

    QString GetNomeModeloDFe() override { return {}; }
    virtual QString GetNameSpaceURI() const { return {}; }

    void ComponenteRemovido(TComponenteVinculavel* AComponente) override;

protected:
    void Inicializar();
    virtual std::unique_ptr<TConfiguracoes> CreateConfiguracoes();

private:
    std::unique_ptr<TDFeSSL> ssl_;
    std::unique_ptr<TConfiguracoes> configuracoes_;
    TVizeMail* mail_ = nullptr;
    TDFeIntegrador* integrador_ = nullptr;
    QString separadorVersao_ = QStringLiteral("_v");
    QStringList schemas_;
    QString pastaSchemas_;
    TTabelaServicos iniParams_;
    bool iniParamsCarregado_ = false;
    QList<TFalhaGravacao> falhasGravacao_;
    TFalhaGravacao ultimaFalha_; // of the last Gravar, for GravarCopia
};

} // namespace qelt::fiscal
