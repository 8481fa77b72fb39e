#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>

namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::nfce {

// The correction-letter step of a stored NFC-e, kept for when letters are offered for NFC-e:
// no screen calls it. A letter is stored first, under the note's next sequence, and stays
// stored when the authority refuses it.
class TServicoCartaNFCe {
public:
    TServicoCartaNFCe(core::TSessao sessao, fiscal::nfe::TVizeNFe& comp);

    // The statement that reads a note's letters, newest first.
    static QString SqlCartas();

    // Stores a pending letter of the note and returns its sequence (1 for the first).
    int GravaCarta(int codigoNFCe, const QString& correcao, const QDate& dia);
    // Sends the stored letter of that sequence as one event of batch 1 with the note's key,
    // the company's CNPJ and the letter's text; a refusal raises the authority's reason.
    void EnviaCarta(int codigoNFCe, int sequencia);
    // Both steps; returns the sequence used.
    int Corrige(int codigoNFCe, const QString& correcao, const QDate& dia);

private:
    core::TSessao sessao_;
    fiscal::nfe::TVizeNFe& comp_;
};

} // namespace qelt::nfce
