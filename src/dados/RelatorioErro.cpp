/*
 * Composes a plain-text error report and sends it as the query of a single HTTPS GET, with
 * failures ending in false or in silence. LogTelegramBot is the background entry: on the caller's
 * thread it loads the settings and copies the data module's fields into plain strings, then a pool
 * task works from those copies alone. In that task EnviaRelatorioErro builds the text, turns it
 * into an address and hands it to an IDownloadHttp. The settings gate the whole path, since
 * nothing is read from the data module or sent while they are incomplete.
 */
#include "dados/RelatorioErro.h"
#include "platform/os/GravacaoArquivo.h"

#include "dados/Dados.h"
#include "platform/brasil/Texto.h"
#include "platform/ini/IniFile.h"
#include "platform/net/HttpClient.h"
#include "platform/os/Os.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QUrl>
#include <QUuid>

namespace qelt::core {

bool TConfigRelatorioErro::Ativo() const {
    return Url.startsWith("https://", Qt::CaseInsensitive) && !Token.isEmpty() && !Canal.isEmpty();
}

// A key that is absent comes back as the empty default, and one holding blanks is trimmed to
// empty, so Ativo treats both as not set.
TConfigRelatorioErro TConfigRelatorioErro::Load(const QString& programFolder) {
    platform::TIniFile ini(programFolder + "/Instalacao.ini");
    TConfigRelatorioErro c;
    c.Url = ini.ReadString("RELATORIO_ERRO", "URL", QString()).trimmed();
    c.Token = ini.ReadString("RELATORIO_ERRO", "TOKEN", QString()).trimmed();
    c.Canal = ini.ReadString("RELATORIO_ERRO", "CANAL", QString()).trimmed();
    c.CertificadosCA = ini.ReadString("RELATORIO_ERRO", "CERTIFICADOS_CA", QString()).trimmed();
    return c;
}

// Repeats the HTTPS test because this class can be called without going through Ativo.
bool TDownloadHttp::Baixar(const QString& url, const QString& arquivo, const QString& certificadosCA) {
    if (!url.startsWith("https://", Qt::CaseInsensitive)) return false;
    net::THttpClient http;
    http.CABundle = certificadosCA;
    http.ConnectTimeOut = 15000;
    http.TimeOut = 30000;
    // Statuses 200 and 299 are accepted; 199 and 300 fail just like a request that did not
    // complete. The file is written after this test, so a refused answer leaves nothing on disk.
    if (!http.Get(url) || http.ResultCode() < 200 || http.ResultCode() > 299) return false;
    // Only the write error becomes false here; another exception goes on to the caller, and
    // EnviaRelatorioErro catches it.
    try {
        os::GravarArquivo(arquivo, http.ResponseBody());
    } catch (const os::EGravacaoArquivo&) {
        return false;
    }
    return true;
}

// Reads the rows the two queries stand on now. Both have a CNPJ field: the one from qryParametro
// fills CnpjParceiro, the one from qryEmpresa fills Cnpj.
TDadosRelatorioErro TDadosRelatorioErro::Ler(TDados& dados) {
    TDadosRelatorioErro d;
    d.CnpjParceiro = dados.qryParametro.TextoCampo(QStringLiteral("CNPJ"));
    d.TituloSistema = dados.qryParametro.TextoCampo(QStringLiteral("TITULO_SISTEMA"));
    d.SubTituloSistema = dados.qryParametro.TextoCampo(QStringLiteral("SUB_TITULO_SISTEMA"));
    d.Fantasia = dados.qryEmpresa.TextoCampo(QStringLiteral("FANTASIA"));
    d.Cnpj = dados.qryEmpresa.TextoCampo(QStringLiteral("CNPJ"));
    d.Fone = dados.qryEmpresa.TextoCampo(QStringLiteral("FONE"));
    d.Usuario = dados.vUsuario;
    d.Terminal = dados.NomeTerminal;
    return d;
}

QString SemAcentos(const QString& texto) {
    return br::RemoverAcentos(texto);
}

// A user name of blanks counts as missing, but the terminal is tested untrimmed, so blanks there
// are printed as they are.
QString MontaRelatorioErro(const TDadosRelatorioErro& d, const QString& mensagem, const QDateTime& agora) {
    const QString usuario =
        d.Usuario.trimmed().isEmpty() ? QString::fromUtf8("Não Logado") : d.Usuario.trimmed();
    const QString terminal = d.Terminal.isEmpty() ? QString::fromUtf8("Terminal não encontrado") : d.Terminal;
    // Labels are padded with dots to nine characters, colon included, which keeps the values
    // aligned.
    const QStringList linhas{"DADOS EMPRESA PARCEIRA",
                             "Data....: " + agora.toString("dd/MM/yyyy hh:mm:ss"),
                             "CNPJ....: " + d.CnpjParceiro,
                             "Sistema.: " + d.TituloSistema + " " + d.SubTituloSistema,
                             "",
                             "DADOS EMPRESA SOLICITANTE",
                             "Empresa.: " + SemAcentos(d.Fantasia),
                             "CNPJ....: " + d.Cnpj,
                             "Telefone: " + d.Fone,
                             "Usuario.: " + usuario,
                             "Terminal: " + terminal,
                             "Mensagem: " + mensagem};
    return linhas.join('\n');
}

// A CR LF pair inside the message becomes one space, while the lone LF between report lines
// survives and is encoded as %0A. The token's colon is exempt from encoding; the channel has no
// exemption, so "@x" goes as "%40x".
QString UrlRelatorioErro(const TConfigRelatorioErro& config, const QString& relatorio) {
    QString texto = SemAcentos(relatorio);
    texto.replace("\r\n", " ");
    return config.Url + QString::fromLatin1(QUrl::toPercentEncoding(config.Token, ":")) +
           "/SendMessage?chat_id=" + QString::fromLatin1(QUrl::toPercentEncoding(config.Canal)) +
           "&text=" + QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

bool EnviaRelatorioErro(const TConfigRelatorioErro& config, const TDadosRelatorioErro& dados,
                        const QString& mensagem, const QString& programFolder, IDownloadHttp& http,
                        const QDateTime& agora) {
    if (!config.Ativo()) return false;
    try {
        const QString url = UrlRelatorioErro(config, MontaRelatorioErro(dados, mensagem, agora));
        // Reports may run at the same time: each answer file has a name of its own.
        const QString arquivo =
            QDir(programFolder)
                .filePath("logtelegram_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".json");
        const bool ok = http.Baixar(url, arquivo, config.CertificadosCA);
        // The answer is never read: the file goes away whether Baixar succeeded or not, and
        // removing one that was not created does no harm.
        QFile::remove(arquivo);
        return ok;
    } catch (...) {
        return false;
    }
}

void LogTelegramBot(const QString& local, const QString& mensagem, const QString& sistema) {
    Q_UNUSED(local);
    Q_UNUSED(sistema);
    try {
        const QString pasta = os::ProgramFolder();
        const TConfigRelatorioErro config = TConfigRelatorioErro::Load(pasta);
        // Dados is null before the data module exists; there is then nothing to read.
        if (!config.Ativo() || !Dados) return;
        // The rows are read here, on the caller's thread; the worker only sends.
        const TDadosRelatorioErro dados = TDadosRelatorioErro::Ler(*Dados);
        // The captures are copies because the task may run after this call has returned.
        QThreadPool::globalInstance()->start([config, dados, mensagem, pasta] {
            TDownloadHttp http;
            EnviaRelatorioErro(config, dados, mensagem, pasta, http);
        });
    } catch (...) {
        // the report is silent, whatever happens
    }
}

} // namespace qelt::core
