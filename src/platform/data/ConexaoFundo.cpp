/*
 * Runs database work on a private thread and hands each result back through the event loop of the
 * requester. Pede numbers a request and queues it to alvo_, executa handles it there, and the
 * answer is queued to contexto. Both threads use ultima_, which tells executa whether a newer
 * request exists.
 */
#include "platform/data/ConexaoFundo.h"

#include "platform/Exception.h"

#include <QMetaObject>

namespace qelt::data {

TConexaoFundo::TConexaoFundo(TConnectionParams params)
    : params_(std::move(params)), alvo_(std::make_unique<QObject>()) {
    static std::atomic<int> serie{0};
    thread_.setObjectName(QStringLiteral("conexao_fundo_%1").arg(++serie));
    alvo_->moveToThread(&thread_);
    thread_.start();
}

// Blocks until the requests queued earlier have been handled, so it must not run on thread_
// itself, where it would wait for itself.
TConexaoFundo::~TConexaoFundo() {
    // the connection goes in the thread that opened it, after the request in hand
    QMetaObject::invokeMethod(
        alvo_.get(), [this] { conexao_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

int TConexaoFundo::Pede(TTrabalho trabalho, QObject* contexto, TResposta resposta) {
    const int numero = ++ultima_;
    QMetaObject::invokeMethod(
        alvo_.get(),
        [this, numero, trabalho = std::move(trabalho), alvo = QPointer<QObject>(contexto),
         resposta = std::move(resposta)] { executa(numero, trabalho, alvo, resposta); },
        Qt::QueuedConnection);
    return numero;
}

// The number is compared once, before the work: if 2 and 3 arrive while 1 runs, 1 still answers
// with its value, 2 answers empty and 3 runs.
void TConexaoFundo::executa(int numero, const TTrabalho& trabalho, QPointer<QObject> contexto,
                            const TResposta& resposta) {
    // an overtaken request is answered without its work: its caller shows the newer one
    if (numero != ultima_.load()) {
        if (contexto)
            QMetaObject::invokeMethod(
                contexto.data(), [resposta, numero] { resposta(numero, QVariant(), QString()); },
                Qt::QueuedConnection);
        return;
    }
    QVariant valor;
    QString erro;
    try {
        if (!conexao_) {
            auto c = std::make_unique<TConnection>(thread_.objectName());
            c->SetParams(params_);
            c->Open();
            // Kept only once open, so a failed Open is tried again by the next request.
            conexao_ = std::move(c);
        }
        valor = trabalho(*conexao_);
    } catch (const Exception& e) {
        erro = e.Message();
        conexao_.reset(); // opened again by the next request
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
        conexao_.reset();
    }
    if (!contexto) return;
    QMetaObject::invokeMethod(
        contexto.data(), [resposta, numero, valor, erro] { resposta(numero, valor, erro); },
        Qt::QueuedConnection);
}

} // namespace qelt::data
