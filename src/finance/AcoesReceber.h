#pragma once
#include "core/Sessao.h"

#include <QString>
#include <QVector>
#include <optional>

namespace qelt::finance {

// One queued charge: the customer's phone and trade name and the joined overdue titles.
struct TCobranca {
    QString Fone, Pessoa, Texto;
};

// The receivables browser's commands that touch more than the current row.
class TServicoAcoesReceber {
public:
    explicit TServicoAcoesReceber(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Why the title may not be deleted here; none when it may.
    std::optional<QString> RecusaExcluir(int codigo) const;
    void Exclui(int codigo);
    // The customer's marked titles of the session's company.
    QVector<int> Marcados(int cliente) const;
    void LimpaMarcas(int cliente);
    // Marked, overdue, open titles with a balance, one charge per customer with a usable
    // WhatsApp number (10 or 11 characters), of the session's company. `cliente` 0: all.
    // Throws "Selecione as parcelas!" when no customer has such titles.
    QVector<TCobranca> Cobrancas(int cliente) const;
    // "DD/MM/YYYY  R$ 2.500,75", titles joined by a literal backslash-n.
    static QString LinhaCobranca(const QDate& vencimento, qint64 saldo);

private:
    core::TSessao sessao_;
};

} // namespace qelt::finance
