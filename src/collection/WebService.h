#pragma once
#include "collection/BoletoTipos.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

// Settings the boleto component shares with the bank web-service clients.
namespace qelt::collection {

class TVizeArquivos {
public:
    TNivelLog LogNivel = logNenhum;
    QString PathGravarRegistro; // folder of the web-service log and request files
    QString NomeArquivoLog;
    std::function<void(const QString& aLogLine, bool& tratado)> OnGravarLog;

    // Copies the values, not the event.
    void Assign(const TVizeArquivos& source);
};

class TVizeDataPeriodo {
public:
    QDate DataInicio, DataFinal;
};

// The filter of a list query.
class TVizeBoletoWSFiltroConsulta {
public:
    TVizeBoletoWSFiltroConsulta();
    TVizeIndicadorSituacaoBoleto indicadorSituacao = isbNenhum;
    int contaCaucao = 0;
    QString cnpjCpfPagador;
    std::unique_ptr<TVizeDataPeriodo> dataVencimento, dataRegistro, dataMovimento;
    int codigoEstadoTituloCobranca = 0;
    TVizeIndicadorBoletoVencido boletoVencido = ibvNenhum;
    double indiceContinuidade = 0;
    int modalidadeCobranca = 0;
    int carteira = 0;
    int carteiraVariacao = 0;
    int NumeroProtocolo = 0;
    QString Identificador;

    // Back to the values after creation, except carteiraVariacao, NumeroProtocolo and Identificador.
    void Clear();
};

// Web-service settings. The transport values (certificate, time-out, proxy) are the
// ones the HTTPS client of the fiscal core takes.
class TVizeWebService {
public:
    TVizeWebService();
    virtual ~TVizeWebService() = default;

    TTipoAmbienteWS Ambiente = tawsHomologacao;
    TOperacao Operacao = tpInclui;
    QString VersaoDF = QStringLiteral("1.2");
    QString ArquivoCRT, ArquivoKEY;
    const QByteArray& Certificado() const { return fCertificado; }
    void SetCertificado(const QByteArray& value); // empties ArquivoCRT
    const QByteArray& ChavePrivada() const { return fChavePrivada; }
    void SetChavePrivada(const QByteArray& value); // empties ArquivoKEY

    // Transport settings. The back-end choices are the fiscal core's ordinals.
    int SSLHttpLib = 0, SSLCryptLib = 0, SSLXmlSignLib = 0, SSLType = 0;
    QString ArquivoPFX;
    QByteArray Senha;
    int TimeOut = 5000; // milliseconds
    bool UseCertificateHTTP = true;
    QString ProxyHost, ProxyPort, ProxyUser;
    QByteArray ProxyPass;
    // Extra authorities (a PEM file) trusted besides the system's when checking the banks' servers.
    QString ArquivoCA;
    // A file that replaces the built-in table of the banks' service hosts.
    QString IniServicos;

    TVizeBoletoWSFiltroConsulta* Filtro() const { return fFiltro.get(); }
    void SetFiltro(std::unique_ptr<TVizeBoletoWSFiltroConsulta> value) { fFiltro = std::move(value); }

    // Implemented by the bank web-service dispatcher.
    virtual bool Enviar();

private:
    QByteArray fCertificado, fChavePrivada;
    std::unique_ptr<TVizeBoletoWSFiltroConsulta> fFiltro;
};

class TConfiguracoes {
public:
    TConfiguracoes();
    TVizeArquivos& Arquivos() { return *fArquivos; }
    TVizeWebService& WebService() { return *fWebService; }

private:
    std::unique_ptr<TVizeArquivos> fArquivos;
    std::unique_ptr<TVizeWebService> fWebService;
};

} // namespace qelt::collection
