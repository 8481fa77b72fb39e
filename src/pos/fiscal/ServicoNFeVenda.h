#pragma once
#include "core/Sessao.h"
#include "nfe/Registro.h"

namespace qelt::pos {

// The NF-e issued from a sale's finishing page: a new note of the older entry form,
// numbered by company and series as that form numbers it, with the sale's seller,
// discount and items, the sale's receivables linked to it; then, by what the form did,
// the sale finished with the note or the attempt undone.
class TServicoNFeVenda {
public:
    // lote: the till batch drawn at the opening, written on the finished sale.
    TServicoNFeVenda(core::TSessao sessao, int lote);

    // The new note's header, stored; its CODIGO. novo: the 2.0 screen (an item whose
    // product row is missing keeps the sale item's own text).
    int GeraNFeVenda(int venda);
    // Copies the sale into the note (seller, discount, items, receivables, cash amount).
    void ImportaVendaNFe(int nfe, int venda, bool novo);
    void VinculaReceberNFe(int nfe, int venda);
    // The note came back transmitted ("2").
    bool Transmitida(int nfe) const;
    // A transmitted note: the sale carries it and is finished without an NFC-e.
    void FinalizaComNFe(int venda, int nfe);
    // A transmitted note stored on its sale; the closing screen then finishes the sale as any
    // sale finished without transmitting.
    void VinculaNFe(int venda, int nfe);
    // An attempt not transmitted: its header and items go and the receivables lose the link.
    void DescartaNFeVenda(int nfe);

private:
    core::TSessao sessao_;
    int lote_;
};

} // namespace qelt::pos
