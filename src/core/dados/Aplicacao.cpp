/*
 * Ends the application through one terminator held for the whole process, falling back to
 * QCoreApplication::quit while none is set.
 */
#include "core/dados/Aplicacao.h"

#include <QCoreApplication>

namespace qelt::core {

namespace {
std::function<void()>& Terminador() {
    static std::function<void()> t;
    return t;
}
} // namespace

void TerminaAplicacao() {
    if (Terminador())
        Terminador()();
    else
        QCoreApplication::quit();
}

std::function<void()> SetTerminaAplicacao(std::function<void()> terminador) {
    // The previous terminator is returned so that a test can put it back; an empty one restores
    // the default.
    return std::exchange(Terminador(), std::move(terminador));
}

} // namespace qelt::core
