#pragma once
#include "core/Sessao.h"
#include "pos/venda/ServicoVenda.h"

namespace qelt::pos {

// The 2.0 sale screen's rules over the one sale engine: it takes no stock while ringing up
// (the closing does), writes item discount and surcharge as 0, and changes an item's
// quantity one unit at a time from its grid.
class TServicoVendaPDV2 {
public:
    explicit TServicoVendaPDV2(core::TSessao sessao);

    static TPoliticaVenda Politica() {
        TPoliticaVenda p;
        p.EstoqueNaEntrada = false;
        p.ZeraDescontoItem = true;
        return p;
    }

    // "+" adds one unit and "-" takes one away (never below 1): the value follows the unit
    // price, past the product's wholesale quantity the wholesale price applies and back
    // below it the retail price; kit rows and the sale totals follow. One transaction; no
    // stock moves. Returns the new quantity.
    double Aumenta(int item);
    double Diminui(int item);

    // Items without a description (imported or restored) take their product's.
    void CompletaDescricoes(int venda);

private:
    double altera(int item, int passo);
    core::TSessao sessao_;
};

} // namespace qelt::pos
