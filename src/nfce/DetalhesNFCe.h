#pragma once
#include "core/Sessao.h"

#include <QString>
#include <QVariant>

namespace qelt::nfce {

// Notes the tax authority has not authorised ("G" recorded, "O" offline, "D" duplicate) may be
// corrected by hand; "T", "C", "I" and "X" are what the authority holds and stay as they are.
bool NotaEditavelNFCe(const QString& situacao);

// The columns of the "Detalhes" grid a user may change in place: number, series, CPF and the
// situation letter. The code ties the items to the note and the key and total come from the
// document: they are never edited here.
bool CampoEditavelNFCe(const QString& campo);

// Writes one corrected column of a note and commits, after checking the note as stored now.
// Raises with the reason when the user lacks the edit right, the note may not be edited, the
// column is not editable, the value does not fit or the database refuses it (a number taken).
class TServicoDetalhesNFCe {
public:
    explicit TServicoDetalhesNFCe(core::TSessao sessao) : sessao_(std::move(sessao)) {}
    void GravaCampo(int codigo, const QString& campo, const QVariant& valor, bool podeEditar);

private:
    core::TSessao sessao_;
};

} // namespace qelt::nfce
