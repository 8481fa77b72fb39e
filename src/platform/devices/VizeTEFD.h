#pragma once
#include "platform/Exception.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qelt::devices {

// A refusal of the TEF component or of a TEF client, with its message.
class ETEFException : public Exception {
public:
    using Exception::Exception;
};

// The TEF clients the component knows, by the number the terminal's TEF_GERENCIADOR stores
// (the position in the terminal screen's list; 0: every enabled client). The clients that talk through
// request and response files run here; the others are library or socket clients of another platform.
enum class TTefTipo : int {
    Nenhum = 0,
    TEFDial = 1,
    TEFDisc = 2,
    TEFHiper = 3,
    TEFCliSiTef = 4, // its PIN pad needs an identifier and an access key
    TEFGPU = 5,
    TEFVeSPague = 6,
    TEFBanese = 7,
    TEFAuttar = 8,
    TEFGood = 9,
    TEFFoxWin = 10,
    TEFCliDTEF = 11,
    TEFPetrocard = 12,
    TEFCrediShop = 13,
    TEFTicketCar = 14,
    TEFConvCard = 15,
    TEFCappta = 16,
    TEFPayGo = 17,
};

// The client's setting name ("TEFDial"); empty for an unknown number.
QString NomeTefTipo(TTefTipo tipo);
// True for the clients that exchange files.
bool TefTipoPorArquivos(TTefTipo tipo);

// The files one file-exchange client uses: the request written under a temporary name
// and renamed, the status file that acknowledges it, the response, and the client program
// (kept for reference; the client runs on its own).
struct TTefArquivos {
    QString ArqReq, ArqTemp, ArqSTS, ArqResp, GPExeName;
    bool Completo() const {
        return !ArqReq.isEmpty() && !ArqTemp.isEmpty() && !ArqSTS.isEmpty() && !ArqResp.isEmpty();
    }
    // Section [<client setting name>] of the given INI file, keys ArqReq, ArqTemp, ArqSTS,
    // ArqResp and GPExeName; nothing is assumed for a missing key.
    static TTefArquivos Le(const QString& arquivoIni, TTefTipo tipo);
};

// The identification the component sends with every request.
struct TTefIdentificacao {
    QString SoftwareHouse, RegistroCertificacao, NomeAplicacao, VersaoAplicacao;
};

// The TEF component: its settings, the active client and the file exchange of the
// administrative menu and the PIN-pad document capture. Every exchange runs on the
// calling thread and waits for the client, as the point of sale expects.
class TVizeTEFD {
public:
    TVizeTEFD();

    // ---- settings
    QString ArqLOG;
    double TrocoMaximo = 0;
    bool ImpressaoViaClienteReduzida = false;
    bool ConfirmarAntesDosComprovantes = false;
    bool ExibirMsgAutenticacao = false;
    TTefIdentificacao Identificacao;
    int EsperaSTS = 7;           // seconds the client has to acknowledge a request
    int EsperaResposta = 600;    // seconds the client has to answer it
    QString PastaBackup;         // default "TEF" beside the program
    QString ArquivoConfiguracao; // the INI file with the clients' files
    // The settings of the PayGo Web client.
    struct {
        bool SuportaViasDiferenciadas = false, UtilizaSaldoTotalVoucher = true,
             ConfirmarTransacoesPendentes = false;
    } PayGoWeb;
    // The PIN pad of client kind 4.
    struct {
        QString PinPadIdentificador, PinPadChaveAcesso;
    } CliSiTef;

    bool MultiplosCartoes() const { return multiplosCartoes_; }
    void SetMultiplosCartoes(bool v);
    int NumeroMaximoCartoes() const { return numeroMaximoCartoes_; }
    void SetNumeroMaximoCartoes(int v) { numeroMaximoCartoes_ = v < 0 ? 0 : v; }
    bool AutoEfetuarPagamento() const { return autoEfetuarPagamento_; }
    void SetAutoEfetuarPagamento(bool v);
    bool AutoFinalizarCupom() const { return autoFinalizarCupom_; }
    void SetAutoFinalizarCupom(bool v);
    // Answers of an earlier exchange not yet confirmed.
    bool RespostasPendentes() const { return pendentes_; }

    // ---- events; the activation requires the ones the point of sale must serve
    std::function<void(const QString& operador, const QString& cliente)> OnExibeMsg;
    std::function<void(const QString& operacao)> OnComandaECF;
    std::function<void()> OnComandaECFAbreVinculado;
    std::function<void(const QStringList& linhas, int via)> OnComandaECFImprimeVia;
    std::function<QString(const QString& informacao)> OnInfoECF;
    std::function<void(int segundos, bool& interromper)> OnAguardaResp;
    std::function<void(bool bloqueia)> OnBloqueiaMouseTeclado;
    std::function<void(const QString& linha)> OnGravarLog;

    // ---- operations
    // Activates the client of the given kind (Nenhum: every client whose files are set).
    void Inicializar(TTefTipo tipo);
    TTefTipo GPAtual() const { return atual_; }
    // The active client's own administrative menu.
    void ADM();
    // A document captured on the PIN pad (kind "F": a person's CPF); empty when none.
    QString CDP(const QString& tipoDocumento);

    // The lines of a request or response file ("000-000 = ADM") and back.
    static QString MontaLinhas(const QList<QPair<QString, QString>>& campos);
    static QMap<QString, QString> LeLinhas(const QString& texto);
    // The receipt of an answer: the 028-000 lines 029-001 on. A count that is no number, past
    // 029-999 or past the lines the answer holds raises ETEFException naming the client.
    static QStringList ViaComprovante(const QMap<QString, QString>& resposta, const QString& gerenciador);

private:
    QMap<QString, QString> troca(const QString& cabecalho, const QList<QPair<QString, QString>>& extras,
                                 bool esperaResposta);
    void confirma(const QMap<QString, QString>& resposta);
    void exigeAtivo() const;
    void grava(const QString& linha);
    QList<QPair<QString, QString>> identificacao() const;
    void recusaPendente(const char* nome) const;

    TTefTipo atual_ = TTefTipo::Nenhum;
    TTefArquivos arquivos_;
    std::vector<std::pair<TTefTipo, TTefArquivos>> ativos_;
    int identificador_ = 0;
    bool multiplosCartoes_ = false, autoEfetuarPagamento_ = true, autoFinalizarCupom_ = true;
    int numeroMaximoCartoes_ = 0;
    bool pendentes_ = false;
};

} // namespace qelt::devices
