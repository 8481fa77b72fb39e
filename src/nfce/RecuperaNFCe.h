#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::nfce {

// A note of the period whose lines do not add up to its total.
struct TDivergenciaNFCe {
    int Codigo = 0;
    QString Xml;
};

// What the authority is asked for one stored note: code, stored XML and the three
// approximate-tax amounts printed on its PDF. True when the note came back authorised;
// any other answer raises.
using TConsultaRecuperaNFCe =
    std::function<bool(int codigo, const QString& xml, double fed, double est, double mun)>;

// The repairs of stored notes: lost authorisations, lines that do not add up, the change
// of a note and the numbers of a voided range.
class TServicoRecuperaNFCe {
public:
    explicit TServicoRecuperaNFCe(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Notes of the company and period, voided ones aside, whose lines sum to another
    // amount than the note's total; notes without lines never match.
    QList<TDivergenciaNFCe> Divergencias(const QDate& inicio, const QDate& fim) const;
    // Rewrites each such note from its stored XML, one transaction per note; returns
    // the codes rewritten.
    QList<int> CorrigeDivergencias(fiscal::nfe::TVizeNFe& comp, const QDate& inicio, const QDate& fim);

    // Sets the note's change to what its sale's payment lines pay beyond the amount due
    // (the items less the discount plus the surcharge), never below zero. Returns it.
    double CorrigeTroco(int codigo);

    // Asks for each listed note in order (all of them when `todos`, else the first only)
    // and stops at the first refusal, which raises. In an all-notes run a note stored as
    // authorised moves its items out of the fiscal stock, unless it was authorised before.
    void Recupera(const QList<int>& codigos, bool todos, const TConsultaRecuperaNFCe& consulta);

private:
    core::TSessao sessao_;
};

} // namespace qelt::nfce
