#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace qelt::finance {

// Rules of entries and settlements that need no database. Money in centavos.

// Due date of the n-th monthly copy (n >= 1) of a title due on `base`: the base day in
// that month, the month's last day when the day does not exist, and the 28th in February
// from day 29 on (leap years too).
QDate VencimentoMensal(const QDate& base, int n);

// Interest percentage of a single settlement: days late times the daily rate, held with
// two decimals.
double PercentualJuros(int diasAtraso, double jurosDia);
// rnd2(percent x base / 100), in centavos.
qint64 ValorDoPercentual(double percentual, qint64 base);
// value / base x 100 with two decimals; 0 when the base is 0.
double PercentualDoValor(qint64 valor, qint64 base);

// One title of a batch and what it gets.
struct TParcelaLote {
    int Indice = 0; // position in the list handed in
    qint64 Principal = 0, Juros = 0, Desconto = 0, Recebido = 0;
    double PercJuros = 0, PercDesconto = 0;
};

// A batch: R money taken, J interest, DV discount (DP its percentage) over the balances in
// the order they are paid.
struct TLote {
    qint64 Recebido = 0, Juros = 0, Desconto = 0;
    double PercDesconto = 0;
    std::vector<qint64> Saldos;
    // Payables stop after the title at which the money falls short and round their
    // interest shares; receivables cut them.
    bool Pagar = false;
};

// The shares of a batch. The principal of each title is its balance while the money
// covers the balances looked at so far, then DV + (A - U); interest and discount are cut
// per share and the last title paid takes what the cuts left, so the shares add up to J,
// DV and R exactly.
std::vector<TParcelaLote> DistribuiLote(const TLote& lote);

} // namespace qelt::finance
