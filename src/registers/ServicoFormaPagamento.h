#pragma once
#include "core/Sessao.h"
#include "registers/ItemLista.h"

namespace qelt::registers {

// What the payment-method register reads besides its own rows.
class TServicoFormaPagamento {
public:
    explicit TServicoFormaPagamento(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The accounts a payment method may move, by name: every account but the synthetic
    // ones (TIPO 'S'), those without a type included.
    TListaItens Contas() const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::registers
