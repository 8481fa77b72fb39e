#include "monitor/UploadXML.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "monitor/Log.h"
#include "platform/Exception.h"
#include "platform/net/HttpClient.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

namespace qelt::monitor {

QString& UploadCABundle() {
    static QString bundle;
    return bundle;
}

namespace {

QString msgAsText(const nlohmann::json& v) {
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    return QString::fromStdString(v.dump());
}

// The reply as JSON with every character below 32 and above 127 as a \u escape.
QString AsciiJson(const nlohmann::json& v) {
    const std::string d = v.dump(-1, ' ', true);
    std::string out;
    for (size_t i = 0; i < d.size(); ++i) {
        if (d[i] != '\\' || i + 1 >= d.size()) {
            out += d[i];
            continue;
        }
        const char c = d[++i];
        const char* curto = "btnfr";
        const char codigo[] = {0x08, 0x09, 0x0a, 0x0c, 0x0d};
        if (const char* p = std::strchr(curto, c); p && c) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", codigo[p - curto]);
            out += buf;
        } else {
            out += '\\';
            out += c;
        }
    }
    return QString::fromStdString(out);
}

// The service's own words when its answer carries them, else the answer as it came.
QString textoDaResposta(int status, const nlohmann::json& v) {
    for (const char* campo : {"erro", "mensagem", "message", "error", "msg"}) {
        const auto it = v.find(campo);
        if (it != v.end() && it->is_string() && !it->get<std::string>().empty())
            return QStringLiteral("HTTP %1: %2")
                .arg(status)
                .arg(QString::fromStdString(it->get<std::string>()));
    }
    return QStringLiteral("HTTP %1: %2").arg(status).arg(QString::fromStdString(v.dump()));
}

} // namespace

bool UploadXML(const QString& address, const QString& accessKey, const QString& filePath, QString* recusa) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(
            QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(filePath, file.errorString()));
    fiscal::ExigirTamanhoArquivoXml(file);
    const QByteArray bytes = file.readAll();
    file.close();

    net::THttpClient http;
    http.CABundle = UploadCABundle();
    // Only the file's own name leaves the machine, never the local folders.
    const QList<net::THttpPart> parts{
        {"key", accessKey.toUtf8(), {}, {}},
        {"file", bytes, QFileInfo(filePath).fileName().toUtf8(), "text/xml"},
    };
    if (!http.PostMultipart(address, parts))
        throw Exception(QStringLiteral("Falha ao enviar o arquivo %1: %2").arg(filePath, http.ErrorText()));

    const nlohmann::json reply = nlohmann::json::parse(http.ResponseBody().toStdString(), nullptr, false);
    const int status = http.ResultCode();
    if (reply.is_discarded()) {
        // An error page instead of JSON (a 500 with HTML): the file stays for the next run.
        TLog::GetInstance().ERRO(
            QStringLiteral("Envio"),
            QStringLiteral("%3: HTTP %1, resposta que não é JSON: %2")
                .arg(status)
                .arg(QString::fromUtf8(http.ResponseBody().left(300)).simplified(), filePath));
        if (recusa)
            *recusa = QStringLiteral("HTTP %1: %2")
                          .arg(status)
                          .arg(QString::fromUtf8(http.ResponseBody().left(120)).simplified());
        return false;
    }
    if (!reply.is_object())
        throw Exception(QStringLiteral("Resposta inválida do serviço ao arquivo %1: %2")
                            .arg(filePath, QString::fromUtf8(http.ResponseBody().left(200))));
    const auto msg = reply.find("msg");
    if (msg == reply.end()) {
        TLog::GetInstance().ERRO(QStringLiteral("Envio"), filePath + ": " + AsciiJson(reply));
        if (recusa) *recusa = textoDaResposta(status, reply);
        return false;
    }
    if (msgAsText(*msg) != "100") {
        TLog::GetInstance().ERRO(
            QStringLiteral("Envio"),
            QStringLiteral("%1: HTTP %2: %3").arg(filePath).arg(status).arg(AsciiJson(reply)));
        if (recusa) *recusa = textoDaResposta(status, reply);
        return false;
    }
    if (status < 200 || status > 299) {
        // "100" under an error status is not a delivery: the file stays for the next run.
        TLog::GetInstance().ERRO(
            QStringLiteral("Envio"),
            QStringLiteral("%1: HTTP %2: %3").arg(filePath).arg(status).arg(AsciiJson(reply)));
        if (recusa) *recusa = textoDaResposta(status, reply);
        return false;
    }
    return true;
}

} // namespace qelt::monitor
