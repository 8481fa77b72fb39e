#pragma once
#include "core/Sessao.h"

#include <functional>

namespace qelt::dfe {

// The sale a note authorised or issued offline finishes belongs to the point of sale, which
// stands above this room: it gives its finish at start-up. The finish runs in the caller's
// unit of work (the note's rows and the sale's are stored together).
struct TFinalizacaoVendaNFCe {
    core::TSessao Sessao;
    int Lote = 0;   // the till batch the sale and its movement are written with
    int Venda = 0;  // VENDAS_MASTER.CODIGO
    int Numero = 0; // the note's number (the sale's NECF)
};
using TFinalizaVendaNFCe = std::function<void(const TFinalizacaoVendaNFCe&)>;

// Installs the finish (empty removes it).
void RegistraFinalizaVendaNFCe(TFinalizaVendaNFCe finaliza);
// Finishes the sale through the registered finish; raises when none was given, so a note is
// never stored as if its sale had been finished.
void FinalizaVendaNFCe(const TFinalizacaoVendaNFCe& f);

} // namespace qelt::dfe
