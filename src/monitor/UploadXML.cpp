#include "monitor/UploadXML.h"

#include "monitor/Log.h"
#include "platform/Exception.h"
#include "platform/net/HttpClient.h"

#include <QFile>
#include <QFileInfo>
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

} // namespace

bool UploadXML(const QString& address, const QString& accessKey, const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(filePath, file.errorString()));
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
        throw Exception(QStringLiteral("Falha ao enviar o arquivo: %1").arg(http.ErrorText()));

    const nlohmann::json reply = nlohmann::json::parse(http.ResponseBody().toStdString(), nullptr, false);
    if (reply.is_discarded()) return false;
    if (!reply.is_object())
        throw Exception(QStringLiteral("Resposta inválida do serviço: %1")
                            .arg(QString::fromUtf8(http.ResponseBody().left(200))));
    const int status = http.ResultCode();
    const auto msg = reply.find("msg");
    if (msg == reply.end()) {
        TLog::GetInstance().ERRO("UploadXML", QString::fromStdString(reply.dump(-1, ' ', true)));
        return false;
    }
    if (msgAsText(*msg) != "100") return false;
    if (status < 200 || status > 299) {
        // "100" under an error status is not a delivery: the file stays for the next run.
        TLog::GetInstance().ERRO("UploadXML", QStringLiteral("HTTP %1: %2")
                                                  .arg(status)
                                                  .arg(QString::fromStdString(reply.dump(-1, ' ', true))));
        return false;
    }
    return true;
}

} // namespace qelt::monitor
