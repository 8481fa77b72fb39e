#pragma once
#include "fiscal/core/webservices/DFeSSLHttpClass.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace qelt::fiscal {

class TDFeSSL;

// A worker that runs one send on an HTTP back-end of its own, under the facade's send
// lock, so the caller can give up at its deadline. The destructor waits for the body.
class TDFeSendThread {
public:
    TDFeSendThread(TDFeSSL* ADFeSSL, const QByteArray& AConteudoXML, const QString& AURL,
                   const QString& ASoapAction, const QString& AMimeType);
    ~TDFeSendThread();
    TDFeSendThread(const TDFeSendThread&) = delete;
    TDFeSendThread& operator=(const TDFeSendThread&) = delete;

    bool Done() const;
    bool Terminated() const { return terminated_; }
    QByteArray Response() const;
    QString ExceptMessage() const;
    // The codes of the exchange once it ended (0 before).
    int HTTPResultCode() const;
    int InternalErrorCode() const;
    // Stops the exchange when it is still running or has not started.
    void Abort();

private:
    void Executar();

    std::unique_ptr<TDFeSSLHttpClass> SSLHttp;
    std::shared_ptr<std::mutex> trava_;
    QByteArray conteudoXML_;
    QString url_, soapAction_, mimeType_;
    mutable std::mutex dados_;
    QByteArray response_;
    QString exceptMessage_;
    int httpResultCode_ = 0;
    int internalErrorCode_ = 0;
    std::atomic<bool> abortado_{false};
    std::atomic<bool> terminated_{false};
    std::thread thread_;
};

} // namespace qelt::fiscal
