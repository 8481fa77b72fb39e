#pragma once
#include "VizeSATClass.h"
#include "fiscal/core/documentos/DFeVinculos.h"
#include "fiscal/sat/cfe/CFe.h"
#include "fiscal/sat/cfe/CFeCanc.h"
#include "fiscal/sat/cfe/Rede.h"

#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace qelt::fiscal {
class TDFeSSL;
class TVizeIntegrador;
class TVizeMail;
} // namespace qelt::fiscal

class QIODevice;

namespace qelt::fiscal::sat {

class TVizeSAT;

// The extract printout of a CF-e; the printout pack implements it. Called without a
// document, it reads CFe and CFeCanc through its VIZeSAT link.
class TVizeSATExtratoClass : public TComponenteVinculavel {
public:
    virtual ~TVizeSATExtratoClass() = default;
    virtual void ImprimirExtrato(cfe::TCFe* ACFe = nullptr) = 0;
    virtual void ImprimirExtratoResumido(cfe::TCFe* ACFe = nullptr) = 0;
    virtual void ImprimirExtratoCancelamento(cfe::TCFe* ACFe = nullptr,
                                             cfe::canc::TCFeCanc* ACFeCanc = nullptr) = 0;
    TVizeSAT* VIZeSAT = nullptr;
};

using TVizeSATEventoChave = std::function<void(QByteArray& Chave)>;
using TVizeSATEventoDados = std::function<void(const QString& ADados, QString& ARetorno)>;
using TVizeSATEventoRetorno = std::function<void(QString& ARetorno)>;

// The program's link to a SAT or MF-e device: the CF-e being issued, the settings, one
// driver, and the frame every command runs through (session number, busy flag, log,
// decoding, session check and recovery, saved files).
class TVizeSAT : public IObservadorRemocao {
public:
    TVizeSAT();
    // The received CF-e copies on disk that failed since the last command: the device issued
    // the document, so the caller records it and warns.
    struct TFalhaGravacao {
        QString Arquivo;
        QString Causa;
    };
    QList<TFalhaGravacao> FalhasGravacao;
    ~TVizeSAT() override;
    TVizeSAT(const TVizeSAT&) = delete;
    TVizeSAT& operator=(const TVizeSAT&) = delete;

    // ---- settings
    TVizeSATModelo Modelo() const { return modelo_; }
    void SetModelo(TVizeSATModelo AValue);
    const QString& NomeDLL() const { return nomeDLL_; }
    void SetNomeDLL(const QString& AValue);
    TVizeIntegrador* Integrador() const { return integrador_; }
    void SetIntegrador(TVizeIntegrador* AValue);
    TVizeSATExtratoClass* Extrato() const { return extrato_; }
    void SetExtrato(TVizeSATExtratoClass* AValue);
    TVizeMail* MAIL() const { return mail_; }
    void SetMAIL(TVizeMail* AValue);
    // A linked integrator or mail component going away empties its link.
    void ComponenteRemovido(TComponenteVinculavel* AComponente) override;
    bool ValidarNumeroSessaoResposta = false;
    int NumeroTentativasValidarSessao = 1;
    QString ArqLOG;
    TVizeSATConfig Config{this};
    TVizeSATConfigArquivos ConfigArquivos{this};
    cfe::TRede Rede;

    // ---- state
    TVizeSATClass& SAT() const { return *sat_; }
    TDFeSSL& SSL() const { return *ssl_; }
    bool Inicializado() const { return inicializado_; }
    void SetInicializado(bool AValue);
    QString ModeloStr() const { return sat_->GetModeloStr(); }
    int numeroSessao() const { return numeroSessao_; }
    QByteArray codigoDeAtivacao() const;
    QByteArray signAC() const;
    const QString& RespostaComando() const { return respostaComando_; }
    bool AguardandoResposta() const { return aguardandoResposta_; }
    cfe::TCFe CFe;
    // CFe as text in the program's CF-e INI format; writes no file and leaves CFe as it is.
    QString GerarCFeIni() const;
    cfe::canc::TCFeCanc CFeCanc;
    std::vector<std::unique_ptr<cfe::TCFe>> LoteCFe;
    std::vector<std::unique_ptr<cfe::canc::TCFeCanc>> LoteCFeCanc;
    TVizeSATStatus Status;
    TVizeSATResposta Resposta;
    QString PrefixoCFe = QStringLiteral("CFe");

    // ---- events
    TVizeSATEventoChave OnGetcodigoDeAtivacao;
    TVizeSATEventoChave OnGetsignAC;
    std::function<void(int& NumeroSessao)> OnGetNumeroSessao;
    std::function<void(TVizeSAT& Sender)> OnAguardandoRespostaChange;
    TVizeSATEventoDados OnEnviarDadosVenda;
    TVizeSATEventoDados OnCancelarUltimaVenda;
    TVizeSATEventoDados OnConsultarNumeroSessao;
    TVizeSATEventoRetorno OnConsultarSAT;
    TVizeSATEventoRetorno OnConsultaStatusOperacional;
    TVizeSATEventoRetorno OnConsultarUltimaSessaoFiscal;
    TVizeSATEventoRetorno OnExtrairLogs;
    std::function<void(int ACod, const QString& AMensagem)> OnMensagemSEFAZ;
    std::function<void(QString& APath, const QString& ACNPJ, const QDateTime& AData)> OnCalcPath;
    std::function<void(const QString& ALogLine, bool& Tratado)> OnGravarLog;

    // ---- life
    void Inicializar();
    void DesInicializar();

    // ---- CF-e preparation
    void InicializaCFe(cfe::TCFe* ACFe = nullptr);
    void CFe2CFeCanc();
    QString GetNomeModeloCFe() const { return PrefixoCFe; }

    // ---- commands; each returns the decoded answer, refusals included
    QString ConsultarSAT();
    QString ConsultarStatusOperacional();
    QString EnviarDadosVenda(const QString& dadosVenda);
    QString EnviarDadosVenda();
    QString CancelarUltimaVenda(const QString& chave, const QString& dadosCancelamento);
    QString CancelarUltimaVenda();
    QString ConsultarNumeroSessao(int cNumeroDeSessao);
    QString ConsultarUltimaSessaoFiscal();

    // ---- administration; no activation code, network key or AC signature reaches the log
    QString AtivarSAT(int subComando, const QByteArray& CNPJ, int cUF);
    QString ComunicarCertificadoICPBRASIL(const QByteArray& certificado);
    QString ConfigurarInterfaceDeRede(const QByteArray& dadosConfiguracao = {});
    QString AssociarAssinatura(const QByteArray& CNPJvalue, const QByteArray& assinaturaCNPJs);
    QString AtualizarSoftwareSAT();
    QString BloquearSAT();
    QString DesbloquearSAT();
    QString TrocarCodigoDeAtivacao(const QByteArray& codigoDeAtivacaoOuEmergencia, int opcao,
                                   const QByteArray& novoCodigo);
    void ExtrairLogs(QIODevice& AStream);
    void ExtrairLogs(QStringList& AStringList);
    void ExtrairLogs(const QString& NomeArquivo);
    QString TesteFimAFim(const QByteArray& dadosVenda);
    bool ValidarDadosVenda(const QByteArray& dadosVenda, QString& msgErro);
    // Reads a batch of CF-e (or of cancellations); false when the file holds no batch.
    bool LerLoteCFe(const QString& AFileName, bool AGravarXml = false);
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QString& NomeArq,
                     const QStringList& sMensagem, const QStringList& sCC, const QStringList& Anexos,
                     const QByteArray* StreamCFe);
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
                     const QStringList& sCC = {}, const QStringList& Anexos = {});

    void DecodificaRetorno6000();
    void DecodificaRetorno7000();

    QString CalcCFeNomeArq(const QString& Pasta, const QString& NomeArquivo = {}, const QString& Sufixo = {},
                           const QString& Extensao = QStringLiteral(".xml"));
    QString CalcCFeCancNomeArq(const QString& Pasta, const QString& NomeArquivo = {},
                               const QString& Sufixo = {}, const QString& Extensao = QStringLiteral(".xml"));

    void ImprimirExtrato();
    void ImprimirExtratoResumido();
    void ImprimirExtratoCancelamento();

    double VerificarVersaoSAT(double VersaoLayout = 0);
    int GerarnumeroSessao();
    void DoLog(const QString& AString);

    // The text with the content of every signAC element hidden, for the log.
    static QString MascararSignAC(const QString& xml);

    // The command frame, for drivers that run commands of their own (MF-e payments).
    void IniciaComando();
    QString FinalizaComando(const QByteArray& ARetorno);

private:
    template <typename Chamada> QString Executar(const QString& descritor, Chamada chamada);
    QString DecodificarResposta(const QByteArray& bytes) const;
    void SetAguardandoResposta(bool AValue);
    void PreencherStatus();
    void ChecarExtrato(bool cancelamento);
    QByteArray PrepararXML(const QString& xml) const;
    void GravarArquivo(const QString& caminho, const QByteArray& dados);
    // The copy of a document the device already issued: a failure is kept, never raised.
    void GravarCopia(const QString& caminho, const QByteArray& dados);

    TVizeSATModelo modelo_ = satNenhum;
    QString nomeDLL_;
    TVizeIntegrador* integrador_ = nullptr;
    TVizeSATExtratoClass* extrato_ = nullptr;
    TVizeMail* mail_ = nullptr;
    std::unique_ptr<TDFeSSL> ssl_;
    std::unique_ptr<TVizeSATClass> sat_;
    bool inicializado_ = false;
    bool aguardandoResposta_ = false;
    int numeroSessao_ = 0;
    QString respostaComando_;
    QString ComandoLog;
    int ErrosSessaoCount = 0;
    int SessaoAVerificar = 0;
    std::mt19937 aleatorio_;
};

} // namespace qelt::fiscal::sat
