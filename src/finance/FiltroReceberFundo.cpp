/*
 * Computes receivables totals on a private worker thread and posts each answer back through the
 * caller's context object. Pede stores the newest generation and queues the work on alvo_, which
 * lives in thread_, so calcula runs there, one request at a time. The connection opens on the
 * first request that needs it, is reused by later ones and is dropped after an error.
 */
#include "finance/FiltroReceberFundo.h"

#include "platform/Exception.h"

#include <QMetaObject>

namespace qelt::finance {

TFiltroReceberFundo::TFiltroReceberFundo(data::TConnectionParams params, core::TSessao sessao)
    : params_(std::move(params)), sessao_(std::move(sessao)), alvo_(std::make_unique<QObject>()) {
    static std::atomic<int> serie{0};
    thread_.setObjectName(QStringLiteral("filtro_receber_%1").arg(++serie));
    alvo_->moveToThread(&thread_);
    thread_.start();
}

// Must not run in thread_ itself: the blocking call would wait for an event loop that is busy
// waiting for it.
TFiltroReceberFundo::~TFiltroReceberFundo() {
    // the connection goes in the thread that opened it, after the request in hand
    QMetaObject::invokeMethod(
        alvo_.get(), [this] { conexao_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void TFiltroReceberFundo::Pede(int geracao, const TFiltroReceber& filtro, QObject* contexto,
                               TResposta resposta) {
    // Stored before queueing, so older requests still waiting see it: with 5 and 6 queued, 5 reads
    // 6 and skips its SUMs, yet still answers with Totais empty.
    ultima_ = geracao;
    QMetaObject::invokeMethod(
        alvo_.get(),
        [this, geracao, filtro, alvo = QPointer<QObject>(contexto), resposta = std::move(resposta)] {
            calcula(geracao, filtro, alvo, resposta);
        },
        Qt::QueuedConnection);
}

void TFiltroReceberFundo::calcula(int geracao, const TFiltroReceber& filtro, QPointer<QObject> contexto,
                                  TResposta resposta) {
    TResultadoFiltroReceber r;
    r.Geracao = geracao;
    // a request overtaken by a newer one is not shown: its SUMs would be wasted
    if (geracao == ultima_.load()) {
        try {
            if (!conexao_) {
                auto c = std::make_unique<data::TConnection>(thread_.objectName());
                c->SetParams(params_);
                c->Open();
                conexao_ = std::move(c);
            }
            // The copy carries the worker's connection; sessao_ keeps the one it came with.
            core::TSessao sessao = sessao_;
            sessao.Conexao = conexao_.get();
            r.Totais = TServicoConsultaReceber(sessao).Totais(filtro);
        } catch (const Exception& e) {
            r.Erro = e.Message();
            conexao_.reset(); // opened again by the next request
        } catch (const std::exception& e) {
            r.Erro = QString::fromUtf8(e.what());
            conexao_.reset();
        }
    }
    if (!contexto) return;
    QMetaObject::invokeMethod(
        contexto.data(), [resposta, r] { resposta(r); }, Qt::QueuedConnection);
}

} // namespace qelt::finance
