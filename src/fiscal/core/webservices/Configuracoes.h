#pragma once
#include "fiscal/core/certificados/DFeSSLTipos.h"
#include "fiscal/core/documentos/EventosDFe.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/tabelas/FusoHorario.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace qelt::platform {
class TIniFile;
}

namespace qelt::fiscal {

class TDFeSSL;
class TConfiguracoes;
using qelt::platform::TIniFile;

// What the settings reach of the component that owns them: its crypto facade, which
// receives the certificate, back-end, proxy, time-out and TLS settings as they change,
// and the name of its document model (the folder level of SepararPorModelo).
class IDFeComponente {
public:
    virtual ~IDFeComponente() = default;
    virtual TDFeSSL& SSL() = 0;
    virtual QString GetNomeModeloDFe() = 0;
};

inline const QString kFormatoAlertaPadrao =
    QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");

class TGeralConf {
public:
    explicit TGeralConf(TConfiguracoes& AConfiguracoes) : fpConfiguracoes(AConfiguracoes) {}
    virtual ~TGeralConf() = default;
    virtual void Assign(const TGeralConf& DeGeralConf);
    virtual void GravarIni(TIniFile& AIni) const;
    virtual void LerIni(const TIniFile& AIni);

    TSSLLib SSLLib() const { return sslLib_; }
    void SetSSLLib(TSSLLib valor);
    TSSLCryptLib SSLCryptLib() const { return sslCryptLib_; }
    void SetSSLCryptLib(TSSLCryptLib valor);
    TSSLHttpLib SSLHttpLib() const { return sslHttpLib_; }
    void SetSSLHttpLib(TSSLHttpLib valor);
    TSSLXmlSignLib SSLXmlSignLib() const { return sslXmlSignLib_; }
    void SetSSLXmlSignLib(TSSLXmlSignLib valor);
    // The preset whose three back-ends are the current ones, libCustom when none is.
    TSSLLib CalcularSSLLib() const;

    TpcnTipoEmissao FormaEmissao = teNormal;
    int FormaEmissaoCodigo() const;
    bool Salvar = true;
    bool ExibirErroSchema = true;
    // The default pattern when the stored one is empty or holds no placeholder.
    QString FormatoAlerta() const;
    void SetFormatoAlerta(const QString& valor) { formatoAlerta_ = valor; }
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    bool ValidarDigest = true;

protected:
    TConfiguracoes& fpConfiguracoes;

private:
    TSSLLib sslLib_ = libNone;
    TSSLCryptLib sslCryptLib_ = cryNone;
    TSSLHttpLib sslHttpLib_ = httpNone;
    TSSLXmlSignLib sslXmlSignLib_ = xsNone;
    bool calcSSLLib_ = true;
    QString formatoAlerta_ = kFormatoAlertaPadrao;
};

class TWebServicesConf {
public:
    explicit TWebServicesConf(TConfiguracoes& AConfiguracoes) : fpConfiguracoes(AConfiguracoes) {}
    virtual ~TWebServicesConf() = default;
    virtual QByteArray LerIniServicosArquivo();
    virtual QByteArray LerIniServicosRecurso();
    virtual void Assign(const TWebServicesConf& DeWebServicesConf);
    // The service-address table: the file of Arquivos.IniServicos when it holds
    // anything, otherwise the built-in resource ":/<ResourceName>".
    virtual void LerParams();
    virtual void GravarIni(TIniFile& AIni) const;
    virtual void LerIni(const TIniFile& AIni);

    QString ResourceName = QStringLiteral("VIZeServicos");
    bool Visualizar = false;
    const QString& UF() const { return uf_; }
    void SetUF(const QString& valor); // outside the 27 states: ignored
    int UFCodigo() const { return ufCodigo_; }
    TpcnTipoAmbiente Ambiente = taHomologacao;
    int AmbienteCodigo() const { return Ambiente == taProducao ? 1 : 2; }
    const QString& ProxyHost() const { return proxyHost_; }
    void SetProxyHost(const QString& valor);
    const QString& ProxyPort() const { return proxyPort_; }
    void SetProxyPort(const QString& valor);
    const QString& ProxyUser() const { return proxyUser_; }
    void SetProxyUser(const QString& valor);
    const QString& ProxyPass() const { return proxyPass_; }
    void SetProxyPass(const QString& valor);
    quint32 AguardarConsultaRet = 0;
    int Tentativas() const { return tentativas_; }
    // The queries of a batch's answer after the first: 0 asks once; below 0 is refused.
    void SetTentativas(int valor);
    quint32 IntervaloTentativas() const { return intervaloTentativas_; }
    void SetIntervaloTentativas(quint32 valor) { intervaloTentativas_ = std::max<quint32>(valor, 1000); }
    bool AjustaAguardaConsultaRet = false;
    bool Salvar = false;
    QStringList Params;
    int TimeOut() const { return timeOut_; }
    void SetTimeOut(int valor);
    bool TimeOutPorThread() const { return timeOutPorThread_; }
    void SetTimeOutPorThread(bool valor);
    QString QuebradeLinha = QStringLiteral("|");
    TTimeZoneConf TimeZoneConf;
    TSSLType SSLType() const { return sslType_; }
    void SetSSLType(TSSLType valor);

protected:
    TConfiguracoes& fpConfiguracoes;

private:
    QString uf_ = QStringLiteral("SP");
    int ufCodigo_ = 35;
    QString proxyHost_, proxyPort_, proxyUser_, proxyPass_;
    int tentativas_ = 5;
    quint32 intervaloTentativas_ = 1000;
    int timeOut_ = 5000;
    bool timeOutPorThread_ = false;
    TSSLType sslType_ = LT_TLSv1_2;
};

class TCertificadosConf {
public:
    explicit TCertificadosConf(TConfiguracoes& AConfiguracoes) : fpConfiguracoes(AConfiguracoes) {}
    virtual ~TCertificadosConf() = default;
    virtual void Assign(const TCertificadosConf& DeCertificadosConf);
    virtual void GravarIni(TIniFile& AIni) const;
    virtual void LerIni(const TIniFile& AIni);

    const QString& URLPFX() const { return urlPFX_; }
    void SetURLPFX(const QString& valor);
    const QString& ArquivoPFX() const { return arquivoPFX_; }
    void SetArquivoPFX(const QString& valor);
    const QByteArray& DadosPFX() const { return dadosPFX_; }
    void SetDadosPFX(const QByteArray& valor);
    const QString& NumeroSerie() const { return numeroSerie_; }
    void SetNumeroSerie(const QString& valor); // without blanks, upper case
    // Held scrambled in memory only.
    QByteArray Senha() const;
    void SetSenha(const QByteArray& valor);
    bool VerificarValidade = true;
    // This platform's certificate store (a folder of "<serial>.pfx" files) and extra
    // trusted authorities for the servers; both reach the facade.
    const QString& PastaCertificados() const { return pastaCertificados_; }
    void SetPastaCertificados(const QString& valor);
    const QString& ArquivoCA() const { return arquivoCA_; }
    void SetArquivoCA(const QString& valor);

protected:
    TConfiguracoes& fpConfiguracoes;

private:
    QByteArray Embaralhar(const QByteArray& texto) const;

    QString urlPFX_, arquivoPFX_, numeroSerie_, pastaCertificados_, arquivoCA_;
    QByteArray dadosPFX_;
    QByteArray senhaChave_, senhaEmbaralhada_;
};

enum TTagOrdenacaoPath : std::uint8_t { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };

struct TDownloadConf {
    QString PathDownload;
    bool SepararPorNome = false;
};

class TArquivosConf {
public:
    explicit TArquivosConf(TConfiguracoes& AConfiguracoes) : fpConfiguracoes(AConfiguracoes) {}
    virtual ~TArquivosConf() = default;
    virtual void Assign(const TArquivosConf& DeArquivosConf);
    virtual void GravarIni(TIniFile& AIni);
    virtual void LerIni(const TIniFile& AIni);

    // Empty folders read as the program folder with "Docs" or "Schemas" (settings with an
    // owner only); read folders end with the separator.
    QString PathSalvar();
    void SetPathSalvar(const QString& valor) { pathSalvar_ = valor; }
    QString PathSchemas();
    void SetPathSchemas(const QString& valor) { pathSchemas_ = valor; }
    QString IniServicos();
    void SetIniServicos(const QString& valor) { iniServicos_ = valor; }
    bool Salvar = true;
    bool AdicionarLiteral = false;
    bool SepararPorCNPJ = false;
    bool SepararPorIE = false;
    bool SepararPorModelo = false;
    bool SepararPorAno = false;
    bool SepararPorMes() const { return separarPorMes_; }
    void SetSepararPorMes(bool valor);
    bool SepararPorDia() const { return separarPorDia_; }
    void SetSepararPorDia(bool valor);
    std::vector<TTagOrdenacaoPath> OrdenacaoPath;
    TDownloadConf DownloadDFe;

    // The folder of a document, created when missing; the last level has no separator.
    virtual QString GetPath(const QString& APath, const QString& ALiteral, const QString& CNPJ = {},
                            const QString& IE = {}, const QDateTime& Data = {},
                            const QString& ModeloDescr = {});
    QString GetPathDownload(const QString& xNome = {}, const QString& CNPJ = {}, const QString& IE = {},
                            const QDateTime& Data = {});
    QString GetPathDownloadEvento(TpcnTpEvento tipoEvento, const QString& xNome = {},
                                  const QString& CNPJ = {}, const QString& IE = {},
                                  const QDateTime& Data = {});

protected:
    // The events' folder below `raiz`, with the kind's name when AdicionarLiteral; created.
    QString PastaEventoEm(const QString& raiz, TpcnTpEvento tipoEvento, const QString& CNPJ,
                          const QString& IE, const QDateTime& Data);

    TConfiguracoes& fpConfiguracoes;

private:
    QString BaseDownload(const QString& xNome);

    QString pathSalvar_, pathSchemas_, iniServicos_;
    bool separarPorMes_ = false;
    bool separarPorDia_ = false;
};

class TRespTecConf {
public:
    explicit TRespTecConf(TConfiguracoes& AConfiguracoes) : fpConfiguracoes(AConfiguracoes) {}
    virtual ~TRespTecConf() = default;
    virtual void Assign(const TRespTecConf& DeRespTecConf);
    virtual void GravarIni(TIniFile& AIni) const;
    virtual void LerIni(const TIniFile& AIni);

    int IdCSRT = 0;
    QString CSRT;

protected:
    TConfiguracoes& fpConfiguracoes;
};

// The settings of one fiscal-document component in five parts. A document kind derives
// from it, passes criarPartes false and calls CriarPartes() from its own constructor so
// that its factories make its own parts.
class TConfiguracoes {
public:
    explicit TConfiguracoes(IDFeComponente* AOwner = nullptr, const QString& aSessaoIni = {},
                            bool criarPartes = true);
    virtual ~TConfiguracoes();
    TConfiguracoes(const TConfiguracoes&) = delete;
    TConfiguracoes& operator=(const TConfiguracoes&) = delete;

    IDFeComponente* Owner() const { return owner_; }
    // The owner's crypto facade, or null without owner.
    TDFeSSL* SSL() const;

    TGeralConf& Geral() const { return *geral_; }
    TWebServicesConf& WebServices() const { return *webServices_; }
    TCertificadosConf& Certificados() const { return *certificados_; }
    TArquivosConf& Arquivos() const { return *arquivos_; }
    TRespTecConf& RespTec() const { return *respTec_; }

    virtual void Assign(const TConfiguracoes& DeConfiguracoes);

    // The INI store: "DFe" and "Proxy" always; the section SessaoIni only when it is set.
    QString SessaoIni;
    QByteArray ChaveCryptINI;
    virtual void GravarIni(TIniFile& AIni);
    virtual void LerIni(const TIniFile& AIni);
    void LerParams(const QString& NomeArqParams);

protected:
    void CriarPartes();
    virtual std::unique_ptr<TGeralConf> CriarGeralConf();
    virtual std::unique_ptr<TWebServicesConf> CriarWebServicesConf();
    virtual std::unique_ptr<TCertificadosConf> CriarCertificadosConf();
    virtual std::unique_ptr<TArquivosConf> CriarArquivosConf();
    virtual std::unique_ptr<TRespTecConf> CriarRespTecConf();

private:
    IDFeComponente* owner_;
    std::unique_ptr<TGeralConf> geral_;
    std::unique_ptr<TWebServicesConf> webServices_;
    std::unique_ptr<TCertificadosConf> certificados_;
    std::unique_ptr<TArquivosConf> arquivos_;
    std::unique_ptr<TRespTecConf> respTec_;
};

// The reversible text cipher of the settings store: byte-wise exclusive or with the
// repeating key (a byte equal to its key byte stays), then Base64.
QByteArray CifrarTextoIni(const QByteArray& texto, const QByteArray& chave);
QByteArray DecifrarTextoIni(const QByteArray& base64, const QByteArray& chave);

} // namespace qelt::fiscal
