#pragma once
#include "core/Sessao.h"
#include "finance/ConsultaReceber.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace qelt::finance {

// What the background step of the receivables browser hands back: the totals of the
// whole filter (none when they could not be read there; the screen then reads them itself).
struct TResultadoFiltroReceber {
    int Geracao = 0;
    std::optional<TTotaisReceber> Totais;
    QString Erro;
};

// The browser's totals off the GUI thread: the SUMs run on a thread of its own, over a
// connection opened there (a connection belongs to the thread that opened it), while the
// screen has already opened the rows. Requests are served in order; one overtaken by a
// newer request skips its SUMs. Each answer is delivered on the thread of `contexto` and
// dropped when `contexto` is gone.
class TFiltroReceberFundo {
public:
    using TResposta = std::function<void(const TResultadoFiltroReceber&)>;
    TFiltroReceberFundo(data::TConnectionParams params, core::TSessao sessao);
    ~TFiltroReceberFundo();
    TFiltroReceberFundo(const TFiltroReceberFundo&) = delete;
    TFiltroReceberFundo& operator=(const TFiltroReceberFundo&) = delete;

    void Pede(int geracao, const TFiltroReceber& filtro, QObject* contexto, TResposta resposta);

private:
    void calcula(int geracao, const TFiltroReceber& filtro, QPointer<QObject> contexto, TResposta resposta);
    data::TConnectionParams params_;
    core::TSessao sessao_;
    QThread thread_;
    std::unique_ptr<QObject> alvo_;              // lives in thread_: requests are queued to it
    std::unique_ptr<data::TConnection> conexao_; // opened, used and closed in thread_ only
    std::atomic<int> ultima_{0};
};

} // namespace qelt::finance
