#pragma once
#include "core/Sessao.h"
#include "platform/data/DataSet.h"

#include <QVariant>
#include <memory>

namespace qelt::core {

// The cash book: a transfer between two cash accounts is two rows, the one typed and its
// mirror on the other account, written in one transaction.
class TServicoCaixa {
public:
    explicit TServicoCaixa(TSessao sessao);
    ~TServicoCaixa();

    // The plans of the two sides of a transfer: the receiving side's, the paying side's.
    QVariant PlanoCredito, PlanoDebito;

    // Called before a cash row is posted: a transfer row opens the transaction both rows
    // are written in.
    void AntesDeGravar(const data::TDataSet& lancamento);
    // Called after the row was posted: a transfer gets its mirror row (bound SQL, a fresh
    // key inside the same transaction) and both are committed, or neither when the mirror
    // fails; any other row is committed as it stands.
    void DepoisDeGravar(const data::TDataSet& lancamento);
    // The row was not posted (cancelled, closed, or the post failed and was given up).
    void Desistir();

    bool EmTransferencia() const { return static_cast<bool>(guarda_); }

private:
    TSessao sessao_;
    std::unique_ptr<data::TTransactionGuard> guarda_;
};

} // namespace qelt::core
