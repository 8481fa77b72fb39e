/*
 * Declares the contract between the component and its drivers, together with the value classes
 * they fill. A driver returns raw bytes; TVizeSATResposta takes the decoded text and exposes
 * numbers and messages through read-only accessors. Drivers and settings keep a plain pointer to
 * the TVizeSAT that uses them, so that object must outlive them. Cross-field rules, such as day
 * folders needing month folders, are kept by setters, and those fields are private.
 */
#pragma once
#include "fiscal/core/certificados/DFeSSLTipos.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "platform/Exception.h"
#include "platform/devices/BibliotecaDinamica.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

// What the SAT component and its drivers share: the driver base, the settings, the
// parsed device answer and the device status.
namespace qelt::fiscal::sat {

class TVizeSAT;

// A type of its own lets callers catch SAT errors apart; the dynamic driver relies on that to
// tolerate an optional function.
class EVizeSATErro : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

enum TVizeSATModelo : std::uint8_t { satNenhum, satDinamico_cdecl, satDinamico_stdcall, mfe_Integrador_XML };
// The values of this and the next two enums index the text tables in the source file, so a new one
// needs its text at the same position.
enum TVizeSATStatusLan : std::uint8_t { lanCONECTADO, lanNAO_CONECTADO };
enum TVizeSATNivelBateria : std::uint8_t { batALTO, batMEDIO, batBAIXO };
enum TVizeSATEstadoOperacao : std::uint8_t {
    opDESBLOQUEADO,
    opBLOQUEIO_SEFAZ,
    opBLOQUEIO_CONTRIBUINTE,
    opBLOQUEIO_AUTONOMO,
    opBLOQUEIO_DESATIVACAO
};

// The driver of one device model. The plain class is the driver of satNenhum: every
// command fails as not implemented. Answers are the device's bytes as it returned them;
// the component reads them in its configured code page.
class TVizeSATClass {
public:
    // The owner must not be null, otherwise the constructor raises.
    explicit TVizeSATClass(TVizeSAT* AOwner);
    // Virtual, so deleting through a base pointer also runs the cleanup of the derived driver.
    virtual ~TVizeSATClass();
    // A driver stands for one loaded library and the pointers taken from it, so it cannot be
    // copied.
    TVizeSATClass(const TVizeSATClass&) = delete;
    TVizeSATClass& operator=(const TVizeSATClass&) = delete;

    virtual QString GetModeloStr() const { return fpModeloStr; }
    virtual void LoadDLLFunctions();
    virtual void FreeDLLFunctions();
    // Binds one entry point by its exact name; a bound pointer is left alone.
    void BindDLLFunction(const char* nome, void*& ponteiro);
    // Goes through the virtual LoadDLLFunctions, so a driver that overrides only that one is
    // initialised correctly; on the plain class it raises.
    virtual void Inicializar() { LoadDLLFunctions(); }
    virtual void DesInicializar() { FreeDLLFunctions(); }

    // The commands take neither the activation code nor the session number; a driver fetches both
    // from its owner through the protected getters, so they must be set there before the call.
    virtual QByteArray AssociarAssinatura(const QByteArray& CNPJvalue, const QByteArray& assinaturaCNPJs);
    virtual QByteArray AtivarSAT(int subComando, const QByteArray& CNPJ, int cUF);
    virtual QByteArray AtualizarSoftwareSAT();
    virtual QByteArray BloquearSAT();
    virtual QByteArray CancelarUltimaVenda(const QByteArray& chave, const QByteArray& dadosCancelamento);
    virtual QByteArray ComunicarCertificadoICPBRASIL(const QByteArray& certificado);
    virtual QByteArray ConfigurarInterfaceDeRede(const QByteArray& dadosConfiguracao);
    virtual QByteArray ConsultarNumeroSessao(int cNumeroDeSessao);
    virtual QByteArray ConsultarSAT();
    virtual QByteArray ConsultarStatusOperacional();
    virtual QByteArray DesbloquearSAT();
    virtual QByteArray EnviarDadosVenda(const QByteArray& dadosVenda);
    virtual QByteArray ExtrairLogs();
    virtual QByteArray TesteFimAFim(const QByteArray& dadosVenda);
    virtual QByteArray TrocarCodigoDeAtivacao(const QByteArray& codigoDeAtivacaoOuEmergencia, int opcao,
                                              const QByteArray& novoCodigo);
    virtual QByteArray ConsultarUltimaSessaoFiscal();

protected:
    QString GetNomeDLL() const;
    QByteArray GetCodigoDeAtivacao() const;
    int GetNumeroSessao() const;
    // The attribute tells the compiler that control does not come back, so default commands need
    // no return value.
    [[noreturn]] void ErroNaoImplementado(const QString& procedimento) const;

    // Borrowed, not deleted here, and tested for null only in the constructor.
    TVizeSAT* fpOwner;
    QString fpModeloStr;
    // Function pointers obtained from it are invalid once FreeDLLFunctions has run.
    platform::devices::BibliotecaDinamica fpBiblioteca;
};

class TVizeSATConfig {
public:
    explicit TVizeSATConfig(TVizeSAT* AOwner);
    void Clear();

    // The constructor calls Clear, which assigns these defaults again, so a changed default has to
    // be changed in both places.
    double infCFe_versaoDadosEnt = 0.07;
    QString ide_CNPJ;
    int ide_numeroCaixa = 0;
    TpcnTipoAmbiente ide_tpAmb = taHomologacao;
    QString emit_CNPJ;
    QString emit_IE;
    QString emit_IM;
    TpcnRegTrib emit_cRegTrib = RTSimplesNacional;
    TpcnRegTribISSQN emit_cRegTribISSQN = RTISSMicroempresaMunicipal;
    TpcnindRatISSQN emit_indRatISSQN = irSim;
    std::uint16_t PaginaDeCodigo = 0; // 0: the system's code page; 65001: UTF-8
    QString ArqSchema;

    // Derived from the code page, not stored, so the two cannot disagree.
    bool EhUTF8() const { return PaginaDeCodigo == 65001; }
    void SetEhUTF8(bool valor);
    TSSLXmlSignLib XmlSignLib() const { return xmlSignLib_; }
    // Also passes the choice to the owner's SSL object, which is why the field itself is private.
    void SetXmlSignLib(TSSLXmlSignLib valor);

private:
    TVizeSAT* owner_;
    TSSLXmlSignLib xmlSignLib_ = xsNone;
};

class TVizeSATConfigArquivos {
public:
    explicit TVizeSATConfigArquivos(TVizeSAT* AOwner);
    void Clear();

    bool SalvarCFe = false;
    bool SalvarCFeCanc = false;
    bool SalvarEnvio = false;
    bool SepararPorCNPJ = false;
    bool SepararPorModelo = false;
    bool SepararPorAno = false;
    // Both prefixes get their text from Clear, "AD" and "ADC", when the object is built.
    QString PrefixoArqCFe;
    QString PrefixoArqCFeCanc;

    bool SepararPorMes() const { return separarPorMes_; }
    // May also change the day switch, just as SetSepararPorDia may change this one, so the order
    // of calls matters: months off after days on leaves both off.
    void SetSepararPorMes(bool valor);
    bool SepararPorDia() const { return separarPorDia_; }
    void SetSepararPorDia(bool valor);

    // An empty folder becomes, on first read, a subfolder of the program's folder.
    QString PastaCFeVenda();
    void SetPastaCFeVenda(const QString& valor) { pastaCFeVenda_ = LimparPasta(valor); }
    QString PastaCFeCancelamento();
    void SetPastaCFeCancelamento(const QString& valor) { pastaCFeCancelamento_ = LimparPasta(valor); }
    QString PastaEnvio();
    void SetPastaEnvio(const QString& valor) { pastaEnvio_ = LimparPasta(valor); }

    // The folder for a file of that CNPJ and date, ending in a separator; not created.
    QString CalcPath(const QString& APath, const QString& CNPJ, const QDateTime& Data);

private:
    static QString LimparPasta(const QString& valor);
    QString PastaPadrao(QString& pasta, const QString& nome);

    TVizeSAT* owner_;
    bool separarPorMes_ = false;
    bool separarPorDia_ = false;
    QString pastaCFeVenda_;
    QString pastaCFeCancelamento_;
    QString pastaEnvio_;
};

class TVizeSATResposta {
public:
    TVizeSATResposta() { Clear(); }
    void Clear();

    int numeroSessao() const { return numeroSessao_; }
    int codigoDeRetorno() const { return codigoDeRetorno_; }
    // Zero both when the answer has no error code and when it carries "0000"; RetornoLst tells the
    // two apart.
    int codigoDeErro() const { return codigoDeErro_; }
    const QString& mensagemRetorno() const { return mensagemRetorno_; }
    int codigoSEFAZ() const { return codigoSEFAZ_; }
    const QString& mensagemSEFAZ() const { return mensagemSEFAZ_; }
    // The fields as split, not trimmed; readers trim them before decoding. Fields that have no
    // accessor are reached only here.
    const QStringList& RetornoLst() const { return retornoLst_; }
    const QString& RetornoStr() const { return retornoStr_; }
    void SetRetornoStr(const QString& AValue);

private:
    int numeroSessao_ = 0;
    int codigoDeRetorno_ = 0;
    int codigoDeErro_ = 0;
    QString mensagemRetorno_;
    int codigoSEFAZ_ = 0;
    QString mensagemSEFAZ_;
    QStringList retornoLst_;
    QString retornoStr_;
};

class TVizeSATStatus {
public:
    TVizeSATStatus() { Clear(); }
    void Clear();

    QString NSERIE;
    QString LAN_MAC;
    TVizeSATStatusLan STATUS_LAN = lanCONECTADO;
    TVizeSATNivelBateria NIVEL_BATERIA = batALTO;
    QString MT_TOTAL;
    QString MT_USADA;
    QDateTime DH_ATUAL;
    QString VER_SB;
    QString VER_LAYOUT;
    QString ULTIMO_CFe;
    QString LISTA_INICIAL;
    QString LISTA_FINAL;
    QDateTime DH_CFe;
    QDateTime DH_ULTIMA;
    QDateTime CERT_EMISSAO;
    QDateTime CERT_VENCIMENTO;
    TVizeSATEstadoOperacao ESTADO_OPERACAO = opDESBLOQUEADO;

    // Of the functions that read text, the battery and operation ones only ever clear ok, and the
    // LAN one does not touch it, so ok must be true before the call.
    static QString StatusLanToStr(TVizeSATStatusLan t);
    static TVizeSATStatusLan StrToStatusLan(bool& ok, const QString& s);
    static QString NivelBateriaToStr(TVizeSATNivelBateria t);
    static TVizeSATNivelBateria StrToNivelBateria(bool& ok, const QString& s);
    static QString EstadoOperacaoToStr(TVizeSATEstadoOperacao t);
    static TVizeSATEstadoOperacao StrToEstadoOperacao(bool& ok, const QString& s);
};

} // namespace qelt::fiscal::sat
