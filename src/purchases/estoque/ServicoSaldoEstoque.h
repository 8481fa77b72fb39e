#pragma once
#include "core/Sessao.h"

#include <functional>

namespace qelt::purchases {

// Progress of a batch run: the step done out of the total.
using TProgresso = std::function<void(int feito, int total)>;

// The stock rebuilt from its history: the recount of every product's physical (mode 1) or
// fiscal (mode 2) stock, and the zeroing of negative physical balances. The zeroing is one
// transaction; the recount commits a block of products at a time.
class TServicoSaldoEstoque {
public:
    explicit TServicoSaldoEstoque(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static QString MensagemConcluida();
    // The products whose stock differs from their history get its balance, one transaction per
    // block of them; after each block passo(feitos, total) is told how far it is, and false from
    // it stops the run there (a failure stops it too): the blocks done stay written, the rest
    // untouched. Returns how many products changed.
    static constexpr int kBloco = 1000;
    int Recalcula(int modo, const std::function<bool(int feitos, int total)>& passo = {}, int bloco = kBloco);
    // The question asked before Recalcula: how many products it would change and the first of
    // them (stock now and after); empty when every stock already agrees with its history.
    QString PerguntaRecalculo(int modo) const;
    // The question asked before ZeraNegativos: the products it would bring to 0 (code,
    // description, balance now), the first of them listed; empty when none is negative.
    QString PerguntaZeramento() const;
    // Returns how many products were brought to 0 (each with its entry in the journal).
    int ZeraNegativos(const TProgresso& progresso = {});

private:
    core::TSessao sessao_;
};

} // namespace qelt::purchases
