#pragma once
#include "core/Sessao.h"
#include "finance/Titulos.h"

#include <optional>

namespace qelt::finance {

// Undoing one receipt or payment of a title from the browsers.
class TServicoEstornos {
public:
    explicit TServicoEstornos(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The refusal of a till-mode reversal of a receipt made in another till batch; none
    // when it may go on.
    std::optional<QString> RecusaCaixa(int recebimento, int lote) const;
    // Deletes the settlement and its cash rows and recomputes the title from what is left,
    // in one transaction. Returns the title's new balance.
    TSaldoTitulo Estorna(TLado lado, int liquidacao);

private:
    core::TSessao sessao_;
};

} // namespace qelt::finance
