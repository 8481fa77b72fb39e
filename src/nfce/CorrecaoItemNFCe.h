#pragma once
#include "core/Sessao.h"

#include <QList>
#include <QString>

namespace qelt::nfce {

// One grid column of the item correction: the field, its title and whether it may be typed over.
struct TColunaCorrecaoNFCe {
    const char* Campo;
    const char* Titulo;
    bool Editavel;
};

// The hand correction of a stored note and its lines before it is sent again: its queries,
// columns and refusals, and which notes may still change.
class TCorrecaoNFCe {
public:
    explicit TCorrecaoNFCe(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static QString SqlCapa();
    static QString SqlItens();
    static QString SqlSoma();
    static const QList<TColunaCorrecaoNFCe>& ColunasCapa();
    static const QList<TColunaCorrecaoNFCe>& ColunasItens();
    static const QList<TColunaCorrecaoNFCe>& ColunasSoma();

    static QString MensagemInserir();
    static QString MensagemExcluir();
    static QString MensagemEditar();
    static QString MensagemSituacao();
    static QString TituloSistema();
    // The caption the sums grid's refusal has always carried.
    static QString TituloSoma();

    // Only notes the authority has not settled change: recorded, offline or duplicate.
    static bool SituacaoCorrigivel(const QString& situacao);
    // The note as the database holds it now; raises MensagemSituacao otherwise, so an edit
    // typed while the note was being authorised elsewhere is not stored.
    void ExigeCorrigivel(int codigo) const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::nfce
