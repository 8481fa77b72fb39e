#pragma once
#include "core/Sessao.h"

#include <QString>

namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::nfce {

// The cancellation of an authorised NFC-e of the list: one cancellation event to the tax
// authority through the caller's configured component, then, once the situation query answers
// the note cancelled, its row, its sale and its fiscal stock in one transaction.
class TServicoCancelamentoNFCe {
public:
    TServicoCancelamentoNFCe(core::TSessao sessao, fiscal::nfe::TVizeNFe& comp);

    static QString MensagemJustificativa();
    static QString MensagemSucesso();
    // 15 characters or more, blanks around the text not counted.
    static bool JustificativaAceita(const QString& justificativa);

    // Raises the justification message before anything is sent, and "Erro:" with the
    // authority's reason when the note did not end cancelled; then no row changes. A note
    // already recorded cancelled takes the answer again but reverses nothing a second time.
    void Cancela(int codigo, const QString& justificativa);

    // The sale of a cancelled note: its money records removed, "C", serials freed and the stock
    // it took (its ESTOQUE_BAIXADO "S") given back to products, components and grade rows.
    // Nothing happens without a sale row or for a sale already cancelled.
    void EstornaVenda(int venda);

private:
    core::TSessao sessao_;
    fiscal::nfe::TVizeNFe& comp_;
};

} // namespace qelt::nfce
