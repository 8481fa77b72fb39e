#pragma once
#include "core/Sessao.h"

#include <QList>
#include <QString>

namespace qelt::pos {

// A sale item whose product's fiscal stock is below the item's quantity.
struct TItemSemFiscal {
    int Codigo = 0, Item = 0, IdProduto = 0;
    QString Descricao;
    double Qtd = 0, QtdFiscal = 0, Preco = 0, Total = 0;
};

// Items without fiscal stock and their substitutes for the NFC-e.
class TServicoEstoqueFiscal {
public:
    explicit TServicoEstoqueFiscal(core::TSessao sessao);

    QList<TItemSemFiscal> Itens(int venda) const;
    // Gives each listed item the first product (by code) whose fiscal stock is above 1 and
    // covers the item's quantity; an item no product covers stays as it is. True when
    // every item got one. Raises "Não existem produtos com Estoque Fiscal!" when no product
    // has fiscal stock above 1; nothing is changed then.
    bool CorrigeProdutos(int venda);

private:
    core::TSessao sessao_;
};

} // namespace qelt::pos
