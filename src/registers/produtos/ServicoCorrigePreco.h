#pragma once
#include "core/Sessao.h"

#include <QVector>
#include <functional>

namespace qelt::registers {

// A product as the batch price change reads it.
struct TProdutoPreco {
    int CODIGO = 0;
    double PR_CUSTO = 0;
    double PERC_CUSTO = 0;
    double PR_CUSTO2 = 0;
    double MARGEM = 0;
    double PR_VENDA = 0;
};

// Batch price change: each product's price from its costs and a typed profit percentage
// (or its own margin), raised and never lowered; the margin follows the price.
class TServicoCorrigePreco {
public:
    explicit TServicoCorrigePreco(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The price to keep: the worked-out price in cents when above the current one.
    static double NovoPreco(const TProdutoPreco& p, double percentual);
    static double Margem(double preco, double custo2) { return preco * 100.0 / custo2 - 100.0; }

    // The group list: "<Todos os grupos>" (code 0), then the groups by description.
    QVector<QPair<int, QString>> Grupos() const;
    // The products a run goes through: with costs and a margin, of the group (0: all).
    QVector<TProdutoPreco> Produtos(int grupo) const;
    // Reprices them a block of products per transaction and returns how many got a new price.
    // After each block, passo is told how far the run is; false from it stops the run there. A
    // database error stops the run too; the blocks already done stay whole either way.
    static constexpr int kBloco = 1000;
    int Executa(int grupo, double percentual, const std::function<bool(int feitos, int total)>& passo = {},
                int bloco = kBloco) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::registers
