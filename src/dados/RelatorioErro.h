#pragma once
#include "platform/os/RelogioLoja.h"
#include <QDateTime>
#include <QString>

namespace qelt::core {

class TDados;

// Where the remote error report goes: Instalacao.ini, section [RELATORIO_ERRO], keys URL
// (the bot API's base address, ending in "/bot"), TOKEN, CANAL (the channel id) and,
// for a private endpoint, CERTIFICADOS_CA (a CA bundle file). The report is off until
// URL, TOKEN and CANAL are set, and it only goes over HTTPS.
struct TConfigRelatorioErro {
    QString Url, Token, Canal, CertificadosCA;
    bool Ativo() const;
    static TConfigRelatorioErro Load(const QString& programFolder);
};

// The HTTP GET the report needs; tests may put a fake in its place.
class IDownloadHttp {
public:
    virtual ~IDownloadHttp() = default;
    // Saves the answer of url into arquivo; false on any failure.
    virtual bool Baixar(const QString& url, const QString& arquivo, const QString& certificadosCA) = 0;
};

// The GET over the program's HTTP client: HTTPS only, the server's certificate and name
// always checked, certificadosCA trusted besides the system's authorities; any status
// other than 2xx is a failure.
class TDownloadHttp : public IDownloadHttp {
public:
    bool Baixar(const QString& url, const QString& arquivo, const QString& certificadosCA) override;
};

// What the report tells, read from the data module on the caller's thread.
struct TDadosRelatorioErro {
    QString CnpjParceiro, TituloSistema, SubTituloSistema; // CONFIG
    QString Fantasia, Cnpj, Fone;                          // EMPRESA
    QString Usuario, Terminal;
    static TDadosRelatorioErro Ler(TDados& dados);
};

QString SemAcentos(const QString& texto);
// The report text, lines separated by LF, before the accents are taken out.
QString MontaRelatorioErro(const TDadosRelatorioErro& d, const QString& mensagem, const QDateTime& agora);
// The address of the send-message call for a report text.
QString UrlRelatorioErro(const TConfigRelatorioErro& config, const QString& relatorio);
// Sends one report now; false when off or on any failure. Nothing is shown or logged.
bool EnviaRelatorioErro(const TConfigRelatorioErro& config, const TDadosRelatorioErro& dados,
                        const QString& mensagem, const QString& programFolder, IDownloadHttp& http,
                        const QDateTime& agora = os::RelogioDoProcesso().Agora());

// Posts the report in the background and returns at once; only the message is used.
void LogTelegramBot(const QString& local, const QString& mensagem, const QString& sistema);

} // namespace qelt::core
