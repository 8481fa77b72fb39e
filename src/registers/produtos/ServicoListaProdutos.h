#pragma once
#include "core/Sessao.h"
#include "platform/data/Query.h"

#include <QString>

namespace qelt::registers {

// What the product list searches by.
struct TFiltroProdutos {
    QString Texto;          // the search box
    int Situacao = 0;       // 0 "Ativos", 1 "Inativos", 2 "Todos"
    int Coluna = 3;         // sort column of the grid, 0 to 8
    QString Ordem = " ASC"; // " ASC" or " DESC"
    bool PorParte = false;  // the company's PESQUISA_POR_PARTE
};

// The product list's searches, duplication, deletion and label queue.
class TServicoListaProdutos {
public:
    explicit TServicoListaProdutos(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static QString SQLLista();
    // The sort expression of a grid column.
    static QString ColunaOrdem(int coluna);
    // Closes the query, puts the filter and order in place of "/*where*/" (the search text
    // bound, never pasted) and opens it.
    static void Pesquisa(data::TQuery& q, const TFiltroProdutos& filtro);
    // The title click: the same column flips " ASC" to " DESC", anything else sorts ascending.
    static void ClicaTitulo(TFiltroProdutos& filtro, int coluna);

    // A copy of the product under the next code: real stock, purchase and sale price 0,
    // no bar code and no reference; everything else (fiscal stock, picture) kept.
    int Duplica(int codigo);
    // Refuses a product that documents moved; raises the register's message.
    void Exclui(int codigo);
    bool PossuiMovimentacao(int codigo);
    // Appends `quantidade` rows of the list's current product to the label queue.
    static void EnviaEtiquetas(const data::TDataSet& lista, data::TDataSet& fila, int quantidade);
    static QString MensagemExclusao();

private:
    core::TSessao sessao_;
};

} // namespace qelt::registers
