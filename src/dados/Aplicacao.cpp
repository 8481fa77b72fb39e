/*
 * Ends or restarts the program through one replaceable terminator. A restart is the same ending
 * with a flag raised first; launching the new process is a separate call, so it can wait until
 * this run has finished.
 */
#include "dados/Aplicacao.h"

#include "platform/os/Os.h"

#include <QCoreApplication>
#include <QDir>
#include <utility>

namespace qelt::core {

namespace {
std::function<void()>& Terminador() {
    static std::function<void()> t;
    return t;
}
} // namespace

void TerminaAplicacao() {
    // An empty terminator means quit(), so setting an empty function brings back the default
    // ending.
    if (Terminador())
        Terminador()();
    else
        QCoreApplication::quit();
}

std::function<void()> SetTerminaAplicacao(std::function<void()> terminador) {
    return std::exchange(Terminador(), std::move(terminador));
}

namespace {
bool& Reinicio() {
    static bool pedido = false;
    return pedido;
}
} // namespace

void ReiniciaAplicacao() {
    Reinicio() = true;
    TerminaAplicacao();
}

bool ReinicioPedido() {
    return Reinicio();
}

bool SetReinicioPedido(bool pedido) {
    return std::exchange(Reinicio(), pedido);
}

// mid(1) drops the program's own path from the arguments, as applicationFilePath() already gives
// it.
bool IniciaNovaExecucao() {
    return os::StartDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1),
                             QDir::currentPath());
}

} // namespace qelt::core
