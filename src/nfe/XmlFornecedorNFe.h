#pragma once
#include "nfe/ServicoNFe.h"
#include "purchases/ImportacaoXml.h"

#include <optional>

namespace qelt::nfe {

// CFOP, CST and CSOSN of a supplier's item sent back under an NF-e purpose (3 return,
// 4 warranty, 5 repair); none for the other purposes, whose items keep the entry form's.
struct TCodigosRetorno {
    QString Cfop, Cst, Csosn;
};
std::optional<TCodigosRetorno> CodigosRetorno(int finalidade, bool outroEstado, const QString& cstE,
                                              const QString& cfopE, double redbc);

// The staged supplier invoice finished into the NF-e being entered: its linked items and
// its key as a referenced document, through the note service, with the staging gone.
class TServicoXmlNFe {
public:
    TServicoXmlNFe(purchases::TServicoXml& staging, TServicoNFe& notas) : xml_(staging), notas_(notas) {}

    // "Nenhum produto foi vinculado!" without a linked item; a failure writes nothing and
    // keeps the staging.
    void Finaliza(TLinhaNFe& nota, int finalidade);

private:
    void gravaReferencia(TLinhaNFe& nota, const QString& chave);
    purchases::TServicoXml& xml_;
    TServicoNFe& notas_;
};

} // namespace qelt::nfe
