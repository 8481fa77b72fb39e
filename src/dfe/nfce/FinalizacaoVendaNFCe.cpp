/*
 * Keeps one process-wide callback that closes a sale, so note code can call the point of sale
 * without depending on it.
 */
#include "dfe/nfce/FinalizacaoVendaNFCe.h"

#include "platform/Exception.h"

#include <utility>

namespace qelt::dfe {

namespace {
// Built on first use, so registration during static initialisation also finds it.
TFinalizaVendaNFCe& Finalizacao() {
    static TFinalizaVendaNFCe finaliza;
    return finaliza;
}
} // namespace

void RegistraFinalizaVendaNFCe(TFinalizaVendaNFCe finaliza) {
    Finalizacao() = std::move(finaliza);
}

void FinalizaVendaNFCe(const TFinalizacaoVendaNFCe& f) {
    if (!Finalizacao())
        throw Exception(
            QStringLiteral("O ponto de venda não está disponível para finalizar a venda %1 da NFC-e.")
                .arg(f.Venda));
    Finalizacao()(f);
}

} // namespace qelt::dfe
