#pragma once
#include "platform/data/Connection.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>

namespace qelt::data {

// A connection of its own on a thread of its own, for the reads a screen shows after its rows
// (a list's footer total): a connection belongs to the thread that opened it, so it is opened,
// used and closed there. Requests are served in order; one overtaken by a newer request is not
// run. Each answer is delivered on the thread of `contexto`, and dropped when it is gone.
class TConexaoFundo {
public:
    using TTrabalho = std::function<QVariant(TConnection&)>;
    // The request's number and the value read, or an empty value and the failure's text (none
    // for an overtaken request, which ran no work).
    using TResposta = std::function<void(int numero, const QVariant& valor, const QString& erro)>;
    explicit TConexaoFundo(TConnectionParams params);
    ~TConexaoFundo();
    TConexaoFundo(const TConexaoFundo&) = delete;
    TConexaoFundo& operator=(const TConexaoFundo&) = delete;

    // Queues the work; returns its number (the latest wins).
    int Pede(TTrabalho trabalho, QObject* contexto, TResposta resposta);
    int Ultima() const { return ultima_.load(); }

private:
    void executa(int numero, const TTrabalho& trabalho, QPointer<QObject> contexto,
                 const TResposta& resposta);
    TConnectionParams params_;
    QThread thread_;
    std::unique_ptr<QObject> alvo_;        // lives in thread_: requests are queued to it
    std::unique_ptr<TConnection> conexao_; // thread_ only
    std::atomic<int> ultima_{0};
};

} // namespace qelt::data
