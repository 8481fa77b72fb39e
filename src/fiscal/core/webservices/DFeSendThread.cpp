#include "fiscal/core/webservices/DFeSendThread.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeException.h"

namespace qelt::fiscal {

TDFeSendThread::TDFeSendThread(TDFeSSL* ADFeSSL, const QByteArray& AConteudoXML, const QString& AURL,
                               const QString& ASoapAction, const QString& AMimeType) {
    if (!ADFeSSL || AConteudoXML.isEmpty() || AURL.isEmpty())
        throw EVizeDFeException(QStringLiteral("TDFeSendThread, parâmetros inválidos"));
    SSLHttp = ADFeSSL->CriarSSLHttpClass();
    trava_ = ADFeSSL->TravaEnvio();
    conteudoXML_ = AConteudoXML;
    url_ = AURL;
    soapAction_ = ASoapAction;
    mimeType_ = AMimeType;
    thread_ = std::thread([this] { Executar(); });
}

TDFeSendThread::~TDFeSendThread() {
    if (thread_.joinable()) thread_.join();
}

bool TDFeSendThread::Done() const {
    std::lock_guard<std::mutex> g(dados_);
    return terminated_ || !response_.isEmpty() || !exceptMessage_.isEmpty();
}

QByteArray TDFeSendThread::Response() const {
    std::lock_guard<std::mutex> g(dados_);
    return response_;
}

QString TDFeSendThread::ExceptMessage() const {
    std::lock_guard<std::mutex> g(dados_);
    return exceptMessage_;
}

int TDFeSendThread::HTTPResultCode() const {
    std::lock_guard<std::mutex> g(dados_);
    return httpResultCode_;
}

int TDFeSendThread::InternalErrorCode() const {
    std::lock_guard<std::mutex> g(dados_);
    return internalErrorCode_;
}

// Kept for a worker still waiting for the send lock or not yet started; the back-end keeps
// its own for a transfer about to start.
void TDFeSendThread::Abort() {
    abortado_ = true;
    SSLHttp->Abortar();
}

void TDFeSendThread::Executar() {
    {
        std::lock_guard<std::mutex> g(dados_);
        response_.clear();
        exceptMessage_.clear();
    }
    try {
        std::lock_guard<std::mutex> envio(*trava_);
        if (abortado_) throw EVizeDFeException(QStringLiteral("Envio interrompido antes de começar"));
        const QByteArray r = SSLHttp->Enviar(conteudoXML_, url_, soapAction_, mimeType_, QString(), true);
        std::lock_guard<std::mutex> g(dados_);
        httpResultCode_ = SSLHttp->HTTPResultCode();
        internalErrorCode_ = SSLHttp->InternalErrorCode();
        response_ = r;
    } catch (const qelt::Exception& e) {
        std::lock_guard<std::mutex> g(dados_);
        httpResultCode_ = SSLHttp->HTTPResultCode();
        internalErrorCode_ = SSLHttp->InternalErrorCode();
        exceptMessage_ = e.Message();
    } catch (const std::exception& e) {
        std::lock_guard<std::mutex> g(dados_);
        httpResultCode_ = SSLHttp->HTTPResultCode();
        internalErrorCode_ = SSLHttp->InternalErrorCode();
        exceptMessage_ = QString::fromUtf8(e.what());
    }
    terminated_ = true;
}

} // namespace qelt::fiscal
