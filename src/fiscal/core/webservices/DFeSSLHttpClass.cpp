#include "fiscal/core/webservices/DFeSSLHttpClass.h"

#include "fiscal/core/certificados/DFeSSL.h"

#include "fiscal/core/documentos/DFeException.h"

namespace qelt::fiscal {

void TDFeSSLHttpClass::ConfigConnection() {
    DataResp.clear();
    httpResultCode_ = 0;
    internalErrorCode_ = 0;
}

void TDFeSSLHttpClass::HTTPMethod(const QString& AMethod, const QString& AURL) {
    Method = AMethod;
    URL = AURL;
    Execute();
}

void TDFeSSLHttpClass::Clear() {
    DataReq.clear();
    DataResp.clear();
    HeaderReq.clear();
    HeaderResp.clear();
    httpResultCode_ = 0;
    internalErrorCode_ = 0;
    URL.clear();
    Method.clear();
    SoapAction.clear();
    MimeType.clear();
}

QByteArray TDFeSSLHttpClass::Enviar(const QByteArray& ConteudoXML, const QString& AURL,
                                    const QString& ASoapAction, const QString& AMimeType,
                                    const QString& AAuthorizationHeader, bool AValidateReturnCode) {
    DataReq = ConteudoXML;
    const QString metodo = ConteudoXML.isEmpty() ? QStringLiteral("GET") : QStringLiteral("POST");
    HeaderReq.clear();
    if (!AAuthorizationHeader.isEmpty())
        HeaderReq << QStringLiteral("Authorization: ") + AAuthorizationHeader;
    SoapAction = ASoapAction;
    MimeType = AMimeType;
    QByteArray resposta;
    bool falhou = false;
    try {
        HTTPMethod(metodo, AURL);
        resposta = DataResp;
        if (AValidateReturnCode && (httpResultCode_ < 200 || httpResultCode_ > 202)) falhou = true;
    } catch (const std::exception&) {
        resposta = DataResp;
        falhou = true;
    }
    if (falhou)
        throw EVizeDFeException(RecusaSegura(GetLastErrorDesc()) +
                                QStringLiteral("Erro Interno: %1\r\nErro HTTP: %2\r\nURL: %3")
                                    .arg(internalErrorCode_)
                                    .arg(httpResultCode_)
                                    .arg(AURL) +
                                QStringLiteral("\r\n") + GetLastErrorDesc() + QStringLiteral("\r\n") +
                                QString::fromUtf8(resposta));
    return resposta;
}

QString TDFeSSLHttpClass::SemResposta() const {
    if (httpResultCode_ != 0 || internalErrorCode_ == 0) return {};
    return QStringLiteral("Não foi possível comunicar com o servidor %1 (sem resposta): verifique a "
                          "conexão com a internet e tente de novo.\r\n")
        .arg(FpDFeSSL.Servico);
}

} // namespace qelt::fiscal
