/*
 * Hands the accountant's e-mail to a writer installed at run time, kept in a function-local static
 * so that it exists whenever the first call comes; writing with none installed raises.
 */
#include "core/EmailContador.h"

#include "platform/Exception.h"

#include <utility>

namespace qelt::core {

namespace {
TGravaEmailContador& Gravador() {
    static TGravaEmailContador gravador;
    return gravador;
}
} // namespace

TGravaEmailContador RegistraGravaEmailContador(TGravaEmailContador gravador) {
    return std::exchange(Gravador(), std::move(gravador));
}

void GravaEmailContador(const TSessao& sessao, const QString& email) {
    const TGravaEmailContador& gravador = Gravador();
    if (!gravador)
        throw Exception(QStringLiteral("O cadastro de contadores não está disponível para gravar o e-mail."));
    gravador(sessao, email);
}

} // namespace qelt::core
