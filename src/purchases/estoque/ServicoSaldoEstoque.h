#pragma once
#include "core/Sessao.h"

#include <functional>

namespace qelt::purchases {

// Progress of a batch run: the step done out of the total.
using TProgresso = std::function<void(int feito, int total)>;

// The stock rebuilt from its history: the recount of every product's physical (mode 1) or
// fiscal (mode 2) stock, and the zeroing of negative physical balances. Each run is one
// transaction: a failure leaves every product as it was.
class TServicoSaldoEstoque {
public:
    explicit TServicoSaldoEstoque(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static QString MensagemConcluida();
    // Returns how many products changed.
    int Recalcula(int modo, const TProgresso& progresso = {});
    // The question asked before Recalcula: how many products it would change and the first of
    // them (stock now and after); empty when every stock already agrees with its history.
    QString PerguntaRecalculo(int modo) const;
    // Returns how many products were brought to 0 (each with its entry in the journal).
    int ZeraNegativos(const TProgresso& progresso = {});

private:
    core::TSessao sessao_;
};

} // namespace qelt::purchases
