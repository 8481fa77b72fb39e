#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qelt::pos {

// One NFC-e of the reprint list.
struct TNfceLista {
    int Numero = 0;
    QDate Emissao;
    QString Cliente;
    double Total = 0;
};

// What the reprint hands to the NF-e data module.
struct TNfceImpressao {
    QString Xml, Situacao;
    double TribFed = 0, TribMun = 0, TribEst = 0;
};

// An active price table of the sale screens' choice.
struct TTabelaPrecoPDV {
    int Codigo = 0;
    QString Descricao;
};

// The reads of the sale screens' small dialogs: the NFC-e notes of a period for a reprint,
// one note by its number, and the active price tables.
class TServicoReimpressao {
public:
    explicit TServicoReimpressao(core::TSessao sessao);

    // Transmitted ("T") and offline ("O") notes of the period (both days included),
    // highest number first.
    QList<TNfceLista> Lista(const QDate& inicio, const QDate& fim) const;
    // The first note the database returns for the number; none when there is none.
    std::optional<TNfceImpressao> Nota(int numero) const;
    QList<TTabelaPrecoPDV> TabelasAtivas() const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::pos
