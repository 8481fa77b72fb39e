/*
 * Builds a text report of an error and sends it as an HTTPS GET whose query string carries the
 * whole text. LogTelegramBot is the entry: it loads the settings, copies the company and terminal
 * data on the calling thread, and queues the sending on the global thread pool. There
 * EnviaRelatorioErro formats the report, builds the address and downloads the answer into a
 * temporary file that it then deletes. Failures end as false or as silence, so reporting an error
 * raises no second one.
 */
#include "core/RelatorioErro.h"

#include "core/Dados.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QUrl>
#include <QUuid>
#include <cstdio>
#include <curl/curl.h>
#include <memory>

namespace qelt::core {

namespace {

const QString kComAcento = QString::fromUtf8("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ");
// Paired with kComAcento by position, so both must keep the same length and order: ç is at index
// 12 there, and index 12 here is c.
const QString kSemAcento = QStringLiteral("aaeouaoaeioucunyAAEOUAOAEIOUCUNY");

QString campo(const data::TQuery& q, const char* nome) {
    // A closed or empty query, or a missing field, gives an empty text, so a report can still be
    // built when the company data was not loaded.
    if (!q.Active() || q.IsEmpty()) return QString();
    const data::TField* f = q.FindField(nome);
    return f ? f->AsString() : QString();
}

size_t gravaArquivo(char* dados, size_t tamanho, size_t n, void* arquivo) {
    // libcurl passes a size of 1, so the item count returned is the byte count it expects; a short
    // write, as on a full disk, makes it abort the transfer.
    return std::fwrite(dados, tamanho, n, static_cast<FILE*>(arquivo));
}

} // namespace

bool TConfigRelatorioErro::Ativo() const {
    // An address that is not https switches reporting off, as does an empty token or channel. The
    // CA file is optional and not checked here.
    return Url.startsWith("https://", Qt::CaseInsensitive) && !Token.isEmpty() && !Canal.isEmpty();
}

TConfigRelatorioErro TConfigRelatorioErro::Load(const QString& programFolder) {
    platform::TIniFile ini(programFolder + "/Instalacao.ini");
    TConfigRelatorioErro c;
    c.Url = ini.ReadString("RELATORIO_ERRO", "URL", QString()).trimmed();
    c.Token = ini.ReadString("RELATORIO_ERRO", "TOKEN", QString()).trimmed();
    c.Canal = ini.ReadString("RELATORIO_ERRO", "CANAL", QString()).trimmed();
    c.CertificadosCA = ini.ReadString("RELATORIO_ERRO", "CERTIFICADOS_CA", QString()).trimmed();
    return c;
}

bool TDownloadCurl::Baixar(const QString& url, const QString& arquivo, const QString& certificadosCA) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return false;
    // Closed on return, before the caller deletes the file.
    std::unique_ptr<FILE, decltype(&std::fclose)> f(std::fopen(QFile::encodeName(arquivo).constData(), "wb"),
                                                    &std::fclose);
    if (!f) return false;
    const QByteArray u = url.toUtf8();
    const QByteArray ca = QFile::encodeName(certificadosCA);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, u.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are followed, so they need their own limit: without it the protocol restriction
    // above would cover only the first address.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // When empty, libcurl keeps its default certificate authorities.
    if (!certificadosCA.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
    // Covers the whole transfer, connecting included, so a silent server holds a pool thread for
    // 30 seconds at most.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // runs on a worker thread
    // An HTTP status of 400 or above then counts as a failure, instead of an error page being
    // saved and true returned.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &gravaArquivo);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, f.get());
    return curl_easy_perform(c) == CURLE_OK;
}

TDadosRelatorioErro TDadosRelatorioErro::Ler(TDados& dados) {
    // Holds plain copies, so the result can go to another thread without touching the queries
    // again.
    TDadosRelatorioErro d;
    d.CnpjParceiro = campo(dados.qryParametro, "CNPJ");
    d.TituloSistema = campo(dados.qryParametro, "TITULO_SISTEMA");
    d.SubTituloSistema = campo(dados.qryParametro, "SUB_TITULO_SISTEMA");
    d.Fantasia = campo(dados.qryEmpresa, "FANTASIA");
    d.Cnpj = campo(dados.qryEmpresa, "CNPJ");
    d.Fone = campo(dados.qryEmpresa, "FONE");
    d.Usuario = dados.vUsuario;
    d.Terminal = dados.NomeTerminal;
    return d;
}

QString SemAcentos(const QString& texto) {
    QString r = texto;
    for (QChar& c : r) {
        const qsizetype i = kComAcento.indexOf(c);
        if (i >= 0) c = kSemAcento.at(i);
    }
    return r;
}

QString MontaRelatorioErro(const TDadosRelatorioErro& d, const QString& mensagem, const QDateTime& agora) {
    // A user of only spaces counts as not logged in; the terminal below is replaced only when
    // wholly empty.
    const QString usuario =
        d.Usuario.trimmed().isEmpty() ? QString::fromUtf8("Não Logado") : d.Usuario.trimmed();
    const QString terminal = d.Terminal.isEmpty() ? QString::fromUtf8("Terminal não encontrado") : d.Terminal;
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

QString UrlRelatorioErro(const TConfigRelatorioErro& config, const QString& relatorio) {
    QString texto = SemAcentos(relatorio);
    // Only CR LF pairs, such as those inside the message, become a space; the report's own lines
    // are joined by a lone LF and stay separate. This must come before the encoding, which would
    // turn them into %0D%0A.
    texto.replace("\r\n", " ");
    // The token follows the configured address with no separator added, so that address must
    // already end with whatever precedes the token. Its colon is left unencoded.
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
        // The answer's content is not read; only the transfer's result counts.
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
        // Dados is tested before it is dereferenced below: an error raised before it exists goes
        // unreported.
        if (!config.Ativo() || !Dados) return;
        // The rows are read here, on the caller's thread; the worker only sends.
        const TDadosRelatorioErro dados = TDadosRelatorioErro::Ler(*Dados);
        // Everything is captured by value, since the caller may have returned, and its message
        // gone, before the task runs.
        QThreadPool::globalInstance()->start([config, dados, mensagem, pasta] {
            TDownloadCurl http;
            EnviaRelatorioErro(config, dados, mensagem, pasta, http);
        });
    } catch (...) {
        // the report is silent, whatever happens
    }
}

} // namespace qelt::core
